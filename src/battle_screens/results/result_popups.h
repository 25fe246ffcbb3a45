#pragma once

#include "framework/ui/panel.h"

namespace game {

class IV_FadeList;
class LootList;
struct Settlement;

// What victory and defeat share: settling the battle, and showing its title, time, kills and loot. It is left
// only by leaving the scene. The template is Shared/Result.
class PopupResult : public Panel {
public:
    Ref<Button> btnHome;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

    // Pays the battle out. The battle calls it once, right after showing the popup.
    void SetData(int minu, int sec, int killed);

protected:
    explicit PopupResult(bool isWon) : isWon_(isWon) {}

    virtual void ShowSettlement(const Settlement& settlement);

private:
    void InitTitle();
    void ArrangeForSurvival();
    Routine CallFx();
    void OnHomeClick();
    void OpenTotalDamage();

    const bool isWon_;
    Ref<Skeleton> anim_;
    Ref<Label> nameChapter_;
    Ref<Label> timeTxt_;
    Ref<Label> killedTxt_;
    Ref<LootList> loot_;
    // The frame unrolls, and then its rows are shown and fade in.
    Ref<Image> mFrameEnd_;
    List<Ref<Node>> enableDelays_;
    Ref<IV_FadeList> fadeList_;
    // The rows about fighting, which the unarmed survival mode leaves out.
    List<Ref<Node>> combatRows_;
};

class PopupVictory : public PopupResult {
public:
    PopupVictory() : PopupResult(true) {}
};

// Also offers the same battle again, for its stamina.
class PopupFail : public PopupResult {
public:
    PopupFail() : PopupResult(false) {}

    void Describe(Fields& fields) override;

private:
    void ShowSettlement(const Settlement& settlement) override;
    void OnRestartClick();

    Ref<Label> staminaTxt_;
    Ref<Node> newRecord_;
};

}  // namespace game
