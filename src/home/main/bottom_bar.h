#pragma once

#include "engine/ui/pointer.h"
#include "framework/game.h"

namespace game {

class BottomTabElement;

// The tabs from left to right. `Equipment` holds the challenge modes, and `Evolve` the skill tree.
NAMED_ENUM(TabScreenType, Shop, Equipment, Battle, Character, Evolve, None);

// The five tabs at the foot of the home scene, which switch its full screens.
class BottomBarController : public Component {
public:
    enum class PageType { Main, Challenge };

    // Where the next home scene opens; the battle sets it on its way out.
    static inline PageType page = PageType::Main;

    void Describe(Fields& fields) override;
    void Start() override;

    // These open a tab even if it is locked.
    void DirOpenShop() { Open(TabScreenType::Shop); }
    void DirOpenChallenge();
    void DirOpenCharacter() { Open(TabScreenType::Character); }
    void DirOpenEvolve() { Open(TabScreenType::Evolve); }

    // Swipes count from the battle tab, whatever has been tapped since.
    void SwipeTabLeft() { Swipe(1); }
    void SwipeTabRight() { Swipe(-1); }

    // Draws `tab` as the selected one, and shows the screen of `type`.
    void UpdateTabVisual(const BottomTabElement& tab, TabScreenType type);

private:
    void Open(TabScreenType type);
    void Swipe(int step);
    void OpenScreenType(TabScreenType type);
    void CheckEvolve();
    void CheckChallenge();

    List<Ref<BottomTabElement>> tabs_;
    // How much the selected tab grows, and where its icon rises to.
    float tabScaleMultipe_ = 1;
    float tabIconAddPos_ = 0;
    Sprite tabNormalSpr_;
    Sprite tabHighlightSpr_;
    Ref<Node> nEvolve_;
    Ref<Node> nChallenge_;

    int curIdx_ = ToInt(TabScreenType::Battle);
    bool firstTimeSound_ = false;
};

// One tab: its node is the background, its first child the icon and its second the label.
class BottomTabElement : public Component {
public:
    struct Look {
        Sprite background;
        float growth = 1;
        // Unset for a tab at rest, which also hides its label.
        std::optional<float> raisedIconY;
    };

    void Describe(Fields& fields) override;
    void Awake() override;

    // A tap: a locked tab refuses with a toast.
    void TabSelected();
    // For the shop's tab: opens it at the rubies.
    void OpenShopFromTopBar();
    void ChangeLook(const Look& look);

private:
    void Select() const;

    TabScreenType tabScreenType_ = TabScreenType::None;
    Vec2 restSize_{0, 0};
    Vec2 restIconPosition_{0, 0};
};

// On the screen layer: a sideways swipe that no scroll view takes moves to the next tab.
class TabSwipe : public Component, public DragListener {
public:
    void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace game
