#pragma once

#include <array>
#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 16;

constexpr bool IsLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

// A symmetric relation between layers, which at first holds for every pair.
class LayerPairs {
public:
    LayerPairs() { masks_.fill(0xffff); }

    // One bit for each partner of `layer`.
    uint16_t Mask(int layer) const { return masks_[layer]; }
    bool Has(int a, int b) const { return masks_[a] >> b & 1; }
    void Set(int a, int b, bool holds) {
        masks_[a] = (masks_[a] & ~(1 << b)) | holds << b;
        masks_[b] = (masks_[b] & ~(1 << a)) | holds << a;
    }

private:
    std::array<uint16_t, kLayerCount> masks_;
};

}  // namespace engine
