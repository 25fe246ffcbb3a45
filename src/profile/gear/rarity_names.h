#pragma once

#include "framework/core/text_keys.h"
#include "profile/gear/gear_types.h"

namespace game {

// By rarity band.
inline constexpr std::array<TextKey, kRarityBands> kRarityNames{
    TextUtils::TYPE_COMMON, TextUtils::TYPE_UNCOMMON,  TextUtils::TYPE_RARE,
    TextUtils::TYPE_EPIC,   TextUtils::TYPE_LEGENDARY, TextUtils::TYPE_GODLIKE};

}  // namespace game
