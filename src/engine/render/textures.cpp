#include "engine/render/textures.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr int kLongestSide = 4096;
// Anything above this share of the atlas gets a texture of its own.
constexpr int kAtlasShare = 64;
// Pictures of more pixels are grounds: slow to rasterise, so one raster has to serve every zoom of the
// camera.
constexpr float kLargePicture = 3e6f;
constexpr float kMostPixels = 10e6f;
// A picture is not enlarged beyond this many window pixels; what is stretched that far is a soft glow.
constexpr float kLongestEnlargement = 1200;
constexpr float kSmallestScale = 0.25f;
constexpr float kLargestScale = 64;
// How much smaller than wanted a raster may be.
constexpr float kSlack = 0.85f;
constexpr float kLargeSlack = 0.6f;
constexpr float kLargeHeadroom = 1.2f;
// Beyond this reduction the filter skips pixels.
constexpr float kMostReduction = 2.4f;
// The next raster is begun once a growing picture is wanted this close to the largest that its raster
// serves, a frame or more before it needs it. At most so many are asked for or held at once, each for as
// long as an unused raster; one given up before the worker comes to it is still made, on an idle core.
constexpr float kAheadShare = 0.9f;
constexpr size_t kMostAhead = 16;

// Small text is drawn from a finer raster, so that it stays even between pixels.
constexpr float kFineTextBelow = 48;
constexpr float kLargestGlyph = 400;

constexpr int kFramesToSettle = 12;
constexpr int kFramesUnused = 60 * 60;
constexpr size_t kOwnTextureBytes = 64 << 20;

// Powers of two, so that a tweened scale passes through few rasters.
float Level(float scale) {
    return std::exp2(std::ceil(std::log2(Clamp(scale * kSlack, kSmallestScale, kLargestScale))));
}

void Apply(Finish finish, Bitmap& bitmap) {
    if (finish == Finish::Plain) return;
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        const int grey = (77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8;
        pixel.r = pixel.g = pixel.b = finish == Finish::Grey ? static_cast<uint8_t>(grey) : pixel.a;
    }
}

Region Upload(SDL_Texture* texture, Vec2 textureSize, const Bitmap& framed, int x, int y) {
    const SDL_Rect place{x, y, framed.width, framed.height};
    SDL_UpdateTexture(texture, &place, framed.pixels.data(), framed.width * int{sizeof(Bitmap::Pixel)});
    return {.texture = texture,
            .from = Vec2(x + 1, y + framed.height - 1) / textureSize,
            .to = Vec2(x + framed.width - 1, y + 1) / textureSize};
}

SDL_Point PixelsOf(Vec2 size) {
    return {std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1)};
}

// A box of a bitmap, in lengths of `unit` from `origin`, y up.
Rect Measured(const Bitmap::Box& box, Vec2 origin, Vec2 unit) {
    return {Vec2(box.x - origin.x, origin.y - (box.y + box.height)) / unit,
            Vec2(box.x + box.width - origin.x, origin.y - box.y) / unit};
}

}  // namespace

void Textures::Destroy::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Textures::Textures(SDL_Renderer* renderer, Action flush) : renderer_(renderer), flush_(std::move(flush)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    longestSide_ = Clamp(std::min(info.max_texture_width, info.max_texture_height), 2048, kLongestSide);
}

