// The wave clock.
#include "battle/waves/wave_mode.h"

#include "battle/core/core_game.h"
#include "battle/waves/campaign_modes.h"
#include "battle/waves/challenge_modes.h"
#include "battle_screens/hud/screen_gameplay.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/text_utils.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

// The view's half height at a zoom of 100 per cent, and at most.
constexpr float kUnzoomedHalfHeight = 6;
// Reached at about 142 per cent: a wave that asks for 150 would get 6 * 1.5 = 9 and is held at
// 8.5.
constexpr float kMaxHalfHeight = 8.5f;
// An int on purpose of whole units: a radius of 50 gives 2, and one below 20 drops the crate on
// the hero.
constexpr int kCrateRadiusPerUnit = 20;

std::string WarningText(WaveWarning warning) {
    switch (warning) {
        case WaveWarning::Monsters: return TextUtils::InLanguage("Bầy quái đang tới!", "Monsters incoming!");
        case WaveWarning::MiniBoss: return TextUtils::InLanguage("Trùm nhỏ đang tới!", "Mini-boss incoming!");
        case WaveWarning::Boss: return TextUtils::InLanguage("Trùm đang tới!", "Boss incoming!");
        default: return "";
    }
}

}  // namespace

// The mode keeps a reference to the director, which must outlive it; the director does so by
// owning the mode.
std::unique_ptr<WaveMode> WaveMode::Create(TypeChallenge mode, LevelSpawnMng& director) {
    switch (mode) {
        case TypeChallenge::Traditional: return std::make_unique<TraditionalMode>(director);
        case TypeChallenge::Tutorial: return std::make_unique<TutorialMode>(director);
        case TypeChallenge::Survior: return std::make_unique<SurviorMode>(director);
        case TypeChallenge::SuperBig: return std::make_unique<SuperBigMode>(director);
        case TypeChallenge::Destroyer: return std::make_unique<DestroyerMode>(director);
        case TypeChallenge::GoldFarm: return std::make_unique<GoldFarmMode>(director);
        case TypeChallenge::DailyChallenage: return std::make_unique<DailyMode>(director);
    }
    throw std::invalid_argument("no rules for the mode " + EnumName(mode));
}

// The zoom comes first so that it goes on while the clock stands. Waiting for an empty field holds
// back the timed drops, the clock and the random spawns together. The clock runs before the
// spawns, so these already follow a wave that starts in this frame.
void WaveMode::DoUpdateSpawn() {
    UpdateZoom();
    if (WaitsForEmptyField()) return;
    actionSpawnItem();
    RunClock();
    UpdateRandomSpawns();
}

void WaveMode::UpdateZoom() {
    if (!zoomTarget_) return;
    float& halfHeight = Camera::Main()->halfHeight;
    halfHeight = MoveTowards(halfHeight, *zoomTarget_, director_.speedZoomCam * Time::Delta());
    if (halfHeight == *zoomTarget_) zoomTarget_.reset();
}

// The last wave is tested first, so a boss wave at the end wins the battle. The frame that ends an
// earlier boss wave still returns true, and the clock moves again from the next one.
bool WaveMode::WaitsForEmptyField() {
    if (!director_.isEndWave && !director_.isBossWave) return false;
    if (director_.CountEnemy() > 0) return true;
    if (director_.isEndWave) {
        Log::Debug("Win game");
        CoreGame::Instance()->WinGame();
    } else {
        Log::Debug("Win Boss");
        director_.isBossWave = false;
    }
    return true;
}

// At most one wave starts in a frame; if several are due, they follow frame by frame. The bar
// shows waves begun, so 3 of 12 fill a quarter.
void WaveMode::RunClock() {
    director_.timeUpdate += Time::Delta() * ClockSpeed();
    if (director_.timeUpdate <= director_.timeUpdateNext) return;
    director_.isEndWave = UpdateWave();
    const float shareBegun = static_cast<float>(director_.indexWave) / Level().dataChapter.Count();
    ScreenGameplay::uiGamePlay->imgLoadingWave->fillAmount = shareBegun;
}

