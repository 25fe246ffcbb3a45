/*
 * Keeps a layer's panels on a stack and loads each from its template at its first showing. Showing
 * first makes room by treating the old top as asked, then shows and pushes the new panel, and last
 * tells the tutorial. Removing the top panel shows the one beneath again. The cache holds one copy
 * per class for reuse; extra duplicates live on the stack alone.
 */
#include "framework/ui/menu.h"

#include "battle/core/core_game.h"
#include "battle_screens/tutorial/tutorial_ctrl.h"
#include "engine/io/input.h"
#include "engine/scene/fields.h"
#include "framework/audio/sound_manager.h"

namespace game {

Ref<Panel> Menu::Show(const std::string& className, ShowType showType) {
    Ref<Panel> panel = CachedOrLoaded(className);
    if (!panel) return nullptr;
    if (Activing(panel)) {
        if (showType != ShowType::Duplicate) return panel;
        panel = Copy(*panel);
        // The duplicate is not in the cache, so this mark has it destroyed when hidden.
        panel->duplicated_ = true;
    }
    // Must come before the push, while the old panel is still on top.
    MakeRoom(showType);
    panel->Show();
    stack_.push_back(panel);
    if (const Ref<TutorialCtrl> tutorial = TutorialCtrl::Instance()) tutorial->InitTutorial(*panel);
    return panel;
}

void Menu::MakeRoom(ShowType showType) {
    const Ref<Panel> top = Top();
    if (!top) return;
    // `isAwayShow` outranks the requested type: such a panel is paused and stays on the stack even
    // under `DissmissCurrent`.
    if (top->isAwayShow || showType == ShowType::PauseCurrent) {
        top->SetActive(false);
    } else if (showType == ShowType::DissmissCurrent) {
        // Popped here and not through `Remove`, which would show the panel beneath just before the
        // new one covers it.
        stack_.pop_back();
        top->Hide();
    }
}

void Menu::Hide(const std::string& className) {
    const Ref<Panel> top = Top();
    if (!top) return;
    if (top->ClassName() != className) {
        Log::Error("[Menu] {} is not in current activing!", className);
        return;
    }
    Remove(*top);
}

void Menu::Remove(Panel& panel) {
    // Asked before the removal changes the top. With A, B and C on the stack, removing C shows B
    // again, while removing B leaves C as it is.
    const bool wasOnTop = Top() == &panel;
    if (!stack_.Remove(&panel)) return;
    panel.Hide();
    if (wasOnTop && Top()) Top()->Show();
}

void Menu::HideAll() {
    // The stack is emptied first, and no panel beneath is shown again on the way down.
    const List<Ref<Panel>> shown = std::exchange(stack_, {});
    for (auto panel = shown.rbegin(); panel != shown.rend(); ++panel) {
        (*panel)->Hide();
    }
}

void Menu::Back() {
    if (const Ref<Panel> top = Top(); top && top->PhysicBackEnable()) Remove(*top);
}

Ref<Panel> Menu::Cached(const std::string& className) const {
    const auto found = std::ranges::find_if(
        cache_, [&](const Ref<Panel>& panel) { return panel->ClassName() == className; });
    return found == cache_.end() ? nullptr : *found;
}

Ref<Panel> Menu::CachedOrLoaded(const std::string& className) {
    if (const Ref<Panel> cached = Cached(className)) return cached;
    const Ref<Node> root = LoadTemplate(PrefabResourcesPath + className);
    if (!root) {
        Log::Error("[Menu] Can't find prefab at path Resources/{}{}", PrefabResourcesPath, className);
        return nullptr;
    }
    const Ref<Panel> original = root->Get<Panel>();
    // The cache is searched by class name, so a panel of another class would never be found under
    // this one.
    if (!original || original->ClassName() != className) {
        Log::Error("[Menu] {} is not assign", className);
        return nullptr;
    }
    const Ref<Panel> panel = Copy(*original);
    cache_.push_back(panel);
    return panel;
}

Ref<Panel> Menu::Copy(const Panel& original) {
    const Ref<Panel> copy = Instantiate(original, node);
    copy->layer_ = this;
    return copy;
}

REGISTER_COMPONENT(ScreenUI);
REGISTER_COMPONENT(PopupUI);

void PopupUI::OnEnable() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ShowPopup);
}

void PopupUI::Update() {
    if (!Input::DebugKeyDown("Space")) return;
    const Ref<CoreGame> battle = CoreGame::Instance();
    if (battle && battle->statusGame == TypeStatusGame::Play) Show("PopupPerkGacha", ShowType::NotHide);
}

}  // namespace game
