#pragma once

#include "device/device.h"
#include "engine/ui/label.h"
#include "framework/ui/popup_loading.h"
#include "profile/user.h"
#include "support/game_test.h"

namespace game {

// The home screen of a player who has nothing left to be told, with the server time known.
class HomeTest : public GameTest {
protected:
    void SetUp() override { StartAtHome(); }

    static User& Me() { return *User::Instance(); }

    // Builds the home scene anew, as the return from a battle does.
    void ComeHome() {
        PopUpLoading::Instance()->LoadScence(kHomeScene);
        driver.Wait(4);
    }

    // The text of the label at "PANEL/NODE".
    static std::string TextOf(std::string_view name) {
        return drive::screen::FindNode(name)->GetInChildren<Label>()->PlainText();
    }

    // Of the calls to the phone since the last look, those with an argument that holds `part`.
    int CallsWith(std::string_view part) {
        int count = 0;
        for (const device::NativeCall& call : driver.GetDevice().TakeCalls()) {
            count += std::ranges::any_of(call.arguments, [part](const NativeValue& argument) {
                const auto* text = std::get_if<std::string>(&argument);
                return text && text->find(part) != std::string::npos;
            });
        }
        return count;
    }
};

}  // namespace game
