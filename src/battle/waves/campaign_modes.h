#pragma once

#include "battle/waves/wave_mode.h"

namespace game {

// A map of the campaign. It opens with a ring of crystals and, after the very first map, a lucky box.
class TraditionalMode : public WaveMode {
public:
    using WaveMode::WaveMode;

    Data ReadLevel() const override;
    void StartWave() override;
};

// The first map, with the tutorial's prompts over it.
class TutorialMode : public WaveMode {
public:
    using WaveMode::WaveMode;

    Data ReadLevel() const override;
    void StartWave() override;
};

}  // namespace game
