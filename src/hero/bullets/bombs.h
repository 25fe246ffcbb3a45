#pragma once

#include "battle/core/core_game.h"
#include "engine/core/curve.h"
#include "hero/bullets/hero_bullet.h"

// Bullets that end in a blast. A radius or range of explosion is the blast's scale.
namespace game {

// Explodes exactly once, however it is spent: by a hit, by age or by landing.
class BulletCarrier : public HeroBullet {
public:
    void DoDestroy() override;

protected:
    virtual void Explosion() = 0;

    // An armed `T` where this bullet is, with its damage and look.
    template <class T>
    Ref<T> Leave(float scale) const {
        const Ref<T> blast = CoreGame::Instance()->Spawn<T>(Position());
        blast->node->SetScale(scale);
        blast->damage = damage;
        blast->OpenUpdate(isAwake_);
        blast->Initlize();
        return blast;
    }
    // One frame's way towards the point, `seconds` long. True when it is there.
    bool MoveTo(Vec2 point, float unitsPerSecond, float seconds = Time::Delta()) const;
};

// A bomb that slides to its place, and is harmless until it has lain there for a moment. Its `speed` is in
// units a second.
class BulletMine : public BulletCarrier {
public:
    float radiusExplosion = 1;

    void Describe(Fields& fields) override;
    void DoMove() override;

    void Lay(Vec2 place);

protected:
    // The seconds of one frame's slide.
    virtual float SlideSeconds() const { return Time::Delta(); }

private:
    void SetLive(bool live) const;

    // Shown once it reacts to enemies.
    Ref<Node> liveLight_;
    Vec2 place_{0, 0};
    float rested_ = 0;
};

// Also hits the enemy that sets it off.
class BulletBomb : public BulletMine {
    void Explosion() override;
};

class BulletBombNuclear : public BulletMine {
public:
    // Seconds of fallout.
    float timeLifeExplosionNuclear = 0;

    void DoActiveBullet(BaseCharacter&) override { DoDestroy(); }

private:
    void Explosion() override;
    // The evolved bombs slide by the physics step, whatever the frame lasts.
    float SlideSeconds() const override { return Time::kStep; }
};

class BulletBombStun : public BulletMine {
public:
    // Seconds.
    float timeStun = 0;

    void DoActiveBullet(BaseCharacter&) override { DoDestroy(); }

private:
    void Explosion() override;
    float SlideSeconds() const override { return Time::kStep; }
};

// The magic staff's orb. Only its blast does damage.
class BulletMagic : public BulletCarrier {
public:
    float raidusExplosion = 1;

    void DoActiveBullet(BaseCharacter&) override { DoDestroy(); }

private:
    void Explosion() override;
};

// A meteor, whose picture falls onto the bullet's place. Spent before it lands, it leaves no blast.
class BulletFromSky : public BulletCarrier {
public:
    // Falls a second.
    float speedStone = 1;
    float rangeExplosion = 1;

    void Describe(Fields& fields) override;
    void Initlize(Vec2 direction = {0, 0}) override;
    void DoMove() override;

private:
    void Explosion() override;
    void ShowFall() const;

    Ref<Node> transStone_;
    Ref<Node> transShadown_;
    // Where the stone starts, and the shadow's scale over the fall.
    Vec2 initPos_{0, 0};
    Curve curveShadown_;
    // The fall's progress; above 1 it has landed.
    float time_ = 0;
};

}  // namespace game
