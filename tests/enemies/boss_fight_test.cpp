// Every mini-boss and boss, fought as the boss of a wave, over several lives of one pooled copy.
#include "battle/core/base_eff.h"
#include "enemies/actors/enemy_mini_boss.h"
#include "hero/bullets/base_bullet.h"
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
    void SetUp() override {
        EnterArena();
        Do("immortal on");
        director = core->levelSpawnMng;
        director->CreatePool(GetParam());
    }

    // The wave waits for an empty field, inside the arena.
    void BeginWave() {
        hero->SetPosition({0, 0});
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
        hero->SetPosition(CoreGame::DirFromAngle(heroAngle) * 4.f);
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
    float heroAngle = 0;
};

TEST_P(BossFight, UsesEverySkillAndLeavesNothingBehindWheneverItDies) {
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
            // Summons would only slow the test down.
            for (const auto& character : core->allCharacter) {
                if (character != boss) character->DoGetHit(1e6f);
            }
            return skill->Uses() > 0 && !skill->IsRunning();
        })) << skill->ClassName();
    }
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

std::vector<TypeEnemy> BossKinds() {
    std::vector<TypeEnemy> kinds;
    for (const TypeEnemy kind : EnumValues<TypeEnemy>()) {
        const RosterEntry* entry = FindInRoster(kind);
        if (entry && entry->rank != EnemyRank::Plain) kinds.push_back(kind);
    }
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Roster, BossFight, testing::ValuesIn(BossKinds()),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace game
