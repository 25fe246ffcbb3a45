#pragma once

#include "framework/game.h"

namespace game {

class CardPerkElement;
class PerkRows;

// The table of a perk popup: the hero's perks, and three cards freshly drawn at every showing.
class CardPerkController : public Component {
public:
    List<Ref<CardPerkElement>> cards;

    void RollPerk();

    void Describe(Fields& fields) override;
    void OnEnable() override { RollPerk(); }

private:
    void RandomizePos();

    Ref<PerkRows> rows_;
    // The places of three cards, and of two.
    List<Ref<Node>> cardsPos_;
    List<Ref<Node>> pos2_;
    // See `PerkDraw`.
    bool easyMode_ = false;
};

}  // namespace game
