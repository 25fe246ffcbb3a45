#pragma once

#include "hero/bullets/base_bullet.h"

namespace game {

// A bullet of a weapon or a skill: its hits feed one of the battle's damage totals, and it may have a second,
// awakened look.
class HeroBullet : public BaseBullet {
public:
    using Total = float PerkDamakgeInfo::*;

    // Null feeds no total.
    explicit HeroBullet(Total total = nullptr) : total_(total) {}

    void Describe(Fields& fields) override;

    // Shows the child "upgrade2" when awakened, else "upgrade1".
    virtual void OpenUpdate(bool isAwake);
    void DoActiveBullet(BaseCharacter& target) override;

protected:
    // Adds `damage` to the total.
    void CountDamage() const;

    Total total_;

private:
    Ref<Node> upgrade1_;
    Ref<Node> upgrade2_;
};

}  // namespace game
