/*
 * Copies the values of the profile's skill tree into the hero's bonus record: a table pairs each
 * tree node with the field it fills, and one loop reads the nodes and writes the fields.
 */
#include "hero/character/bonuses.h"

#include "battle/core/core_game.h"
#include "profile/user.h"

namespace game {

void BonusSkillPoint::LoadData() {
    using enum SkillTypeEvolve;
    struct Row {
        SkillTypeEvolve node;
        float BonusSkillPoint::*bonus;
    };
    // C1 is left out because it fills a bool, not a float; it is read on its own at the end.
    static constexpr Row kRows[] = {
        {A1, &BonusSkillPoint::bonusAtk},
        {A2, &BonusSkillPoint::increDamamgeCreep},
        {A3, &BonusSkillPoint::increDamamgeBoss},
        {A4, &BonusSkillPoint::bonusCrit},
        {A5, &BonusSkillPoint::bonusDamageCrit},
        {A6, &BonusSkillPoint::restoreWhenKillMonster},
        {B1, &BonusSkillPoint::bonusHP},
        {B2, &BonusSkillPoint::autoHealHp},
        {B3, &BonusSkillPoint::bonusDef},
        {B4, &BonusSkillPoint::decreDamage},
        {B5, &BonusSkillPoint::decrePercentDamage},
        {B6, &BonusSkillPoint::restoreHPWhenDead},
        {C2, &BonusSkillPoint::bonusStealHealth},
        {C3, &BonusSkillPoint::bonusExp},
        {C4, &BonusSkillPoint::bonusSpeed},
        {C5, &BonusSkillPoint::bonusAtkSpeed},
        {C6, &BonusSkillPoint::bonusSpeedBullet},
        {C7, &BonusSkillPoint::restoreHpWhenLevelUp},
    };

    const Ref<User> user = User::Instance();
    // Leaves before any write, so the fields keep what they held.
    if (!user || CoreGame::typeChallenge == TypeChallenge::Survior) return;
    const List<UnlockedSkill>& tree = user->UnlockedSkills;
    if (tree.Count() < kSkillNodes) Log::Error("The skill tree has only {} nodes", tree.Count());
    // A node past the end of a short tree reads 0, so loading goes on after the error above.
    const auto valueOf = [&](SkillTypeEvolve node) {
        return ToInt(node) < tree.Count() ? tree[ToInt(node)].getValue() : 0;
    };

    for (const Row& row : kRows) {
        this->*row.bonus = valueOf(row.node);
    }
    // The destroyer challenge drops only this bonus; those of the table still apply.
    GetActiveSkillWhenStart = CoreGame::typeChallenge != TypeChallenge::Destroyer && valueOf(C1) > 0.5f;
}

}  // namespace game