Textures::Texture Textures::Create(int width, int height) const {
    Texture texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Textures::BeginFrame(float density) {
    ++frame_;
    steadyFrames_ = std::exchange(windowDensity_, density) == density ? steadyFrames_ + 1 : 0;
    // While the window's edge is being dragged the old rasters will do.
    if (!atlas_ || (density != density_ && steadyFrames_ >= kFramesToSettle)) Restart(density);
    Evict();
    std::erase_if(ahead_, [this](const Ahead& ahead) { return frame_ - ahead.asked > kFramesUnused; });
    std::ranges::for_each(ahead_, [this](Ahead& ahead) { TakeFinished(ahead); });
}

void Textures::Restart(float density) {
    density_ = density;
    pictures_.clear();
    ahead_.clear();
    atlasWidth_ = longestSide_;
    atlasHeight_ = density > 0.7f ? longestSide_ : longestSide_ / 2;
    atlas_.reset();
    atlas_ = Create(atlasWidth_, atlasHeight_);
    EmptyAtlas();
}

void Textures::Tidy() {
    if (!shelves_.empty() && shelves_.back().y > atlasHeight_ / 2) EmptyAtlas();
}

void Textures::EmptyAtlas() {
    flush_();
    shelves_.clear();
    glyphs_.clear();
    for (auto& [key, rasters] : pictures_) {
        std::erase_if(rasters, [](const Raster& raster) { return !raster.own; });
    }
    Bitmap white(3, 3);
    std::ranges::fill(white.pixels, Bitmap::Pixel{255, 255, 255, 255});
    white_ = Pack(white);
    white_.ink = {{0, 0}, {1, 1}};
}

// One a frame at most: the one unused for longest, if that is very long or memory is short.
void Textures::Evict() {
    size_t bytes = 0;
    std::vector<Raster>* holder = nullptr;
    Raster* oldest = nullptr;
    for (auto& [key, rasters] : pictures_) {
        for (Raster& raster : rasters) {
            if (!raster.own) continue;
            bytes += raster.bytes;
            if (oldest && oldest->lastUsed <= raster.lastUsed) continue;
            oldest = &raster;
            holder = &rasters;
        }
    }
    if (oldest && frame_ - oldest->lastUsed > (bytes > kOwnTextureBytes ? 1 : kFramesUnused)) {
        holder->erase(holder->begin() + (oldest - holder->data()));
    }
}

// What the picture should have, as far as its size allows.
float Textures::RasterScale(const Picture& picture, float scale) const {
    const Vec2 size = picture.size * density_;
    const float side = std::max(size.x, size.y);
    const float most = std::min({std::max(1.f, kLongestEnlargement / side), (longestSide_ - 4) / side,
                                 std::sqrt(kMostPixels / (size.x * size.y))});
    return std::min(std::max(scale, kSmallestScale), most);
}

const Region& Textures::Of(const Picture& picture, float scale, Finish finish) {
    const bool large = picture.size.x * picture.size.y > kLargePicture;
    // Past the finest level the finest raster has to do, or a small picture shown huge is rasterised anew
    // each frame.
    const float wanted = std::min(RasterScale(picture, scale), kLargestScale);
    const uint64_t key = uint64_t(picture.id) << 2 | ToInt(finish);
    auto& rasters = pictures_[key];

    // A coarser one is taken only just short of the mark; of the finer ones, the nearest.
    Raster* best = nullptr;
    for (Raster& raster : rasters) {
        const float ratio = raster.scale / wanted;
        const bool fits = large ? ratio >= kLargeSlack : ratio >= kSlack && ratio <= kMostReduction;
        if (fits && (!best || raster.scale < best->scale)) best = &raster;
    }
    if (!best) {
        const float level = large ? wanted * kLargeHeadroom : Level(wanted);
        Raster raster = Rasterise(picture, RasterScale(picture, level), finish, key);
        best = &rasters.emplace_back(std::move(raster));
    }
    if (best->lastUsed != frame_) {
        best->widestBefore = best->lastUsed == frame_ - 1 ? best->widest : 0;
        best->widest = 0;
    }
    best->lastUsed = frame_;
    best->widest = std::max(best->widest, wanted);
    const bool grows = best->widestBefore > 0 && wanted > best->widestBefore;
    if (grows && !large) MakeAhead(picture, wanted, rasters, *best, key, finish);
    return best->region;
}

void Textures::MakeAhead(const Picture& picture, float wanted, const std::vector<Raster>& rasters,
                         const Raster& best, uint64_t key, Finish finish) {
    const float limit = best.scale / kSlack;
    if (wanted < kAheadShare * limit || ahead_.size() >= kMostAhead) return;
    // As `Of` will choose once the picture is wanted just past the limit.
    const float next =
        RasterScale(picture, Level(std::min(RasterScale(picture, limit * 1.01f), kLargestScale)));
    if (next <= best.scale) return;
    if (std::ranges::any_of(rasters, [&](const Raster& raster) { return raster.scale > best.scale; })) return;
    if (std::ranges::any_of(ahead_, [&](const Ahead& ahead) { return ahead.key == key; })) return;

    Picture copy;
    copy.path = picture.path;
    copy.size = picture.size;
    copy.markup = picture.markup;
    const SDL_Point size = PixelsOf(picture.size * (next * density_));
    ahead_.push_back({.key = key,
                      .scale = next,
                      .asked = frame_,
                      .prepared = worker_.Run([copy = std::move(copy), size, finish] {
                          std::optional<Bitmap> bitmap = Bitmap::TryRasterise(copy, size.x, size.y);
                          return bitmap ? Prepare(*std::move(bitmap), finish) : Prepared{.failed = true};
                      })});
}

Textures::Raster Textures::Rasterise(const Picture& picture, float scale, Finish finish, uint64_t key) {
    const auto ahead = std::ranges::find_if(
        ahead_, [&](const Ahead& made) { return made.key == key && made.scale == scale; });
    if (ahead != ahead_.end()) {
        TakeFinished(*ahead);
        std::optional<Raster> own = std::move(ahead->own);
        std::optional<Prepared> finished = std::move(ahead->finished);
        ahead_.erase(ahead);
        if (own) return *std::move(own);
        // One that is not ready yet is made here: the worker may be kept from the processor for long.
        if (finished && !finished->failed) return Store(*std::move(finished), scale);
    }
    std::erase_if(ahead_, [key](const Ahead& made) { return made.key == key; });
    const SDL_Point size = PixelsOf(picture.size * (scale * density_));
    return Store(Prepare(Bitmap::Rasterise(picture, size.x, size.y), finish), scale);
}

void Textures::TakeFinished(Ahead& ahead) {
    if (!ahead.prepared.valid() ||
        ahead.prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    Prepared prepared = ahead.prepared.get();
    if (prepared.failed || prepared.bitmap.pixels.empty() || FitsAtlas(prepared.bitmap)) {
        ahead.finished = std::move(prepared);
    } else {
        ahead.own = Store(std::move(prepared), ahead.scale);
    }
}

Textures::Prepared Textures::Prepare(Bitmap bitmap, Finish finish) {
    const Bitmap::Box box = bitmap.Ink();
    Prepared prepared;
    if (box.width == 0) return prepared;
    prepared.ink = Measured(box, Vec2(0, bitmap.height), Vec2(bitmap.width, bitmap.height));
    prepared.bitmap = bitmap.Framed(box);
    Apply(finish, prepared.bitmap);
    prepared.opaque = prepared.bitmap.IsOpaque();
    return prepared;
}

Textures::Raster Textures::Store(Prepared prepared, float scale) {
    Raster raster{.scale = scale};
    if (prepared.bitmap.pixels.empty()) return raster;
    const Bitmap& bitmap = prepared.bitmap;
    if (FitsAtlas(bitmap)) {
        raster.region = Pack(bitmap);
    } else {
        raster.own = Create(bitmap.width, bitmap.height);
        raster.bytes = bitmap.pixels.size() * sizeof(Bitmap::Pixel);
        raster.region = Upload(raster.own.get(), Vec2(bitmap.width, bitmap.height), bitmap, 0, 0);
        raster.region.opaque = prepared.opaque;
    }
    raster.region.ink = prepared.ink;
    return raster;
}

const Region& Textures::Of(Font font, char32_t character, float size, float outline, float scale) {
    float pixels = size * density_ * Level(std::max(scale, 0.5f));
    if (pixels < kFineTextBelow) pixels *= 1.5f;
    const int rasterSize = RoundToInt(Clamp(pixels, 4, kLargestGlyph));
    const int quarters = RoundToInt(Clamp(4 * outline * rasterSize / size, 0, 255));
    const uint64_t key = uint64_t{character} << 32 | rasterSize << 16 | quarters << 8 | ToInt(font);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    const GlyphBitmap glyph = GlyphBitmap::Rasterise(font, character, rasterSize, quarters / 4.f);
    Region region;
    if (const Bitmap::Box box = glyph.bitmap.Ink(); box.width > 0) {
        region = Pack(glyph.bitmap.Framed(box));
        region.ink = Measured(box, glyph.pen, Vec2(rasterSize, rasterSize));
    }
    return glyphs_[key] = region;
}

bool Textures::FitsAtlas(const Bitmap& bitmap) const {
    return std::ssize(bitmap.pixels) <= atlasWidth_ * atlasHeight_ / kAtlasShare &&
           bitmap.height <= atlasHeight_ / 4 && bitmap.width <= atlasWidth_ / 2;
}

Region Textures::Pack(const Bitmap& framed) {
    auto room = FindRoom(framed.width, framed.height);
    if (!room) {
        EmptyAtlas();
        room = FindRoom(framed.width, framed.height).value();
    }
    return Upload(atlas_.get(), Vec2(atlasWidth_, atlasHeight_), framed, room->x, room->y);
}

// Shelves come in a few heights, so that little of each is wasted.
std::optional<Bitmap::Box> Textures::FindRoom(int width, int height) {
    int shelfHeight = 16;
    while (shelfHeight < height) {
        shelfHeight += shelfHeight / 2;
    }
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
        return candidate.height == shelfHeight && candidate.used + width <= atlasWidth_;
    });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + shelfHeight > atlasHeight_) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {y, shelfHeight});
    }
    return Bitmap::Box{std::exchange(shelf->used, shelf->used + width), shelf->y, width, height};
}

}  // namespace engine
