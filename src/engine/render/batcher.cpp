/*
 * Turns a draw list into SDL geometry calls. Draw walks the items in order, and each graphic
 * paints back through Quad, Triangles and Glyph, which move points to screen pixels, tint them and
 * pick a texture region. What they make is trimmed to the region's ink and ends in Add, which
 * clips it and collects triangles until the texture or the opacity changes and Flush sends them.
 * Draw sets item_ and surface_ before each graphic paints; the painting methods read both, so they
 * work only within it.
 */
#include "engine/render/batcher.h"

#include <SDL_video.h>
#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
// The shine's lean, its half width as a share of its way, and its brightness.
constexpr Vec2 kShineDirection{1, -0.5f};
constexpr float kShineWidth = 0.16f;
constexpr float kShineStrength = 0.6f;
// A frame's drawing is handed to the rasteriser in this many parts, so that it fills the first ones while the
// rest is batched. With no graphics card the rasteriser is the processor's other cores, which would idle.
// A small scene stays whole: it is drawn in a moment, and a part costs a draw call.
constexpr size_t kFrameParts = 3;
constexpr size_t kLeastPart = 200;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// Keeps the part of a convex polygon where `depth`, which is linear, is not negative.
template <class Depth>
void Cut(std::vector<Vertex>& polygon, Depth depth) {
    if (std::ranges::all_of(polygon, [&](const Vertex& vertex) { return depth(vertex) >= 0; })) return;
    const size_t count = polygon.size();
    // The new outline is appended behind the old one, which is erased at the end. An edge that
    // changes sides gains a point where the depth is zero: depths 3 and -1 give t = 3 / 4. As one
    // of them is negative and the other not, a - b is not zero.
    for (size_t i = 0; i < count; ++i) {
        // Copies, because push_back may move the vector's contents.
        const Vertex from = polygon[i];
        const Vertex to = polygon[(i + 1) % count];
        const float a = depth(from);
        const float b = depth(to);
        if (a >= 0) polygon.push_back(from);
        if ((a >= 0) != (b >= 0)) polygon.push_back(Between(from, to, a / (a - b)));
    }
    polygon.erase(polygon.begin(), polygon.begin() + count);
}

// The member pointer picks the space: uv for the ink, position for the clip. Each of the four cuts
// can add one vertex, so a triangle may end with seven.
void CutTo(std::vector<Vertex>& polygon, Vec2 Vertex::*point, const Rect& rect) {
    for (int axis : {0, 1}) {
        Cut(polygon, [&](const Vertex& vertex) { return (vertex.*point)[axis] - rect.min[axis]; });
        Cut(polygon, [&](const Vertex& vertex) { return rect.max[axis] - (vertex.*point)[axis]; });
    }
}

std::array<Vertex, 4> Corners(const Transform& transform, const Rect& area, const Rect& uv, Color color) {
    return {{{transform(area.min), uv.min, color},
             {transform({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, color},
             {transform(area.max), uv.max, color},
             {transform({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, color}}};
}

// Screen pixels to one of the picture's. What is stretched one way only gains little from a finer raster.
float ScaleOf(const Picture& picture, const Transform& toScreen, const Rect& area, const Rect& uv) {
    // Pixels per unit, then times units per picture pixel: a picture 100 wide, drawn whole on 2
    // units at 50 pixels each, gives 50 * 2 / 100 = 1. The larger axis decides, up to twice the
    // smaller: 6 and 1 give 2. An uv without extent on one axis gives infinity there, which the
    // same cap takes back.
    Vec2 scale{Length(toScreen.x), Length(toScreen.y)};
    const bool isSlice = picture.IsSliced() && uv.Size() != kWhole.Size();
    // Pieces of a sliced picture are stretched differently; without this factor they all ask for
    // the same scale.
    if (!isSlice) scale *= glm::abs(area.Size() / (uv.Size() * picture.size));
    return std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y));
}

// The blend mode adds the source as it is and keeps 1 - alpha of what lies below. With alpha 0 all
// of that stays, which makes the colour additive: white at half alpha becomes 128, 128, 128, 0.
SDL_Color Premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.a) * 255;
    const auto channel = [alpha](float value) { return static_cast<Uint8>(Clamp01(value) * alpha + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), additive ? Uint8{0} : channel(1)};
}

// At 0 and at 1 the band lies just outside the graphic, so there is nothing to paint.
bool Shines(const Look& look) {
    return look.shine > 0 && look.shine < 1;
}

}  // namespace

