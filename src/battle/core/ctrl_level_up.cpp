/*
 * Turns the battle's experience into levels. `UpGradeExp` holds rising totals, and a binary search
 * for the first one above `expCurr` gives the band, from which both the level and the fill of the
 * bar follow. `Intialize` must run before the rest, since it fills that table and sets the step by
 * which it later grows.
 */
#include "battle/core/ctrl_level_up.h"

#include "battle/core/core_game.h"
#include "battle_screens/hud/screen_gameplay.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hero/character/player_character.h"

namespace game {

REGISTER_COMPONENT(CtrlLevelUp);

namespace {

List<int> LoadThresholds() {
    List<int> thresholds;
    for (const std::string& piece : Split(Content::Text("Exp_ingame"), ",")) {
        const std::optional<int> threshold = ParseInt(Trim(piece));
        if (!threshold || *threshold <= (thresholds.empty() ? 0 : thresholds.back()))
            throw ContentError(fmt::format("Exp_ingame: '{}' is not a rising whole number", piece));
        thresholds.push_back(*threshold);
    }
    // `Intialize` takes the growth step from the difference of the last two.
    if (thresholds.Count() < 2) throw ContentError("Exp_ingame: needs at least two thresholds");
    return thresholds;
}

}  // namespace

void CtrlLevelUp::Intialize() {
    UpGradeExp = LoadThresholds();
    amountExpWhenMaxLevel_ = UpGradeExp.back() - UpGradeExp[UpGradeExp.Count() - 2];
    expCurr = 0;
    level = 1;
    countIncrePerk = 1;
    ScreenGameplay::actionUpdateUI.Add(this, [this] {
        ScreenGameplay& hud = *ScreenGameplay::uiGamePlay;
        GetLevel(hud.imgLoadingExp->fillAmount);
        hud.txtLevel->text = std::to_string(level);
    });
}

// `level` trails what `expCurr` has reached and catches up over several updates. While a pick is
// still owed, the return comes before `++level`, so the next update finds the same gap: a count of
// 2 gives two picks for one level.
void CtrlLevelUp::DoUpdate() {
    float amount = 0;
    if (GetLevel(amount) == level) return;
    CoreGame::Instance()->LevelUp();
    if (--countIncrePerk > 0) return;

    ++level;
    PlayerCharacter& hero = CoreGame::Hero();
    const float healPercent = hero.BonusSkillPoint.restoreHpWhenLevelUp;
    if (healPercent > 0) hero.AddHealth(hero.GetHp() * healPercent / 100);
}

// With thresholds 10, 25, 45 and 12 experience, the band is 1, the fill 2 / 15 and the result 2;
// exactly 10 is already level 2. A result of 0 also differs from `level`, so `DoUpdate` goes on
// gaining until the growing table passes `expCurr`.
int CtrlLevelUp::GetLevel(float& amount) {
    if (level == UpGradeExp.Count()) ExtendTable();
    const int band = FindBand();
    if (band == UpGradeExp.Count()) {
        amount = 0;
        return 0;
    }
    const int lower = band == 0 ? 0 : UpGradeExp[band - 1];
    amount = (expCurr - lower) / (UpGradeExp[band] - lower);
    return band + 1;
}

int CtrlLevelUp::BandWidth() const {
    const int band = FindBand();
    if (band == UpGradeExp.Count()) return 0;
    return UpGradeExp[band] - (band == 0 ? 0 : UpGradeExp[band - 1]);
}

// Adds the width of the next band, which must therefore exist: with 10, 25, 45 and 4 experience it
// adds 15, and 19 lies in level 2. `level` itself follows in `DoUpdate`.
void CtrlLevelUp::LevelUp() {
    while (FindBand() + 1 >= UpGradeExp.Count()) {
        ExtendTable();
    }
    const int band = FindBand();
    expCurr += UpGradeExp[band + 1] - UpGradeExp[band];
}

void CtrlLevelUp::LevelUpPerk() {
    CoreGame::Instance()->LevelUp();
}

int CtrlLevelUp::FindBand() const {
    return static_cast<int>(std::ranges::upper_bound(UpGradeExp, expCurr) - UpGradeExp.begin());
}

void CtrlLevelUp::ExtendTable() {
    UpGradeExp.push_back(UpGradeExp.back() + amountExpWhenMaxLevel_);
}

}  // namespace game
