#pragma once

#include "engine/core/names.h"

namespace engine {

NAMED_ENUM(Font, Body, Title);

// Pixels at a font size of `size` pixels. They need no window and do not depend on its density.
namespace FontMetrics {
float Advance(Font font, char32_t character, float size);
float Kerning(Font font, char32_t before, char32_t character, float size);
// How far a capital letter rises above the baseline.
float CapHeight(Font font, float size);
}  // namespace FontMetrics

// The file of a face, for what draws text before the engine runs.
const char* FontFile(Font font);

}  // namespace engine
