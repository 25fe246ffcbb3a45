#pragma once

#include "battle_screens/perks/gacha_controller.h"
#include "support/arena_test.h"

namespace game {

// An empty arena whose hero holds only the shuriken.
class PerkTest : public ArenaTest {
protected:
    static constexpr int kBomb = 0, kConsole = 1, kCards = 3, kWheel = 4, kLightning = 6, kDevil = 7;
    static constexpr int kSnowball = 8, kAngel = 10, kChemical = 12;
    static constexpr int kPearl = 14, kBoots = 17, kTelescope = 19, kCompressor = 21, kBattery = 22;
    static constexpr int kShuriken = 105;
    static constexpr int kStunBomb = -100, kNuclear = -101, kAngelAndDevil = -102, kIceWheel = -103;

    void SetUp() override {
        EnterArena();
        model = GachaController::Instance();
    }

    // Takes the cards that bring each perk to its level.
    void Give(const List<UnlockedPerk>& perks) {
        for (const auto [id, level] : perks) {
            Do(fmt::format("perk {} {}", id, level));
        }
    }

    void EmptyHand() {
        model->unlockedPerks = {{kShuriken, 1}};
        model->SpecialId.clear();
        model->idBanned.clear();
    }

    Ref<GachaController> model;
};

}  // namespace game
