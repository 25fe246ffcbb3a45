#pragma once

#include "framework/ui/panel.h"

namespace game {

// The switches for music, sound, vibration and language. Each takes effect, and is stored, at once.
class PopUpSetting : public Panel {
public:
    void Describe(Fields& fields) override;
    void Show() override;

private:
    void Apply();
    void OnMusic();
    void OnSound();
    void OnVibration();
    void OnLanguage();

    // Each shows its first child for "on" (or English) and its second for "off".
    Ref<Node> btnMusic_;
    Ref<Node> btnSound_;
    Ref<Node> btnVib_;
    Ref<Node> btnLanguage_;
};

// Asks for consent to the privacy policy and the terms, before the first battle.
class PopUpPolicy : public Panel {
public:
    // What follows consent, whether it is given now or was given before.
    static void StartTutorialBattle();

    void Describe(Fields& fields) override;

    // 0 is the policy, 1 the terms.
    void OpenLinkClick(int index);
    void OnAcceptClick();
};

// Shows a battle's error in the video build. Resuming the battle is what hides it.
class PopUpError : public Panel {
public:
    Ref<Label> txt;

    void Describe(Fields& fields) override;

private:
    void OnResume();
};

}  // namespace game
