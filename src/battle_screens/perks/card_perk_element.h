#pragma once

#include "battle_screens/perks/perk_id.h"
#include "framework/game.h"

namespace game {

class PerkStars;

// One card on offer: the perk as it will be once the card is taken.
class CardPerkElement : public Component {
public:
    // With the card's perk id.
    Callbacks<int> onTap;
    // The mark of a card that costs a video.
    Ref<Node> iconAds;

    void UpdatePerkInfo(int id);
    int Id() const { return id_; }

    void Describe(Fields& fields) override;

private:
    // The pictures of one kind of card.
    struct Face {
        Sprite card;
        Sprite header;
        Sprite bg;

        void Describe(Fields& fields);
    };

    void Wear(const Face& face);
    void ShowHints(const List<int>& evolving);
    void OnReceivedPerk() { onTap(id_); }

    Ref<Image> CardImg_;
    Ref<Image> header_;
    Ref<Image> bg_;
    Face active_;
    Face passive_;
    Face ultimate_;

    Ref<Label> CardName_;
    Ref<Image> visual_;
    Ref<PerkStars> stars_;
    Ref<Label> cardInfo_;
    // On a passive's card: the icons of what it lets evolve.
    Ref<Node> barForPassivePerk_;
    List<Ref<Image>> passiveEvol_;

    int id_ = Perk::kNone;
};

}  // namespace game
