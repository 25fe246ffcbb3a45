#pragma once

#include <future>
#include <memory>
#include <unordered_map>

#include "engine/core/callbacks.h"
#include "engine/render/bitmap.h"
#include "engine/render/worker.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The forms in which a picture is rasterised.
enum class Finish { Plain, Grey, Silhouette };

// Where some pixels lie on the graphics card.
struct Region {
    // Null when there is nothing to see.
    SDL_Texture* texture = nullptr;
    // The part that holds ink: fractions of a picture from its bottom left, or font sizes from a glyph's pen.
    Rect ink;
    // The texture coordinates of that part's bottom left and top right.
    Vec2 from{0, 0};
    Vec2 to{0, 0};
    bool opaque = false;

    Vec2 Texel(Vec2 point) const { return from + (point - ink.min) / ink.Size() * (to - from); }
};

// Rasterises pictures and glyphs on first use and keeps them: the small ones in one atlas, so that a whole
// battle is a few batches, and the large ones in textures of their own, which go when long unused.
// A picture that grows towards the end of its raster has the next one made on another thread, so that the
// frame which needs it need not stop for it. Scales are canvas pixels to one pixel of the picture. A region
// holds until the next call.
class Textures {
public:
    // `flush` must draw whatever is batched; it runs before the atlas is overwritten.
    Textures(SDL_Renderer* renderer, Action flush);

    // `density` is window pixels to one canvas pixel.
    void BeginFrame(float density);
    // Between frames, when most of what is kept is about to be useless: spares the next scene a full atlas.
    void Tidy();

    const Region& White() const { return white_; }
    const Region& Of(const Picture& picture, float scale, Finish finish);
    const Region& Of(Font font, char32_t character, float size, float outline, float scale);

private:
    struct Destroy {
        void operator()(SDL_Texture* texture) const;
    };
    using Texture = std::unique_ptr<SDL_Texture, Destroy>;

    struct Raster {
        Region region;
        // Null in the atlas.
        Texture own;
        size_t bytes = 0;
        float scale = 1;
        int64_t lastUsed = 0;
        // The largest scale wanted of it in the frame when it was last used, and in the frame before, if it
        // was used then too.
        float widest = 0;
        float widestBefore = 0;
    };
    // A raster's pixels, made without the graphics card.
    struct Prepared {
        // Framed and finished; empty when nothing is inked.
        Bitmap bitmap;
        Rect ink;
        bool opaque = false;
        bool failed = false;
    };
    // A raster being made before it is needed.
    struct Ahead {
        uint64_t key = 0;
        float scale = 1;
        int64_t asked = 0;
        // Valid until the worker's result is taken: into `finished`, or into `own` for a texture of its own,
        // which is made at the start of a frame, while the rasteriser is idle.
        std::future<Prepared> prepared;
        std::optional<Prepared> finished;
        std::optional<Raster> own;
    };
    struct Shelf {
        int y;
        int height;
        int used = 0;
    };

    Texture Create(int width, int height) const;
    void Restart(float density);
    void EmptyAtlas();
    void Evict();
    float RasterScale(const Picture& picture, float scale) const;
    Raster Rasterise(const Picture& picture, float scale, Finish finish, uint64_t key);
    static Prepared Prepare(Bitmap bitmap, Finish finish);
    Raster Store(Prepared prepared, float scale);
    bool FitsAtlas(const Bitmap& bitmap) const;
    void TakeFinished(Ahead& ahead);
    // Starts on the raster that `best`, one of the picture's `rasters`, will give way to, if the picture is
    // wanted close to that already.
    void MakeAhead(const Picture& picture, float wanted, const std::vector<Raster>& rasters,
                   const Raster& best, uint64_t key, Finish finish);
    Region Pack(const Bitmap& framed);
    std::optional<Bitmap::Box> FindRoom(int width, int height);

    SDL_Renderer* renderer_;
    Action flush_;
    int longestSide_ = 0;
    float density_ = 0;
    float windowDensity_ = 0;
    int steadyFrames_ = 0;
    int64_t frame_ = 0;

    Texture atlas_;
    int atlasWidth_ = 0;
    int atlasHeight_ = 0;
    std::vector<Shelf> shelves_;
    Region white_;
    std::unordered_map<uint64_t, std::vector<Raster>> pictures_;
    std::unordered_map<uint64_t, Region> glyphs_;
    std::vector<Ahead> ahead_;
    // Last, so that its thread stops first.
    Worker worker_;
};

}  // namespace engine