// The callback holds this object's address, so a batcher must stay where it was built. It also
// reads indices_ and vertices_, which are declared after textures_ and do not exist yet while that
// is constructed.
Batcher::Batcher(SDL_Renderer* renderer)
    : renderer_(renderer),
      premultiplied_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      textures_(renderer, [this] { Flush(); }) {
    // A trial: SDL refuses a composed blend mode that the renderer does not support.
    if (SDL_SetRenderDrawBlendMode(renderer, premultiplied_) != 0) {
        throw std::runtime_error("the display offers no OpenGL; without a graphics card, Mesa's will do");
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
}

int Batcher::Draw(const DrawList& list, Vec2 size) {
    drawCalls_ = 0;
    density_ = size / Vec2{kScreenWidth, kScreenHeight};
    textures_.BeginFrame(density_.y);
    // 900 items give parts of 301, handed over before items 301 and 602. Up to 200 items stay
    // whole.
    const size_t part = std::max(list.Items().size() / kFrameParts + 1, kLeastPart);
    for (size_t i = 0; i < list.Items().size(); ++i) {
        if (i > 0 && i % part == 0) HandOver();
        const DrawList::Item& item = list.Items()[i];
        item_ = &item;
        surface_ = &list.SurfaceOf(item);
        Log::Guarded([&] { item.graphic->Draw(*this); });
    }
    // No later texture change pushes out the last batch.
    Flush();
    return drawCalls_;
}

const Region& Batcher::RegionOf(Sprite sprite, float scale, Finish finish) {
    return sprite ? textures_.Of(*sprite.GetPicture(), scale, finish) : textures_.White();
}

Finish Batcher::FinishOf(const Look& look) const {
    return look.grey || surface_->grey ? Finish::Grey : Finish::Plain;
}

// The tint is applied before the grey, so a coloured tint loses its colour too. The weights add up
// to 1, which leaves white white.
Color Batcher::Tinted(Color color, bool grey) const {
    color = color * item_->tint;
    if (grey || surface_->grey)
        color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return color;
}

void Batcher::Quad(Sprite sprite, const Transform& transform, const Rect& area, const Look& look,
                   const Rect& uv) {
    const Color color = Tinted(look.color, look.grey);
    const Transform toScreen = surface_->view * transform;
    // Zero area would divide by zero further on. The negated comparison also turns away NaN, and
    // the absolute value lets mirrored quads through.
    if (color.a <= 0 || !(std::abs(toScreen.Determinant() * area.Size().x * area.Size().y) > 0)) return;
    const float scale = sprite ? ScaleOf(*sprite.GetPicture(), toScreen, area, uv) : 1;
    const Region& region = RegionOf(sprite, scale, FinishOf(look));
    if (!region.texture) return;

    // The quad shrinks to the ink: clear pixels cost as much to fill as any other.
    const Rect inked{glm::clamp(uv.min, region.ink.min, region.ink.max),
                     glm::clamp(uv.max, region.ink.min, region.ink.max)};
    Rect shown = area;
    for (int axis : {0, 1}) {
        // An uv without extent repeats one line of the picture across the area. There is nothing
        // to shrink: it is drawn in full if that line lies within the ink, otherwise not at all.
        if (uv.Size()[axis] == 0) {
            if (inked.min[axis] != uv.min[axis]) return;
            continue;
        }
        if (inked.Size()[axis] == 0) return;
        // The area loses the same share as the uv: with 200 units for uv 0 to 1 and ink from 0.25,
        // it starts 50 units further in. For a mirrored uv both the difference and the stretch
        // change sign, so this still holds.
        const float stretch = area.Size()[axis] / uv.Size()[axis];
        shown.min[axis] += (inked.min[axis] - uv.min[axis]) * stretch;
        shown.max[axis] += (inked.max[axis] - uv.max[axis]) * stretch;
    }
    const auto corners = Corners(toScreen, shown, inked, color);
    Add(region, corners, look.additive);
    if (Shines(look)) Shine(sprite, scale, corners, look);
}

void Batcher::Triangles(Sprite sprite, std::span<const Vertex> vertices, const Look& look, float scale) {
    // One or two vertices left over at the end are ignored.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        std::array triangle{vertices[i], vertices[i + 1], vertices[i + 2]};
        for (Vertex& vertex : triangle) {
            vertex.position = surface_->view(vertex.position);
            vertex.color = Tinted(vertex.color * look.color, look.grey);
            if (!sprite) vertex.uv = kWhole.Center();
        }
        AddTrimmed(RegionOf(sprite, scale, FinishOf(look)), triangle, look.additive);
        if (Shines(look)) Shine(sprite, scale, triangle, look);
    }
}

