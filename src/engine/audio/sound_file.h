#pragma once

#include <optional>
#include <string>

namespace engine {

// Where the build puts the sound that it renders from this path under content/.
std::string RenderedSoundFile(std::string_view path, std::string_view extension);

// The seconds of a WAV or Ogg Vorbis file, read from its headers. Nothing when it is missing or neither.
std::optional<float> SoundFileLength(const std::string& file);

}  // namespace engine
