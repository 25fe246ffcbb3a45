#pragma once

#include <array>

#include "framework/game.h"

namespace game {

class GachaController;

// The kinds of three cards, spelt with the letters of `PerkTypeX`. `GH` stands for GGH, `RandomLast` for RRR.
NAMED_ENUM(CaseGacha, AAP, AAp, AaP, Aap, APP, App, AAA, PPP, PPp, AAa, aaA, aaP, aPP, aPp, aaa, aaG, aaH,
           ppG, ppH, apH, aHH, pHH, aGH, pGH, GH, RandomLast);

// One roll of three cards. How full the hero's hand is decides the kind of each card; each is then drawn from
// the perks of its kind, and no perk twice.
//
//     const PerkDraw::Offer offer = PerkDraw(model, easyMode).RandomizeCard();
class PerkDraw {
public:
    using Offer = std::array<int, 3>;

    // In easy mode the hero's weapon has a fixed share of the active cards, not just its place in the pool.
    PerkDraw(GachaController& model, bool easyMode);

    Offer RandomizeCard();

private:
    // A capital is any perk that can be given, a small letter only one that the hero owns.
    enum class PerkTypeX : char {
        Active = 'A',
        ActiveReceived = 'a',
        Passive = 'P',
        PassiveReceived = 'p',
        LastRandom = 'R',
        Gold = 'G',
        HP = 'H',
    };

    // The actives, or the passives.
    struct Side {
        // The hero's slots that are filled, and those of them at the top level.
        int held = 0;
        int maxed = 0;
        // What this roll can still draw: everything, and the owned perks only.
        List<int> pool;
        List<int> received;
    };

    CaseGacha ChooseWithRoomForActives() const;
    CaseGacha ChooseWithAllActives() const;
    Offer LetGachaing(CaseGacha gacha);
    Offer DrawEachAlone(int passiveUpTo);
    int Draw(PerkTypeX kind);
    int Pick(PerkTypeX kind);
    int PickActive();
    int PickLastRandom() const;

    int weapon_;
    bool easyMode_;
    Side actives_;
    Side passives_;
};

}  // namespace game