void WaveMode::UpdateRandomSpawns() {
    if (!Wave().HasRandomSpawns()) return;
    if (director_.timeUpdateSpawn >= 0) {
        director_.timeUpdateSpawn -= Time::Delta() * ClockSpeed();
        return;
    }
    if (CullsStragglers()) director_.KillOutSide();
    // A full field leaves the countdown run out, so the next frame tries again.
    if (director_.GetTotalEnemy() > Wave().totalEnemy) return;
    // The limit is tested once before the batch, not for each enemy: with `totalEnemy` 30, a field
    // of 30 and a batch of 5 end at 35.
    for (int i = 0; i < Wave().countUpdateEnemy; ++i) {
        SpawnRandom();
    }
    director_.timeUpdateSpawn = Wave().timeUpdateSpawn;
}

// Must not be called again after it has returned true, as `indexWave` then lies past the list.
// With three waves the third call raises it from 2 to 3 and returns true, leaving `timeUpdateNext`
// as it was. `dataChapterCurr` points into the level's list, which must stay unchanged during the
// battle.
bool WaveMode::UpdateWave() {
    const List<DataChapter1>& waves = Level().dataChapter;
    director_.dataChapterCurr = &waves[director_.indexWave];
    const bool isLast = ++director_.indexWave == waves.Count();
    if (!isLast) director_.timeUpdateNext = waves[director_.indexWave].timing;
    // A view that is already there lets a zoom toward an earlier wave's size go on.
    const float zoom = Clamp(Wave().actionZoomMap / 100.f * kUnzoomedHalfHeight, 0, kMaxHalfHeight);
    if (Camera::Main()->halfHeight != zoom) zoomTarget_ = zoom;
    director_.isBossWave = Wave().IsBossWave();
    BeginWave();
    return isLast;
}

// The field is cleared before the new enemies are sent, or they would be cleared with the old
// ones.
void WaveMode::BeginWave() {
    PlayWarningMusic();
    ShowWarning();
    ClearFieldIfAsked();
    ScheduleCrate();
    SendEnemies();
    PlayWaveMusic();
}

// The start groups go first because `PresentBoss` takes the first living enemy in the waiting
// list; a formation sent earlier would put its own member there.
void WaveMode::SendEnemies() {
    SpawnEnemyStart();
    SpawnSpecial();
    PresentBoss();
}

void WaveMode::PlayWarningMusic() const {
    if (Wave().actionText == WaveWarning::None) PlayMusic(SoundManager::kWaveMusic);
    if (Wave().actionText == WaveWarning::MiniBoss) PlayMusic(SoundManager::kMiniBossMusic);
}

void WaveMode::ShowWarning() const {
    if (Wave().actionText == WaveWarning::None) return;
    ScreenGameplay::uiGamePlay->OpenWaring(WarningText(Wave().actionText));
}

void WaveMode::ClearFieldIfAsked() const {
    if (Wave().IsBossWave() || Wave().clearAllEnemy != 0) CoreGame::Instance()->DoDeadAll();
}

void WaveMode::ScheduleCrate() {
    if (Wave().timeDropRB == 0) return;
    const float distance = Wave().radiusDropRB / kCrateRadiusPerUnit;
    // The distance is copied now, as another wave may be running when the crate falls, while the
    // hero's position is read only at that moment.
    actionSpawnItem.AddAfter(Wave().timeDropRB, [this, distance] {
        director_.DropItem(TypeItem::ItemBoxRandom,
                           CoreGame::Hero().Position() + CoreGame::RandomDirection() * distance);
    });
}

void WaveMode::PresentBoss() {
    // A boss wave must have sent at least one enemy by now, since the result of `GetCharacter` is
    // dereferenced without a test.
    if (Wave().IsBossWave()) director_.SpawnAreaBoss(*director_.GetCharacter());
}

void WaveMode::PlayWaveMusic() const {
    PlayMusic(Wave().IsBossWave() ? SoundManager::kBossMusic : SoundManager::kWaveMusic);
}

void WaveMode::PlayMusic(int track) {
    SoundManager::Instance()->PlayMusicMainMenu(track);
}

}  // namespace game
