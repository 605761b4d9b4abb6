#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Pictures scaled and mirrored once, for a software renderer: there a scaled or mirrored copy of a
// picture costs several times an unscaled one, while the same picture at the same size comes back
// frame after frame (a still camera, a zoom at rest). Each entry is a rectangle of a source texture
// drawn at an exact size in whole pixels, nearest-pixel, alpha kept.
//
// Entries not used for a while go once the cache holds more than its budget of pixels; entries of a
// source go when the source is drawn into or destroyed (forget), so a copy never shows stale pixels.
class ScaledSpriteCache {
public:
    struct Source {
        int x, y, width, height;
    };

    ScaledSpriteCache(SDL_Renderer* renderer, std::size_t pixelBudget);
    ~ScaledSpriteCache();
    ScaledSpriteCache(const ScaledSpriteCache&) = delete;
    ScaledSpriteCache& operator=(const ScaledSpriteCache&) = delete;

    // The rectangle of the texture as a picture of width x height pixels, mirrored as asked; made now
    // when it is not held yet. Null when it cannot be made. Making one switches the renderer's target
    // and clip: the caller sets its own again.
    SDL_Texture* picture(SDL_Texture* texture, const Source& source, int width, int height, bool flipX, bool flipY);
    // Drops every picture made from the texture.
    void forget(SDL_Texture* texture);
    // Counts frames, by which the least recently used pictures are found.
    void endFrame() { ++frame_; }

    std::size_t size() const { return entries_.size(); }
    std::size_t pixels() const { return pixels_; }

private:
    struct Key {
        SDL_Texture* texture;
        Source source;
        int width, height;
        bool flipX, flipY;
        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        SDL_Texture* picture;
        std::uint64_t lastUsed;
    };

    SDL_Texture* make(const Key& key);
    // Frees pictures unused in this frame, oldest first, until the new one fits the budget.
    void makeRoomFor(std::size_t newPixels);
    void erase(std::unordered_map<Key, Entry, KeyHash>::iterator it);

    SDL_Renderer* renderer_;
    std::size_t pixelBudget_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::size_t pixels_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
