/*
 * Tests which cards a perk draw may offer for a given hand. One test plays whole battles of picks
 * and holds each offer against an independent statement of the rules; the other two set up fixed
 * hands and compare the pattern of actives, passives and payouts. Hands are dealt straight into
 * the model, which lets them hold combinations that picks alone might rarely or never reach.
 */
#include "battle_screens/perks/perk_draw.h"

#include <set>

#include "perk_test.h"

namespace game {
namespace {

class PerkDrawTest : public PerkTest {
protected:
    // Takes for granted that the hand yields an offer; a test that expects none has to call
    // RandomizeCard itself.
    PerkDraw::Offer Roll(bool easyMode = false) { return PerkDraw(*model, easyMode).RandomizeCard().value(); }

    int Held(bool actives) const {
        return std::ranges::count_if(model->unlockedPerks,
                                     [&](auto perk) { return model->IsActivePerk(perk.id) == actives; });
    }

    // Why the player should not be shown this card, or nothing. `usedUp` may never come back.
    std::string Objection(int id, const std::set<int>& usedUp) const {
        // The order of the checks matters: payouts and specials have no ordinary card, so they
        // must be answered before the lookup that reports "unknown".
        if (Perk::IsPayout(id)) return "";
        if (usedUp.contains(id)) return "used up";
        const int level = model->GetLevelOfPerk(id);
        if (const SpecialCard* special = model->DATA_CARD_PERK->FindSpecial(id)) {
            for (int part : special->idsNeedRemove) {
                const int partLevel = model->GetLevelOfPerk(part);
                // Both parts need level 5, and a part that has evolved to 6 no longer counts. The
                // wheel is the exception and may be at 6.
                if (partLevel < 5 || (partLevel == 6 && part != kWheel)) return "its pair is not ready";
            }
            return "";
        }
        const Card* card = model->DATA_CARD_PERK->FindCard(id);
        if (!card) return "unknown";
        // The hero's own weapon is in the hand from the start, so a weapon at level 0 must belong
        // to someone else.
        if (level == 0 && Perk::IsWeapon(id)) return "another hero's weapon";
        if (level == 0 && Held(model->IsActivePerk(id)) == 6) return "no free slot";
        if (level == 6) return "evolved already";
        // At level 5 the only step left is the evolution, which needs the required perk at any
        // level above 0.
        if (level == 5 && model->GetLevelOfPerk(card->idEvoRequirement) == 0) return "cannot evolve";
        return "";
    }

    // The weapon and the first actives and passives of the list, of which so many are maxed.
    void Deal(int actives, int passives, int maxedActives = 0, int maxedPassives = 0) {
        EmptyHand();
        const List<int> activeIds{kShuriken, 1, 2, 3, 5, 9};
        for (int i = 0; i < actives; ++i) {
            model->EvoPerk(activeIds[i], i < maxedActives ? 6 : 1);
        }
        for (int i = 0; i < passives; ++i) {
            model->EvoPerk(kPearl + i, i < maxedPassives ? 5 : 1);
        }
    }

