/*
 * Draws a picture or a plain colour over its node, whole or partly uncovered. Draw takes the
 * rectangle from Frame, fits an unsliced picture into it unless it may stretch, and hands the
 * result to one of three Brush methods: Sector for a partly filled round image, Sliced for a
 * picture with borders, Patch for the rest. Bounds uses the same Frame, so a node without a size
 * is measured by its picture there too.
 */
#include "engine/ui/image.h"

#include <glm/common.hpp>

#include "engine/render/picture.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Everything that one drawing of an image shares.
struct Brush {
    Painter& painter;
    Sprite sprite;
    const Transform& transform;
    Look look;

    // What lies inside `shown` of the picture's part `uv`, laid over `area`.
    void Patch(const Rect& area, const Rect& uv, const Rect& shown) const {
        const Rect cut{glm::max(area.min, shown.min), glm::min(area.max, shown.max)};
        if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) return;
        // The picture is cut and not squeezed: where the left 25 of an area 100 wide are shown, a
        // full u range shrinks to 0 to 0.25.
        const auto uvAt = [&](Vec2 point) { return uv.min + uv.Size() * (point - area.min) / area.Size(); };
        painter.Quad(sprite, transform, cut, look, {uvAt(cut.min), uvAt(cut.max)});
    }

    void Sliced(const Rect& area, const Rect& shown) const {
        const Picture& picture = *sprite.GetPicture();
        const Vec2 low{picture.slice.left, picture.slice.bottom};
        const Vec2 high{picture.slice.right, picture.slice.top};
        // Where the borders lack room they all shrink alike, so that round corners stay round.
        const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
        // Borders of 20 and 20 in an area 30 wide give 30 / 40 = 0.75, so each is drawn 15 wide,
        // and those at top and bottom shrink as much.
        const float shrink = std::min({1.f, room.x, room.y});
        // A bar that is partly filled gets shorter and keeps its end, until its two ends meet.
        const Vec2 ends = (low + high) * shrink;
        // With ends of 20 and 20 in an area 100 wide, showing the left 60 puts the right end at 40
        // to 60. Showing 30 keeps a width of 40, and Patch cuts it off at 30.
        const Vec2 min = glm::min(shown.min, area.max - ends);
        const Vec2 max = glm::max(shown.max, area.min + ends);

        const Vec2 edges[]{min, min + low * shrink, max - high * shrink, max};
        const Vec2 uvs[]{{0, 0}, low / picture.size, 1.f - high / picture.size, {1, 1}};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const auto cellOf = [&](const Vec2* lines) {
                    return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
                };
                Patch(cellOf(edges), cellOf(uvs), shown);
            }
        }
    }

    // A fan from the top; `degrees` is positive anticlockwise.
    void Sector(const Rect& area, float degrees) const {
        const auto vertexAt = [&](Vec2 uv) { return Vertex{transform(area.min + area.Size() * uv), uv, {}}; };
        const auto onEdge = [&](float swept) {
            const Vec2 ray = Rotated({0, 1}, std::copysign(swept, degrees));
            // Dividing by the longer side pushes the ray out to the edge of the square; at 45
            // degrees it reaches the corner.
            return vertexAt(0.5f + ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
        };
        std::vector<Vertex> fan;
        // Corners lie at odd multiples of 45 degrees, so these steps put a vertex on each one
        // passed, and no triangle cuts across it. 108 degrees gives 0 to 45, 45 to 90 and 90 to
        // 108.
        for (float swept = 0; swept < std::abs(degrees); swept += 45) {
            fan.insert(fan.end(), {vertexAt({0.5f, 0.5f}), onEdge(swept),
                                   onEdge(std::min(swept + 45, std::abs(degrees)))});
        }
        const float scale = sprite ? Length(transform.x) * area.Size().x / sprite.Size().x : 1;
        painter.Triangles(sprite, fan, look, scale);
    }
};

// The largest rectangle of these proportions in the middle of `frame`.
Rect FitInside(const Rect& frame, Vec2 size) {
    // A picture of 50 by 50 in a frame of 200 by 100 has room 4 and 2; the smaller wins, and it is
    // drawn 100 by 100.
    const Vec2 room = frame.Size() / size;
    const Vec2 half = size * std::min(room.x, room.y) * 0.5f;
    return {frame.Center() - half, frame.Center() + half};
}

Rect Uncovered(Rect area, Fill fill, float amount) {
    // Right at 0.25 takes 75 of 100 off the right end, so the bar grows rightwards. None and the
    // round fills return the whole area.
    const Vec2 covered = area.Size() * (1 - amount);
    if (fill == Fill::Right) area.max.x -= covered.x;
    if (fill == Fill::Left) area.min.x += covered.x;
    if (fill == Fill::Up) area.max.y -= covered.y;
    if (fill == Fill::Down) area.min.y += covered.y;
    return area;
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    OPTIONAL(sprite, stretch, fill, fillAmount, blocksInput);
}

void Image::Awake() {
    if (HasNoSize()) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite) node->SetSize(sprite.Size());
}

bool Image::HasNoSize() const {
    // With the anchors apart, a zero size delta means that the node fills the span between them,
    // which is a size.
    return node->SizeDelta() == Vec2{0, 0} && node->AnchorMin() == node->AnchorMax();
}

Rect Image::Frame() const {
    if (!HasNoSize()) return node->LocalRect();
    return {-node->Pivot() * sprite.Size(), (1.f - node->Pivot()) * sprite.Size()};
}

Rect Image::Bounds() const {
    return node->WorldTransform().Bounds(Frame());
}

void Image::Draw(Painter& painter) const {
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    Rect area = Frame();
    // Written so that a bar of 0 / 0 is empty too.
    if (!(amount > 0) || area.Size().x <= 0 || area.Size().y <= 0) return;
    const bool sliced = sprite && sprite.GetPicture()->IsSliced();
    if (sprite && !sliced && !stretch) area = FitInside(area, sprite.Size());

    const Brush brush{painter, sprite, node->WorldTransform(), GetLook()};
    if (amount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise)) {
        brush.Sector(area, amount * (fill == Fill::Clockwise ? -360 : 360));
    } else if (sliced) {
        brush.Sliced(area, Uncovered(area, fill, amount));
    } else {
        brush.Patch(area, {{0, 0}, {1, 1}}, Uncovered(area, fill, amount));
    }
}

}  // namespace engine
