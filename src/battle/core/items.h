#pragma once

#include "battle/core/base_item.h"
#include "battle/core/battle_records.h"
#include "battle/core/effects.h"
#include "engine/physics/physics.h"

// Every kind of pickup.
namespace game {

// One that hops when it appears.
class HoppingItem : public BaseItem {
public:
    void Initlize() override;
};

// An experience crystal. The four sizes differ only in their templates.
class ItemExp : public HoppingItem {
public:
    int exp = 1;

    void Describe(Fields& fields) override;
    void DoActive() override;

protected:
    void PlaySound() override;
};

class ItemExpSmall : public ItemExp {};
class ItemExpNormal : public ItemExp {};
class ItemExpLarge : public ItemExp {};
class ItemExpHuge : public ItemExp {};

// It hops from where its first update finds it, so it may be placed after `Initlize`.
class ItemGold : public BaseItem {
public:
    int gold = 1;

    void Describe(Fields& fields) override;
    void Initlize() override;
    void DoUpdate() override;
    void DoActive() override;

private:
    bool hasHopped_ = false;
};

class ItemHealth : public HoppingItem {
public:
    // The share of the hero's maximum HP that it restores.
    float percentHealth = 0;

    void Describe(Fields& fields) override;
    void DoActive() override;
    bool IsPulledByMagnet() const override { return false; }

protected:
    void PlaySound() override;
};

// The magnet.
class ItemMaget : public HoppingItem {
public:
    void DoActive() override;
};

// A boss's piece of gear; it flies to the hero at once, from any distance.
class ItemFrag : public BaseItem {
public:
    TypeFragment frag = TypeFragment::WeaponDesign;

    void DoUpdate() override;
    void DoActive() override;
};

// Opens the lucky spin.
class ItemBox : public HoppingItem {
public:
    // The box that a campaign battle opens with.
    bool firstBox = false;

    void DoActive() override;
    void OnUnActive() override;
    bool IsPulledByMagnet() const override { return false; }
};

// The timed gift. It places itself near the hero, and cannot be opened until it has landed.
class ItemBoxIAP : public ItemBox {
public:
    // What opening it does.
    Action action;

    void Initlize() override;
    void DoUpdate() override;
    void DoActive() override;
    void OnUnActive() override;

private:
    float landingLeft_ = 0;
    bool hasHitGround_ = false;
};

// These two are never collected: they act in their first update.
class ItemLevelUpLevel : public BaseItem {
public:
    void DoUpdate() override;
};

class ItemRandomBoss : public BaseItem {
public:
    void DoUpdate() override;
};

// A crystal worth a given level. Collecting it does nothing at all, and nothing drops one.
class ItemExp1Level : public BaseItem {
public:
    int level = 0;

    void Describe(Fields& fields) override;
    void DoActive() override {}
};

// The crate, which the hero or one of its shots breaks open.
class ItemRandom : public BaseItem, public ContactListener {
public:
    void Broken();
    static TypeItem GetRandomItem();

    void Describe(Fields& fields) override;
    void DoUpdate() override;
    void OnUnActive() override;
    void OnTriggerEnter(Collider& other) override;
    bool IsPulledByMagnet() const override { return false; }

    // An edge arrow that could point at the crate; the crate only ever lets go of it.
    Ref<EffDirectBox> effDirectBox;

private:
    Ref<Animator> animator_;
    // Seconds until the broken crate gives its drop.
    std::optional<float> breaking_;
};

}  // namespace game
