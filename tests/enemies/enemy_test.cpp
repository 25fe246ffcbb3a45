/*
 * Enemies are placed around the hero in an arena and followed through walking, touching, being
 * hit, being pushed and dying. The tests set health, armour or the battle's bonuses first, strike
 * through the enemy's own DoGetHit family, let frames pass, and compare distances, hit points,
 * hooks or effects with worked-out numbers. Many expectations rest on one snake: 28 hit points,
 * 1.05 units a second and a weight of 0.9, so a change to its stats shows up in several tests at
 * once.
 */
#include "battle/core/ctrl_level_up.h"
#include "battle/core/eff_text.h"
#include "battle/core/effects.h"
#include "enemies/actors/plain_enemies.h"
#include "enemies/actors/shooting.h"
#include "enemies/bullets/bullet_enemy.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/ui/label.h"
#include "support/arena_test.h"

namespace game {
namespace {

class Enemies : public ArenaTest {
protected:
    void SetUp() override { EnterArena(); }

    // Gives the straight distance between where the enemy stood and where it ends, not the length
    // of its path. The whole battle runs on meanwhile, so effects on the enemy use up their time
    // too.
    float Walked(const BaseEnemy& enemy, float seconds) {
        const Vec2 from = enemy.Position();
        driver.Wait(seconds);
        return Distance(from, enemy.Position());
    }

