#pragma once

#include "enemies/actors/base_enemy.h"
#include "enemies/boss_skills/base_skill_enemy.h"
#include "engine/anim/skeleton.h"

namespace game {

// Every mini-boss and boss: a skeleton that drops in from the sky, waits a moment, and then chases the hero
// between the skills that start by themselves. Its death drops pickups and counts as a boss kill.
class EnemyMiniBoss : public BaseEnemy {
public:
    // An animation of the skeleton; without a name, none.
    struct Clip {
        const char* name = nullptr;
        bool loop = false;
        int track = 0;
    };
    // What `PlayAnim` shows for each state.
    struct Clips {
        Clip move = {"walk", true};
        Clip atk = {};
        Clip skill1 = {};
        Clip skill2 = {};
        Clip skill3 = {};
    };

    // On `transLayer`.
    Ref<Skeleton> animSkeleton;
    // They count down, and start, in this order.
    List<std::unique_ptr<BaseSkillEnemy>> allskills;
    // The steps of the running skills. While there is one, the boss neither walks nor counts cooldowns.
    Callbacks<> actionActiveSkill;
    // Seconds left of the intro, during which it can be hurt but does nothing, not even die.
    float time = 0.8f;
    // Added to the speed, as a share of it.
    float speedIncre = 0;
    // The set-up prepares the entrance. A spawner that places the boss itself clears this first.
    bool onEff = true;

    EnemyMiniBoss();
    explicit EnemyMiniBoss(Clips clips) : clips_(clips) {}

    void OnCreate() override;
    void OnUnActive() override;

    // Starts from no skills; a subclass adds its own afterwards.
    void Initialze() override;
    void DoUpdateCharacter() override;
    void DoUpdateSkill() override;
    // One frame of the ordinary walk, for a skill that lets the boss move.
    void DoUpdateCharacterManually();
    float GetSpeed() const override;
    void Stop() override;
    void Resume() override;
    bool IsBoss() const override { return true; }
    bool IsWorthFetching() const override { return true; }

    // The cooldown is in seconds, and runs while the distance to the hero is within `band`.
    template <std::derived_from<BaseSkillEnemy> Skill>
    Skill& AddSkill(std::string key, float cooldown, Vec2 band) {
        return static_cast<Skill&>(AddSkill(std::make_unique<Skill>(), std::move(key), cooldown, band));
    }
    // The first with that key; null when there is none.
    BaseSkillEnemy* GetSkill(const std::string& key) const;
    void ResetSkill(const std::string& key) const;
    // Only while a skill runs: ends it and restarts every cooldown.
    void ResetAllSkills();

    void DoGetHitKnockBack(float seconds, float force, float damage) override;
    void DoGetHitStun(float seconds, float damage) override;
    void DoGetHitSlow(float seconds, float percentSlow, float damage) override;
    void DoDead(float timeWaitTodead) override;

    void AnimMove() override { Play(clips_.move); }
    void AnimAtk() override { Play(clips_.atk); }
    void AnimSkill1() override { Play(clips_.skill1); }
    void AnimSkill2() override { Play(clips_.skill2); }
    void AnimSkill3() override { Play(clips_.skill3); }
    void AnimDead() override;
    void AnimHit() override;

protected:
    // Where the magnet and the heart fall, from the boss; the box falls between them.
    static constexpr Vec2 kMagnetOffset{-1, 0};
    static constexpr Vec2 kHeartOffset{1, 0};

    virtual void SpawnItem();
    void Drop(TypeItem kind, Vec2 offset = {0, 0}) const;
    // Design pieces and gear and, unless the battle is about to end, the pickups; or of those only the heart.
    void DropBossLoot(bool onlyHeart);
    void Play(const Clip& clip) const;

private:
    BaseSkillEnemy& AddSkill(std::unique_ptr<BaseSkillEnemy> skill, std::string key, float cooldown,
                             Vec2 band);
    void DismissSkills();
    void PrepareEntrance();
    void StartEntrance();

    const Clips clips_;
    // The look's place in the template, to which it falls.
    std::optional<Vec2> lookRest_;
    bool entranceDue_ = false;
};

}  // namespace game
