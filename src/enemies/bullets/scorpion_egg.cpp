/*
 * Hatches ten scorpions around the egg when its registered handler is called, each within about
 * 1.4 units. The egg's health and attack values for them must be set by then.
 */
#include "enemies/bullets/scorpion_egg.h"

#include "battle/core/core_game.h"
#include "enemies/actors/mini_bosses.h"
#include "engine/scene/fields.h"

namespace game {

namespace {

constexpr Vec2 kHatchlingOffsets[] = {{-0.94f, 0.4f},   {-0.63f, 0.88f}, {0.16f, 0.71f}, {-0.84f, -0.23f},
                                      {0.43f, 0.02f},   {0.16f, -0.48f}, {0.92f, 0.38f}, {-0.33f, -0.83f},
                                      {-1.16f, -0.73f}, {1.04f, -0.52f}};

}  // namespace

REGISTER_COMPONENT(ScorpionEgg);

void ScorpionEgg::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    HANDLER(OnGenCreepScorpion);
    HANDLER(OnEndAnimator);
}

void ScorpionEgg::OnGenCreepScorpion() {
    for (const Vec2& offset : kHatchlingOffsets) {
        const auto hatchling = CoreGame::Instance()->Spawn<EnemyMiniBossScorpionChild2>(Position() + offset);
        // Health and attack are filled in before `Initialze`, so that the set-up starts from the
        // egg's values and not the template's.
        hatchling->hpInit = hatchling->hpCurr = mHpScorpion;
        hatchling->atkCurr = mAtkScorpion;
        hatchling->Initialze();
    }
}

}  // namespace game