    // A snake, which walks 1.05 units a second, under way from afar.
    Ref<BaseEnemy> Chaser() {
        // From 8 units away it needs several seconds to reach the hero, which leaves room to
        // measure its walk. The raised health lets it outlast blows that its own 28 would not.
        const auto snake = Place<EnemySnake>({0, 8});
        snake->hpCurr = 1000;
        Do("wait 0.1");
        return snake;
    }
};

TEST_F(Enemies, EveryPlainKindMovesAndDies) {
    Do("immortal on");
    List<std::pair<Ref<BaseEnemy>, Vec2>> all;
    for (TypeEnemy kind : EnumValues<TypeEnemy>()) {
        const RosterEntry* entry = FindInRoster(kind);
        if (!entry || entry->rank != EnemyRank::Plain || kind == TypeEnemy::Bird) continue;
        core->levelSpawnMng->CreatePool(kind);
        const auto enemy = core->levelSpawnMng->GetEmemy(kind);
        enemy->SetPosition(CoreGame::DirFromAngle(11.f * all.Count()) * 7.f);
        all.emplace_back(enemy, enemy->Position());
    }
    // One more plain kind in the roster changes this number and the count of deaths below. At 11
    // degrees apiece the last of 31 stands at 330, so no two start on one spot.
    ASSERT_EQ(all.Count(), 31);
    Do("wait 2");
    for (const auto& [enemy, from] : all) {
        EXPECT_GT(Distance(from, enemy->Position()), 1.4f) << enemy->ClassName();
        enemy->DoGetHit(100);
    }
    Do("wait 0.2");
    EXPECT_EQ(core->countEmenyDead, 31);
}

TEST_F(Enemies, ATouchHurtsOnceInHalfASecond) {
    Place<EnemySnake>({0.5f, 0})->atkCurr = 60;
    hero->BonusConfigCharacter.decreDamagEngageEnemy = 0.5f;
    Do("wait 1.9");
    // Half of 60 is 30, and 10 of armour leaves 20 a touch; four touches fit into 1.9 seconds, so
    // 500 falls to 420. Taking the armour off before halving would give 25 a touch instead.
    EXPECT_EQ(hero->hpCurr, 500 - 4 * (30 - 10));
}

// A touch, a shot or a pool of no damage still costs the hero its least hit point, as the armour rule has it;
// staged as immortal, the hero keeps every one, in every frame.
TEST_F(Enemies, WhatHurtsWithNoDamageCostsAnImmortalHeroNothing) {
    struct Case {
        const char* what;
        std::function<void()> strike;
    };
    const Case cases[] = {
        {"a crowd that touches with no attack",
         [&] {
             for (int i = 0; i < 6; ++i) {
                 Place<EnemySnake>(CoreGame::DirFromAngle(60.f * i) * 0.5f)->atkCurr = 0;
             }
         }},
        {"shots of no damage",
         [&] {
             for (int i = 0; i < 5; ++i) {
                 InforSkillEnemy::ShootBullet<BulletEnemy>({.posStart = hero->Position() + Vec2{0, 1.f + i},
                                                            .direct = {0, -1},
                                                            .speed = 0.05f,
                                                            .damage = 0});
             }
         }},
        {"a boss's poison pool of no damage",
         [&] { InforSkillEnemy::SpawnChemical(hero->Position(), 0, 3); }},
    };
    const float full = hero->GetHp();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        for (const bool immortal : {false, true}) {
            Do(immortal ? "immortal on" : "immortal off");
            hero->hpCurr = full;
            row.strike();
            // The lowest value of the whole run is kept, since a loss made good a frame later
            // would not show at the end.
            float least = full;
            for (int frame = 0; frame < 150; ++frame) {
                driver.Frame();
                least = std::min(least, hero->hpCurr);
            }
            // Mortal, the same strikes hurt.
            if (immortal) {
                EXPECT_EQ(least, full);
            } else {
                EXPECT_LT(least, full);
            }
            // Snakes, shots or pools left over would go on striking in the next round and blur
            // what its own strike does.
            for (const auto& character : core->allCharacter) {
                character->Destroy();
            }
            for (const auto& bullet : core->allBullet) {
                bullet->Destroy();
            }
            driver.Frame();
        }
    }
}

// However many hits land between two of the hero's death checks, an immortal hero has every hit point back
// as each returns; one hurt before it was made immortal is whole at once.
TEST_F(Enemies, AnImmortalHeroOutlivesMoreHitsInOneFrameThanItHasHitPoints) {
    const float full = hero->GetHp();
    hero->hpCurr = full / 2;
    Do("immortal on");
    EXPECT_EQ(hero->hpCurr, full);
    for (const float damage : {0.f, 1.f, 1e6f}) {
        SCOPED_TRACE(damage);
        // One blow more than there are hit points. As a blow costs a mortal hero at least one,
        // even the round with no damage would use up all its health.
        for (int hit = 0; hit <= full; ++hit) {
            hero->DoGetHit(damage);
            ASSERT_EQ(hero->hpCurr, full);
        }
        driver.Frame();
        EXPECT_FALSE(hero->isDead);
    }
}

TEST_F(Enemies, AHitPassesTheHooksInOrderUnlessTheShieldSwallowsIt) {
    std::string seen;
    const auto note = [&](const char* step) {
        return [&seen, step](BaseCharacter&, float&, std::string&) { seen += step; };
    };
    CoreGame::SkillPointdoSomethingWhenDamageEnemy.Add(note("tree "));
    CoreGame::doCritDamage.Add(note("crit "));
    CoreGame::doSomethingCritDamageWhenLowHp.Add(note("low "));
    CoreGame::doSomethingWithHPEnemy.Add([&](BaseCharacter& enemy) { seen += ToText(enemy.hpCurr) + " "; });
    CoreGame::doSomethingStealHealth.Add(note("steal"));
    const auto enemy = Chaser();
    const auto hit = [&](float damage) {
        enemy->DoGetHit(damage);
        return std::exchange(seen, "");
    };
    enemy->defCurr = 10;
    enemy->countIgnoreDamage = 1;

    // The shield takes the first blow before a hook runs. Then 30 less 10 of armour turns 1000
    // into 980, and a blow of 0 still costs 1 but steals nothing. A crit skips the low-health hook
    // and costs 50, from 979 to 929. The health hook sees what is left after the loss.
    EXPECT_EQ(hit(500), "");
    EXPECT_EQ(hit(30), "tree crit low 980 steal");
    EXPECT_EQ(hit(0), "tree crit low 979 ");
    hero->bonusCrit = 100;
    EXPECT_EQ(hit(30), "tree crit 929 steal");
}

// The number shows the hit points lost, after the armour; a blow that the hooks brought to nothing shows
// none.
TEST_F(Enemies, TheNumberShowsWhatTheArmourLetThrough) {
    struct Case {
        float damage;
        bool ignoreArmor;
        bool crit;
        const char* shown;
    };
    const auto enemy = Chaser();
    enemy->defCurr = 10;
    // Against armour of 10, a blow of 5 shows the least loss of 1, or 5 when it ignores the
    // armour. The blow of 0 shows nothing, though it still costs 1. For the crit row the empty
    // text means that the number is not compared, just the mark.
    for (const Case& row : {Case{5, false, false, "1"}, Case{5, true, false, "5"}, Case{0, false, false, ""},
                            Case{1500, true, false, "1K"}, Case{50, false, true, ""}}) {
        SCOPED_TRACE(row.damage);
        hero->bonusCrit = row.crit ? 100 : 0;
        enemy->hpCurr = 5000;
        // Time for the text of the row before to go, as at most one is expected below.
        Do("wait 0.5");
        enemy->DoGetHit(row.damage, {}, row.ignoreArmor);
        driver.Frame();
        List<Ref<EffText>> texts;
        for (const auto& eff : core->allEff) {
            if (const Ref<EffText> text = eff.As<EffText>()) texts.push_back(text);
        }
        if (!row.crit) {
            EXPECT_EQ(enemy->hpCurr, 5000 - std::max(row.ignoreArmor ? row.damage : row.damage - 10, 1.f));
        }
        if (!*row.shown && !row.crit) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.Count(), 1);
        const Ref<Node> critMark = texts[0]->node->Find("Crit");
        ASSERT_TRUE(critMark);
        EXPECT_EQ(critMark->IsActive(), row.crit);
        if (*row.shown) {
            EXPECT_EQ(texts[0]->node->GetAllInChildren<Label>()[0]->text, row.shown);
        }
    }
}

