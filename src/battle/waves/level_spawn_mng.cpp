// The wave director's set-up, and how it makes enemies and pickups.
#include "battle/waves/level_spawn_mng.h"

#include "battle/core/core_game.h"
#include "battle/core/eff_text.h"
#include "battle/core/effects.h"
#include "battle/core/items.h"
#include "battle/waves/wave_mode.h"
#include "battle_screens/hud/screen_gameplay.h"
#include "enemies/actors/base_enemy.h"
#include "engine/io/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

REGISTER_COMPONENT(LevelSpawnMng);

namespace {

struct Drop {
    TypeItem kind;
    const char* className;
    int poolSize;
};
// One table serves both ends: `CreateCommonPools` makes a pool for each row, and `CreateItem`
// looks the kind up here. A new row therefore brings its own pool, and a kind without a row yields
// no item.
constexpr Drop kDrops[] = {
    {TypeItem::CrystalsSmall, "ItemExpSmall", 10},
    {TypeItem::CrystalsNormal, "ItemExpNormal", 10},
    {TypeItem::CrystalsLarget, "ItemExpLarge", 10},
    {TypeItem::CrystalsHuge, "ItemExpHuge", 1},
    {TypeItem::ItemBox, "ItemBox", 1},
    {TypeItem::ItemHealth, "ItemHealth", 1},
    {TypeItem::ItemMaget, "ItemMaget", 1},
    {TypeItem::ItemMiniBoss, "ItemRandomBoss", 1},
    {TypeItem::ItemExp1Level, "ItemLevelUpLevel", 1},
    {TypeItem::ItemBoxRandom, "ItemRandom", 1},
    {TypeItem::ItemGold, "ItemGold", 1},
};

constexpr int kDeathPuffs = 25;
constexpr int kShadows = 20;
// There are never more: damage numbers are skipped while all are in use.
constexpr int kTexts = 120;

}  // namespace

// Defined here and not in the header, where `WaveMode` is only declared: `std::unique_ptr` needs
// the complete type to destroy `mode_`.
LevelSpawnMng::LevelSpawnMng() = default;
LevelSpawnMng::~LevelSpawnMng() = default;

void LevelSpawnMng::Describe(Fields& fields) {
    OPTIONAL(radius, speed, speedZoomCam, timeUpdateSpawn);
}

// The common pools come first because `InitModeGamePlay` already starts the first wave, and
// whatever that wave drops or shows has to find its pool.
void LevelSpawnMng::Intialize() {
    CreateCommonPools();
    ScreenGameplay::uiGamePlay->imgLoadingWave->fillAmount = 0;
    InitModeGamePlay(CoreGame::typeChallenge);
}

void LevelSpawnMng::CreateCommonPools() {
    PoolMananger& pools = *CoreGame::Instance()->myPool;
    for (const Drop& drop : kDrops) {
        pools.CreatePool(drop.className, drop.poolSize);
    }
    pools.CreatePool<ItemFrag>(1);
    pools.CreatePool<ItemBoxIAP>(1);
    pools.CreatePool<EffDead>(kDeathPuffs);
    pools.CreatePool<EffShadown>(kShadows);
    pools.CreatePool<EffText>(kTexts, true);
    pools.InitText(*CoreGame::Instance()->transText);
}

// The order matters. The mode reads the level, the level names the kinds to pool, and both the
// pools and the final map must stand before `UpdateWave`, which spawns at once through `GetEmemy`
// and `GetRandomPos`. The result of `UpdateWave` can be ignored, since a level has at least two
// waves and the first is never the last.
void LevelSpawnMng::InitModeGamePlay(TypeChallenge mode) {
    mode_ = WaveMode::Create(mode, *this);
    dataChapter = DataLevel::Load(mode_->ReadLevel());
    for (const TypeEnemy kind : dataChapter.PvE_Battle_All_Enemy) {
        CreatePool(kind);
        // By name, not by rank: `MiniBosRenk4` is never drawn.
        if (EnumName(kind).find("MiniBoss") != std::string::npos) containEnemyMiniBoss.push_back(kind);
    }

    TypeModeGamePlay map = dataChapter.Type_Map;
    if (map == TypeModeGamePlay::Random) {
        using enum TypeModeGamePlay;
        // The `engine::` is needed: `using enum` brings in an enumerator called `Random`, which
        // hides the class of that name in this block.
        map = engine::Random::Pick(List<TypeModeGamePlay>{Infinite, Vertical, Square});
    }
    // The mode has the last word, even over a map that was just drawn.
    CoreGame::Instance()->typeModeGamePlay = mode_->ChooseMap(map);
    mode_->UpdateWave();
    mode_->StartWave();
    InstallMapClamp();
}

void LevelSpawnMng::DoUpdate() {
    if (!pause) mode_->DoUpdateSpawn();
}

void LevelSpawnMng::Update() {
    if (!Input::DebugKeyDown("W")) return;
    CoreGame& core = *CoreGame::Instance();
    if (core.IsSetUp() && core.statusGame == TypeStatusGame::Play) core.WinGame();
}

// `WaitsForEmptyField` relies on this count, so an enemy that is still dying holds up the win or
// the end of a boss wave.
int LevelSpawnMng::CountEnemy() const {
    return std::ranges::count_if(CoreGame::Instance()->allCharacter,
                                 [](const auto& character) { return character->AsEnemy() != nullptr; });
}

int LevelSpawnMng::GetTotalEnemy() const {
    return CoreGame::Instance()->allEnemys.Count();
}

// An unknown kind is passed over quietly, so a level's list may hold `kRandomBoss` (9999), which
// has no row in the roster.
void LevelSpawnMng::CreatePool(TypeEnemy kind) {
    if (const RosterEntry* entry = FindInRoster(kind))
        CoreGame::Instance()->myPool->CreatePool(entry->className, entry->poolSize);
}

// Unlike `CreatePool`, this throws for a kind outside the roster. The position is set before
// `Initialze`, and a caller that wants another spot moves the enemy afterwards, as
// `SpawnRandomMiniBoss` does.
Ref<BaseEnemy> LevelSpawnMng::GetEmemy(TypeEnemy kind) {
    const RosterEntry* entry = FindInRoster(kind);
    if (!entry) throw std::invalid_argument(fmt::format("there is no enemy {}", ToInt(kind)));
    CoreGame& core = *CoreGame::Instance();
    const Ref<BaseEnemy> enemy = core.myPool->GetPooler(entry->className).As<BaseEnemy>();
    enemy->SetPosition(GetRandomPos());
    enemy->Initialze();
    core.Enlist(*enemy);
    return enemy;
}

Ref<BaseItem> LevelSpawnMng::CreateItem(TypeItem kind) {
    const auto* drop = std::ranges::find(kDrops, kind, &Drop::kind);
    if (drop == std::end(kDrops)) return nullptr;
    return CoreGame::Instance()->myPool->GetPooler(drop->className).As<BaseItem>();
}

Ref<BaseItem> LevelSpawnMng::DropItem(TypeItem kind, Vec2 position) {
    const Ref<BaseItem> item = CreateItem(kind);
    if (!item) return nullptr;
    item->SetPosition(position);
    item->Initlize();
    CoreGame::Instance()->Enlist(*item);
    return item;
}

}  // namespace game
