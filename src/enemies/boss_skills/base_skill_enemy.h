#pragma once

#include "framework/game.h"

namespace game {

class EffSmoke;
class EffWaring;
class EnemyMiniBoss;
class PlayerCharacter;

// One attack of a boss. Its cooldown runs while the hero is within its band; then `Run` plays from top to
// bottom, in place of the boss's walk:
//
//     Routine SkillHop::Run() {
//         enemy->canTarget = false;
//         AtEnd([this] { enemy->canTarget = true; });
//         enemy->PlayAnim(TypeAnim::Skill1);
//         co_await AnimEnd();
//         GameEff::ShakeScreen();
//         co_await Seconds(0.5f);
//     }
//
// The waits count only the frames in which the boss is free to act. A run can be cut short at any wait, by a
// death, a stun or another skill, so whatever it must undo goes to `AtEnd`.
class BaseSkillEnemy : public Object {
public:
    // `EnemyMiniBoss::AddSkill` sets these five. The boss outlives its skills.
    EnemyMiniBoss* enemy = nullptr;
    std::string keySkill;
    // The cooldown, and what is left of it.
    float timeDelaySkill = 0;
    float time = 0;
    // The least and the greatest distance to the hero at which the cooldown runs.
    Vec2 rangeActiveSkill{0, 0};

    // One frame of the cooldown.
    void DoUpdateSkill();
    // Starts a run, which goes as far as its first wait at once.
    void ActiveSkill();
    // Ends the run, if there is one, lets the boss walk and restarts the cooldown.
    void ResetSkill();
    // The same, for the first skill of the boss that has this one's key.
    void RemoveSkill() const;
    // For a boss that dies or leaves: ends the run and whatever lingers, and plays nothing.
    void Dismiss();

    bool IsRunning() const { return run_ != nullptr; }
    // The runs that it has started.
    int Uses() const { return uses_; }

protected:
    // One that never waits acts at once, and does not stop the boss. Its end is `ResetSkill`.
    // Unless overridden, the boss stands for half a second.
    virtual Routine Run();

    // Runs when this run ends, however it does: the last one given first, and before the walk is played.
    // The routine's locals are gone by then, so capture `this` or copies.
    void AtEnd(Action cleanUp) { cleanUps_.push_back(std::move(cleanUp)); }
    // For a state that outlasts the run: `end` comes after so many seconds in which the boss walks freely, or
    // with its death. The smoke stays until then. A second call starts the time anew.
    void Linger(float seconds, Action end);

    // These three tie the run to the animation on track 0: if anybody else replaces that, the run ends and
    // leaves the new one playing.
    void TieToAnimation() { ++animationTies_; }
    // Hears the name of every event, in the moment in which it is raised, until the run ends.
    void OnAnimEvent(std::function<void(const std::string&)> handler);
    Routine AnimEnd();

    // A pause that is counted from the next frame on.
    static Wait WindUp(float seconds) { return Seconds(seconds + Time::kStep); }
    // Does something in this frame and in each one after it, until the time is up.
    static Routine EachFrameFor(float seconds, Action step);
    // The boss chases the hero meanwhile.
    Routine WalkFor(float seconds);

    // The warnings: a circle, an arrow that runs to its spot, and two lines.
    static Ref<EffWaring> WaringToWard(Vec2 posTarget);
    static void WaringToWard(Vec2 posInit, Vec2 posTarget);
    static void WaringLine(Vec2 pos1, Vec2 pos2, Vec2 pos3, Vec2 pos4);
    // Dust that follows the boss. The end of the run ends it.
    void ShowSmoke(bool active);

    // Throws when the owner is no `T`.
    template <class T>
    T& Boss() const {
        return dynamic_cast<T&>(*enemy);
    }
    PlayerCharacter& mainPlayer() const;
    // Where the boss stands, where the hero does, and the direction from one to the other.
    Vec2 Origin() const;
    Vec2 HeroSpot() const;
    Vec2 GetDirectWithPlayer() const;
    // As damage: the boss's attack, and the hero's maximum hit points.
    float Attack() const;
    float HeroHp() const;

private:
    void Step();
    void Proceed(void (RoutineRun::*how)());
    void EndRun();
    void EndLinger();
    bool IsAnimationReplaced() const;

    std::shared_ptr<RoutineRun> run_;
    Token step_;
    std::vector<Action> cleanUps_;
    // How many waits and handlers depend on the animation, and which playing of it they mean.
    int animationTies_ = 0;
    int animationRun_ = 0;
    Token lingerTimer_;
    Action lingerEnd_;
    UseRef<EffSmoke> effSmoke_;
    int uses_ = 0;
};

}  // namespace game
