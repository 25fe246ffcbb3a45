#pragma once

#include <any>

#include "framework/game.h"

namespace game {

class StackUI;

// One page of a `StackUI`. It grows in and shrinks away, and tells its listener when it has.
class Frame : public Component {
public:
    bool Dismissable = true;
    // Nothing can be shown above it.
    bool IsTopFrame = false;
    Ref<StackUI> Listener;
    // What it was last shown with.
    std::any data;

    void Describe(Fields& fields) override;

    void Show(std::any value, bool animated);
    void Dismiss(bool animated);
    void Pause(bool animated);
    void Resume(bool animated);

private:
    void Turn(bool visible, bool animated, void (StackUI::*report)(Frame&));
};

// A stack of frames that already stand in the scene; lighter than `Menu`, which makes panels from templates.
class StackUI : public Component {
public:
    // `dismissCurrent` wins over `pauseCurrent` where the current frame allows it.
    void Show(Frame& frame, bool animated, std::any data, bool dismissCurrent, bool pauseCurrent);
    // Dismisses the current frame, if it allows that; it leaves the stack once it has gone.
    void Pop();
    void DismissAllFrames();
    Ref<Frame> Current() const { return stack_.empty() ? nullptr : stack_.back(); }
    // Bottom first.
    const List<Ref<Frame>>& GetFrames() const { return stack_; }

    virtual void OnShown(Frame& frame);
    virtual void OnDismissed(Frame& frame);
    virtual void OnPaused(Frame&) {}
    virtual void OnResumed(Frame&) {}

private:
    void DropCurrent(bool animated);

    List<Ref<Frame>> stack_;
};

// A frame stack whose frames are found by their class, below its node.
class Popup : public StackUI {
public:
    static Ref<Popup> Instance() { return FindFirst<Popup>(); }

    using StackUI::Show;
    template <std::derived_from<Frame> F>
    Ref<F> Show(bool animated = true, std::any data = {}, bool dismissCurrent = false,
                bool pauseCurrent = false) {
        const Ref<F> frame = node->GetInChildren<F>();
        Show(*frame, animated, std::move(data), dismissCurrent, pauseCurrent);
        return frame;
    }
};

}  // namespace game