TEST_F(Enemies, SlowStunAndKnockBackFollowTheModesFactor) {
    hero->BonusConfigCharacter.bonusEffCC = 2;
    const auto enemy = Chaser();
    EXPECT_NEAR(Walked(*enemy, 1), 1.05f, 0.03f);

    enemy->DoGetHitSlow(0.5f, 0.7f, 0);
    // The factor doubles the 0.5 seconds, so the slow fills the whole second and leaves a fifth of
    // 1.05. Had it ended after half a second, the other half alone would have covered 0.525.
    EXPECT_NEAR(Walked(*enemy, 1), 0.21f, 0.04f);
    enemy->DoGetHitStun(0.5f, 0);
    // Twice 0.5 makes a stun of one second: it still holds after 0.9 and is over after 0.2 more.
    EXPECT_NEAR(Walked(*enemy, 0.9f), 0, 0.03f);
    Do("wait 0.2");

    const float before = enemy->Position().y;
    enemy->DoGetHitKnockBack(0.5f, 1, 0);
    Do("wait 0.5");
    EXPECT_NEAR(enemy->Position().y - before, 2 * 0.9f, 0.05f);
    EXPECT_NEAR(Walked(*enemy, 1), 1.05f, 0.03f);
}

// A knock-back goes `force` times the weight, which counts as at least 0.1 and at most 1.
TEST_F(Enemies, AKnockBackGoesAsFarAsTheWeightWithinItsBounds) {
    // With a force of 2, a weight of 0.05 counts as 0.1 and gives 0.2, 0.5 gives 1, and 3 counts
    // as 1 and gives 2. The push goes against the way the enemy faces, here upwards.
    for (const auto& [weight, distance] : {std::pair{0.05f, 0.2f}, {0.5f, 1.f}, {3.f, 2.f}}) {
        SCOPED_TRACE(weight);
        const auto enemy = PlaceDummy<EnemySnake>({0, 4});
        // The stats asset is constant, so the weight is changed in a copy, and this enemy is
        // pointed to the copy.
        StatusHero stats = *enemy->dataCharacter;
        stats.weight = weight;
        enemy->dataCharacter = Asset<StatusHero>(std::make_shared<const StatusHero>(stats));
        enemy->direct = {0, -1};
        Do("wait 0.1");
        const Vec2 from = enemy->Position();
        enemy->DoGetHitKnockBack(0.3f, 2, 0);
        Do("wait 0.4");
        EXPECT_NEAR(enemy->Position().y - from.y, distance, 1e-3f);
        EXPECT_NEAR(enemy->Position().x, from.x, 1e-4f);
        enemy->Kill();
        Do("wait 0.1");
    }
}

