#pragma once

#include <SDL_render.h>

#include "engine/render/draw_list.h"
#include "engine/render/textures.h"

namespace engine {

// Turns what graphics paint into as few draw calls as their order allows. Clipping is done on the vertices,
// and additive colour is a premultiplied colour without alpha, so only a change of texture ends a batch.
class Batcher final : public Painter {
public:
    // Throws when the renderer cannot blend premultiplied colours.
    explicit Batcher(SDL_Renderer* renderer);

    // The screen fills a viewport of `size` window pixels. Answers the number of draw calls.
    int Draw(const DrawList& list, Vec2 size);
    void Tidy() { textures_.Tidy(); }

    void Quad(Sprite sprite, const Transform& transform, const Rect& area, const Look& look,
              const Rect& uv) override;
    void Triangles(Sprite sprite, std::span<const Vertex> vertices, const Look& look, float scale) override;
    void Glyph(Font font, char32_t character, float size, float outline, const Transform& transform, Vec2 pen,
               Color color) override;

private:
    // Convex, in screen pixels.
    using Polygon = std::span<const Vertex>;

    const Region& RegionOf(Sprite sprite, float scale, Finish finish);
    Finish FinishOf(const Look& look) const;
    Color Tinted(Color color, bool grey) const;
    void Shine(Sprite sprite, float scale, Polygon polygon, const Look& look);
    // Leaves out what lies beyond the region's ink.
    void AddTrimmed(const Region& region, Polygon polygon, bool additive);
    // Leaves out what lies beyond the clip.
    void Add(const Region& region, Polygon polygon, bool additive);
    void Flush();
    // Sends what is batched so far on to be drawn, without waiting for it.
    void HandOver();

    SDL_Renderer* renderer_;
    SDL_BlendMode premultiplied_;
    Textures textures_;
    Vec2 density_{1, 1};
    const DrawList::Item* item_ = nullptr;
    const DrawList::Surface* surface_ = nullptr;

    SDL_Texture* texture_ = nullptr;
    bool opaque_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    void (*glFlush_)() = nullptr;

    std::vector<Vertex> trimmed_;
    std::vector<Vertex> clipped_;
};

}  // namespace engine
