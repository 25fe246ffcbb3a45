#pragma once

#include "framework/ui/panel.h"

// The two popups in which the player picks one of three cards.
namespace game {

class CardPerkController;

class PerkPopup : public Panel {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

protected:
    virtual void OnCardTapped(int id) = 0;
    // Resumes the battle, which closes the popup, and then applies the card.
    void Take(int id);
    // New cards, once a showing.
    void Reroll();

    Ref<CardPerkController> controller_;
    Ref<Node> btnReroll_;
};

// Opens at every level-up.
class PopupPerkGacha : public PerkPopup {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void OnCardTapped(int id) override { Take(id); }
    void OnReroll();

    // For the whole battle, since the popup lasts as long.
    int rerollsLeft_ = 3;
};

// Opens when the hero picks up a perk box. Only the first box of a battle gives its card without a video.
class PopupRandomBoxPerk : public PerkPopup {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnCloseClick() override;

    // What the ad manager says of the refresh's video: only one watched to the end for the refresh's own
    // placement draws new cards; any other answer leaves them as they are.
    void OnCallBackShowGift(int state, int type, int typeInGame);

private:
    void OnCardTapped(int id) override;
    void CallRefreshAds();

    // The free pick has been taken, or passed over.
    bool isGetFreePerk_ = false;
};

}  // namespace game
