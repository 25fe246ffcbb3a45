#pragma once

#include <fstream>
#include <sstream>

#include "device/device.h"
#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"
#include "profile/user.h"
#include "support/game_test.h"

namespace game {

// The profile of a game that has only just started: no screen has touched it yet.
class ProfileTest : public GameTest {
protected:
    static User& Me() { return *User::Instance(); }

    static std::string ReadFile(const std::string& path) {
        return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
    }
    // A hand-written save with something in every section.
    static std::string Veteran() { return ReadFile("tests/profile/saves/veteran.dat"); }

    std::string SavePath() const { return driver.DataFolder() + "/user.dat"; }

    // Starts the game anew on this save, offline so that no rollover changes it.
    void StartFrom(const std::string& save) {
        driver.Quit();
        std::ofstream(SavePath()) << save;
        Do("online off\nstart");
    }

    // Starts the game and lets the time service answer.
    void StartSynced() {
        driver.Start();
        ASSERT_TRUE(driver.WaitUntil(1, [] { return Me().IsTimeKnown(); }));
    }

    static GearPtr Own(int idCfg, int star, int level = 0) {
        const GearPtr item = Me().mEquipment->AddMaterial(idCfg, star);
        item->mCurrLevel = level;
        return item;
    }

    // The texts sent to the phone's side since the last look, joined.
    std::string Reported() {
        std::string texts;
        for (const device::NativeCall& call : driver.GetDevice().TakeCalls()) {
            for (const NativeValue& argument : call.arguments) {
                if (const auto* text = std::get_if<std::string>(&argument)) texts += *text + "\n";
            }
        }
        return texts;
    }
};

}  // namespace game
