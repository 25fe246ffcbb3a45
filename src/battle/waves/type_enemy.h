#pragma once

#include "framework/game.h"

namespace game {

// The numbers by which levels name enemies.
NAMED_ENUM(TypeEnemy, None = -1, Bird, Snake, Bee, HedgeHog, TreeMonster, Spider, TreeMutation, TreeThorn,
           MiniBossSpider, MiniBossTreeMuation, MiniBossSnake, MiniBossButterFly, MiniBossBee, BossBee,
           BossTreeMutation, BossBear, Snake2, Scorpion2, Lizard2, Sand2, DesertTree2, Centipede2,
           MiniBossBear2, MiniBossLizard2, MiniBossCetipede2, MiniBossScorpion2, MiniBossDesertTree2,
           BossScorpion2, BossCetipede2, BossSpider2, BossSand2, Scorpion3, Lava3, Centipede3, Stone3,
           MiniBossScropoion, MiniBossLava, MiniBossRock, MiniBossCentipede3, MiniBosslizard, BossCentipede,
           BossRock, BossLizard, BossLava, BossLava1, Renk4, Snake46, Bee4, Golbin4, MiniBosRenk4,
           MiniBossSnake4, MiniBossBee4, MiniBossGolbin4, MiniBossGolbin1, BossGolbin, BossSnake4, BossBat,
           BossTreeMonster, BossRenk, BossLavaNew = 73, BossDumpMonkey, BossElephan, BossRobot, BossUmboo,
           BossMadMan, BossOpOp, SlimeGreen, SlimeYellow, ToadYellow, ToadViolet, ThornyEye84, ThornyEye85,
           Bat86, Crab87, Octopus88, Pyramid89);

enum class EnemyRank { Plain, MiniBoss, Boss };

// What the wave director knows of one kind of enemy. To add a kind: an enumerator, a row, a class and the
// template "Preb/<className>".
struct RosterEntry {
    TypeEnemy type;
    const char* className;
    EnemyRank rank;
    // The copies made before the battle starts; the pool grows as needed.
    int poolSize = 1;
};

// Null for a value that names no enemy.
const RosterEntry* FindInRoster(TypeEnemy type);

}  // namespace game
