/*
 * Names the fields of each font record for loading; all are optional, so an asset may leave out
 * those it does not need.
 */
#include "framework/debug/sprite_font.h"

#include "engine/scene/fields.h"

namespace game {

void SpriteFontVector::Describe(Fields& fields) {
    OPTIONAL(x, y, width, height, xOffset, yOffset, xAdvance);
}

void KerningFontVector::Describe(Fields& fields) {
    OPTIONAL(first, second, amount);
}

void SpriteFontComponent::Describe(Fields& fields) {
    OPTIONAL(name, sprite, fontBase, fontSize, lineSpacing, characters, vector, kernings);
}

}  // namespace game
