// Every mini-boss and boss, fought as the boss of a wave, over several lives of one pooled copy.
#include "battle/core/base_eff.h"
#include "enemies/actors/boss_arena.h"
#include "enemies/actors/enemy_mini_boss.h"
#include "enemies/bullets/bouncing_bullets.h"
#include "enemies/bullets/lobbed_bullets.h"
#include "support/arena_test.h"

namespace game {
namespace {

int SkillCount(TypeEnemy kind) {
    using enum TypeEnemy;
    switch (kind) {
        case MiniBossBee:
        case BossLava1:
        case BossRenk: return 1;
        case BossTreeMutation:
        case BossScorpion2:
        case BossSpider2:
        case BossSand2:
        case BossLizard:
        case BossLava:
        case BossTreeMonster:
        case BossElephan:
        case BossMadMan: return 3;
        case BossGolbin: return 4;
        default: return FindInRoster(kind)->rank == EnemyRank::Boss ? 2 : 0;
    }
}

class BossFight : public ArenaTest, public testing::WithParamInterface<TypeEnemy> {
protected:
    void Enter(int level) {
        StartAtHome();
        EnterArenaFromHome(TypeCharacter::CharacterFighter, level);
        Do("immortal on");
        director = core->levelSpawnMng;
        director->CreatePool(GetParam());
    }

    // The wave waits for an empty field, inside the arena.
    void BeginWave() {
        hero->SetPosition(middle);
        boss = director->GetEmemy(GetParam()).As<EnemyMiniBoss>();
        boss->hpCurr = 5000;
        boss->atkCurr = 40;
        // As some spawners do.
        boss->Initialze();
        director->SpawnAreaBoss(*boss);
        director->isBossWave = true;
        director->pause = false;
        Frame();
    }

    // The hero circles the middle, so that it is now near the boss and now far, and picks nothing up.
    void Frame() {
        heroAngle += 0.8f;
        hero->SetPosition(middle + CoreGame::DirFromAngle(heroAngle) * orbit);
        for (const auto& item : core->allItem) {
            item->Destroy();
            item->SetPosition({0, 1000});
        }
        driver.Frame();
        if (!director->isBossWave) director->pause = true;
    }

    bool PlayUntil(float seconds, const std::function<bool()>& done) {
        for (; seconds > 0 && !done(); seconds -= Time::kStep) {
            Frame();
        }
        return done();
    }

    // What one life, or one skill, must not hand on to the next.
    std::string State() const {
        std::string state = fmt::format(
            "target {} atk {} skills {} steps {} simulated {} collider {} time scale {} white {} track 1 "
            "'{}'",
            boss->canTarget, boss->atkCurr, boss->allskills.Count(), bool(boss->actionActiveSkill),
            boss->body->IsSimulated(), boss->node->Get<Collider>()->IsEnabled(),
            boss->animSkeleton->timeScale, boss->animSkeleton->Tint() == colors::kWhite,
            boss->animSkeleton->Animation(1));
        state += fmt::format(" speed {} look at {} scaled {} shown:", boss->speedIncre,
                             boss->transLayer->LocalPosition().x, boss->transLayer->Scale().y);
        AppendShown(*boss->node, state);
        return state;
    }

    void AppendShown(const Node& node, std::string& names) const {
        if (!node.IsActive()) return;
        names += " " + node.name;
        if (&node == boss->transLayer.Get()) return;
        for (const auto& child : node.Children()) {
            AppendShown(*child, names);
        }
    }

    // Puddles and the like, which end by themselves, are swept away; everything else has to go on its own.
    std::string Leftovers() const {
        std::string names;
        for (const auto& bullet : core->allBullet) {
            if (bullet->timeLife > 0) bullet->Destroy();
            names += bullet->ClassName() + " ";
        }
        for (const auto& effect : core->allEff) {
            if (effect->ClassName() != "EffShadown") names += effect->ClassName() + " ";
        }
        for (const auto& character : core->allCharacter) {
            character->DoGetHit(1e6f);
            names += character->ClassName() + " ";
        }
        return names;
    }

    // Summons would only slow the test down.
    void KillSummons() const {
        for (const auto& character : core->allCharacter) {
            if (character != boss) character->DoGetHit(1e6f);
        }
    }

    // Who has left `ground`, of the boss, its rocks, and what it has put down or set bouncing.
    std::string Strays(const Rect& ground) const {
        std::string names;
        const auto check = [&](const EntityGame& entity) {
            // Trails, thorns and missiles are set beside the boss or the hero, who may stand at the fence.
            if (Distance(Inside(ground, entity.Position()), entity.Position()) < 1.2f) return;
            names +=
                fmt::format("{} at {}, {}; ", entity.ClassName(), entity.Position().x, entity.Position().y);
        };
        const bool mayBeInTheSky = GetParam() == TypeEnemy::BossRock && boss->GetSkill("Jump")->IsRunning();
        for (const auto& character : core->allCharacter) {
            if (character->AsEnemy()->IsBoss() && !mayBeInTheSky) check(*character);
        }
        for (const auto& bullet : core->allBullet) {
            const bool lies = bullet->speed <= 0 && bullet->timeLife > 0 && !bullet.As<LobbedBullet>() &&
                              !bullet.As<BulletEnemyTree>();
            if (lies || (bullet.As<BulletEnemyReflect>() && bullet->timeLifeCurr > 0)) check(*bullet);
        }
        return names;
    }

