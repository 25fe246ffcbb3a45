#pragma once

#include "battle_screens/perks/perk_draw.h"

namespace game {

class CardPerkElement;
class PerkRows;

// The table of a perk popup: the hero's perks, and three cards freshly drawn at every showing.
class CardPerkController : public Component {
public:
    List<Ref<CardPerkElement>> cards;
    // Of the cards of the last roll, how many are HP or gold.
    int duigaCount = 0;
    // For tests of the popup alone: `LoadingDataContinue` then shows the owned perks.
    bool enableTest = false;
    bool loadedData = false;
    // The perk box counts the hand straight from the perk model; see `PerkDraw`.
    PerkDraw::Counting counting = PerkDraw::Counting::Slots;

    void RollPerk();
    // Lends the perk model the owned-perk rows; the level-up popup does it once.
    void RegisterRows();

    // Called by nothing in the game; they let a test drive the owned-perk rows.
    void LoadingDataContinue();
    void SaveDataContinue() {}  // Nothing of a battle is saved.
    // 0 to 99.
    int GetRandomPercent() const;
    void AddActive(int id);
    void AddPassive(int id);
    void UpdateActiveSlotVisual(int id);
    void UpdatePassiveSlotVisual(int id);

    void Describe(Fields& fields) override;
    void OnEnable() override { RollPerk(); }

private:
    void SummonCard(int index, int id);
    void RandomizePos();

    Ref<PerkRows> rows_;
    // The places of three cards, and of two.
    List<Ref<Node>> cardsPos_;
    List<Ref<Node>> pos2_;
    // See `PerkDraw`.
    bool easyMode_ = false;
};

}  // namespace game
