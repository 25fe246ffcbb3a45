#include "battle_screens/perks/perk_draw.h"

#include "battle_screens/perks/gacha_controller.h"

namespace game {

namespace {

using enum CaseGacha;
using Perk::kSlots;

// Whether a throw of 0..99 comes out at `upTo` or below.
bool Throws(int upTo) {
    return Random::Int(0, 100) <= upTo;
}

struct Odds {
    int upTo;
    CaseGacha low;
    CaseGacha high;

    CaseGacha Throw() const { return Throws(upTo) ? low : high; }
};

// A hand with this many actives or fewer is offered nothing else.
constexpr int kOpeningActives = 2;

// Hands of three actives and few passives throw for each card alone: by the number of passives, the highest
// throw that gives another.
constexpr int kEarlyActives = 3;
constexpr std::array kEarlyPassiveUpTo{25, 40, 40, 40};

// Hands with room on both sides; the first row that fits holds.
struct OpenHand {
    int actives;
    int mostPassives;
    Odds odds;
};
constexpr OpenHand kOpenHands[] = {
    {3, 4, {40, APP, AAP}},  //
    {3, 5, {20, APP, AAP}},  //
    {4, 0, {70, APP, AAP}},  //
    {4, 3, {50, APP, AAP}},  //
    {4, 4, {40, APP, AAP}},  //
    {4, 5, {75, AAP, AAA}},  //
    {5, 3, {70, APP, AaP}},  //
    {5, 4, {40, APP, AaP}},  //
    {5, 5, {99, AaP, AaP}},
};

// Hands that hold every passive, by how many of those can still rise.
struct PassivesFull {
    int actives;
    CaseGacha none;
    CaseGacha one;
    Odds more;
};
constexpr PassivesFull kPassivesFull[] = {
    {3, AAA, AAp, {90, App, AAp}},
    {4, AAa, AAp, {90, AAp, AAa}},
    {5, aaA, Aap, {70, Aap, aaA}},
};

// A full hand whose passives are all maxed, by the number of maxed actives.
constexpr CaseGacha kOnlyActivesLeft[] = {aaa, aaa, aaa, aaa, aaH, aGH, GH};

constexpr float kEasyWeaponChance = 0.1f;
constexpr int kLastRandomPassiveUpTo = 39;

std::string Spelling(CaseGacha gacha) {
    return gacha == GH ? "GGH" : gacha == RandomLast ? "RRR" : EnumName(gacha);
}

// With nothing left to draw, a coin decides between HP and gold.
int PickFrom(const List<int>& ids) {
    if (!ids.empty()) return Random::Pick(ids);
    return Random::Value() > 0.5f ? Perk::kHp : Perk::kGold;
}

}  // namespace

PerkDraw::PerkDraw(GachaController& model, bool easyMode, Counting counting)
    : weapon_(model.idDefault), easyMode_(easyMode) {
    model.FetchingReceivedData();
    actives_.received = model.activeReceiveds;
    passives_.received = model.passiveReceiveds;

    const auto sideOf = [&](int id) -> Side& { return model.IsActivePerk(id) ? actives_ : passives_; };
    for (const UnlockedPerk& perk : model.unlockedPerks) {
        Side& side = sideOf(perk.id);
        // An entry beyond the sixth finds no slot to show it.
        if (counting == Counting::Slots && side.held == kSlots) continue;
        ++side.held;
        if (perk.level == model.MaxLevel(perk.id)) ++side.maxed;
    }

    for (const Card& card : model.DATA_CARD_PERK->cards) {
        if (card.slotType != PerkSlotType::Other && model.CanRise(card.id)) {
            sideOf(card.id).pool.push_back(card.id);
        }
    }
    // The weapon's evolution comes only as an owned card.
    if (Perk::IsWeapon(weapon_) && model.GetLevelOfPerk(weapon_) < Perk::kFullStars) {
        actives_.pool.push_back(weapon_);
    }
    actives_.pool.insert(actives_.pool.end(), model.SpecialId.begin(), model.SpecialId.end());
}

std::optional<PerkDraw::Offer> PerkDraw::RandomizeCard() {
    // Table 1 has no row for these hands.
    if (actives_.held > kSlots || (actives_.held > kOpeningActives && passives_.held > kSlots)) return {};
    if (actives_.held == kEarlyActives && passives_.held < std::ssize(kEarlyPassiveUpTo)) {
        return RandomType1(kEarlyPassiveUpTo[passives_.held]);
    }
    const CaseGacha gacha = actives_.held < kSlots ? ChooseWithRoomForActives() : ChooseWithAllActives();
    // With one active and one passive to go, a roll that is thrown away uses the active up first.
    if (gacha == apH) LetGachaing(aaG);
    return LetGachaing(gacha);
}

CaseGacha PerkDraw::ChooseWithRoomForActives() const {
    if (actives_.held <= kOpeningActives) return AAA;
    for (const OpenHand& hand : kOpenHands) {
        if (hand.actives == actives_.held && passives_.held <= hand.mostPassives) return hand.odds.Throw();
    }
    const PassivesFull& hand = *std::ranges::find(kPassivesFull, actives_.held, &PassivesFull::actives);
    const int rising = kSlots - passives_.maxed;
    return rising == 0 ? hand.none : rising == 1 ? hand.one : hand.more.Throw();
}

CaseGacha PerkDraw::ChooseWithAllActives() const {
    const int freePassiveSlots = kSlots - passives_.held;
    if (freePassiveSlots > 2) return actives_.maxed == 0 ? aPP : PPP;
    if (freePassiveSlots == 2) return actives_.maxed == 0 ? aPP : PPp;
    if (freePassiveSlots == 1) return actives_.maxed == 1 ? PPP : aPp;

    if (passives_.maxed == kSlots) return kOnlyActivesLeft[actives_.maxed];
    if (actives_.maxed == kSlots) return GH;
    const int rising = 2 * kSlots - actives_.maxed - passives_.maxed;
    return rising > 2 ? RandomLast : apH;
}

PerkDraw::Offer PerkDraw::LetGachaing(CaseGacha gacha) {
    const std::string kinds = Spelling(gacha);
    Offer offer;
    for (size_t i = 0; i < offer.size(); ++i) {
        offer[i] = Draw(static_cast<PerkTypeX>(kinds[i]));
    }
    return offer;
}

PerkDraw::Offer PerkDraw::RandomType1(int passiveUpTo) {
    Offer offer;
    for (int& id : offer) {
        id = Draw(Throws(passiveUpTo) ? PerkTypeX::Passive : PerkTypeX::Active);
    }
    return offer;
}

int PerkDraw::Draw(PerkTypeX kind) {
    const int id = Pick(kind);
    RemoveIdIfExist(id);
    return id;
}

void PerkDraw::RemoveIdIfExist(int id) {
    for (Side* side : {&actives_, &passives_}) {
        side->pool.Remove(id);
        side->received.Remove(id);
    }
}

int PerkDraw::Pick(PerkTypeX kind) {
    switch (kind) {
        case PerkTypeX::Active: return GetRdActiveId(CasePoolActive::All);
        case PerkTypeX::ActiveReceived: return GetRdActiveId(CasePoolActive::Received);
        case PerkTypeX::Passive: return GetRdPassiveId(CasePoolPassive::All);
        case PerkTypeX::PassiveReceived: return GetRdPassiveId(CasePoolPassive::Received);
        case PerkTypeX::LastRandom: return PickLastRandom();
        case PerkTypeX::Gold: return Perk::kGold;
        case PerkTypeX::HP: break;
    }
    return Perk::kHp;
}

int PerkDraw::GetRdActiveId(CasePoolActive from) {
    if (from == CasePoolActive::Received) return PickFrom(actives_.received);
    if (!easyMode_) return PickFrom(actives_.pool);
    if (Random::Value() > kEasyWeaponChance) {
        actives_.pool.Remove(weapon_);
        return PickFrom(actives_.pool);
    }
    if (actives_.received.Contains(weapon_)) return weapon_;
    return PickFrom(actives_.received.empty() ? actives_.pool : actives_.received);
}

int PerkDraw::GetRdPassiveId(CasePoolPassive from) const {
    return PickFrom(from == CasePoolPassive::Received ? passives_.received : passives_.pool);
}

int PerkDraw::PickLastRandom() const {
    const bool anyActive = !actives_.received.empty();
    const bool anyPassive = !passives_.received.empty();
    if (!anyActive && !anyPassive) return Perk::kHp;
    const bool passive = anyActive && anyPassive ? Throws(kLastRandomPassiveUpTo) : anyPassive;
    return Random::Pick(passive ? passives_.received : actives_.received);
}

}  // namespace game