// Knocked back into a pack, an enemy shoves it aside on its way instead of landing inside it; one whose body
// meets nothing, as while it dies, is carried all the same.
TEST_F(Enemies, AKnockBackShovesThePackAside) {
    List<std::pair<Ref<BaseEnemy>, Vec2>> pack;
    for (int i = 0; i < 6; ++i) {
        // The pack starts at 5.5 and the enemy flies from 4 to about 5.8. Without shoving it would
        // end some 0.3 from the first dummy, closer than the 0.4 asked for below.
        const auto dummy = PlaceDummy<EnemySnake>({0.25f * static_cast<float>(i % 2), 5.5f + 0.45f * i});
        pack.emplace_back(dummy, dummy->Position());
    }
    for (const bool meetsNothing : {false, true}) {
        SCOPED_TRACE(meetsNothing);
        const auto enemy = PlaceDummy<EnemySnake>({0, 4});
        enemy->direct = {0, -1};
        Do("wait 0.1");
        enemy->body->SetSimulated(!meetsNothing);
        const Vec2 from = enemy->Position();
        enemy->DoGetHitKnockBack(0.3f, 2, 0);
        float nearest = 1;
        for (int frame = 0; frame < 24; ++frame) {
            driver.Frame();
            for (const auto& [member, start] : pack) {
                nearest = std::min(nearest, Distance(member->Position(), enemy->Position()));
            }
        }
        // A snake weighs 0.9.
        EXPECT_NEAR(enemy->Position().y - from.y, 1.8f, meetsNothing ? 1e-3f : 0.05f);
        EXPECT_NEAR(enemy->Position().x, from.x, meetsNothing ? 1e-4f : 0.3f);
        if (meetsNothing) continue;
        const auto shoved = std::ranges::count_if(pack, [](const auto& member) {
            return Distance(member.first->Position(), member.second) > 0.1f;
        });
        EXPECT_GE(shoved, 2);
        EXPECT_GT(nearest, 0.4f);
        enemy->Kill();
        Do("wait 0.1");
    }
}

// Right beside the hero an enemy would turn about at every step; it keeps the way it faces instead.
TEST_F(Enemies, BesideTheHeroAnEnemyKeepsItsFacing) {
    const auto enemy = Place<EnemySnake>({1, 0});
    enemy->mPercentSpeed = 0;
    // So close, the bodies would push each other apart.
    enemy->body->SetSimulated(false);
    Do("wait 0.1");
    EXPECT_LT(enemy->node->Scale().x, 0);
    // As if it had walked there: the facing goes by the distance of the previous step.
    enemy->SetPosition(hero->Position() + Vec2{-0.25f, 0});
    enemy->DoUpdateLayer();
    Do("wait 0.1");
    EXPECT_LT(enemy->node->Scale().x, 0);
    // The hero is now on the other side, and at 0.4 the enemy turns to it, while at 0.25 it did
    // not; the limit lies between the two.
    enemy->SetPosition(hero->Position() + Vec2{-0.4f, 0});
    Do("wait 0.1");
    EXPECT_GT(enemy->node->Scale().x, 0);
}

TEST_F(Enemies, DailyModifiersMakeThemFastAndUnstoppable) {
    hero->BonusConfigCharacter.bonusSpeedEnemy = 2;
    hero->BonusConfigCharacter.canEffectCC = true;
    const auto enemy = Chaser();
    enemy->DoGetHitSlow(5, 0.5f, 10);
    enemy->DoGetHitStun(5, 10);
    enemy->DoGetHitKnockBack(5, 3, 10);
    // Twice 1.05 is 2.1, so neither the slow, the stun nor the knock-back took hold, although each
    // was to last 5 seconds. Their damage still counts: three times 10 off 1000 leaves 970.
    EXPECT_NEAR(Walked(*enemy, 1), 2.1f, 0.05f);
    EXPECT_EQ(enemy->hpCurr, 970);
}

TEST_F(Enemies, ASecondLifeKeepsNothingOfTheFirst) {
    const auto first = Chaser();
    first->DoGetHitSlow(9, 0.5f, 0);
    first->DoGetHitStun(9, 0);
    first->DoGetHitKnockBack(9, 5, 0);
    first->Kill();
    Do("wait 0.1");

    const auto second = Place<EnemySnake>({0, 8});
    // The test means something just when the same object comes back into use. The effects put on
    // it were to last 9 seconds, so one that survived the Kill would still be at work now.
    ASSERT_EQ(second, first);
    Do("wait 0.1");
    EXPECT_EQ(second->hpCurr, 28);
    EXPECT_EQ(second->sprite->color, colors::kWhite);
    EXPECT_NEAR(Walked(*second, 1), 1.05f, 0.03f);
}

