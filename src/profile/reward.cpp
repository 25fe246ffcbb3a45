/*
 * Collects rewards in a bundle and then hands them to the profile in one go. `Add`, `AddSpread`
 * and `AddGear` only fill lists; nothing reaches the player until `Grant`, which `Claim` calls
 * before it opens the popup. The rest translates between reward ids and the bag's piece ids, and
 * reports resource changes to the analytics.
 */
#include "profile/reward.h"

#include <set>

#include "framework/core/events.h"
#include "framework/native/analytics.h"
#include "framework/ui/menu.h"
#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"
#include "profile/progress/stamina.h"
#include "profile/shop/shops.h"
#include "profile/user.h"
#include "shop/rewards/popup_reward_main.h"

namespace game {

namespace {

// A design piece's reward id lies this far above its id in the bag; a hero piece has one id for both.
constexpr int kDesignOffset = ToInt(RewardId::WeaponDesign) - DesignPieceId(0);

List<RewardId> RewardRange(RewardId first, RewardId last) {
    List<RewardId> ids;
    // Covers both ends and each number between them, so the ids of a range must stay consecutive
    // in `RewardId`.
    for (int id = ToInt(first); id <= ToInt(last); ++id) {
        ids.push_back(static_cast<RewardId>(id));
    }
    return ids;
}

void LogChange(RewardId resource, int amount, const ResourceSource& source, const std::string& direction) {
    GameHelper::LogResource("dunmarrow_" + ToLower(EnumName(resource)), source.location, source.package,
                            source.position, direction, amount);
}

// Answers the keys that redraw what it changed.
List<EventKey> Give(User& user, Reward reward) {
    switch (reward.id) {
        case RewardId::Gold: user.mGold += reward.amount; return {EventKey::OnResChanged};
        case RewardId::Ruby: user.mRuby += reward.amount; return {EventKey::OnResChanged};
        case RewardId::Stamina: user.mStamina->mCurrStamina += reward.amount; return {EventKey::OnResChanged};
        case RewardId::Experience: user.AddExp(reward.amount); return {EventKey::OnResChanged};
        case RewardId::GoldKey: user.mShop->mKeyGold += reward.amount; return {};
        case RewardId::SilverKey: user.mShop->mKeySilver += reward.amount; return {};
        // Whatever is not named above is taken for a piece. A new reward that is no piece needs
        // its own case, or it would go to the bag as piece 0.
        default:
            const int piece = PieceOf(reward.id);
            user.mBag->AddPiece(piece, reward.amount);
            if (IsHeroPiece(piece)) return {EventKey::OnUpdateBag, EventKey::OnUpdateFragHero};
            return {EventKey::OnUpdateBag};
    }
}

}  // namespace

RewardId RewardOfPiece(int pieceId) {
    // Only design pieces are shifted; `PieceOf` takes the same offset off again, so the two must
    // change together.
    return static_cast<RewardId>(IsDesignPiece(pieceId) ? pieceId + kDesignOffset : pieceId);
}

int PieceOf(RewardId id) {
    if (IsHeroPiece(ToInt(id))) return ToInt(id);
    const int design = ToInt(id) - kDesignOffset;
    return IsDesignPiece(design) ? design : 0;
}

List<RewardId> DesignRewards() {
    return RewardRange(RewardId::WeaponDesign, RewardId::BootsDesign);
}

List<RewardId> HeroPieceRewards() {
    return RewardRange(RewardId::SwordMasterPiece, RewardId::SniperPiece);
}

void LogGain(RewardId resource, int amount, const ResourceSource& source) {
    LogChange(resource, amount, source, "increase");
}

void LogSpend(RewardId resource, int amount, const ResourceSource& source) {
    LogChange(resource, amount, source, "decrease");
}

RewardBundle& RewardBundle::Add(RewardId id, int amount, std::optional<ResourceSource> source) {
    // Negative amounts are dropped as well, and a dropped reward is not reported either, even with
    // a source.
    if (amount <= 0) return *this;
    rewards_.push_back({id, amount});
    if (source) reports_.push_back({rewards_.back(), std::move(*source)});
    return *this;
}

RewardBundle& RewardBundle::AddSpread(const List<RewardId>& kinds, int count) {
    List<int> dealt(kinds.size());
    for (int i = 0; i < count; ++i) {
        // The draw is used as an index, so `kinds` must not be empty when `count` is positive.
        ++dealt[Random::Int(0, kinds.Count())];
    }
    for (int kind = 0; kind < kinds.Count(); ++kind) {
        // Ten pieces over six kinds may fall as 3, 0, 2, 1, 4, 0; `Add` drops the zeros and four
        // rewards remain. They carry no source, so they are not reported.
        Add(kinds[kind], dealt[kind]);
    }
    return *this;
}

RewardBundle& RewardBundle::AddGear(int idCfg, int star) {
    // Gear is kept apart from `rewards_`, so `Rewards()` does not include it.
    gear_.push_back({idCfg, star});
    return *this;
}

GearList RewardBundle::Grant() const {
    User& user = *User::Instance();
    // A set, so that gold and rubies in one bundle cause a single `OnResChanged`.
    std::set<EventKey> refreshes;
    for (const Reward& reward : rewards_) {
        for (const EventKey key : Give(user, reward)) {
            refreshes.insert(key);
        }
    }
    GearList items;
    for (const NewGear& gear : gear_) {
        // The new items are collected because the popup needs the items themselves, not just their
        // ids and stars.
        items.push_back(user.mEquipment->AddMaterial(gear.idCfg, gear.star));
        refreshes.insert(EventKey::OnFusedGear);
    }
    // Saving and refreshing wait until everything is given, so listeners see the complete grant.
    // The bundle is not emptied: a second call would give it all again.
    user.SaveData();
    for (const EventKey key : refreshes) {
        EventDispatcher::Instance()->Dispatch(key);
    }
    for (const Report& report : reports_) {
        LogGain(report.reward.id, report.reward.amount, report.source);
    }
    return items;
}

void RewardBundle::Claim(Place place) const {
    // Granting first means that the rewards are in the profile before the popup appears, however
    // it is closed.
    const GearList items = Grant();
    PopupUI::Instance()
        ->Show<PopupRewardMain>(ShowType::NotHide)
        ->InitData(rewards_, items, place == Place::Battle);
}

}  // namespace game
