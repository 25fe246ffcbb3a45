#pragma once

#include <deque>

#include "battle/core/battle_hooks.h"
#include "battle/core/battle_records.h"
#include "battle/core/config_game.h"
#include "battle/core/entity_game.h"
#include "framework/core/game_types.h"
#include "framework/core/singleton.h"

namespace game {

class BaseEff;
class BaseEnemy;
class BaseItem;
class BaseSkill;
class BaseSkillPassive;
class CtrlLevelUp;
class EffShadown;
class LevelSpawnMng;
class MapSpawn;

NAMED_ENUM(TypeStatusGame, Pause, Gameover, Play, WaitToCompleteGame, ErrorGame);

// The battle controller: it sets one battle up, owns everything alive in it, drives it frame by frame and
// ends it. Every battle loads the scene anew and so has a fresh controller; the statics are renewed by
// `Intialize`. The code is in core_game.cpp (set-up) and core_game_{loop,queries,actions,ending}.cpp.
class CoreGame : public SingletonX<CoreGame>, public BattleHooks {
public:
    static inline TypeChallenge typeChallenge = TypeChallenge::Traditional;
    static inline int chapterGame = 0;
    static inline int levelGame = 0;
    // The player's progress, as a row of the levels' growth tables.
    static inline int indexMap = 0;
    static inline game::PerkDamakgeInfo PerkDamakgeInfo;
    // A physics step has happened since the last frame.
    static inline bool UpdateMove = false;

    // Bodies move and touch only in `Play` and `WaitToCompleteGame`.
    TypeStatusGame statusGame = TypeStatusGame::Play;
    TypeModeGamePlay typeModeGamePlay = TypeModeGamePlay::Infinite;
    Ref<game::PlayerCharacter> PlayerCharacter;
    ResourceGamePlay resourceGame;
    // Every character that has left the battle, whatever ended it.
    int countEmenyDead = 0;
    int countEmenyDeadBoss = 0;
    // The one revive offer of this battle has been made.
    bool adsRevie = false;

    Ref<PoolMananger> myPool;
    Ref<LevelSpawnMng> levelSpawnMng;
    Ref<CtrlLevelUp> levelUpMng;
    Ref<MapSpawn> mapSpawn;
    // The screen layer of the floating texts.
    Ref<Node> transText;
    List<Ref<BaseSkill>> allSkillActive;
    List<Ref<BaseSkillPassive>> allSkillPasstive;

    // What is alive, oldest first. The hero is in none of these.
    List<Ref<BaseCharacter>> allCharacter;
    List<Ref<BaseBullet>> allBullet;
    List<Ref<BaseItem>> allItem;
    List<Ref<BaseEff>> allEff;
    // The enemies that can be aimed at, rebuilt every frame; the nearest 15 come first, in order.
    List<Ref<BaseEnemy>> allEnemys;

    // Entities join and leave at the end of a frame. To leave, one sets its `isDestroy`.
    List<Ref<BaseCharacter>> WaitToAddCharacter, WaitToEndCharacter;
    List<Ref<BaseBullet>> WaitToAddBullet, WaitToEndBullet;
    List<Ref<BaseItem>> WaitToAddItem, WaitToEndItem;
    List<Ref<BaseEff>> WaitToAddEff, WaitToEndEff;

    // At the top of every frame, also while paused. A pause replaces its handlers and a resume drops them.
    Callbacks<> actionUpdate;
    // At the end of every frame of play.
    Callbacks<> actionUpdateGame;
    // Once, at the end of the set-up.
    Callbacks<> actionAfterSetUp;
    Callbacks<> actionPauseGame;
    Callbacks<> actionResume;
    Callbacks<> actionLevelUpSkillStart;
    Callbacks<bool> actionLuckySpin;
    Callbacks<> actionGameOver;
    Callbacks<> actionWinGame;
    // When the app gets the focus back.
    Callbacks<> actionLoseFocusGame;

    // Turns the freshly loaded scene into a running battle. In the challenges, `level` is the difficulty.
    void Intialize(int chapter, int level, TypeCharacter typeCharacter, TypeChallenge mode);
    // The set-up has got as far as starting the frame loop.
    bool IsSetUp() const { return isSetUp_; }
    static game::PlayerCharacter& Hero();

    // An active `T` from its pool, which is made on first use.
    template <class T>
    Ref<T> Take() {
        myPool->CreatePool<T>(1, false);
        return myPool->GetPooler<T>();
    }
    // The same, already waiting to join the battle. The caller places it and then initialises it.
    template <class T>
    Ref<T> Spawn() {
        Ref<T> entity = Take<T>();
        Enlist(*entity);
        return entity;
    }
    template <class T>
    Ref<T> Spawn(Vec2 position) {
        Ref<T> entity = Spawn<T>();
        entity->SetPosition(position);
        return entity;
    }
    // Puts the entity on its wait list. It joins once, however often it is listed.
    void Enlist(BaseCharacter& character);
    void Enlist(BaseBullet& bullet);
    void Enlist(BaseItem& item);
    void Enlist(BaseEff& effect);
    // For shots fired in the hero's update, which runs before the bullets': they move already in this frame.
    template <std::derived_from<BaseBullet> T>
    void EnlistNow(T& bullet) {
        if (!std::exchange(bullet.isListed_, true)) allBullet.push_back(&bullet);
    }

