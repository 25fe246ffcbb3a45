#pragma once

#include "battle_screens/spin/lucky_spin.h"

// The widgets that show one prize of a spin.
namespace game {

class PerkStars;

// The frames that tell the kinds of prize apart.
struct PrizeFrames {
    Sprite active;
    Sprite passive;
    Sprite ultimate;
    Sprite gold;

    Sprite For(const CardGetInfo& prize) const;
    void Describe(Fields& fields);
};

// One reel.
class LuckySpinSlot : public Component {
public:
    void ClearData();
    // Spins, and after so many seconds comes to rest on the prize.
    void Spin(const CardGetInfo& prize, float seconds);

    void Describe(Fields& fields) override;

private:
    Routine SpinningFx();
    Routine StopSpinning(CardGetInfo prize, float delay);

    Ref<Image> bg_;
    Ref<Image> icon_;
    Ref<Label> cCount_;
    Asset<PrizeFrames> frames_;
    // The icon before the spin, and those that rush past during it.
    Sprite desfaultSpr_;
    List<Sprite> rd_;
    // An icon falls from the one height to the other in `timeMove` seconds. At rest it stands at 0.
    float topPos_ = 0;
    float botPos_ = 0;
    float timeMove_ = 0;

    RoutineHandle spinning_;
};

// One line of the list of prizes.
class LuckySlotElement : public Component {
public:
    void UpdateSlotVisual(const CardGetInfo& prize);

    void Describe(Fields& fields) override;

private:
    Ref<Image> bg_;
    Ref<Image> icon_;
    Ref<PerkStars> stars_;
    Ref<Label> namePerk_;
    Ref<Label> aboutPerk_;
    Asset<PrizeFrames> frames_;
};

}  // namespace game
