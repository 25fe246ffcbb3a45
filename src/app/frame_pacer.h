#pragma once

#include <algorithm>
#include <cmath>

namespace app {

// Turns real time into whole frames of a sixtieth of a second, on a display of any rate.
class FramePacer {
public:
    static constexpr int kMostFramesAtOnce = 4;

    // How many frames to run now that so many seconds have passed. Most of a stall is forgotten.
    int Advance(double seconds) {
        owed_ = std::min(owed_ + seconds * kRate, double{kMostFramesAtOnce});
        // A frame may come a little early, or the jitter of a 60 Hz display would give 0, 2, 0, 2.
        if (owed_ < 1 - kEarly) return 0;
        const int frames = std::max(static_cast<int>(owed_ + kEarly / 2), 1);
        owed_ -= frames;
        return frames;
    }

    double SecondsToNextFrame() const { return std::max(1 - kEarly / 2 - owed_, 0.0) / kRate; }

private:
    static constexpr double kRate = 60;
    static constexpr double kEarly = 0.25;

    double owed_ = 0;
};

}  // namespace app
