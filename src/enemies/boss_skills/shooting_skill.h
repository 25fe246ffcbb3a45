#pragma once

#include <span>

#include "enemies/actors/shooting.h"
#include "enemies/boss_skills/base_skill_enemy.h"
#include "hero/character/base_character.h"

// The two ways in which a boss's volleys are timed: by the clock, and by its animation.
namespace game {

// What every skill that shoots may use.
class ShootingSkill : public BaseSkillEnemy {
protected:
    // Where the boss's shots start.
    Vec2 Muzzle() const;
    // The direction from the boss to the hero, turned anticlockwise by so many degrees.
    Vec2 Aim(float offset = 0) const;
    // The boss's look swells for a moment.
    void Pulse() const;

    // One shot for each offset from the aim, which no blocker stops. Each starts `lead` units along its way.
    template <std::derived_from<BulletEnemy> Bullet>
    void FireFan(std::span<const float> offsets, const ParamBullet& shot, float lead = 0) const {
        for (const float offset : offsets) {
            ParamBullet one = shot;
            one.direct = Aim(offset);
            one.posStart += one.direct * lead;
            InforSkillEnemy::ShootBullet<Bullet>(one)->immumne = true;
        }
    }
};

// The boss stands, winds up and fires its volleys by the clock.
class VolleySkill : public ShootingSkill {
public:
    static constexpr float kFrame = Time::kStep;

    // Times are in seconds; the wind-up lasts a frame at least.
    struct Timing {
        std::optional<TypeAnim> anim = {};
        float windUp = 0;
        int volleys = 1;
        float gap = 0;
        // After the last volley.
        float rest = 0;
    };

    explicit VolleySkill(Timing timing) : timing_(timing) {}

protected:
    // Before the wind-up.
    virtual void Begin() {}
    virtual void Fire() = 0;

private:
    Routine Run() final;

    const Timing timing_;
};

// The boss loops an attack and fires a volley on each of its events, so that the shots leave as the drawn
// blow lands.
class CuedVolleySkill : public ShootingSkill {
public:
    enum class Stance { Still, Facing, Walking };

    struct Cue {
        TypeAnim anim;
        int volleys;
        // Empty: every event counts.
        std::string_view event = {};
        Stance stance = Stance::Still;
        // Added to the boss's `speedIncre` for the run.
        float speedBonus = 0;
    };

    explicit CuedVolleySkill(Cue cue) : cue_(cue) {}

protected:
    virtual void Fire() = 0;

private:
    Routine Run() final;

    const Cue cue_;
};

}  // namespace game
