#pragma once

#include "battle/core/battle_records.h"
#include "hero/bullets/base_bullet.h"

namespace game {

// A bullet of a weapon or a skill: its hits feed one of the battle's damage totals, and it may have a second,
// awakened look.
class HeroBullet : public BaseBullet {
public:
    // Null feeds no total.
    explicit HeroBullet(DamageTotal total = nullptr) : total_(total) {}

    void Describe(Fields& fields) override;

    // Shows the child "upgrade2" when awakened, else "upgrade1".
    virtual void OpenUpdate(bool isAwake);
    // For a class that serves several skills.
    void FeedTotal(DamageTotal total) { total_ = total; }
    void DoActiveBullet(BaseCharacter& target) override;

protected:
    // Adds `damage` to the total, for each hit.
    void CountDamage(int hits = 1) const;

    // The look that it shows, to pass on to what it leaves behind.
    bool isAwake_ = false;

private:
    DamageTotal total_;
    Ref<Node> upgrade1_;
    Ref<Node> upgrade2_;
};

}  // namespace game
