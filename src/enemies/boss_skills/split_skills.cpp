/*
 * Runs two skills in which a boss is hidden, replaced by pieces and put back at a new place. Each
 * run registers its clean-up before it makes the first piece, so an interrupted run also removes
 * the pieces and shows the boss. The pieces are held in lists of references that can go unset
 * while the run waits, so they are tested or pruned before use. The rocks gather at one of their
 * own number, the segments at the hero's spot.
 */
#include "enemies/boss_skills/split_skills.h"

#include "battle/core/game_eff.h"
#include "enemies/actors/shooting.h"
#include "enemies/bosses/desert_bosses.h"
#include "enemies/bosses/small_rock.h"
#include "enemies/bosses/volcano_bosses.h"
#include "enemies/bullets/bouncing_bullets.h"

namespace game {

namespace {

// Empties the caller's list before the first Destroy, so nothing that a piece sets off as it goes
// can disturb the list being walked.
template <class Piece>
void RemoveAll(List<UseRef<Piece>>& pieces) {
    for (const UseRef<Piece>& piece : std::exchange(pieces, {})) {
        if (piece) piece->Destroy();
    }
}

}  // namespace

Routine SkillBossSpawn::Run() {
    constexpr float kSplitSeconds = 15;
    constexpr float kGatherSeconds = 0.3f;

    co_await NextFrame();
    auto& boss = Boss<EnemyBossRock>();
    GameEff::ShowEff<EffCrack>(boss);
    boss.UnVisiable();
    AtEnd([this, &boss] {
        RemoveAll(rocks_);
        boss.Visiable();
    });
    Split();
    co_await Seconds(kSplitSeconds);

    // AnyRock also drops the lost rocks, so the loop meets only live ones. When none is left the
    // list is empty, the loop body never runs and the unset reference is not followed.
    const Ref<EnemyBossSmallRock> meeting = AnyRock();
    for (const auto& rock : rocks_) {
        rock->GatherAt(*meeting);
    }
    co_await Seconds(kGatherSeconds);
    // Picks afresh, because the rock chosen before may have gone during the wait. With no rock
    // left the boss is not moved.
    if (const Ref<EnemyBossSmallRock> rock = AnyRock()) boss.SetPosition(rock->Position());
}

void SkillBossSpawn::Split() {
    constexpr int kRocks = 20;
    constexpr float kRingRadius = 0.1f;

    CoreGame& core = *CoreGame::Instance();
    core.myPool->CreatePool<EnemyBossSmallRock>(kRocks);
    for (int i = 0; i < kRocks; ++i) {
        // Twenty rocks stand 18 degrees apart: rock 0 at 0, rock 5 at 90.
        const Vec2 offset = CoreGame::DirFromAngle(360.f / kRocks * i) * kRingRadius;
        const auto rock = core.Spawn<EnemyBossSmallRock>(Origin() + offset);
        rock->Initialze();
        rock->atkCurr = enemy->atkCurr;
        // Shares out the health the boss has now, not its maximum: 1000 left gives each rock 50.
        rock->hpCurr = enemy->hpCurr / kRocks;
        rocks_.push_back(rock);
    }
}

Ref<EnemyBossSmallRock> SkillBossSpawn::AnyRock() {
    rocks_.RemoveIf([](const auto& rock) { return !rock; });
    return rocks_.empty() ? nullptr : Random::Pick(rocks_).Get();
}

Routine SkillCentipedeBs2::Run() {
    // The flash comes in the first frame; these count from there.
    constexpr float kSplitAt = 4 * Time::kStep;
    constexpr float kMergeAt = 14 - Time::kStep;

    Node& flash = *Boss<EnemyBossCentipede2>().mFxSplist;
    SetWhole(false);
    AtEnd([this] {
        SetWhole(true);
        RemoveAll(segments_);
    });
    co_await NextFrame();
    flash.SetActive(true);
    co_await Seconds(kSplitAt);
    Splist();
    // Both times count from the flash, so the time already waited for the split is taken off.
    co_await Seconds(kMergeAt - kSplitAt);

    flash.SetActive(false);
    // The hero's spot is read once, here. The segments meet there even if the hero walks on.
    co_await Merge(HeroSpot());
    // The clean-up would put out a flash that came before it.
    ResetSkill();
    flash.SetActive(true);
}

// Puts the flash out whichever way it switches; a caller that wants the flash lights it
// afterwards.
void SkillCentipedeBs2::SetWhole(bool whole) const {
    auto& centipede = Boss<EnemyBossCentipede2>();
    centipede.animSkeleton->SetActive(whole);
    centipede.mFxSplist->SetActive(false);
    centipede.mCollider->SetEnabled(whole);
    centipede.canTarget = whole;
}

void SkillCentipedeBs2::Splist() {
    constexpr float kDamageShare = 0.9f;

    const auto& centipede = Boss<EnemyBossCentipede2>();
    for (int i = 0; i < BulletEnemyCentipedeBs::kSegments; ++i) {
        const auto segment = InforSkillEnemy::ShootBullet<BulletEnemyCentipedeBs>(
            {.direct = Random::InsideUnitCircle(),
             .speed = centipede.dataCharacter->bulletSpeed / 100,
             .damage = kDamageShare * centipede.atkCurr});
        segment->PrepareSplist(i, centipede.SPPART[i], centipede.Position(), centipede.node->Scale().x);
        segments_.push_back(segment);
    }
}

Routine SkillCentipedeBs2::Merge(Vec2 place) {
    constexpr float kMergeSeconds = 0.5f;

    List<Vec2> starts;
    for (const auto& segment : segments_) {
        // A lost segment still gets an entry, which keeps both lists in step by index.
        starts.push_back(segment ? segment->Position() : place);
        if (segment) segment->PrepareMerge();
    }
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        // Half a second makes the whole way, so a frame of 0.05 seconds adds 0.1.
        progress += Time::Delta() / kMergeSeconds;
        for (int i = 0; i < segments_.Count(); ++i) {
            if (!segments_[i]) continue;
            segments_[i]->SetPosition(
                Lerp(starts[i], BulletEnemyCentipedeBs::PlaceInBody(i, place, 1), progress));
            segments_[i]->Straighten();
        }
        enemy->SetPosition(place);
    }
    co_await NextFrame();
}

}  // namespace game
