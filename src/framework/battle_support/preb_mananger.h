#pragma once

#include "engine/core/data.h"
#include "framework/core/game_types.h"

namespace game {

class BaseWeapon;
class PlayerCharacter;

// Turns the game's identifiers into paths under content/ and loads what is there. A missing template or
// picture is unset; missing level data throws. Chapters and levels count from 1.
namespace PrebMananger {

// The template of a pooled class.
Ref<Node> GetPrebByName(const std::string& className);
template <class T>
Ref<T> GetPrebByName() {
    const Ref<Node> root = GetPrebByName(TypeName<T>());
    return root ? root->Get<T>() : nullptr;
}
template <class T>
Ref<T> GetPrebByCharacter() {
    return LoadTemplate<T>("Prefabs/Enemy" + TypeName<T>());
}

// The template itself, not a copy.
Ref<BaseWeapon> GetPrebWeapon(TypeWeapon weapon);
// A new, active hero at the origin.
Ref<PlayerCharacter> GetPrebByHeroees(TypeCharacter hero);

Sprite GetSpriteSkillNormalByName(const std::string& name);
Sprite GetSpriteSkillAwakeByName(const std::string& name);
// The two pictures of a hero's ultimate button.
Sprite GetImageSkill0(TypeCharacter hero);
Sprite GetImageSkill1(TypeCharacter hero);

Sprite GetSpriteMap(TypeModeGamePlay mode, int chapter);
Ref<Node> GetPerbMap(TypeModeGamePlay mode, int chapter);

// Level data, as read from JSON.
Data GetDataLevel(int chapter, int level);
Data GetDataChallenge(int index);
Data GetDataChallengeSuperBig(int index);
Data GetDataChallengeDestroyer(int index);
Data GetDataChallengeGoldFarm(int index);
Data GetDataDailyChallenge(int index);

}  // namespace PrebMananger

}  // namespace game
