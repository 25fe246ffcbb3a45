/*
 * Ties each enemy number that a level may use to the class that plays it, its rank and the size of
 * its first pool. The data is one constant table, and a single lookup by kind is the way into it.
 * The wave director asks twice: while a battle is set up, to create the pools, and at each spawn,
 * to learn which pool to draw from. Both must get the same class name, as that name is the pool's
 * key. Nothing here changes at run time, so no call has to come before another.
 */
#include "battle/waves/type_enemy.h"

namespace game {

namespace {

using enum EnemyRank;

// Each enumerator except `None` has one row. The class name is spelled out because it often
// differs from the enumerator: `Bird` is played by "EnemyMiniBossBird" and yet ranks as `Plain`,
// so neither name can stand in for the rank column. A row without a fourth value starts with a
// pool of one copy; `Bee` and `MiniBossSnake` start with 50. The rows follow the order of the enum
// for the reader's sake only, since the lookup compares kinds.
constexpr RosterEntry kRoster[] = {
    {TypeEnemy::Bird, "EnemyMiniBossBird", Plain},
    {TypeEnemy::Snake, "EnemySnake", Plain},
    {TypeEnemy::Bee, "EnemyBee", Plain, 50},
    {TypeEnemy::HedgeHog, "EnemyHedgeHog", Plain},
    {TypeEnemy::TreeMonster, "EnemyTreeMonster", Plain},
    {TypeEnemy::Spider, "EnemySpider", Plain},
    {TypeEnemy::TreeMutation, "EnemyGreenMutation", Plain},
    {TypeEnemy::TreeThorn, "EnemyThornTree", Plain},
    {TypeEnemy::MiniBossSpider, "EnemyMiniBossSpider", MiniBoss},
    {TypeEnemy::MiniBossTreeMuation, "EnemyMiniBossGreenMutation", MiniBoss},
    {TypeEnemy::MiniBossSnake, "EnemyMiniBossSnake", MiniBoss, 50},
    {TypeEnemy::MiniBossButterFly, "EnemyMiniBossButterFly", MiniBoss},
    {TypeEnemy::MiniBossBee, "EnemyMiniBossBee", MiniBoss},
    {TypeEnemy::BossBee, "EnemyBossBee", Boss},
    {TypeEnemy::BossTreeMutation, "EnemyBossGreenMuation", Boss},
    {TypeEnemy::BossBear, "EnemyMiniBossBear", Boss},
    {TypeEnemy::Snake2, "EnemySnake2", Plain},
    {TypeEnemy::Scorpion2, "EnemyScorpion2", Plain},
    {TypeEnemy::Lizard2, "EnemyLizard2", Plain},
    {TypeEnemy::Sand2, "EnemySand2", Plain},
    {TypeEnemy::DesertTree2, "EnemyDesertTree2", Plain},
    {TypeEnemy::Centipede2, "EnemyCentipede2", Plain},
    {TypeEnemy::MiniBossBear2, "EnemyMiniBossBear2", MiniBoss},
    {TypeEnemy::MiniBossLizard2, "EnemyMiniBossLizard2", MiniBoss},
    {TypeEnemy::MiniBossCetipede2, "EnemyMiniBossCentipede2", MiniBoss},
    {TypeEnemy::MiniBossScorpion2, "EnemyMiniBossScorpion2", MiniBoss},
    {TypeEnemy::MiniBossDesertTree2, "EnemyMiniBossDesertTree2", MiniBoss},
    {TypeEnemy::BossScorpion2, "EnemyBossScorpion2", Boss},
    {TypeEnemy::BossCetipede2, "EnemyBossCentipede2", Boss},
    {TypeEnemy::BossSpider2, "EnemyBossSpider2", Boss},
    {TypeEnemy::BossSand2, "EnemyBossSand2", Boss},
    {TypeEnemy::Scorpion3, "EnemyScorpion3", Plain},
    {TypeEnemy::Lava3, "EnemyLava3", Plain},
    {TypeEnemy::Centipede3, "EnemyCentipede3", Plain},
    {TypeEnemy::Stone3, "EnemyStone3", Plain},
    {TypeEnemy::MiniBossScropoion, "EnemyMiniBossScropion3", MiniBoss},
    {TypeEnemy::MiniBossLava, "EnemyMiniBossRockLava", MiniBoss},
    {TypeEnemy::MiniBossRock, "EnemyMiniBossRock", MiniBoss},
    {TypeEnemy::MiniBossCentipede3, "EnemyMiniBossCentipede3", MiniBoss},
    {TypeEnemy::MiniBosslizard, "EnemyMiniBossLizard3", MiniBoss},
    {TypeEnemy::BossCentipede, "EnemyBossCentipede3", Boss},
    {TypeEnemy::BossRock, "EnemyBossRock", Boss},
    {TypeEnemy::BossLizard, "EnemyBossLizard", Boss},
    {TypeEnemy::BossLava, "EnemyBossRockLava", Boss},
    {TypeEnemy::BossLava1, "EnemyBossRockLava2", Boss},
    {TypeEnemy::Renk4, "EnemyRenk", Plain},
    {TypeEnemy::Snake46, "EnemySnake4", Plain},
    {TypeEnemy::Bee4, "EnemyBee4", Plain},
    {TypeEnemy::Golbin4, "EnemyGolbin", Plain},
    {TypeEnemy::MiniBosRenk4, "EnemyMiniBossRenk", MiniBoss},
    {TypeEnemy::MiniBossSnake4, "EnemyMiniBossSnake4", MiniBoss},
    {TypeEnemy::MiniBossBee4, "EnemyMiniBossBee4", MiniBoss},
    {TypeEnemy::MiniBossGolbin4, "EnemyMiniBossGolbin", MiniBoss},
    {TypeEnemy::MiniBossGolbin1, "EnemyMiniBossGolbin2", MiniBoss},
    {TypeEnemy::BossGolbin, "EnemyBossGolbin", Boss},
    {TypeEnemy::BossSnake4, "EnemyBossSnake", Boss},
    {TypeEnemy::BossBat, "EnemyBossBat", Boss},
    {TypeEnemy::BossTreeMonster, "EnemyBossTreeMonster", Boss},
    {TypeEnemy::BossRenk, "EnemyBossRenk", Boss},
    {TypeEnemy::BossLavaNew, "EnemyBossLava", Boss},
    {TypeEnemy::BossDumpMonkey, "EnemyBossDumbMonkey", Boss},
    {TypeEnemy::BossElephan, "EnemyBossElephan", Boss},
    {TypeEnemy::BossRobot, "EnemyBossRobot", Boss},
    {TypeEnemy::BossUmboo, "EnemyBossUmboo", Boss},
    {TypeEnemy::BossMadMan, "EnemyBossMadMan", Boss},
    {TypeEnemy::BossOpOp, "EnemyBossOpOp", Boss},
    {TypeEnemy::SlimeGreen, "EnemySlime80", Plain},
    {TypeEnemy::SlimeYellow, "EnemySlime81", Plain},
    {TypeEnemy::ToadYellow, "EnemyToad82", Plain},
    {TypeEnemy::ToadViolet, "EnemyToad83", Plain},
    {TypeEnemy::ThornyEye84, "EnemyThornyEye84", Plain},
    {TypeEnemy::ThornyEye85, "EnemyThornyEye85", Plain},
    {TypeEnemy::Bat86, "EnemyBat86", Plain},
    {TypeEnemy::Crab87, "EnemyCrab87", Plain},
    {TypeEnemy::Octopus88, "EnemyOctopus88", Plain},
    {TypeEnemy::Pyramid89, "EnemyPyramid89", Plain},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// never frees it. Callers must test it: `None` (-1) and the placeholders 9999 and 8888 have no
// row.
const RosterEntry* FindInRoster(TypeEnemy type) {
    // A search, not an index, because the numbers have a gap: `BossRenk` is 58 and the next kind,
    // `BossLavaNew`, is 73 though its row has index 59. Were a kind listed twice, the first row
    // would win.
    const auto* entry = std::ranges::find(kRoster, type, &RosterEntry::type);
    return entry == std::end(kRoster) ? nullptr : entry;
}

}  // namespace game
