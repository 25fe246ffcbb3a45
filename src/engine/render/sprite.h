#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

struct Picture;

// A picture from content/, cheap to copy. It is rasterised when it is first drawn. The default is none.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const Picture* picture) : picture_(picture) {}

    // None when there is no such file; a broken one throws ContentError.
    static Sprite Load(std::string_view path);

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite&) const = default;
    const std::string& Path() const;
    // Pixels; zero for none.
    Vec2 Size() const;
    // Units of the battlefield.
    Vec2 WorldSize() const { return Size() / kPixelsPerUnit; }
    const Picture* GetPicture() const { return picture_; }

private:
    const Picture* picture_ = nullptr;
};

}  // namespace engine
