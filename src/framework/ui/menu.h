#pragma once

#include "framework/ui/panel.h"

namespace game {

// What showing a panel does to the one on top: nothing, hide it for good, or hide it until the new one goes.
// `Duplicate` is `NotHide`, but shows a second copy when the panel is already on the stack.
enum class ShowType { NotHide, DissmissCurrent, PauseCurrent, Duplicate };

// The stack of panels of one layer. Every scene has its own two layers, `ScreenUI` and `PopupUI`.
//
//     PopupUI::Instance()->Show<PopUpSetting>(ShowType::NotHide);
class Menu : public Component {
public:
    static constexpr auto PrefabResourcesPath = "Prefabs/UI/Panels/";

    // A panel that is already on the stack is returned and stays as it is. Unset, with an error in the log,
    // when the class has no template.
    template <class P>
    Ref<P> Show(ShowType showType = ShowType::NotHide) {
        return Show(TypeName<P>(), showType).template As<P>();
    }
    // Only for the panel on top; for any other it logs an error.
    template <class P>
    void Hide() {
        Hide(TypeName<P>());
    }
    // Wherever it stands on the stack, if it does.
    template <class P>
    void Remove() {
        if (const Ref<Panel> panel = Cached(TypeName<P>())) Remove(*panel);
    }
    // Unset until its first showing.
    template <class P>
    Ref<P> GetPanelByName() const {
        return Cached(TypeName<P>()).template As<P>();
    }
    template <class P>
    bool GetActivingPanelByName() const {
        return Activing(Cached(TypeName<P>()));
    }

    Ref<Panel> Show(const std::string& className, ShowType showType);
    void Hide(const std::string& className);
    void Remove(Panel& panel);
    void HideAll();
    // Hides the panel on top, if that allows it.
    void Back();

    // Whether it is on the stack, paused or not.
    bool Activing(const Ref<Panel>& panel) const { return panel && stack_.Contains(panel); }
    int ActivingCount() const { return stack_.Count(); }
    // Bottom first.
    const List<Ref<Panel>>& Stack() const { return stack_; }
    Ref<Panel> Top() const { return stack_.empty() ? nullptr : stack_.back(); }

private:
    Ref<Panel> Cached(const std::string& className) const;
    Ref<Panel> CachedOrLoaded(const std::string& className);
    Ref<Panel> Copy(const Panel& original);
    void MakeRoom(ShowType showType);

    List<Ref<Panel>> cache_;
    List<Ref<Panel>> stack_;
};

// A `Menu` of which a scene has one.
template <class T>
class MenuLayer : public Menu {
public:
    static Ref<T> Instance() { return FindFirst<T>(); }

    void Awake() override {
        if (Instance().Get() != this) node->DestroyImmediate();
    }
};

// The layer of the full screens.
class ScreenUI : public MenuLayer<ScreenUI> {};

// The layer of the popups, above the screens.
class PopupUI : public MenuLayer<PopupUI> {
public:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
