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

private:
    void OnYes();
    void OnNo() { Answer(actionNo); }
    void Answer(const Callbacks<>& action);
};

}  // namespace game