    // "A" for an active, "P" for a passive, and "$" for HP or gold.
    std::string Kinds(const PerkDraw::Offer& offer) const {
        // The order of the cards is kept, so "AAP" and "APA" are different patterns.
        std::string kinds;
        for (int id : offer) {
            kinds += Perk::IsPayout(id) ? '$' : model->IsActivePerk(id) ? 'A' : 'P';
        }
        return kinds;
    }
};

TEST_F(PerkDrawTest, FromAnEmptyHandToAFullOneNoCardIsIllegal) {
    std::set<int> everTaken;
    for (int seed = 1; seed <= 150; ++seed) {
        Random::Seed(seed);
        EmptyHand();
        std::set<int> usedUp;
        // Filling the hand takes 65 picks: 5 for the weapon, 5 x 6 for the other actives and 6 x 5
        // for the passives. The rest leaves room for pairs spent on specials and for payouts once
        // nothing can rise.
        for (int pick = 0; pick < 110; ++pick) {
            // Even seeds play in easy mode and odd ones in normal mode, so both are held to the
            // same rules.
            const PerkDraw::Offer offer = Roll(seed % 2 == 0);
            for (int id : offer) {
                ASSERT_EQ(Objection(id, usedUp), "")
                    << "card " << id << ", seed " << seed << ", pick " << pick;
                // Only HP and gold may appear more than once in an offer.
                ASSERT_TRUE(Perk::IsPayout(id) || std::ranges::count(offer, id) == 1) << "seed " << seed;
            }
            const int id = offer[Random::Int(0, 3)];
            if (const SpecialCard* special = model->DATA_CARD_PERK->FindSpecial(id)) {
                usedUp.insert(id);
                // A special also bars the cards it bans, and Objection then rejects them for the
                // rest of this run.
                usedUp.insert(special->idsBanned.begin(), special->idsBanned.end());
            }
            model->TryUnlockingPerk(id);
            everTaken.insert(id);
        }
        EXPECT_EQ(Held(true), 6) << "seed " << seed;
        EXPECT_EQ(Held(false), 6) << "seed " << seed;
    }
    // 31 perks, the weapon, 4 specials, HP and gold: the runs have reached every card.
    EXPECT_EQ(everTaken.size(), 38u);
}

TEST_F(PerkDrawTest, TheHandDecidesTheKindsOfTheCards) {
    // Some hands pay out although cards could still rise: with six maxed actives and three of six
    // passives maxed, the offer is still "$$$".
    const struct {
        int actives, passives, maxedActives, maxedPassives;
        std::string kinds;
        int percent;
    } cases[] = {
        {1, 0, 0, 0, "AAA", 100}, {3, 0, 0, 0, "AAA", 41},  {3, 5, 0, 0, "APP", 21},
        {3, 6, 0, 5, "AAP", 100}, {4, 0, 0, 0, "APP", 71},  {4, 5, 0, 0, "AAA", 24},
        {4, 6, 0, 0, "AAP", 91},  {5, 4, 0, 0, "APP", 41},  {5, 6, 0, 6, "AAA", 100},
        {6, 2, 0, 0, "APP", 100}, {6, 2, 1, 0, "PPP", 100}, {6, 5, 1, 0, "PPP", 100},
        {6, 5, 2, 0, "APP", 100}, {6, 6, 0, 0, "PPP", 6},   {6, 6, 4, 6, "AA$", 100},
        {6, 6, 5, 5, "$P$", 100}, {6, 6, 6, 3, "$$$", 100},
    };
    constexpr int kRolls = 1000;
    for (const auto& hand : cases) {
        Deal(hand.actives, hand.passives, hand.maxedActives, hand.maxedPassives);
        int hits = 0;
        for (int roll = 0; roll < kRolls; ++roll) {
            hits += Kinds(Roll()) == hand.kinds;
        }
        // A certain pattern must come in all 1000 rolls. For the others, 41% has a standard
        // deviation of about 1.6 points, so 4.5 allows nearly three of them.
        EXPECT_NEAR(100.0 * hits / kRolls, hand.percent, hand.percent == 100 ? 0 : 4.5)
            << hand.actives << " actives, " << hand.passives << " passives: " << hand.kinds;
    }
}

TEST_F(PerkDrawTest, TheBoxCountsEveryPerkHeldAndFindsNoCaseBeyondSix) {
    const List<int> kSixActives{1, 2, 3, 5, 9, 11};
    const List<int> kSevenPassives{kPearl, 15, 16, 17, 18, 20, 24};
    const struct {
        int actives, passives, activeLevel, passiveLevel;
        // By the rows' six slots, and by every perk held: "-" for no case.
        std::string bySlots, byModel;
    } cases[] = {
        // The weapon and six actives, as the Destroyer opens.
        {6, 0, 2, 2, "APP", "-"}, {6, 6, 6, 5, "$$$", "-"},   {1, 7, 2, 2, "AAA", "AAA"},
        {2, 7, 2, 5, "AAA", "-"}, {5, 2, 2, 2, "APP", "APP"},
    };
    // Each hand is rolled once per way of counting, so a row belongs here only if its pattern is
    // certain.
    for (const auto& hand : cases) {
        SCOPED_TRACE(fmt::format("{} actives, {} passives", hand.actives + 1, hand.passives));
        const auto roll = [&](PerkDraw::Counting counting) -> std::string {
            EmptyHand();
            model->EvoPerk(kShuriken, hand.activeLevel);
            for (int i = 0; i < hand.actives; ++i)
                model->EvoPerk(kSixActives[i], hand.activeLevel);
            for (int i = 0; i < hand.passives; ++i)
                model->EvoPerk(kSevenPassives[i], hand.passiveLevel);
            const auto offer = PerkDraw(*model, false, counting).RandomizeCard();
            return offer ? Kinds(*offer) : "-";
        };
        // The two ways differ once a row overflows. Seven passives alone do not rule out an offer:
        // beside two actives both counts give "AAA", but beside three, with the passives at 5,
        // only the slot count finds a case.
        EXPECT_EQ(roll(PerkDraw::Counting::Slots), hand.bySlots);
        EXPECT_EQ(roll(PerkDraw::Counting::Model), hand.byModel);
    }
}

}  // namespace
}  // namespace game
