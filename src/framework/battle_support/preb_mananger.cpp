/*
 * Builds resource paths from enum values, names and numbers, and loads templates, pictures or JSON
 * from them. Most functions join a prefix from the header to a name; weapons go through a table,
 * because their files are not named after the enum. Nothing is kept between calls.
 */
#include "framework/battle_support/preb_mananger.h"

#include "engine/io/content.h"
#include "hero/character/player_character.h"
#include "hero/weapons/base_weapon.h"

namespace game::PrebMananger {

namespace {

struct WeaponTemplate {
    TypeWeapon weapon;
    std::string_view name;
};

// Mind the two swords, whose file names are easily confused: LazeSword is the one with Gun in its
// name. A weapon without a row gives null from GetPrebWeapon.
constexpr WeaponTemplate kWeapons[] = {
    {TypeWeapon::LazeSword, "WeaponSwordGunLaze"},
    {TypeWeapon::Sword, "WeaponSwordLaze"},
    {TypeWeapon::Boxing, "WeaponBoxing"},
    {TypeWeapon::MagicStick, "WeaponStickMagic"},
    {TypeWeapon::Summoner, "WeaponSummoner"},
    {TypeWeapon::Ninja, "WeaponNinja"},
    {TypeWeapon::Gun, "Weapon6Gun"},
    {TypeWeapon::ThorHammer, "WeaponThorHammer"},
    {TypeWeapon::NoneWeapon, "WeaponNone"},
};

std::string Logged(std::string path) {
    Log::Debug("Data : {}", path);
    return path;
}

std::string MapPath(TypeModeGamePlay mode, int chapter) {
    // The picture and the template of a map share this path and differ only in how they are
    // loaded. The last part is the enumerator's name, so renaming a mode means renaming its files.
    return Logged(fmt::format("{}Map{}/{}", pathSpriteMap, chapter, EnumName(mode)));
}

Sprite UltimateIcon(TypeCharacter hero, int picture) {
    // Files count heroes from 1 and the enum value is raised to match: value 0 with picture 2
    // gives hero1_2.
    const std::string path = fmt::format("ultimateSkill/ultimate/hero{}_{}", ToInt(hero) + 1, picture);
    Log::Debug("Path : {}", path);
    return Sprite::Load(path);
}

Data ChallengeData(std::string_view prefix, int index) {
    // The number follows the prefix directly, so any separator must be part of the prefix: index 3
    // of the survivor mode ends in Surivor3.
    return Content::Json(fmt::format("{}{}", prefix, index));
}

}  // namespace

Ref<Node> GetPrebByName(const std::string& className) {
    return LoadTemplate(std::string(pathPreb) + className);
}

Ref<BaseWeapon> GetPrebWeapon(TypeWeapon weapon) {
    const auto found = std::ranges::find(kWeapons, weapon, &WeaponTemplate::weapon);
    if (found == std::end(kWeapons)) return nullptr;
    return LoadTemplate<BaseWeapon>(fmt::format("{}{}", pathWeapon, found->name));
}

Ref<PlayerCharacter> GetPrebByHeroees(TypeCharacter hero) {
    const auto copy = Instantiate(*LoadTemplate<PlayerCharacter>(std::string(pathHeroes) + EnumName(hero)));
    copy->SetPosition({0, 0});
    copy->SetActive(true);
    return copy;
}

Sprite GetSpriteSkillNormalByName(const std::string& name) {
    return Sprite::Load(std::string(pathSkillNormal) + name);
}

Sprite GetSpriteSkillAwakeByName(const std::string& name) {
    return Sprite::Load(std::string(pathSkillAwake) + name);
}

Sprite GetImageSkill0(TypeCharacter hero) {
    // The numbers run crosswise: skill 0 shows picture 2, and skill 1 shows picture 1.
    return UltimateIcon(hero, 2);
}

Sprite GetImageSkill1(TypeCharacter hero) {
    return UltimateIcon(hero, 1);
}

Sprite GetSpriteMap(TypeModeGamePlay mode, int chapter) {
    return Sprite::Load(MapPath(mode, chapter));
}

Ref<Node> GetPerbMap(TypeModeGamePlay mode, int chapter) {
    return LoadTemplate(MapPath(mode, chapter));
}

Data GetDataLevel(int chapter, int level) {
    // The chapter appears three times, in two nested folders and in the file name: chapter 2,
    // level 5 is DataLevel/Chapter_2/Chapter_2/Chapter_2_5.
    return Content::Json(
        Logged(fmt::format("DataLevel/Chapter_{0}/Chapter_{0}/Chapter_{0}_{1}", chapter, level)));
}

Data GetDataChallenge(int index) {
    return ChallengeData(pathSuriovr, index);
}

Data GetDataChallengeSuperBig(int index) {
    return ChallengeData(pathSuperBig, index);
}

Data GetDataChallengeDestroyer(int index) {
    Log::Debug("{}{}", pathDestroy, index);
    return ChallengeData(pathDestroy, index);
}

Data GetDataChallengeGoldFarm(int index) {
    return ChallengeData(pathFarmMoney, index);
}

Data GetDataDailyChallenge(int index) {
    return ChallengeData(pathDailyChallenge, index);
}

}  // namespace game::PrebMananger
