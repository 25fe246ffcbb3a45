// The battle's frame loop, and the pauses that hold it.
#include "battle/core/base_eff.h"
#include "battle/core/core_game.h"
#include "battle/core/ctrl_level_up.h"
#include "battle/core/map_spawn.h"
#include "battle/waves/level_spawn_mng.h"
#include "battle_screens/perks/perk_popups.h"
#include "battle_screens/popups/popup_pause.h"
#include "battle_screens/spin/spin_popups.h"
#include "enemies/actors/base_enemy.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/text_utils.h"
#include "framework/ui/menu.h"
#include "hero/bullets/base_bullet.h"
#include "hero/character/player_character.h"
#include "hero/weapons/base_weapon.h"

namespace game {

namespace {

constexpr int kMaxPickups = 800;

// By index, as an update may append to the list that it is in. Entities lie scattered over the heap, with
// their nodes and bodies apart from them, and an update waits for each in turn. Asked for some entities
// ahead, their misses overlap with the updates before: first the handle's record and the object's start,
// then the rest of the object (`bytes` of it: an enemy's update reads nearly all of its lines) and what the
// update reads of its node, and last the body, whose handle lies in the object. Each stage reads only what
// the one before asked for. The stages are written out here, not handed to a shared walk as functions: handed
// over so, a stage that only prefetches was left out by the compiler.
template <class T, class Step>
void UpdateEach(const List<Ref<T>>& live, List<Ref<T>>& ended, Step step, size_t bytes = sizeof(T)) {
    constexpr int kHandleDistance = 6;
    constexpr int kObjectDistance = 4;
    constexpr int kBodyDistance = 2;
    for (int i = 0; i < live.Count(); ++i) {
        if (i + kHandleDistance < live.Count()) live[i + kHandleDistance].Prefetch();
        if (i + kObjectDistance < live.Count()) {
            if (const T* next = live[i + kObjectDistance].Get()) {
                const auto* object = reinterpret_cast<const char*>(next);
                for (size_t line = 64; line < bytes; line += 64) {
                    __builtin_prefetch(object + line);
                }
                next->node->PrefetchPose();
                next->node->PrefetchTransform();
            }
        }
        if constexpr (std::is_base_of_v<BaseCharacter, T>) {
            if (i + kBodyDistance < live.Count()) {
                if (const T* next = live[i + kBodyDistance].Get()) next->body.Prefetch();
            }
        }
        T& entity = *live[i];
        step(entity);
        if (entity.isDestroy) ended.push_back(&entity);
    }
}

// A broken effect is not worth the rest of the frame.
void UpdateEffect(BaseEff& effect) {
    try {
        effect.DoUpdate();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", effect.ClassName(), error.what());
        effect.Destroy();
    }
}

}  // namespace

void CoreGame::FixedUpdate() {
    UpdateMove = true;
    Physics::SetRunning(statusGame == TypeStatusGame::Play ||
                        statusGame == TypeStatusGame::WaitToCompleteGame);
}

void CoreGame::Update() {
    if (!isSetUp_ || statusGame == TypeStatusGame::ErrorGame) return;
    try {
        MyLoop();
    } catch (const std::exception& error) {
        ReportError("QVERRUPDATE", "-" + ToText(levelSpawnMng->timeUpdate), error);
    }
    UpdateMove = false;
}

void CoreGame::MyLoop() {
    actionUpdate();
    if (statusGame == TypeStatusGame::Pause || statusGame == TypeStatusGame::Gameover) return;
    if (InvokeQueueAction()) return;
    if (PlayerCharacter->isDestroy && !isWon_) return actionGameOver();

    UpdateEntities();
    ApplyWaitLists();
    SortEnemy();
    if (statusGame != TypeStatusGame::WaitToCompleteGame) levelSpawnMng->DoUpdate();
    levelUpMng->DoUpdate();
    mapSpawn->DoUpdate();
    DoCampMap(*PlayerCharacter);
    actionUpdateGame();
}

void CoreGame::UpdateEntities() {
    UpdateEach(allEff, WaitToEndEff, UpdateEffect);
    UpdateEach(allItem, WaitToEndItem, [](BaseItem& item) { item.DoUpdate(); });
    for (int oldest = 0; oldest < allItem.Count() - kMaxPickups; ++oldest) {
        allItem[oldest]->Destroy();
        WaitToEndItem.push_back(allItem[oldest]);
    }
    UpdateEach(
        allCharacter, WaitToEndCharacter, [](BaseCharacter& character) { character.DoUpdateCharacter(); },
        sizeof(BaseEnemy));
    PlayerCharacter->DoUpdateCharacter();
    UpdateEach(allBullet, WaitToEndBullet, [](BaseBullet& bullet) { bullet.DoUpdate(); });
}

void CoreGame::ApplyWaitLists() {
    for (const auto& item : WaitToAddItem) {
        DoCampMap(*item);
    }
    Join(WaitToAddItem, allItem);
    Leave(WaitToEndItem, allItem);
    Join(WaitToAddBullet, allBullet);
    Leave(WaitToEndBullet, allBullet);
    Leave(WaitToEndEff, allEff);
    Join(WaitToAddEff, allEff);

    const int ended = Leave(WaitToEndCharacter, allCharacter);
    countEmenyDead += ended;
    doUpgradePerSkill(ended);
    for (const auto& character : WaitToAddCharacter) {
        // Or the distance of its last life would make a newcomer the nearest target.
        if (BaseEnemy* enemy = character->AsEnemy()) enemy->DoUpdateLayer();
    }
    Join(WaitToAddCharacter, allCharacter);
}

template <class T>
void CoreGame::Join(List<Ref<T>>& waiting, List<Ref<T>>& live) {
    for (Ref<T>& entity : waiting) {
        if (entity && !std::exchange(entity->isListed_, true)) live.push_back(std::move(entity));
    }
    waiting.clear();
}

// One sweep of the live list, however many leave. An entity may be on `ended` twice, after a frame that was
// cut short, or have been handed out anew since it got there: a floating text from a full pool.
template <class T>
int CoreGame::Leave(List<Ref<T>>& ended, List<Ref<T>>& live) {
    List<Ref<T>> leaving;
    for (Ref<T>& entity : std::exchange(ended, {})) {
        if (entity->isDestroy && !std::exchange(entity->isLeaving_, true))
            leaving.push_back(std::move(entity));
    }
    if (leaving.empty()) return 0;
    live.RemoveIf([](const Ref<T>& entity) { return entity->isLeaving_; });
    for (const Ref<T>& entity : leaving) {
        entity->isListed_ = entity->isLeaving_ = false;
        Log::Guarded([&] { myPool->UnActive(*entity); });
    }
    return leaving.Count();
}

void CoreGame::Enlist(BaseCharacter& character) {
    WaitToAddCharacter.push_back(&character);
}

void CoreGame::Enlist(BaseBullet& bullet) {
    WaitToAddBullet.push_back(&bullet);
}

void CoreGame::Enlist(BaseItem& item) {
    WaitToAddItem.push_back(&item);
}

void CoreGame::Enlist(BaseEff& effect) {
    WaitToAddEff.push_back(&effect);
}

void CoreGame::AddQueue(Action action) {
    actionQueue.push_back(std::move(action));
}

bool CoreGame::InvokeQueueAction() {
    if (actionQueue.empty()) return false;
    const Action action = std::move(actionQueue.front());
    actionQueue.pop_front();
    if (action) action();
    return true;
}

void CoreGame::LevelUp() {
    AddQueue([this] {
        statusGame = TypeStatusGame::Pause;
        actionLevelUpSkillStart();
    });
}

void CoreGame::LuckySpin(bool firstBox) {
    AddQueue([this, firstBox] {
        statusGame = TypeStatusGame::Pause;
        actionLuckySpin(firstBox);
    });
}

void CoreGame::PauseGame() {
    statusGame = TypeStatusGame::Pause;
    actionPauseGame();
}

void CoreGame::ResumeGame() {
    statusGame = TypeStatusGame::Play;
    actionResume();
}

void CoreGame::OnPause() {
    PopupUI::Instance()->Show<PopupPause>(ShowType::NotHide);
    Freeze();
}

void CoreGame::OnLevelUp() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::LevelUp);
    ShowText(TextUtils::InLanguage("Lên cấp!", "Level up!"), colors::kWhite);
    PopupUI::Instance()->Show<PopupPerkGacha>(ShowType::NotHide);
    PlayerCharacter->mainWeapon->SetActive(true);
    Freeze();
}

void CoreGame::OnLuckySpin(bool firstBox) {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Gacha);
    const Ref<PopupLuckySpin> popup = PopupUI::Instance()->Show<PopupLuckySpin>(ShowType::DissmissCurrent);
    if (firstBox) {
        popup->LoadSpinFullGold();
    } else {
        popup->LoadSpinNormal();
    }
    Freeze();
}

// This also drops a running victory delay; the director wins again after the resume.
void CoreGame::Freeze() {
    actionUpdate.Set([this] {
        for (const auto& character : allCharacter) {
            character->Stop();
        }
        PlayerCharacter->Stop();
    });
}

void CoreGame::OnResume() {
    for (const auto& character : allCharacter) {
        character->Resume();
    }
    PopupUI::Instance()->HideAll();
    actionUpdate.Clear();
    PlayerCharacter->SetActive(true);
    PlayerCharacter->ResumePlayer();
}

}  // namespace game
