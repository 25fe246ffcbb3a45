/*
 * Works out a sound's length from a few header fields, without decoding it. SoundFileLength reads
 * the head, and for Ogg the tail as well, then divides an amount by a rate per second.
 */
#include "engine/audio/sound_file.h"

#include <fmt/core.h>

#include <fstream>

namespace engine {
namespace {

constexpr size_t kHeadBytes = 512;
constexpr std::streamoff kMaxOggPageBytes = 65307;

std::string ReadAt(std::ifstream& file, std::streamoff offset, size_t count) {
    std::string bytes(count, '\0');
    // A read that hit the end of a short file leaves the stream failed, and the next seek would do
    // nothing.
    file.clear();
    file.seekg(offset).read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(file.gcount());
    return bytes;
}

// The little-endian 32-bit number that stands `offset` bytes after `mark`; 0 when there is none.
uint32_t NumberAt(std::string_view bytes, size_t mark, size_t offset) {
    if (mark == std::string_view::npos || mark + offset + 4 > bytes.size()) return 0;
    uint32_t number = 0;
    // Starts at the highest byte: 44 AC 00 00 in hexadecimal gives AC44, which is 44100.
    for (int i = 3; i >= 0; --i) {
        number = number << 8 | static_cast<uint8_t>(bytes[mark + offset + i]);
    }
    return number;
}

}  // namespace

std::string RenderedSoundFile(std::string_view path, std::string_view extension) {
    return fmt::format("{}/{}{}", DUNMARROW_SOUND_FOLDER, path, extension);
}

std::optional<float> SoundFileLength(const std::string& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    const std::string head = ReadAt(stream, 0, kHeadBytes);

    uint32_t amount = 0;
    uint32_t perSecond = 0;
    if (head.starts_with("RIFF")) {
        amount = NumberAt(head, head.find("data"), 4);
        // This is the byte rate, to match the data size in bytes: 176400 bytes at 88200 a second
        // last 2 seconds.
        perSecond = NumberAt(head, head.find("fmt "), 16);
    } else if (head.starts_with("OggS")) {
        // The last page says how many samples lie before its end.
        const std::string tail = ReadAt(stream, size - std::min(size, kMaxOggPageBytes), kMaxOggPageBytes);
        amount = NumberAt(tail, tail.rfind("OggS"), 6);
        // The rate follows the 7-byte mark, a 4-byte version and a channel count of one byte.
        perSecond = NumberAt(head, head.find("\1vorbis"), 12);
    }
    // A missing file, another format or an absent mark all end here, before the division.
    if (perSecond == 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(amount) / perSecond);
}

}  // namespace engine
