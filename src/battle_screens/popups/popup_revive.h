#pragma once

#include "framework/ui/panel.h"

namespace game {

// Offers a fallen hero a second life for a video, and waits for the answer. It knows nothing of the battle:
// whoever shows it says what each answer does.
class PopupRevive : public Panel {
public:
    Callbacks<> actionYes;
    Callbacks<> actionNo;

    void Describe(Fields& fields) override;

    // What the ad manager says of the video: only one watched to the end for the revive's own placement
    // brings the hero back; any other answer leaves the popup waiting.
    void OnCallBackShowGift(int state, int type, int typeInGame);

private:
    void OnYes();
    void OnNo() { Answer(actionNo); }
    void Answer(const Callbacks<>& action);
};

}  // namespace game