    void KillAndExpectACleanField() {
        const int bossKills = core->countEmenyDeadBoss;
        const UseRef<EnemyMiniBoss> life = boss;
        boss->hpCurr = 0;
        ASSERT_TRUE(PlayUntil(2.2f, [&] { return !life; }));
        EXPECT_GT(core->countEmenyDeadBoss, bossKills);
        EXPECT_TRUE(PlayUntil(30, [&] { return Leftovers().empty(); })) << Leftovers();
        EXPECT_FALSE(director->isBossWave);
        EXPECT_FALSE(director->actionFixBox);
    }

    Ref<LevelSpawnMng> director;
    Ref<EnemyMiniBoss> boss;
    Vec2 middle{0, 0};
    Vec2 orbit{4, 4};
    float heroAngle = 0;
};

TEST_P(BossFight, UsesEverySkillAndLeavesNothingBehindWheneverItDies) {
    Enter(1);
    BeginWave();
    const Ref<EnemyMiniBoss> copy = boss;
    const std::string fresh = State();
    const int skills = boss->allskills.Count();
    EXPECT_EQ(skills, SkillCount(GetParam()));

    // Left to itself, it starts and ends each of its skills.
    Do("wait 1.6");
    const Vec2 landed = boss->Position();
    EXPECT_TRUE(PlayUntil(3, [&] { return Distance(boss->Position(), landed) > 0.5f; }));
    for (const auto& skill : boss->allskills) {
        EXPECT_TRUE(PlayUntil(200, [&] {
            KillSummons();
            return skill->Uses() > 0 && !skill->IsRunning();
        })) << skill->ClassName();
    }

    // Started in one frame, they replace each other's animations, and still all end and undo what they did.
    PlayUntil(30, [&] { return !boss->actionActiveSkill; });
    for (const auto& skill : boss->allskills) {
        skill->ActiveSkill();
    }
    EXPECT_TRUE(PlayUntil(30, [&] { return !boss->actionActiveSkill; }));
    EXPECT_TRUE(boss->canTarget && boss->body->IsSimulated() && boss->node->Get<Collider>()->IsEnabled());
    EXPECT_EQ(boss->atkCurr, 40);
    boss->DoGetHitStun(0.1f, 0);
    ASSERT_NO_FATAL_FAILURE(KillAndExpectACleanField());

    // Killed as it falls from the sky.
    BeginWave();
    EXPECT_EQ(boss, copy);
    EXPECT_EQ(State(), fresh);
    ASSERT_NO_FATAL_FAILURE(KillAndExpectACleanField());

    // Killed as each skill begins, and further into it.
    for (int index = 0; index < skills; ++index) {
        for (const float moment : {0.f, 0.6f, 2.4f, 6.f}) {
            BeginWave();
            BaseSkillEnemy& skill = *boss->allskills[index];
            SCOPED_TRACE(fmt::format("{} after {} s", skill.ClassName(), moment));
            EXPECT_EQ(State(), fresh);
            Do("wait 1.6");
            skill.ActiveSkill();
            const bool wasOver = PlayUntil(moment, [&] { return !skill.IsRunning(); });
            ASSERT_NO_FATAL_FAILURE(KillAndExpectACleanField());
            if (wasOver) break;
        }
    }
    BeginWave();
    EXPECT_EQ(State(), fresh);
}

class BossGround : public BossFight {
protected:
    void FightOn(int level, Vec2 start, const Rect& ground) {
        // The tree monster always rises at the origin, so levels have it only on the square.
        if (GetParam() == TypeEnemy::BossTreeMonster && level != 3) return;
        Enter(level);
        middle = start;
        orbit = {3, 3.5f};
        BeginWave();
        ASSERT_EQ(EffBoxClampBoss::FightingGround().Center(), ground.Center());
        for (const auto& skill : boss->allskills) {
            EXPECT_TRUE(PlayUntil(200, [&] {
                KillSummons();
                return !Strays(ground).empty() || !director->isBossWave ||
                       (skill->Uses() > 0 && !skill->IsRunning());
            })) << skill->ClassName();
            ASSERT_EQ(Strays(ground), "");
            ASSERT_TRUE(director->isBossWave) << "the wave ended while the boss was hidden";
        }
        KillAndExpectACleanField();
    }
};

TEST_P(BossGround, KeepsToAnArenaFarBelowTheOrigin) {
    FightOn(1, {-40, -43}, {{-47.3f, -47.3f}, {-32.7f, -32.7f}});
}

TEST_P(BossGround, KeepsToItsStretchOfTheStrip) {
    FightOn(2, {0, -43}, {{-3.65f, -47.3f}, {3.65f, -32.7f}});
}

TEST_P(BossGround, KeepsToTheSquare) {
    FightOn(3, {0, 0}, {{-7.3f, -7.3f}, {7.3f, 7.3f}});
}

std::vector<TypeEnemy> KindsOf(std::initializer_list<EnemyRank> ranks) {
    std::vector<TypeEnemy> kinds;
    for (const TypeEnemy kind : EnumValues<TypeEnemy>()) {
        const RosterEntry* entry = FindInRoster(kind);
        if (entry && std::ranges::count(ranks, entry->rank) > 0) kinds.push_back(kind);
    }
    return kinds;
}

std::string NameOf(const testing::TestParamInfo<TypeEnemy>& info) {
    return EnumName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Roster, BossFight,
                         testing::ValuesIn(KindsOf({EnemyRank::MiniBoss, EnemyRank::Boss})), NameOf);
INSTANTIATE_TEST_SUITE_P(Roster, BossGround, testing::ValuesIn(KindsOf({EnemyRank::Boss})), NameOf);

}  // namespace
}  // namespace game
