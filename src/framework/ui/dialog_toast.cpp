/*
 * Shows short messages from a fixed pool of toasts, created at start and used in turn. Each toast
 * sizes its background to its text, and a routine hides it again after a fixed time.
 */
#include "framework/ui/dialog_toast.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/core/text_utils.h"

namespace game {

namespace {

constexpr float kShownSeconds = 3;
constexpr float kMargin = 20;
constexpr float kMinWidth = 430;
constexpr float kMaxWidth = 975;

}  // namespace

REGISTER_COMPONENT(Toast);

void Toast::Describe(Fields& fields) {
    REQUIRED(BG_, txt_);
}

void Toast::Show(const std::string& text) {
    txt_->text = text;
    SetActive(true);
    // The margin counts on both sides: a text 300 by 40 asks for 340 by 80 and gets 430 by 80.
    // Only the width has limits.
    const Vec2 size = txt_->PreferredSize() + 2 * kMargin;
    BG_->SetSize({Clamp(size.x, kMinWidth, kMaxWidth), size.y});
}

REGISTER_COMPONENT(DialogToast);

void DialogToast::Describe(Fields& fields) {
    REQUIRED(objToast_);
    OPTIONAL(poolToast_);
}

void DialogToast::Awake() {
    if (!Ins) Ins = this;
    objToast_->SetActive(false);
    for (int i = 0; i < poolToast_; ++i) {
        toasts_.push_back(Instantiate(*objToast_, node));
    }
}

void DialogToast::ShowToast(const std::string& text) {
    // An empty pool would also make the remainder below divide by zero.
    if (toasts_.empty()) return;
    const int next = (lastUsed_ + 1) % toasts_.Count();
    const Ref<Toast>& toast = toasts_[next];
    // Toasts are used in turn and shown equally long, so the next is the oldest; if it still
    // shows, all do.
    if (toast->IsActive()) return;
    lastUsed_ = next;
    // The newest stands below the others.
    toast->node->SetAsLastSibling();
    toast->Show(text);
    StartRoutine(HideLater(toast));
}

void DialogToast::ShowToast(TextKey key) {
    ShowToast(TextUtils::getText(key));
}

Routine DialogToast::HideLater(Ref<Toast> toast) {
    co_await Seconds(kShownSeconds);
    toast->SetActive(false);
}

}  // namespace game
