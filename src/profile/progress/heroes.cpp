/*
 * Holds the hero roster with its ownership flags, and works out the three stats shown for the hero
 * in use. Stats are kept in arrays whose index is the stat, so base values, gear and skills can be
 * summed slot by slot. Loading keeps the valid entries of the saved text, and `CreateData` fills
 * the gaps, so it has to run after loading.
 */
#include "profile/progress/heroes.h"

#include "framework/core/game_helper.h"
#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

// In the order of `HeroStat`.
using Stats = std::array<int, 3>;

// What the screens show. The battle reads the heroes' stat assets, which must agree.
constexpr std::array<Stats, Heroes::kCount> kBaseStats{{
    {30, 10, 500},  // Fighter
    {45, 14, 600},  // SwordMaster
    {40, 15, 650},  // Warrior
    {50, 10, 600},  // Wizard
    {45, 10, 700},  // Summoner
    {50, 11, 650},  // Assassin
    {50, 10, 600},  // Sniper
}};
// Indexed like `Stats`: reordering one without the other would add a skill's bonus to the wrong
// stat.
constexpr std::array kSkillOfStat{SkillTypeEvolve::A1, SkillTypeEvolve::B3, SkillTypeEvolve::B1};

bool Lists(const List<HeroItem>& roster, int hero) {
    return std::ranges::count(roster, hero, &HeroItem::mIdCfg) > 0;
}

}  // namespace

std::string HeroItem::Cv2String() const {
    // Uses a different separator from the roster's "=", because loading splits the whole text on
    // "=" before it reads an entry.
    return SaveText::Write("-", mIdCfg, mLock);
}

Heroes::StatTexts Heroes::GetDataOriginal() const {
    StatTexts texts;
    std::ranges::transform(kBaseStats.at(mIdUsing), texts.begin(),
                           [](int stat) { return std::to_string(stat); });
    return texts;
}

Heroes::StatTexts Heroes::GetParams() const {
    const User& user = *User::Instance();
    Stats flat = kBaseStats.at(mIdUsing);
    Stats percent{};
    for (const GearPtr& item : user.mEquipment->GetListUsing()) {
        // The gear's parameter type serves directly as the stat index; `at` throws if it is not
        // one of the three.
        const int stat = ToInt(item->GetTypeParam());
        const EquipItem::Extra extra = item->GetMoreValue();
        flat.at(stat) += item->GetValue() + extra.flat;
        // Percentages add up rather than compound: two items of 10 give 20.
        percent.at(stat) += extra.percent;
    }
    StatTexts texts;
    for (size_t stat = 0; stat < texts.size(); ++stat) {
        const int sum =
            flat[stat] + static_cast<int>(user.UnlockedSkills[ToInt(kSkillOfStat[stat])].getValue());
        // The percentage applies to base, gear and skill together, and the division drops the
        // fraction. Base 30, gear 20 and a skill value of 5.9 make 55; with 10 percent that is 55
        // + 5 = 60.
        texts[stat] = GameHelper::CvInt2StringF(sum + sum * percent[stat] / 100);
    }
    return texts;
}

bool Heroes::IsNoti() const {
    const Bags& bag = *User::Instance()->mBag;
    return std::ranges::any_of(mLsItem, [&bag](const HeroItem& hero) {
        return !hero.IsOwned() && bag.GetNumberPiece(HeroPieceId(hero.mIdCfg)) >= kPiecesToUnlock;
    });
}

const HeroItem* Heroes::GetUsingHero() const {
    // Searches by id because `SortListHero` reorders the roster, so an id is no position. The
    // pointer returned refers to whatever stands in that slot after a later sort.
    const auto found = std::ranges::find(mLsItem, mIdUsing, &HeroItem::mIdCfg);
    return found == mLsItem.end() ? nullptr : &*found;
}

void Heroes::SortListHero() {
    // Descending by flag puts 1 before 0; the stable sort keeps the existing order within each
    // group.
    std::ranges::stable_sort(mLsItem, std::greater(), &HeroItem::mLock);
}

void Heroes::CreateData() {
    for (int hero = 0; hero < kCount; ++hero) {
        // Entries already listed keep their flag. A hero whose saved entry was skipped returns as
        // not owned, except hero 0.
        if (!Lists(mLsItem, hero)) mLsItem.push_back({hero, hero == 0 ? 1 : 0});
    }
}

std::string Heroes::Cv2String() const {
    return SaveText::Write("=", mIdUsing, mLsItem);
}

void Heroes::ParseFromText(std::string_view text) {
    const List<std::string> fields = Split(text, "=");
    SaveText::ReadField(fields.front(), mIdUsing);
    // The id indexes `kBaseStats`, so one out of range falls back to hero 0.
    if (mIdUsing < 0 || mIdUsing >= kCount) {
        SaveText::Skipped("hero in use", fields.front());
        mIdUsing = 0;
    }
    mLsItem.clear();
    for (const std::string& entry : fields | std::views::drop(1)) {
        HeroItem hero;
        const bool wellFormed = SaveText::Read(entry, "-", hero.mIdCfg, hero.mLock);
        // The first entry of a hero wins; a repeated one is skipped and reported.
        if (wellFormed && hero.mIdCfg >= 0 && hero.mIdCfg < kCount && !Lists(mLsItem, hero.mIdCfg)) {
            mLsItem.push_back(hero);
        } else {
            SaveText::Skipped("hero", entry);
        }
    }
}

}  // namespace game
