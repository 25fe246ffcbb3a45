#pragma once

#include "battle/core/core_game.h"
#include "battle/core/effects.h"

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

void ShakeScreen();
// The entity swells and shrinks back, to mark a shot.
void EffZoomInOut(EntityGame& entity);

// JOIN(EffWaring): WaringToWard(Vec2 position) takes one and calls DoWaring
// JOIN(EffWaringLine): WaringLine(four points) spawns one, initialises it and calls DrawLine

}  // namespace game::GameEff
