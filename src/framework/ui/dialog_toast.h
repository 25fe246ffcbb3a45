#pragma once

#include "framework/core/text_keys.h"
#include "framework/game.h"

namespace game {

// One message on a background that fits it.
class Toast : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const std::string& text);

private:
    Ref<Node> BG_;
    Ref<Label> txt_;
};

// The scene's toasts: how the game says that something was refused or has failed.
//
//     DialogToast::Ins->ShowToast(TextUtils::STAMINA_NOTENOUGH);
class DialogToast : public Component {
public:
    static inline Ref<DialogToast> Ins;

    void Describe(Fields& fields) override;
    void Awake() override;

    // Shows it for three seconds; dropped when all toasts are showing.
    void ShowToast(const std::string& text);
    void ShowToast(TextKey key);

private:
    Routine HideLater(Ref<Toast> toast);

    Ref<Toast> objToast_;
    int poolToast_ = 3;
    List<Ref<Toast>> toasts_;
    int lastUsed_ = 0;
};

}  // namespace game
