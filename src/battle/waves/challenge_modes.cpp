/*
 * Sets the rules of the five challenge modes over a shared base that draws random enemy kinds and
 * scales stats by growth and power-up. `StartWave` prepares the battle and `BeginWave` launches
 * one wave. For the enemies, `ResolveKind` settles the kind, `Scale` the stats, and `OnSpawned`
 * adjusts the enemy once it exists. Timed drops keep their countdowns inside stored actions or,
 * for `SuperBigMode`, in `shower_`, and they read the wave's numbers again whenever they restart.
 */
#include "battle/waves/challenge_modes.h"

#include "battle/core/core_game.h"
#include "battle/core/followers.h"
#include "battle/core/items.h"
#include "battle_screens/perks/gacha_controller.h"
#include "enemies/actors/base_enemy.h"
#include "framework/audio/sound_manager.h"
#include "framework/battle_support/preb_mananger.h"
#include "hero/character/player_character.h"
#include "hero/skills/passive_skills.h"
#include "hero/weapons/base_weapon.h"
#include "profile/challenges/config_game_daily_challenge.h"
#include "profile/user.h"

namespace game {

namespace {

// Survior
constexpr float kFirstHeartSeconds = 0.1f;
constexpr float kSecondsBetweenHearts = 60;
// Medium and hard: their cards announce the darkness.
constexpr int kFirstDarkLevel = 1;

// SuperBig
constexpr float kSecondsBetweenCrystals = 0.1f;
constexpr int kNearestCrystal = 3;
constexpr int kFarthestCrystal = 6;

// Destroyer
constexpr int kOpeningPerks = 6;
// The order matches the entries of `dropHeartOrGold`: the first chance is for gold, the second for
// health.
constexpr TypeItem kTimedDrops[] = {TypeItem::ItemGold, TypeItem::ItemHealth};
constexpr float kTimedDropDistance = 3;

// GoldFarm
constexpr Vec2 kGoldOffset{0, 0.3f};

// So many different values of the range, both ends included, in the order drawn.
template <class Enum>
List<Enum> DrawDifferent(int count, Enum first, Enum last) {
    List<Enum> drawn;
    // Repeats are thrown away and drawn again, so `count` must not exceed the number of values in
    // the range, or the loop never ends.
    while (drawn.Count() < count) {
        const Enum value = Random::Between(first, last);
        if (!drawn.Contains(value)) drawn.push_back(value);
    }
    return drawn;
}

Vec2 AroundHero(float distance) {
    return CoreGame::Hero().Position() + CoreGame::RandomDirection() * distance;
}

}  // namespace

TypeEnemy ChallengeMode::ResolveKind(TypeEnemy kind, Source source) {
    // Kinds from the other sources pass unchanged, even the random placeholders, unless a mode
    // overrides this.
    return source == Source::StartGroup ? DrawKind(kind) : kind;
}

HpAtk ChallengeMode::Scale(HpAtk stats, Source) const {
    return ByPowerUp({Growth().hp * stats.hp, Growth().atk * stats.atk});
}

HpAtk ChallengeMode::Growth() const {
    // The level's `EnemyGrowth` needs an entry for the current `indexMap`; nothing here checks the
    // index.
    return Level().mEnemyGrowth[CoreGame::indexMap];
}

TypeEnemy ChallengeMode::DrawKind(TypeEnemy kind) {
    if (kind != kRandomBoss && kind != kRandomMiniBoss) return kind;
    const TypeEnemy drawn =
        Random::Pick(kind == kRandomBoss ? Level().mListBoss2Random : Level().mlistMiniBoss2Random);
    // The kind is known only once drawn, so its pool is requested here, before the caller can
    // spawn it.
    director_.CreatePool(drawn);
    return drawn;
}

void ChallengeMode::FixHeroStats(float share) const {
    // Fractions are cut off: a share of 0.5 of 25 gives 12. The level's `statsHero` must hold at
    // least three numbers, in the order hp, atk, def.
    const auto stat = [&](int index) { return static_cast<int>(share * Level().mStatsHero[index]); };
    ConfigCharacter& config = CoreGame::Hero().BonusConfigCharacter;
    config.config = true;
    config.hp = stat(0);
    config.atk = stat(1);
    config.def = stat(2);
}

Data SurviorMode::ReadLevel() const {
    return PrebMananger::GetDataChallenge(CoreGame::levelGame);
}

void SurviorMode::StartWave() {
    FixHeroStats(1);
    if (CoreGame::levelGame >= kFirstDarkLevel) FindFirst<Dark>()->Show();
    // Added once per battle. The countdown lives in the lambda itself, which is why it is
    // `mutable`: the first heart falls after 0.1 seconds, the later ones 60 seconds apart.
    actionSpawnItem.Add([this, countdown = kFirstHeartSeconds]() mutable {
        countdown -= Time::Delta();
        if (countdown >= 0) return;
        countdown = kSecondsBetweenHearts;
        director_.DropItem(TypeItem::ItemHealth, director_.GetRandomPosMap());
    });
}

void SurviorMode::DoUpdateSpawn() {
    // Runs ahead of the `isEndWave` check, so hearts go on falling while the battle waits for the
    // field to empty.
    actionSpawnItem();
    UpdateZoom();
    if (director_.isEndWave) {
        WaitsForEmptyField();
        return;
    }
    RunClock();
    UpdateRandomSpawns();
}

void SurviorMode::BeginWave() {
    SpawnEnemyStart();
    SpawnSpecial();
}

// Here a random kind is drawn for each enemy, not for the group.
void SurviorMode::SpawnEnemyStart() {
    for (int group = 0; group < Wave().mCallListEnemy.Count(); ++group) {
        for (int i = 0; i < Wave().mQuantityEnemyFromList[group]; ++i) {
            // The draw sits inside the inner loop, so a group of 5 `kRandomBoss` may come out as
            // five different bosses.
            Spawn(DrawKind(Wave().mCallListEnemy[group]), Wave().mStatsEnemy[group], Source::StartGroup);
        }
    }
}

// `Scale` comes on top of this, so the growth and the power-up each count twice.
HpAtk SurviorMode::RandomSpawnStats(int index) const {
    const HpAtk stats = Wave().mStatsEnemyAutoSpawn[index];
    // Growth and power-up are added before they multiply: growth 1.5 and power-up 1 turn 101 hp
    // into 252.5, cut to 252.
    return {std::trunc((Growth().hp + Level().powerUp) * stats.hp),
            std::trunc((Growth().atk + Level().powerUp) * stats.atk)};
}

void SurviorMode::OnSpawned(BaseEnemy& enemy, Source source) {
    if (source == Source::StartGroup) enemy.typeItem = TypeItem::None;
    enemy.actionExtraUpdate.Add([this, &enemy] {
        // The limit is looked up at each update rather than fixed at the spawn, so a change of
        // wave changes it for enemies already out. A limit of 0 is met from the very first check.
        if (enemy.timeLife >= Wave().mTimeAutoDead) enemy.hpCurr = 0;
    });
}

Data SuperBigMode::ReadLevel() const {
    return PrebMananger::GetDataChallengeSuperBig(CoreGame::levelGame);
}

void SuperBigMode::DoUpdateSpawn() {
    ShowerCrystals();
    UpdateZoom();
    // The wave clock stands still while the field must empty first; the showers above do not wait
    // for it.
    if (!WaitsForEmptyField()) RunClock();
}

void SuperBigMode::BeginWave() {
    SpawnEnemyStart();
    // A countdown and drops of 0 make the next update start a shower at once with the new wave's
    // numbers, and whatever was left of the old wave's shower is dropped.
    shower_ = {.gap = kSecondsBetweenCrystals};
    ShowWarning();
    PresentBoss();
    PlayWaveMusic();
}

TypeEnemy SuperBigMode::ResolveKind(TypeEnemy kind, Source) {
    // Draws for `kRandomBoss` from any source, unlike the base; `kRandomMiniBoss` is left as it
    // is.
    return kind == kRandomBoss ? DrawKind(kind) : kind;
}

void SuperBigMode::OnSpawned(BaseEnemy& enemy, Source) {
    enemy.typeItem = TypeItem::None;
    director_.SpawnAreaBoss(enemy);
}

void SuperBigMode::ShowerCrystals() {
    if (shower_.countdown > 0) {
        shower_.countdown -= Time::Delta();
    } else {
        shower_.countdown = Wave().timeDropCrystals;
        // Assigned, not added: with `countDropCrystals` at 5, a shower that still had 2 drops left
        // goes back to 5, not 7.
        shower_.drops = Wave().countDropCrystals;
    }
    if (shower_.drops <= 0) return;
    // The drop comes in the update after the gap has fallen below 0. With updates of 0.04 seconds
    // the gap goes 0.06, 0.02, -0.02, and the fourth update drops, so crystals fall 0.16 seconds
    // apart.
    if (shower_.gap >= 0) {
        shower_.gap -= Time::Delta();
        return;
    }
    --shower_.drops;
    shower_.gap = kSecondsBetweenCrystals;
    const TypeItem crystal = GetRandomCrystal();
    director_.DropItem(crystal, AroundHero(Random::Int(kNearestCrystal, kFarthestCrystal + 1)));
}

Data DestroyerMode::ReadLevel() const {
    return PrebMananger::GetDataChallengeDestroyer(CoreGame::levelGame);
}

void DestroyerMode::StartWave() {
    PlayerCharacter& hero = CoreGame::Hero();
    // The perks wait for the hero's `actionStart` instead of being given at once.
    hero.actionStart.Add([&hero] { RandomPerk(hero); });
}

void DestroyerMode::RandomPerk(PlayerCharacter& hero) {
    // The ends are positions in the enums, so a skill inserted between them joins the draw, and
    // reordering the enums changes who can be drawn.
    const auto actives = DrawDifferent(kOpeningPerks, TypeSkill::SkillBomb, TypeSkill::SkillReflectLimit);
    const auto passives =
        DrawDifferent(kOpeningPerks, TypePassiveSkill::SkillHeartStone, TypePassiveSkill::SkillMagnet);
    hero.mainWeapon->LevelUp(ConfigGame::LevelAwakePower);
    for (const TypeSkill skill : actives) {
        hero.LevelUpActiveSkill(skill, ConfigGame::LevelAwakePower);
    }
    for (const TypePassiveSkill passive : passives) {
        hero.LevelUpPasstiveSkill(passive, BaseSkillPassive::kTopLevel);
    }
    GachaController::Instance()->OpenModeTanPha();
}

void DestroyerMode::BeginWave() {
    ShowWarning();
    ClearFieldIfAsked();
    // `Set` replaces the previous wave's action, where `Add` would leave one more timer running
    // after each wave. The countdown starts at 0, so the first run of the action already makes a
    // drop.
    actionSpawnItem.Set([this, countdown = 0.f]() mutable {
        if (countdown > 0) {
            countdown -= Time::Delta();
            return;
        }
        countdown = Wave().timeDropItem;
        const TypeItem drop = GetRandomItemModeDestroyer();
        director_.DropItem(drop, AroundHero(kTimedDropDistance));
    });
    SendEnemies();
    PlayWaveMusic();
}

void DestroyerMode::OnSpawned(BaseEnemy& enemy, Source source) {
    if (source == Source::Random) enemy.Initialze();
}

TypeItem DestroyerMode::GetRandomItemModeDestroyer() const {
    // The file reader allows at most two chances, which keeps the index inside `kTimedDrops`. A
    // draw that picks nothing becomes `TypeItem::None`.
    const std::optional<int> index = DrawByChance(Wave().mDropHeartOrGold);
    return index ? kTimedDrops[*index] : TypeItem::None;
}

Data GoldFarmMode::ReadLevel() const {
    return PrebMananger::GetDataChallengeGoldFarm(CoreGame::levelGame);
}

void GoldFarmMode::BeginWave() {
    ShowWarning();
    // Comes before `SendEnemies`, while the new wave's own enemies are not yet on the field.
    ClearFieldIfAsked();
    SendEnemies();
    PlayWaveMusic();
}

void GoldFarmMode::OnSpawned(BaseEnemy& enemy, Source) {
    enemy.Initialze();
    // The battle removes it right after the update in which this is set, so it rolls once.
    enemy.actionExtraUpdate.Add([this, &enemy] {
        if (enemy.isDestroy) SpawnGold(enemy);
    });
}

void GoldFarmMode::SpawnGold(const BaseEnemy& enemy) const {
    // Slot 0 stands for no gold, and a draw that picks nothing counts as slot 0 too. With counts
    // of 0, 5 and 10, slot 2 leaves one coin worth 10.
    const int slot = DrawByChance(Wave().mChanceDropGold).value_or(0);
    if (slot == 0) return;
    const Ref<BaseItem> coin = director_.DropItem(TypeItem::ItemGold, enemy.Position() + kGoldOffset);
    coin.As<ItemGold>()->gold = Wave().mCountDropGold[slot];
}

Data DailyMode::ReadLevel() const {
    return PrebMananger::GetDataDailyChallenge(User::Instance()->mDailyChalenge->mFile);
}

// The first wave is out by now, with the file's own `powerUp`.
void DailyMode::StartWave() {
    const DailyChallenge& day = *User::Instance()->mDailyChalenge;
    // Replaces the value read from the file, as a percentage: 150 becomes 1.5. Stats scaled after
    // this point use it.
    director_.dataChapter.powerUp = day.mPowerEne / 100.f;
    FixHeroStats(day.mPowerHero / 100.f);
    // The two ids are copied into the action, so it does not go back to the profile when it runs.
    CoreGame::Hero().actionStart.Add([forHero = day.mIdBuffHero, forEnemies = day.mIdBuffEnemy] {
        Log::Debug("{}  ::  {}", EnumName(forHero), EnumName(forEnemies));
        ConfigGameDailyChallenge::AddType(forHero);
        ConfigGameDailyChallenge::AddType(forEnemies);
    });
}

void DailyMode::BeginWave() {
    PlayWarningMusic();
    // Follows the warning music, so on a boss wave the boss track is the last one asked for.
    if (Wave().actionText == WaveWarning::Boss) PlayMusic(SoundManager::kBossMusic);
    ShowWarning();
    ClearFieldIfAsked();
    ScheduleCrate();
    SendEnemies();
}

HpAtk DailyMode::Scale(HpAtk stats, Source source) const {
    HpAtk scaled = ChallengeMode::Scale(stats, source);
    // The bonus is a share of the unscaled hp: 100 hp scaled to 300 with a bonus of 0.5 gives 350,
    // not 450.
    if (source == Source::Random) scaled.hp += CoreGame::Hero().BonusConfigCharacter.bonusHpEnemy * stats.hp;
    return scaled;
}

void DailyMode::OnSpawned(BaseEnemy& enemy, Source source) {
    if (source == Source::StartGroup) enemy.Initialze();
    enemy.bonusSpeed += CoreGame::Hero().BonusConfigCharacter.bonusSpeed;
}

}  // namespace game
