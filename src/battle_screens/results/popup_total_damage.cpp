/*
 * Works out how the battle's damage splits among the active perks and shows it as percentages. On
 * Show, the popup has its controller walk the unlocked perks of GachaController, look up the
 * damage of each active one, turn the damages into shares and fill the lines. The ids, damages and
 * shares run in parallel, so an index means the same perk in all three. The totals are read when
 * the popup opens and are not refreshed while it stands.
 */
#include "battle_screens/results/popup_total_damage.h"

#include <numeric>

#include "battle/core/core_game.h"
#include "battle_screens/perks/gacha_controller.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

namespace {

// Ties a skill to the PerkDamakgeInfo field that holds its damage. A skill may have several rows,
// and GetDamage adds them up.
struct Source {
    TypeSkill skill;
    DamageTotal total;
};

constexpr Source kSources[] = {
    {TypeSkill::SkillBomb, &PerkDamakgeInfo::SkillBomb},
    {TypeSkill::SkillThrowWeapon, &PerkDamakgeInfo::SkillThrowWeapon},
    {TypeSkill::SkillDeathSaw, &PerkDamakgeInfo::SkillDeathSaw},
    {TypeSkill::SkillThrowCard, &PerkDamakgeInfo::SkillThrowCard},
    {TypeSkill::SkillReflectScreen, &PerkDamakgeInfo::SkillReflectScreen},
    {TypeSkill::SkillBombExplosion, &PerkDamakgeInfo::SkillBombExplosion},
    {TypeSkill::SkillElectric, &PerkDamakgeInfo::SkillElectric},
    {TypeSkill::SkillRobotAutoAmin02, &PerkDamakgeInfo::SkillRobotAutoAmin02},
    {TypeSkill::SkillSlow, &PerkDamakgeInfo::SkillSlow},
    {TypeSkill::SkillSoundWave, &PerkDamakgeInfo::SkillSoundWave},
    {TypeSkill::SkillRobotAutoAmin01, &PerkDamakgeInfo::SkillRobotAutoAmin01},
    {TypeSkill::SkillStoneFromSky, &PerkDamakgeInfo::SkillStoneFromSky},
    {TypeSkill::SkillChemicalBucket, &PerkDamakgeInfo::SkillChemicalBucket},
    {TypeSkill::SkillReflectLimit, &PerkDamakgeInfo::SkillReflectLimit},
    {TypeSkill::SkillCatapul, &PerkDamakgeInfo::SkillCatapul},
    {TypeSkill::SkillLineWeapon, &PerkDamakgeInfo::SkillLineWeapon},
    {TypeSkill::SkillBombStun, &PerkDamakgeInfo::SkillBombStun},
    {TypeSkill::SkillNuclear, &PerkDamakgeInfo::SkillNuclear},
    {TypeSkill::SkillRobotAutoAmin03, &PerkDamakgeInfo::SkillRobotAutoAmin03},
    // This evolution has no total of its own, and goes on adding to those of the two skills it is made of.
    {TypeSkill::SkillRefelctSlow, &PerkDamakgeInfo::SkillReflectScreen},
    {TypeSkill::SkillRefelctSlow, &PerkDamakgeInfo::SkillSlow},
};

}  // namespace

REGISTER_COMPONENT(TotalDamageElement);

void TotalDamageElement::Describe(Fields& fields) {
    REQUIRED(gIcon_, filled_, namePerk_, rateTxt_);
}

void TotalDamageElement::InitData(Sprite icon, int percent, std::string name) {
    gIcon_->sprite = icon;
    // The float divisor matters: 45 / 100 in whole numbers would be 0 instead of 0.45.
    filled_->fillAmount = percent / 100.f;
    namePerk_->text = std::move(name);
    rateTxt_->text = fmt::format("{}%", percent);
}

REGISTER_COMPONENT(TotalDamageController);

// Relies on weapon ids starting at LazeSword and skill ids lying below it, because an id from
// there up gets the one main weapon total. A skill without a row in kSources yields 0.
float TotalDamageController::GetDamage(int id) {
    const PerkDamakgeInfo& totals = CoreGame::PerkDamakgeInfo;
    if (id >= ToInt(TypeWeapon::LazeSword)) return totals.mainWeapon;
    float damage = 0;
    for (const Source& source : kSources) {
        if (ToInt(source.skill) == id) damage += totals.*source.total;
    }
    return damage;
}

// Three equal damages give 33 each, and the last is raised to 34 so that the lines add up to 100.
// The check on the sum avoids dividing by zero, and the check for an empty list keeps back() from
// being called on nothing.
List<int> TotalDamageController::SharesOf(const List<float>& damages) {
    const float sum = std::accumulate(damages.begin(), damages.end(), 0.f);
    List<int> shares;
    for (const float damage : damages) {
        shares.push_back(sum > 0 ? static_cast<int>(damage / sum * 100) : 0);
    }
    if (!shares.empty()) shares.back() += 100 - std::accumulate(shares.begin(), shares.end(), 0);
    return shares;
}

void TotalDamageController::Describe(Fields& fields) {
    REQUIRED(elements_);
}

void TotalDamageController::InitData() {
    const GachaController& perks = *GachaController::Instance();
    List<int> ids;
    List<float> damages;
    for (const auto& perk : perks.unlockedPerks) {
        if (!perks.IsActivePerk(perk.id)) continue;
        ids.push_back(perk.id);
        damages.push_back(GetDamage(perk.id));
    }

    const List<int> shares = SharesOf(damages);
    // Spare lines are switched off. With more perks than lines the surplus is not shown, though
    // its damage still counts in the shares.
    for (int i = 0; i < elements_.Count(); ++i) {
        elements_[i]->SetActive(i < ids.Count());
        if (i < ids.Count())
            elements_[i]->InitData(perks.GetPerkIconCur(ids[i]), shares[i], perks.GetPerkName(ids[i]));
    }
}

REGISTER_COMPONENT(PopupTotalDamage);

void PopupTotalDamage::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    REQUIRED(controller_);
}

void PopupTotalDamage::Show() {
    PopupBase::Show();
    controller_->InitData();
}

}  // namespace game
