#pragma once

#include "framework/game.h"

namespace game {

class Menu;

// A screen or a popup: the root of the template "Prefabs/UI/Panels/<class>", shown and hidden by a `Menu`.
// Its first showing makes it; after that it is kept, hidden, for the rest of the scene.
class Panel : public Component {
public:
    // The tutorial steps that are played on this panel.
    List<std::string> keyTutorial{"PointHeroes"};
    // While it is on top, any other panel shown on its layer pauses it.
    bool isAwayShow = false;
    // A press outside `mBG` raises `OnOuterClick`.
    bool tapToHide = false;
    Ref<Node> mBG;
    Handler OnOuterClick;
    // Whether `Menu::Back` may close it.
    bool physicBackEnable = true;

    void Describe(Fields& fields) override;

    // Brings it to the front: at each showing, and again when the panel above it is hidden. An override calls
    // this first and then fills itself.
    virtual void Show();
    // What the close button of Shared/Popup calls; by default `Close`.
    virtual void OnCloseClick();
    // A panel's chance to forget what it showed; none needs it yet.
    virtual void OnResetData() {}
    // Leaves its layer's stack, wherever it stands there.
    void Close();
    virtual bool PhysicBackEnable() const { return physicBackEnable; }
    bool IsOnTop() const;
    // Where a UI rectangle lies on the screen, in pixels: UI world coordinates are screen pixels.
    static Rect GetScreenPositionFromRect(const Node& rect) { return rect.WorldRect(); }

    void AddScriptTutorial(List<std::string> keys) { keyTutorial = std::move(keys); }
    void AdapterScriptTutorial(const List<std::string>& keys);

private:
    friend class Menu;

    void Hide();

    Ref<Menu> layer_;
    // A second copy of a shown panel, destroyed when it leaves the stack.
    bool duplicated_ = false;
};

}  // namespace game
