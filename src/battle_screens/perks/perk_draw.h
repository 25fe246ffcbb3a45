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
//     const std::optional<PerkDraw::Offer> offer = PerkDraw(model, easyMode).RandomizeCard();
class PerkDraw {
public:
    using Offer = std::array<int, 3>;

    // How the hand is counted: by the six slots of each row that show it, or every perk that the model holds,
    // as the perk box does. Only the second can hold more than six of a kind.
    enum class Counting { Slots, Model };

    // In easy mode the hero's weapon has a fixed share of the active cards, not just its place in the pool.
    PerkDraw(GachaController& model, bool easyMode, Counting counting = Counting::Slots);

    // None for a hand that no case fits, of more than six actives, or of more than two and over six passives:
    // the cards stay as they were.
    std::optional<Offer> RandomizeCard();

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

    // Which list of a side a card comes from. `PrivateSet` is not drawn from.
    enum class CasePoolActive { All, Received, PrivateSet };
    enum class CasePoolPassive { All, Received, PrivateSet };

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
    // Each card alone is a passive with a throw up to `passiveUpTo`, else an active.
    Offer RandomType1(int passiveUpTo);
    int Draw(PerkTypeX kind);
    int Pick(PerkTypeX kind);
    int GetRdActiveId(CasePoolActive pool);
    int GetRdPassiveId(CasePoolPassive pool) const;
    int PickLastRandom() const;
    // No perk is offered twice in a roll.
    void RemoveIdIfExist(int id);

    int weapon_;
    bool easyMode_;
    Side actives_;
    Side passives_;
};

}  // namespace game
