#pragma once

#include <map>

#include "hero/bullets/base_bullet.h"
#include "support/arena_test.h"

namespace game {

// An empty arena with a hero that is healed after every hit. It notes every bullet that joins the battle.
class BulletRangeTest : public ArenaTest {
protected:
    // A bullet as it was before its first move.
    struct Shot {
        Ref<BaseBullet> bullet;
        // Since the test began.
        float seconds;
        Vec2 position;
        Vec2 direct;
        float size;
        float speed;
        float timeLife;
        float damage;
    };

    void SetUp() override {
        EnterArena();
        hero->actionTakeHit.Add([this] {
            ++hits_;
            loss_ += hero->GetHp() - std::exchange(hero->hpCurr, hero->GetHp());
        });
        core->actionUpdateGame.Add([this] { NoteNewBullets(); });
    }

    Vec2 At(Vec2 offset) const { return hero->Position() + offset; }

    // Those of exactly that class, oldest first.
    List<Shot> Fired(const std::string& className) const {
        List<Shot> found = shots;
        found.RemoveIf([&](const Shot& shot) { return shot.bullet->ClassName() != className; });
        return found;
    }
    template <class Bullet>
    List<Shot> Fired() const {
        return Fired(TypeName<Bullet>());
    }

    // These let the time pass, and answer what the hero suffered in it.
    float LossIn(float seconds) {
        loss_ = 0;
        driver.Wait(seconds);
        return loss_;
    }
    int HitsIn(float seconds) {
        hits_ = 0;
        driver.Wait(seconds);
        return hits_;
    }

    List<Shot> shots;
    float now = 0;

private:
    void NoteNewBullets() {
        now += Time::Delta();
        for (const auto& bullet : core->allBullet) {
            uint32_t& noted = notedUses_[bullet->Serial()];
            if (noted == bullet->UseCount() + 1) continue;
            noted = bullet->UseCount() + 1;
            shots.push_back({bullet, now, bullet->Position(), bullet->direct, bullet->node->Scale().x,
                             bullet->speed, bullet->timeLife, bullet->damage});
        }
    }

    std::map<uint64_t, uint32_t> notedUses_;
    int hits_ = 0;
    float loss_ = 0;
};

}  // namespace game
