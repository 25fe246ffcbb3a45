#pragma once

#include "profile/gear/gear_types.h"

namespace game {

// What a grant gives and a reward slot shows.
NAMED_ENUM(RewardId, Gold = 1, Ruby, Stamina, GoldKey, SilverKey, WeaponDesign, NecklaceDesign, GloveDesign,
           HatDesign, ArmorDesign, BootsDesign, Experience = 14, SwordMasterPiece = 102, WarriorPiece,
           WizardPiece, SummonerPiece, AssassinPiece, SniperPiece);

// The reward that gives this piece of the bag, and back; `PieceOf` is 0 for a reward that is no piece.
RewardId RewardOfPiece(int pieceId);
int PieceOf(RewardId id);
// Each in the order of its ids.
List<RewardId> DesignRewards();
List<RewardId> HeroPieceRewards();

struct Reward {
    RewardId id;
    int amount = 0;

    bool operator==(const Reward&) const = default;
};

// Where gold, rubies or stamina came from or went to, in the words of the analytics.
struct ResourceSource {
    std::string location;
    std::string package;
    std::string position;
};
void LogGain(RewardId resource, int amount, const ResourceSource& source);
void LogSpend(RewardId resource, int amount, const ResourceSource& source);

// The one way to reward the player. List the contents in the order the popup is to show them, then claim:
//
//     RewardBundle().AddDesignPieces(10).Add(RewardId::Gold, gold, source).Claim();
class RewardBundle {
public:
    // Closing the popup of a reward taken in battle resumes that battle.
    enum class Place { Home, Battle };

    // An amount of 0 adds nothing. With a source, the grant is reported to the analytics.
    RewardBundle& Add(RewardId id, int amount, std::optional<ResourceSource> source = {});
    // Deals `count` one by one, each to a random one of `kinds`, and adds those that got any in their order.
    RewardBundle& AddSpread(const List<RewardId>& kinds, int count);
    RewardBundle& AddDesignPieces(int count) { return AddSpread(DesignRewards(), count); }
    RewardBundle& AddHeroPieces(int count) { return AddSpread(HeroPieceRewards(), count); }
    // The popup shows gear after everything else.
    RewardBundle& AddGear(int idCfg, int star);

    const List<Reward>& Rewards() const { return rewards_; }

    // Adds the contents to the profile, saves, and dispatches the refresh keys of their kinds. Answers the
    // new gear items.
    GearList Grant() const;
    // Grants, and shows the reward popup.
    void Claim(Place place = Place::Home) const;

private:
    struct NewGear {
        int idCfg;
        int star;
    };
    struct Report {
        Reward reward;
        ResourceSource source;
    };

    List<Reward> rewards_;
    List<NewGear> gear_;
    List<Report> reports_;
};

}  // namespace game
