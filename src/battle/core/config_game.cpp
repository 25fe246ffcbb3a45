#include "battle/core/config_game.h"

#include "engine/physics/physics.h"

namespace game::ConfigGame {

void SetLayerRules() {
    using Physics::LayerRule;
    struct Pair {
        int a;
        int b;
        LayerRule rule;
    };
    // Every other pair reports its contacts. The two sides' shots do meet: some of the hero's block the
    // enemy's.
    constexpr Pair kPairs[] = {
        {LayerEnemy, LayerEnemy, LayerRule::Silent},
        {LayerBulletPlayer, LayerBulletPlayer, LayerRule::Ignore},
        {LayerBulletPlayer, LayerHero, LayerRule::Ignore},
        {LayerBulletEnemy, LayerBulletEnemy, LayerRule::Ignore},
        {LayerBulletEnemy, LayerEnemy, LayerRule::Ignore},
        {LayerCrate, LayerHero, LayerRule::Ignore},
        {LayerCrate, LayerEnemy, LayerRule::Ignore},
        {LayerCrate, LayerBulletEnemy, LayerRule::Ignore},
        {LayerCrate, LayerCrate, LayerRule::Ignore},
    };
    for (const Pair& pair : kPairs) {
        Physics::SetLayerRule(pair.a, pair.b, pair.rule);
    }
}

}  // namespace game::ConfigGame