// A death fires the hook and drops the pickup; only a death at no health left shows the puff, and only
// without the berserker's blast. Leaving by `Kill` does none of it. The battle counts every one.
TEST_F(Enemies, EachEndingHasItsOwnPuffHookAndDrop) {
    enum class Ending { Death, DeathInABlast, Wipe, Kill };
    struct Case {
        Ending ending;
        bool puff;
        bool hookAndDrop;
    };
    int deaths = 0;
    CoreGame::doSomethingWithDeadEnemy.Add([&](BaseCharacter&) { ++deaths; });
    for (const Case& row : {Case{Ending::Death, true, true}, Case{Ending::DeathInABlast, false, true},
                            Case{Ending::Wipe, false, true}, Case{Ending::Kill, false, false}}) {
        SCOPED_TRACE(static_cast<int>(row.ending));
        deaths = 0;
        core->countEmenyDead = 0;
        // The flag is shared by all enemies, so it is set anew for each row and cleared after the
        // last.
        BaseEnemy::isExplosion = row.ending == Ending::DeathInABlast;
        const auto enemy = Place<EnemySnake>({0, 5});
        enemy->typeItem = TypeItem::CrystalsSmall;
        Do("wait 0.1");
        switch (row.ending) {
            case Ending::Death:
            case Ending::DeathInABlast: enemy->DoGetHit(100); break;
            case Ending::Wipe: core->DoDeadAll(); break;
            case Ending::Kill: enemy->Kill(); break;
        }
        bool puffed = false;
        ASSERT_TRUE(driver.WaitUntil(1, [&] {
            // The puff is looked for in each frame until the enemy is gone, because it may be over
            // by then. Looking before the return takes in the last frame too.
            puffed |= std::ranges::any_of(core->allEff,
                                          [](const auto& eff) { return !!eff.template As<EffDead>(); });
            return !enemy->IsActive();
        }));
        EXPECT_EQ(puffed, row.puff);
        EXPECT_EQ(deaths, row.hookAndDrop ? 1 : 0);
        EXPECT_EQ(core->allItem.Count(), row.hookAndDrop ? 1 : 0);
        EXPECT_EQ(core->countEmenyDead, 1);
        for (const auto& item : core->allItem) {
            item->Destroy();
        }
        // Lets a puff of this row fade, or the next row, which may expect none, would count it as
        // its own.
        Do("wait 0.5");
    }
    BaseEnemy::isExplosion = false;
}

TEST_F(Enemies, APulseWalkerRunsEveryOtherTwoSeconds) {
    const auto lizard = Place<EnemyLizard2>({0, 9});
    // That is 0.85 and 1.7 units a second by turns. Measuring starts as soon as the lizard is
    // placed, so each span of 2 seconds falls on one phase. The 6.8 units in all leave it short of
    // the hero.
    for (float expected : {1.7f, 3.4f, 1.7f}) {
        EXPECT_NEAR(Walked(*lizard, 2), expected, 0.1f);
    }
}

// Each part of an enemy sorts by the enemy's depth, as its look does: the flash of a centipede that dies
// below a snake is drawn over the snake.
TEST_F(Enemies, EveryPartOfAnEnemyIsDrawnAtItsDepth) {
    // Taking off the hero's own height puts the snake at -2 and the centipede at -3 in the world,
    // wherever the hero stands.
    const float belowZero = -hero->Position().y - 2;
    const auto snake = PlaceDummy<EnemySnake>({1, belowZero});
    const auto centipede = PlaceDummy<EnemyCentipede2>({-1, belowZero - 1});
    Do("wait 0.1");
    centipede->DoDead(1);
    Do("wait 0.05");

    DrawList list;
    list.Collect();
    // Items later in the list are drawn over earlier ones, so the snake's last part must come
    // before the centipede's first. The -1 stands for not drawn at all, which the two asserts rule
    // out before the comparison.
    int lastOfSnake = -1;
    int firstOfCentipede = -1;
    for (int i = 0; i < static_cast<int>(list.Items().size()); ++i) {
        const Node& drawn = *list.Items()[i].graphic->node;
        if (drawn.IsUnder(*snake->node)) lastOfSnake = i;
        if (drawn.IsUnder(*centipede->node) && firstOfCentipede < 0) firstOfCentipede = i;
    }
    ASSERT_GE(lastOfSnake, 0);
    ASSERT_GE(firstOfCentipede, 0);
    EXPECT_LT(lastOfSnake, firstOfCentipede);
}

TEST_F(Enemies, TheBirdGivesALevelInPlaceOfItsDrop) {
    const auto bird = Place<EnemyMiniBossBird>({0, 5});
    // A drop is set on purpose, so that the empty item list shows the bird leaving it out.
    bird->typeItem = TypeItem::CrystalsSmall;
    bird->DoGetHit(1000);
    Do("wait 0.3");
    EXPECT_EQ(core->levelUpMng->level, 2);
    EXPECT_EQ(core->allItem.Count(), 0);
}

}  // namespace
}  // namespace game
