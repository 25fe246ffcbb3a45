#pragma once

// One integer names every card. Skills, passives and weapons have the numbers of `TypeSkill`,
// `TypePassiveSkill` and `TypeWeapon`.
namespace game::Perk {

inline constexpr int kNone = -1;
inline constexpr int kFirstSpecial = -100;
inline constexpr int kFirstWeapon = 100;
inline constexpr int kHp = 1000;
inline constexpr int kGold = 1001;

// An evolution that merges two actives.
constexpr bool IsSpecial(int id) {
    return id <= kFirstSpecial;
}
constexpr bool IsWeapon(int id) {
    return id >= kFirstWeapon && id < kHp;
}
// The HP and gold cards, which pay out at once and are never owned.
constexpr bool IsPayout(int id) {
    return id >= kHp;
}

// A perk's level counts from 1. Any perk can fill its stars; an active or the weapon can then evolve.
inline constexpr int kFullStars = 5;
inline constexpr int kEvolved = 6;

// The hero has room for so many actives (the weapon is one), and for as many passives.
inline constexpr int kSlots = 6;

}  // namespace game::Perk
