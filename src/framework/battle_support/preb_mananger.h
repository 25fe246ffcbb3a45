#pragma once

#include "engine/core/data.h"
#include "framework/core/game_types.h"

namespace game {

class BaseWeapon;
class PlayerCharacter;

// Turns the game's identifiers into paths under content/ and loads what is there. A missing template or
// picture is unset; missing level data throws. Chapters and levels count from 1.
namespace PrebMananger {

// Where each kind of resource lives.
inline constexpr std::string_view pathPreb = "Preb/";
inline constexpr std::string_view pathPrebCharacter = "Prefabs/Enemy";
inline constexpr std::string_view pathSkillNormal = "Sprite/Skill/Normal/";
inline constexpr std::string_view pathSkillAwake = "Sprite/Skill/Awake/";
inline constexpr std::string_view pathSpriteMap = "Sprite/map/";
inline constexpr std::string_view pathHeroes = "Prefabs/Heroes/";
inline constexpr std::string_view pathSuriovr = "ModeChallenge/BacThaySinhTon/Surivor";
inline constexpr std::string_view pathSuperBig = "ModeChallenge/SieuToKhongLo/data5Boss";
inline constexpr std::string_view pathDestroy = "ModeChallenge/TanPhaHuyDiet/TPHD_Easy";
inline constexpr std::string_view pathFarmMoney = "ModeChallenge/ThoSanTienThuong/dataFarmMoneyEasy";
inline constexpr std::string_view pathDailyChallenge = "ModeChallenge/DailyChallenge/dailyChallenge_rd_";
inline constexpr std::string_view pathWeapon = "Prefabs/Weapon/";

// The template of a pooled class.
Ref<Node> GetPrebByName(const std::string& className);
template <class T>
Ref<T> GetPrebByName() {
    const Ref<Node> root = GetPrebByName(TypeName<T>());
    return root ? root->Get<T>() : nullptr;
}
template <class T>
Ref<T> GetPrebByCharacter() {
    return LoadTemplate<T>(std::string(pathPrebCharacter) + TypeName<T>());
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
