#pragma once

#include "profile/reward.h"

namespace game {

// One promise of a reward table. A screen labels it and a claim pays it, so the two cannot disagree.
struct Prize {
    // The first five have the numbers of their `RewardId`. Pieces are dealt to random kinds when claimed.
    enum class Kind { Gold = 1, Ruby, Stamina, GoldKey, SilverKey, DesignPieces, HeroPieces, Gear };

    Kind kind = Kind::Gold;
    int base = 0;
    // Added for each step of `GameProgress::GetIdxPass`.
    int perMap = 0;
    TypeGearAccessory gear = TypeGearAccessory::NoneWeapon;
    TypeRarity rarity = TypeRarity::Common;

    // What a claim would pay now.
    int Count() const;
    // None for pieces and gear.
    std::optional<RewardId> Id() const;
    int Star() const { return kFirstStarOfBand[ToInt(rarity)]; }
    void AddTo(RewardBundle& bundle) const;
};

// How the tables spell their prizes.
namespace prize {
constexpr Prize Gold(int base, int perMap = 0) {
    return {Prize::Kind::Gold, base, perMap};
}
constexpr Prize GoldPerMap(int perMap) {
    return Gold(0, perMap);
}
constexpr Prize Rubies(int count) {
    return {Prize::Kind::Ruby, count};
}
constexpr Prize StaminaPoints(int count) {
    return {Prize::Kind::Stamina, count};
}
constexpr Prize GoldKeys(int count) {
    return {Prize::Kind::GoldKey, count};
}
constexpr Prize SilverKeys(int count) {
    return {Prize::Kind::SilverKey, count};
}
constexpr Prize DesignPieces(int count) {
    return {Prize::Kind::DesignPieces, count};
}
constexpr Prize HeroPieces(int count) {
    return {Prize::Kind::HeroPieces, count};
}
constexpr Prize GearItem(TypeGearAccessory gear, TypeRarity rarity) {
    return {Prize::Kind::Gear, 1, 0, gear, rarity};
}
}  // namespace prize

// The contents of one box or one day, in the order in which the reward popup shows them.
class Prizes {
public:
    constexpr Prizes(std::initializer_list<Prize> prizes) {
        for (const Prize& prize : prizes) {
            prizes_.at(count_++) = prize;
        }
    }

    constexpr const Prize* begin() const { return prizes_.data(); }
    constexpr const Prize* end() const { return begin() + count_; }
    // 0 for a kind that is not among them.
    int CountOf(Prize::Kind kind) const;
    RewardBundle Bundle() const;

private:
    std::array<Prize, 4> prizes_{};
    int count_ = 0;
};

// Whose name the analytics give to one resource of a claim.
struct PrizeSource {
    RewardId resource;
    ResourceSource source;
};
// Claims the bundle, then reports those of the listed resources that it held.
void ClaimAndReport(const RewardBundle& bundle, const List<PrizeSource>& sources);

}  // namespace game
