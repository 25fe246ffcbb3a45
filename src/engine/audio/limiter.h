#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

// Turns a mix down at once where it would clip, and back up over about a quarter of a second.
class Limiter {
public:
    void Process(std::span<float> stereo) {
        for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
            const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
            gain_ += (1 - gain_) * kRecovery;
            if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
            stereo[i] *= gain_;
            stereo[i + 1] *= gain_;
        }
    }

private:
    static constexpr float kCeiling = 0.97f;
    static constexpr float kRecovery = 0.0002f;

    float gain_ = 1;
};

}  // namespace engine