    // Whatever opens a pausing popup is queued; a frame of play runs one queued action and nothing else.
    void AddQueue(Action action);
    bool InvokeQueueAction();
    // Queues one perk pick.
    void LevelUp();
    // Queues a lucky spin; that of the first box pays only gold.
    void LuckySpin(bool firstBox);
    void PauseGame();
    // Also closes every popup.
    void ResumeGame();

    // The victory popup follows two seconds later.
    void WinGame();
    // The revive offer was taken.
    void Revive();
    void BackToHome();
    void PlayAgain();
    // Runs the hero-death handler.
    void OverGame() { actionGameOver(); }
    // A debugging aid: the game clock runs three times as fast, or normally again.
    static void X2Game();

    void SortEnemy();
    // Unset when none is within 999 units.
    static Ref<BaseEnemy> GetEnemyNearst(const List<Ref<BaseEnemy>>& enemies);
    Ref<BaseEnemy> GetClosestEnemyWithPlayer() const;
    // Exactly `count` entries, filled up with the nearest enemy; none when there is no enemy.
    List<Ref<BaseEnemy>> GetClosestEnemyWithPlayer(int count) const;
    // Those of the first `count` that are at most `distance` from the hero, or from `entity`.
    List<Ref<BaseEnemy>> GetClosestEnemyWithPlayer(int count, float distance) const;
    List<Ref<BaseEnemy>> GetClosestEnemyWithEntity(int count, float distance, const EntityGame& entity) const;
    // One of the first `count` enemies that is closer to the hero than `radius`.
    Ref<BaseEnemy> GetClosestEnemyWithPlayerRandom(int count, float radius) const;
    Ref<BaseEnemy> GetEnemyRandomWithSize(Vec2 position, float radius,
                                          const BaseEnemy* except = nullptr) const;
    // Those closer than `radius`.
    List<Ref<BaseEnemy>> GetEnemyWithSize(Vec2 position, float radius) const;
    // Those at most `distance` away.
    List<Ref<BaseEnemy>> GetEnemyDistanceWithPlayer(Vec2 position, float distance) const;

    // The stick's direction or, while it rests, the way in which the hero aims.
    static Vec2 GetDirectWithPlayer();
    // The view's top right corner in the world or, when not global, half of the view's size.
    static Vec2 GetBoderSize(bool isGlobal);
    static bool IsInsideScreen(Vec2 position);
    // The screen point of a world position, held inside the screen.
    static Vec2 ClampPosScreen(Vec2 position);
    // The position held within plus or minus the world point of the screen's corner grown by 50 pixels.
    // The bounds lie around the origin, not around the view.
    static Vec2 ClampPosScreenSpawn(Vec2 position);
    // The nearest position inside the map and the boss arena.
    static Vec2 ClampPos(Vec2 position) { return DoCampPos ? DoCampPos(position) : position; }
    // Angle 0 points up, and angles turn anticlockwise. A local angle adds the controller's own turn.
    static Vec2 DirFromAngle(float degrees, bool angleIsGlobal = true);
    static Vec2 RandomDirection();

    // Both add the hero's bonuses. Only whole gold is credited; the answer is the amount before rounding.
    void AddExp(int exp);
    float AddGold(float gold);
    // The same as `AddGold`, credit included.
    float GetGoldBonus(float gold) { return AddGold(gold); }
    // A floating text that follows the hero.
    void ShowText(std::string text, Color color);
    // A boss's sure drop in the campaign: a design piece and a gear piece.
    void SpawnFrag(const BaseEnemy& enemy);
    // A boss's drop by the hero's luck, in every mode.
    void SpawnFragRandomFragmentAndEquip(const BaseEnemy& enemy);
    Ref<EffShadown> Shadown(Node& follow, Vec2 offset, Vec2 size);
    // Opens the rebirth window: for two seconds the hero blinks, cannot be hurt and holds its fire.
    void DoPushAway();
    // Knocks the enemies near `center` away from it.
    void DoPushAway(const EntityGame& center, float force = 1.5f);
    void DoDeadAll();

    void Describe(Fields& fields) override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void SetUp(int chapter, int level, TypeCharacter typeCharacter, TypeChallenge mode);
    void ShowHud(TypeCharacter typeCharacter);
    void AddLifecycleHandlers();
    void OfferTimedBox();
    void ReportError(const std::string& key, const std::string& when, const std::exception& error);

    void MyLoop();
    void UpdateEntities();
    void ApplyWaitLists();
    template <class T>
    void Join(List<Ref<T>>& waiting, List<Ref<T>>& live);
    template <class T>
    int Leave(List<Ref<T>>& ended, List<Ref<T>>& live);

    void OnPause();
    void OnLevelUp();
    void OnLuckySpin(bool firstBox);
    void OnResume();
    void Freeze();

    void OnHeroDeath();
    void RaiseHero();
    void OfferRevive();
    void Lose();
    void Win();
    bool BeginSettlement();

    void DropFragments(Vec2 center, const List<TypeFragment>& fragments);

    std::deque<Action> actionQueue;
    bool isSetUp_ = false;
    // From the first `WinGame` on the hero can no longer lose.
    bool isWon_ = false;
    bool isSettled_ = false;
};

// Where to put something near the hero.
struct CharacterExtension {
    // A random point within `radius` of the hero.
    static Vec2 GetRandomPos(float radius);
};

}  // namespace game
