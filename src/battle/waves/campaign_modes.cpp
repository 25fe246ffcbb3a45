/*
 * Supplies the level data and the opening of campaign battles. Both modes scatter crystals around
 * the world's origin; one adds a lucky box, the other shows the tutorial popup.
 */
#include "battle/waves/campaign_modes.h"

#include "battle/core/core_game.h"
#include "battle/core/items.h"
#include "battle_screens/tutorial/tutorial_ctrl.h"
#include "framework/battle_support/preb_mananger.h"
#include "framework/ui/menu.h"

namespace game {

namespace {

constexpr Vec2 kFirstBoxPosition{0, 3};
constexpr int kMinOpeningCrystals = 13;
constexpr int kMaxOpeningCrystals = 17;
constexpr float kNearestCrystal = 1.5f;
constexpr float kFarthestCrystal = 3;

void ScatterOpeningCrystals(LevelSpawnMng& director) {
    // The upper bound is excluded, hence the 1 added: 13 to 17 crystals.
    const int count = Random::Int(kMinOpeningCrystals, kMaxOpeningCrystals + 1);
    for (int i = 0; i < count; ++i) {
        // The first crystal has `i` 0, so its angle is 0 whatever is drawn; the later ones spread
        // at random.
        const Vec2 direction = CoreGame::DirFromAngle(i * Random::Int(0, 360));
        director.DropItem(TypeItem::CrystalsSmall,
                          direction * Random::Float(kNearestCrystal, kFarthestCrystal));
    }
}

}  // namespace

Data TraditionalMode::ReadLevel() const {
    return PrebMananger::GetDataLevel(CoreGame::chapterGame, CoreGame::levelGame);
}

void TraditionalMode::StartWave() {
    // Chapter 1, level 1 is the one map without the box. The flag is set on the item that
    // `DropItem` hands back, so the box already exists by then.
    if (CoreGame::chapterGame != 1 || CoreGame::levelGame != 1)
        director_.DropItem(TypeItem::ItemBox, kFirstBoxPosition).As<ItemBox>()->firstBox = true;
    ScatterOpeningCrystals(director_);
}

Data TutorialMode::ReadLevel() const {
    // Fixed to the first map, whatever chapter and level `CoreGame` holds.
    return PrebMananger::GetDataLevel(1, 1);
}

void TutorialMode::StartWave() {
    PopupUI::Instance()->Show<PopUpTutorial_1>(ShowType::NotHide);
    ScatterOpeningCrystals(director_);
}

}  // namespace game
