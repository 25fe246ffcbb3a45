/*
 * Drives the player's hero through a battle: set-up, stick input, the frame update, weapon and
 * skills, the ultimate, hits, death and revival. Initialze hooks the hero to the stick, the
 * critical-hit event and the HUD, and arms it. The stick callbacks only store a direction and aim,
 * and Move turns that direction into steps. Perk cards come in through the LevelUp methods, which
 * change the lists of owned skills that the update walks. Until the start delay has run out,
 * updates and steering do nothing.
 */
#include "hero/character/player_character.h"

#include "battle/core/game_eff.h"
#include "battle_screens/hud/screen_gameplay.h"
#include "battle_screens/hud/ui_move_joystick.h"
#include "battle_screens/perks/gacha_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/io/input.h"
#include "engine/physics/physics.h"
#include "engine/render/graphic.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/battle_support/preb_mananger.h"
#include "hero/skills/base_skill.h"
#include "hero/skills/passive_skills.h"
#include "hero/weapons/base_weapon.h"

namespace game {

namespace {

constexpr float kUltimateSeconds = 120;
constexpr float kHitFlashSeconds = 0.2f;
// The skills below this id can come as a random perk.
constexpr int kRandomSkills = 13;

struct Evolution {
    TypeSkill card;
    // The skill that the card gives, and those that it uses up.
    TypeSkill result;
    // The arrays behind these lists live as long as kEvolutions, which is static and
    // brace-initialised. An Evolution built inside a function and copied out would keep a dangling
    // list.
    std::initializer_list<TypeSkill> sources;
};
const Evolution kEvolutions[] = {
    {TypeSkill::SkillBombStun, TypeSkill::SkillBombStun, {TypeSkill::SkillElectric, TypeSkill::SkillBomb}},
    {TypeSkill::SkillNuclear,
     TypeSkill::SkillNuclear,
     {TypeSkill::SkillChemicalBucket, TypeSkill::SkillBomb}},
    {TypeSkill::SkillRobotAutoAmin03,
     TypeSkill::SkillRobotAutoAmin03,
     {TypeSkill::SkillRobotAutoAmin01, TypeSkill::SkillRobotAutoAmin02}},
    {TypeSkill::SkillRefelctSlow, TypeSkill::SkillReflectScreen, {TypeSkill::SkillSlow}},
};

// The member pointer lets one search serve active skills and passives, which keep their type in
// different fields. The first match wins, none gives null, and the list must hold no null entry.
template <class Skill, class Type>
Ref<Skill> FindSkill(const List<Ref<Skill>>& skills, Type Skill::*field, Type type) {
    for (const auto& skill : skills) {
        if ((*skill).*field == type) return skill;
    }
    return nullptr;
}

// Passes the skill through, null included, so that a search can be wrapped in it. A skill that is
// already owned is not added twice.
template <class Skill>
Ref<Skill> Own(List<Ref<Skill>>& owned, const Ref<Skill>& skill) {
    if (skill && !owned.Contains(skill)) owned.push_back(skill);
    return skill;
}

}  // namespace

REGISTER_COMPONENT(PlayerCharacter);

void PlayerCharacter::Describe(Fields& fields) {
    BaseCharacter::Describe(fields);
    REQUIRED(animHero, transCrossHair, transTragetCrossHair, transLayer_, weaponHolder_, entryRing_);
    REQUIRED(imgFill_, imgFillSkill_, imgHealth_);
    OPTIONAL(blockDamage_);
}

// The suit has to be initialised before its weapon is asked for, and TakeUpWeapon reads the hero's
// attack, so it follows the base set-up.
void PlayerCharacter::Initialze() {
    AddBonusSkillPoint();
    characterSuit.Intialize();
    BaseCharacter::Initialze();
    ListenToStick();
    CoreGame::doCritDamage.Add(
        this, [this](BaseCharacter&, float& damage, std::string& note) { DoCritDamage(damage, note); });
    TakeUpWeapon(characterSuit.weapon()->typeWeapon);
    for (const auto& skill : allSkillsCurr) {
        skill->Intialize();
    }
    actionStart();
    // Cleared after the call, so these callbacks run once even if the hero is set up again.
    actionStart.Clear();
    pauseWeapon = false;
    StartCharacter();
    InitUntimate(kUltimateSeconds);
}

void PlayerCharacter::ListenToStick() {
    const Ref<UIMoveJoystick> stick = UIMoveJoystick::Instance();
    stick->actionPointDown.Add(this, [this](Vec2 worldPoint) { OnStickDown(worldPoint); });
    stick->actionDrag.Add(this, [this, stick] { OnStickDrag(stick->Offset()); });
    stick->actionEndDrag.Add(this, [this] { OnStickRelease(); });
}

void PlayerCharacter::StartCharacter() {
    const Vec2 ringSize = entryRing_->Scale();
    Tween::Scale(*entryRing_, ringSize, 1).From(ringSize * 5.f);
    GameEff::ShowEff<EffCharacterStart>(*this);

    Node& skeleton = *animHero->node;
    skeleton.SetActive(false);
    weaponHolder_->SetActive(false);
    // The two tweens also serve as a timer: after 0.3 + 0.3 = 0.6 seconds the hidden skeleton and
    // weapon appear, with the skeleton at scale 0.6. Both stay hidden if the chain is cut short.
    Tween::Scale(skeleton, 0.8f, 0.3f).OnComplete([this, &skeleton] {
        Tween::Scale(skeleton, 0.6f, 0.3f).OnComplete([this, &skeleton] {
            skeleton.SetActive(true);
            weaponHolder_->SetActive(true);
        });
    });
}

void PlayerCharacter::DoUpdateCharacter() {
    if (!doneDelayStart()) {
        timeDelayStart_ -= Time::Delta();
        return;
    }
    BaseCharacter::DoUpdateCharacter();
    // The base update can end with the hero dead, so this is asked after it. From here on nothing
    // runs for a dead hero: weapon, skills, the ultimate's countdown and healing all stand still.
    if (isDead) return;

    if (!pauseWeapon) DoWeapon();
    DoSkillPerk();
    if (timeUntimate > 0) timeUntimate -= Time::Delta();
    if (!BonusConfigCharacter.canAutoHealthHp) {
        TreeHealHp();
        AutoHealHp();
    }
    DoUpdateLayer();
    CoreGame::doSomethingUpdatePlayer(*this);
}

void PlayerCharacter::DoWeapon() {
    if (mainWeapon) mainWeapon->DoUpdateWeapon();
}

void PlayerCharacter::DoSkillPerk() {
    // A skill's update must not add or remove active skills, since this loop is walking their
    // list.
    for (const auto& skill : allSkillsCurr) {
        skill->DoUpdate();
    }
}

void PlayerCharacter::DoUpdateLayer() {
    transLayer_->z = Position().y * kDepthPerUnit;
}

// The bars also follow what happens while the battle is paused, such as a healing card.
void PlayerCharacter::LateUpdate() {
    // There is no weapon before Initialze has taken one up, and the second bar needs it.
    if (!mainWeapon) return;
    imgFill_->SetScale({Clamp01(hpCurr / GetHp()), 1});
    imgFillSkill_->SetScale({mainWeapon->GetNormalTimeReload(), 1});
    // Rounded up, so that a hero who lives never reads 0.
    const auto whole = [](float hp) { return static_cast<int>(std::ceil(std::max(hp, 0.f))); };
    ScreenGameplay::uiGamePlay->txtHealth->text = fmt::format("{}/{}", whole(hpCurr), whole(GetHp()));
}

void PlayerCharacter::Move() {
    // With a bonusSpeed of 0.1 and a grow-up of 0.2, an unslowed hero gets 1.1 * (1 - 0.2) = 0.88.
    // Slowed to 0.1, the result is 1.1 * (0.1 - 0.2) = -0.11, which the next statement raises to
    // 0.
    const float factor =
        (1 + BonusConfigCharacter.bonusSpeed) * (mPercentSpeed - BonusPasstive.mBonusSpeedGrowUp);
    // A slow on top of the grow-up perk must not walk the hero backwards.
    node->Translate(direct * (Time::Delta() * kStride * speed * std::max(factor, 0.f)));

    if (Input::DebugKeyDown("F") && debugGrowLevel_ <= BaseSkillPassive::kTopLevel) {
        LevelUpPasstiveSkill(TypePassiveSkill::SkillSuperGrow, debugGrowLevel_++);
    }
}

void PlayerCharacter::OnStickDown(Vec2 worldPoint) {
    if (doneDelayStart()) Aim(worldPoint - Position());
}

void PlayerCharacter::OnStickDrag(Vec2 offset) {
    if (!doneDelayStart()) return;
    // Normalised, so how far the stick is pushed does not change the walking speed.
    direct = Normalized(offset);
    Aim(direct);
}

// Unlike the other two stick callbacks this one ignores the start delay, so letting go clears the
// direction at any time.
void PlayerCharacter::OnStickRelease() {
    direct = {0, 0};
    Stop();
}

// The quarter turn suits a crosshair that points up at rotation 0. Only a negative x faces the
// hero left; straight up or down faces right.
void PlayerCharacter::Aim(Vec2 direction) {
    transLayer_->SetScale({direction.x < 0 ? -1 : 1, 1});
    transCrossHair->SetRotation(AngleOf(direction) - 90);
}

void PlayerCharacter::ResumePlayer() {
    SetActive(true);
    animHero->ClearTrack(0);
    // Forced, because PlayAnim skips the state it is already in and the track has just been
    // emptied.
    PlayAnim(animCurr, true);
}

void PlayerCharacter::TakeUpWeapon(TypeWeapon type) {
    if (mainWeapon) mainWeapon->node->Destroy();
    mainWeapon = Instantiate(*PrebMananger::GetPrebWeapon(type), weaponHolder_.Get());
    // The weapon receives the attack as it stands at this moment, before its own set-up runs.
    mainWeapon->atk = GetAtk();
    mainWeapon->Initilize();
}

// An evolution card first takes away its source skills; a source the hero does not own is skipped.
// Where the result differs from the card, the given level is replaced: SkillRefelctSlow removes
// SkillSlow and brings SkillReflectScreen at LevelAwakePower. SkillBombStun results in itself and
// keeps the given level.
void PlayerCharacter::LevelUpActiveSkill(TypeSkill type, int level) {
    const auto* evolution = std::ranges::find(kEvolutions, type, &Evolution::card);
    if (evolution != std::end(kEvolutions)) {
        for (TypeSkill source : evolution->sources) {
            RemoveSkillActive(source);
        }
        // Compares with the card's own type, so it must come before type is overwritten.
        if (evolution->result != type) level = ConfigGame::LevelAwakePower;
        type = evolution->result;
    }

    // Only a skill that is new to the hero is initialised; a repeated card just raises its level.
    Ref<BaseSkill> skill = GetSkillActive(type);
    if (!skill) {
        skill = AddSkillActive(type);
        if (!skill) return Log::Error("The battle scene has no {}", EnumName(type));
        skill->Intialize();
    }
    skill->LevelUp(level);
}

void PlayerCharacter::LevelUpRandomPerk(int level) {
    // The number is cast straight to TypeSkill, so the order of that enum decides which skills can
    // be drawn.
    const int id = Random::Int(0, kRandomSkills);
    LevelUpActiveSkill(static_cast<TypeSkill>(id), level);
    GachaController::Instance()->EvoPerk(id, level + 1);
}

void PlayerCharacter::LevelUpPasstiveSkill(TypePassiveSkill type, int level) {
    const auto passive = AddSkillPasstive(type);
    if (!passive) return Log::Error("The battle scene has no {}", EnumName(type));
    passive->LevelUp(level);

    // The order matters: the passive changes first, then the hero's totals, and only then do the
    // skills and the weapon adapt to them. A weapon must already be held.
    AdapterPasstive();
    for (const auto& skill : allSkillsCurr) {
        skill->AdapterPassivePlayer();
    }
    mainWeapon->Apply();
}

Ref<BaseSkill> PlayerCharacter::GetSkillActive(TypeSkill type) const {
    return FindSkill(allSkillsCurr, &BaseSkill::typeSkill, type);
}

Ref<BaseSkillPassive> PlayerCharacter::GetSkillPassive(TypePassiveSkill type) const {
    return FindSkill(allSkillsPassiveGameCurr, &BaseSkillPassive::type, type);
}

Ref<BaseSkill> PlayerCharacter::AddSkillActive(TypeSkill type) {
    return Own(allSkillsCurr, FindSkill(CoreGame::Instance()->allSkillActive, &BaseSkill::typeSkill, type));
}

Ref<BaseSkillPassive> PlayerCharacter::AddSkillPasstive(TypePassiveSkill type) {
    const auto passive = FindSkill(CoreGame::Instance()->allSkillPasstive, &BaseSkillPassive::type, type);
    if (passive) allSkillsPassiveGameCurr.push_back(passive);
    return passive;
}

// The skill leaves the hero's list but stays in the scene's, so a later card can find it and
// initialise it again.
void PlayerCharacter::RemoveSkillActive(TypeSkill type) {
    const Ref<BaseSkill> skill = GetSkillActive(type);
    if (!skill) return;
    skill->DoUnActive();
    allSkillsCurr.Remove(skill);
}

// Sets the full length of the countdown and leaves the time still to wait alone.
void PlayerCharacter::InitUntimate(float seconds) {
    timeCountDownUntimate = seconds;
    const Ref<ScreenGameplay> hud = ScreenGameplay::uiGamePlay;
    hud->AddActionUnltimate([hero = Ref(this)] { hero->ActivePower(); });
    ScreenGameplay::actionUpdateUI.Add(this, [this, hud] {
        // With 95 of 120 seconds left the label reads 1:35 and the fill is about 0.79. The last
        // step can take the time slightly below 0; the clamp then gives an empty fill and the
        // label is hidden.
        const int left = static_cast<int>(timeUntimate);
        hud->imgFillUnltimate->fillAmount = Clamp01(timeUntimate / timeCountDownUntimate);
        hud->txtCoolDownTime->text = fmt::format("{}:{}", left / 60, left % 60);
        hud->txtCoolDownTime->SetActive(timeUntimate > 0);
    });
}

void PlayerCharacter::ActivePower() {
    if (timeUntimate > 0) return;
    // The countdown restarts before the ultimate runs, so a second press during a burst is
    // refused.
    timeUntimate = timeCountDownUntimate;
    DoActiveSuperPower();
}

void PlayerCharacter::DoActiveSuperPower() {
    GameEff::ShowEffUltimate(*this);
}

void PlayerCharacter::DoDead(float timeWaitTodead) {
    StartDying(timeWaitTodead);
    // Effects stand still in death, so the last hit's flash would stay.
    RemoveEff(TypeEffect::Hit);
    mainWeapon->SetActive(false);
}

bool PlayerCharacter::DoRevival() {
    if (countRevival.empty()) return false;
    // The entries are percentages, used from the back and once each: with a maximum of 200 and a
    // last entry of 30, the hero gets 60 hit points.
    RestoreLife(GetHp() * countRevival.back() / 100);
    countRevival.pop_back();
    return true;
}

void PlayerCharacter::Revive() {
    RestoreLife(GetHp() * 0.5f);
}

void PlayerCharacter::RestoreLife(float hp) {
    mainWeapon->SetActive(true);
    body->kinematic = false;
    body->SetSimulated(true);
    hpCurr = hp;
}

// A new slow replaces the old one. The old one is removed first because its onEnd sets the speed
// back to 1, which would otherwise cancel the new slow.
void PlayerCharacter::DoGetHitSlow(float seconds, float percentSlow, float damage) {
    RemoveEff(TypeEffect::Slow);
    if (percentSlow >= 1) return DoGetHit(damage);

    const auto setSlowed = [this](Color tint, float animSpeed, float walkSpeed) {
        animHero->SetTint(tint.WithAlpha(animHero->Tint().a));
        animHero->timeScale = animSpeed;
        mPercentSpeed = walkSpeed;
    };
    // Captures this call's locals by reference, so it must run before the method returns. The
    // onEnd inside it outlives the call and therefore holds its own copy of setSlowed.
    const auto startSlow = [&] {
        // A slow of 0.3 leaves 0.7 of the speed; one of 0.95 would leave 0.05 and is held at 0.1.
        setSlowed(colors::kBlue, 0.5f, Clamp(1 - percentSlow, 0.1f, 1));
        AddEff({.typeEff = TypeEffect::Slow, .seconds = seconds, .onEnd = [setSlowed] {
                    setSlowed(colors::kWhite, 1, 1);
                }});
    };
    // A slow without damage costs no hit point. Quicksand slows in every physics step, and the armour rule's
    // least point per hit would otherwise drain sixty a second.
    if (damage == 0) {
        // This path goes around DoGetHit, so it checks immunity and death itself.
        if (!immuneDamge && !isDead) startSlow();
        return;
    }
    DoGetHit(damage, startSlow);
}

void PlayerCharacter::AnimMove() {
    animHero->SetAnimation(0, "run", true);
}

void PlayerCharacter::AnimHit() {
    const auto flash = [this](Color tint, Color bar) {
        animHero->SetTint(tint.WithAlpha(animHero->Tint().a));
        imgHealth_->color = bar;
    };
    flash(colors::kRed, colors::kRed);
    // The effect's end restores the colours, whether its time runs out or DoDead removes it early.
    AddEff({.typeEff = TypeEffect::Hit, .seconds = kHitFlashSeconds, .onEnd = [flash] {
                flash(colors::kWhite, colors::kGreen);
            }});
}

void PlayerCharacter::AnimDead() {
    animHero->SetAnimation(0, "die", false);
}

}  // namespace game
