#include "engine/core/random.h"

#include <random>

namespace engine::Random {

namespace {

// The standard fixes this generator's output, but not its distributions': those are done by hand.
std::mt19937_64 generator;

}  // namespace

void Seed(uint64_t seed) {
    generator.seed(seed);
}

int Int(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(generator() % span));
}

float Value() {
    return static_cast<float>(generator() >> 40) / ((1 << 24) - 1);
}

float Float(float a, float b) {
    return a + (b - a) * Value();
}

Vec2 InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Float(0, 360));
}

}  // namespace engine::Random