void Batcher::Glyph(Font font, char32_t character, float size, float outline, const Transform& transform,
                    Vec2 pen, Color color) {
    color = Tinted(color, false);
    const Transform toScreen = surface_->view * transform;
    // One scale from the change in area, whatever the rotation: a stretch of 4 by 1 gives 2.
    const float scale = std::sqrt(std::abs(toScreen.Determinant()));
    if (color.a <= 0 || !(scale * size > 0) || size < 0) return;
    const Region& region = textures_.Of(font, character, size, outline, scale);
    if (!region.texture) return;
    // A glyph's ink is measured in sizes from the pen, and serves as its uv as well.
    const Rect area{pen + region.ink.min * size, pen + region.ink.max * size};
    Add(region, Corners(toScreen, area, region.ink, color), false);
}

// The band crosses the whole graphic, however many pieces that is painted in.
void Batcher::Shine(Sprite sprite, float scale, Polygon polygon, const Look& look) {
    // The band runs from the top left to the bottom right in screen pixels. For bounds of 200 by
    // 100 at the origin, start is -50 and way 250; at shine 0.5 the middle is 75 and the band
    // reaches 40 to either side.
    const Rect bounds = surface_->view.Bounds(item_->graphic->Bounds());
    const float start = Dot({bounds.min.x, bounds.max.y}, kShineDirection);
    const float way = Dot({bounds.max.x, bounds.min.y}, kShineDirection) - start;
    const float middle = start + way * Lerp(-kShineWidth, 1 + kShineWidth, look.shine);
    // Brightness peaks in the middle, and vertex colours can only blend evenly between corners, so
    // each side becomes a polygon of its own. There offset runs from 0 in the middle to 1 at the
    // edge.
    for (float side : {-1.f, 1.f}) {
        const auto offset = [&](const Vertex& vertex) {
            return side * (Dot(vertex.position, kShineDirection) - middle) / (way * kShineWidth);
        };
        std::vector<Vertex> half(polygon.begin(), polygon.end());
        Cut(half, offset);
        Cut(half, [&](const Vertex& vertex) { return 1 - offset(vertex); });
        for (Vertex& vertex : half) {
            vertex.color = colors::kWhite.WithAlpha(vertex.color.a * kShineStrength * (1 - offset(vertex)));
        }
        AddTrimmed(RegionOf(sprite, scale, Finish::Silhouette), half, true);
    }
}

void Batcher::AddTrimmed(const Region& region, Polygon polygon, bool additive) {
    if (!region.texture) return;
    // Add may fill clipped_ while it reads from trimmed_, so the two cannot be one buffer.
    trimmed_.assign(polygon.begin(), polygon.end());
    CutTo(trimmed_, &Vertex::uv, region.ink);
    Add(region, trimmed_, additive);
}

void Batcher::Add(const Region& region, Polygon polygon, bool additive) {
    const Rect& clip = surface_->clip;
    if (!std::ranges::all_of(polygon,
                             [&clip](const Vertex& vertex) { return clip.Contains(vertex.position); })) {
        clipped_.assign(polygon.begin(), polygon.end());
        CutTo(clipped_, &Vertex::position, clip);
        polygon = clipped_;
    }
    // Clipping may have left nothing.
    if (polygon.size() < 3) return;

    const bool opaque = region.opaque && !additive && std::ranges::all_of(polygon, [](const Vertex& vertex) {
                            return vertex.color.a >= 1;
                        });
    // Opacity is part of the batch because it selects the blend mode. The flush has to come before
    // the two assignments, as it draws with the old values.
    if (region.texture != texture_ || opaque != opaque_) Flush();
    texture_ = region.texture;
    opaque_ = opaque;

    const int first = static_cast<int>(vertices_.size());
    for (const Vertex& vertex : polygon) {
        const Vec2 texel = region.Texel(vertex.uv);
        // Screen pixels count up from the bottom, SDL's down from the top.
        vertices_.push_back(
            {{vertex.position.x * density_.x, (kScreenHeight - vertex.position.y) * density_.y},
             Premultiplied(vertex.color, additive),
             {Clamp01(texel.x), Clamp01(texel.y)}});
    }
    // A fan around the first vertex, which is right only for convex polygons: four corners give 0
    // 1 2 and 0 2 3, shifted by what the batch already holds.
    for (int i = 2; i < std::ssize(polygon); ++i) {
        indices_.push_back(first);
        indices_.push_back(first + i - 1);
        indices_.push_back(first + i);
    }
}

// Three queues lie in between: Flush moves the batch into SDL's, SDL_RenderFlush passes that to
// the driver, and glFlush makes the driver start on its own.
void Batcher::HandOver() {
    Flush();
    SDL_RenderFlush(renderer_);
    if (glFlush_) glFlush_();
}

void Batcher::Flush() {
    if (indices_.empty()) return;
    // The mode belongs to the texture, which may serve opaque and blended batches in turn, so it
    // is set for each one.
    SDL_SetTextureBlendMode(texture_, opaque_ ? SDL_BLENDMODE_NONE : premultiplied_);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
    ++drawCalls_;
}

}  // namespace engine
