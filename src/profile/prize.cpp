/*
 * Turns reward table entries into amounts that can be paid. `Count` depends on the player's
 * progress at the moment of the call, `AddTo` passes that amount to a bundle, and `ClaimAndReport`
 * claims a bundle before it logs gains.
 */
#include "profile/prize.h"

#include "profile/progress/game_progress.h"
#include "profile/user.h"

namespace game {

int Prize::Count() const {
    return base + perMap * User::Instance()->mGamePrg->GetIdxPass();
}

std::optional<RewardId> Prize::Id() const {
    if (kind > Kind::SilverKey) return std::nullopt;
    return static_cast<RewardId>(kind);
}

void Prize::AddTo(RewardBundle& bundle) const {
    switch (kind) {
        case Kind::DesignPieces: bundle.AddDesignPieces(Count()); break;
        case Kind::HeroPieces: bundle.AddHeroPieces(Count()); break;
        case Kind::Gear: bundle.AddGear(ToInt(gear), Star()); break;
        // Only kinds up to `SilverKey` arrive here, so `Id()` holds a value. A kind added after
        // them needs its own case, because dereferencing an empty optional is undefined.
        default: bundle.Add(*Id(), Count());
    }
}

int Prizes::CountOf(Prize::Kind kind) const {
    const Prize* found = std::ranges::find(*this, kind, &Prize::kind);
    return found == end() ? 0 : found->Count();
}

RewardBundle Prizes::Bundle() const {
    RewardBundle bundle;
    for (const Prize& prize : *this) {
        prize.AddTo(bundle);
    }
    return bundle;
}

void ClaimAndReport(const RewardBundle& bundle, const List<PrizeSource>& sources) {
    bundle.Claim();
    for (const auto& [resource, source] : sources) {
        const auto reward = std::ranges::find(bundle.Rewards(), resource, &Reward::id);
        if (reward != bundle.Rewards().end()) LogGain(resource, reward->amount, source);
    }
}

}  // namespace game
