#pragma once

#include "framework/ui/panel.h"

namespace game {

// A popup that closes with a bounce of its frame, once per showing. Override `OnCloseClick` to do more:
//
//     void PopupConfirmBuy::CallBuy() {
//         Bounce([this] {
//             Close();
//             onBuy();
//         });
//     }
//
// Overrides of `OnEnable` and `Update` call these first.
class PopupBase : public Panel {
public:
    // What calls `OnCloseClick`: only the close button, or also a press anywhere after the first second.
    enum class CloseOn { Button, Tap };

    Ref<Node> mainFrame;

    explicit PopupBase(CloseOn closeOn = CloseOn::Button) : closeOn_(closeOn) {}

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void Show() override;
    // Bounces and closes.
    void OnCloseClick() override;

    // From the bounce's start until the next showing; the popup takes no input meanwhile.
    bool IsClosing() const { return closing_; }

protected:
    // Shrinks the frame away and then runs `atEnd`, which must `Close`. Does nothing while closing.
    void Bounce(Action atEnd);

private:
    void SetClosing(bool closing);

    const CloseOn closeOn_;
    float tapDelay_ = 0;
    int64_t frontSinceFrame_ = 0;
    bool closing_ = false;
};

}  // namespace game
