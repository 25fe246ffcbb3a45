#pragma once

#include "battle/core/core_game.h"
#include "battle/core/effects.h"

namespace game {
class EffWaring;
}

// One-line ways to show an effect.
namespace game::GameEff {

// On the character, following it.
template <std::derived_from<EffMove> T = EffExplosion>
Ref<T> ShowEff(BaseCharacter& character) {
    Ref<T> effect = CoreGame::Instance()->Spawn<T>();
    effect->Intialize();
    effect->SetUp(character);
    return effect;
}

template <std::derived_from<BaseEff> T>
Ref<T> ShowEff(Vec2 position) {
    Ref<T> effect = CoreGame::Instance()->Spawn<T>(position);
    effect->Intialize();
    return effect;
}

void ShowEffLevelUp(BaseCharacter& character);
void ShowEffUltimate(BaseCharacter& character);

void ShakeScreen(float seconds = 1.1f, float strength = 0.25f);
// The entity swells and shrinks back, to mark a shot.
void EffZoomInOut(EntityGame& entity);

// A circle on the spot where something is about to strike.
Ref<EffWaring> WaringToWard(Vec2 position);
// Two lines, from `p1` to `p2` and from `p3` to `p4`.
void WaringLine(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

}  // namespace game::GameEff
