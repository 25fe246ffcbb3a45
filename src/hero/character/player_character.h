#pragma once

#include "framework/core/game_types.h"
#include "hero/character/base_character.h"
#include "hero/character/bonuses.h"
#include "hero/gear/character_suit.h"

namespace game {

class BaseSkill;
class BaseSkillPassive;
class BaseWeapon;

// The hero. The stick steers it; its update drives the main weapon, the owned skills, the ultimate's
// cool-down and regeneration. The stat and damage rules are in player_stats.cpp.
class PlayerCharacter : public BaseCharacter {
public:
    // A hero walks this many times as fast as an enemy of the same `speed`.
    static constexpr float kStride = 4;

    Ref<Skeleton> animHero;
    // Turns with the aim; its child `transTragetCrossHair` lies ahead of the hero.
    Ref<Node> transCrossHair;
    Ref<Node> transTragetCrossHair;

    game::BonusPasstive BonusPasstive;
    game::BonusSkillPoint BonusSkillPoint;
    ConfigCharacter BonusConfigCharacter;
    CharacterSuit characterSuit;

    Ref<BaseWeapon> mainWeapon;
    // In the order taken.
    List<Ref<BaseSkill>> allSkillsCurr;
    // Once more for every card taken.
    List<Ref<BaseSkillPassive>> allSkillsPassiveGameCurr;

    // Where the stick points: of unit length, or zero.
    Vec2 direct{0, 0};
    bool immuneDamge = false;
    bool pauseWeapon = false;
    // Revival charges: percentages of the maximum hit points, used last first.
    List<int> countRevival;
    // Seconds: the ultimate's whole cool-down, and what is left of it.
    float timeCountDownUntimate = 0;
    float timeUntimate = 0;

    // Derived from the passives by `AdapterPasstive`.
    float raidusCollect = 2;
    float decreDamage = 0;
    float bonusExp = 0;

    // Written by gear. `bonusCrit` is a whole percentage, `bonusDamageCrit` a factor, the next three
    // fractions.
    float bonusCrit = 0;
    float bonusDamageCrit = 2;
    float bonusHealth = 0;
    float changeDropEquipment = 0;
    float changeDropMaterial = 0;
    // Flat attack and defence that gear has earned with kills.
    float earnedAtk = 0;
    float earnedDef = 0;

    // Once, at the end of the set-up.
    Callbacks<> actionStart;
    // With the attack animation.
    Callbacks<> actionAtk;
    // After every hit with damage.
    Callbacks<> actionTakeHit;
    // After every hit that reached the hero, with damage or with none (which still costs the least point),
    // once all that reacts to it has run.
    Callbacks<> actionHitOver;

    void Describe(Fields& fields) override;

    void Initialze() override;
    void DoUpdateCharacter() override;
    void Move() override;
    void LateUpdate() override;
    // For its first second the hero only makes its entrance.
    bool doneDelayStart() const { return timeDelayStart_ <= 0; }
    void SkipStartDelay() { timeDelayStart_ = 0; }
    // The update's steps: the main weapon, the owned skills, and sorting by height.
    virtual void DoWeapon();
    virtual void DoSkillPerk();
    void DoUpdateLayer();
    void ResumePlayer();

    // The stick's events: a press only turns the hero, a drag also moves it.
    void OnStickDown(Vec2 worldPoint);
    void OnStickDrag(Vec2 offset);
    void OnStickRelease();

    // Puts a copy of that weapon's template in the hero's hands, in place of the one it holds.
    void TakeUpWeapon(TypeWeapon type);
    // Gives the skill, or sets the level (from 0) of the one it owns. An evolution uses up its sources.
    void LevelUpActiveSkill(TypeSkill type, int level);
    void LevelUpRandomPerk(int level);
    void LevelUpPasstiveSkill(TypePassiveSkill type, int level);
    // Unset when not owned.
    Ref<BaseSkill> GetSkillActive(TypeSkill type) const;
    Ref<BaseSkillPassive> GetSkillPassive(TypePassiveSkill type) const;
    // Makes the scene's object of that kind an owned one. Unset when the scene has none.
    Ref<BaseSkill> AddSkillActive(TypeSkill type);
    Ref<BaseSkillPassive> AddSkillPasstive(TypePassiveSkill type);
    void RemoveSkillActive(TypeSkill type);

    // The ultimate's button.
    void ActivePower();
    virtual void DoActiveSuperPower();

    void DoDead(float timeWaitTodead) override;
    // Uses a revival charge; false when there is none.
    bool DoRevival();
    // Takes the revive offer.
    void Revive();

    float GetAtk() const override;
    // The maximum.
    float GetHp() const;
    float GetDef() const;
    // The chance, as a whole percentage.
    float GetCrit() const;
    void ReLoadData() override;
    void AdapterPasstive();
    void DoGetHit(float damage, const Action& reaction = {}, bool ignoreArmor = false) override;
    void DoGetHitSlow(float seconds, float percentSlow, float damage) override;
    int HitHp(float damage, bool ignoreArmor) override;
    void AddHealth(float health) override;
    // Rolls for a critical hit, which raises the damage and sets the note.
    void DoCritDamage(float& damage, std::string& note) const;

    void AnimMove() override;
    void AnimAtk() override { actionAtk(); }
    void AnimHit() override;
    void AnimDead() override;

private:
    void InitUntimate(float seconds);
    void ListenToStick();
    void StartCharacter();
    void Aim(Vec2 direction);

    void RestoreLife(float hp);
    void AddBonusSkillPoint();
    // Regeneration: from the skill tree, and from the passive.
    void TreeHealHp();
    void AutoHealHp();

    // The look: mirrored to face the aim, and sorted by height.
    Ref<Node> transLayer_;
    Ref<Node> weaponHolder_;
    Ref<Node> entryRing_;
    Ref<Node> imgFill_;
    Ref<Node> imgFillSkill_;
    Ref<Graphic> imgHealth_;
    // Taken off every hit, like defence.
    float blockDamage_ = 0;

    float timeDelayStart_ = 1;
    // Seconds to the skill tree's next heal, and to the passive's.
    float timeTreeHeal_ = 0;
    float timeHealth_ = 0;
    int debugGrowLevel_ = 0;
};

}  // namespace game
