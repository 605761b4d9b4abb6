/*
 * Looks up a scaled or mirrored picture by source texture, rectangle, size and flips, and renders
 * it into its own target texture on the first request. Each hit stamps the entry with the current
 * frame number, and eviction relies on that stamp, so endFrame has to be called between frames or
 * no entry ever counts as unused. The running pixel total follows every insertion and removal, and
 * the cache owns the textures it hands out.
 */
#include "platform/display/ScaledSpriteCache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

bool ScaledSpriteCache::Key::operator==(const Key& other) const {
    return texture == other.texture && source.x == other.source.x && source.y == other.source.y &&
           source.width == other.source.width && source.height == other.source.height && width == other.width &&
           height == other.height && flipX == other.flipX && flipY == other.flipY;
}

// Covers the same fields as operator==, so equal keys hash alike. The two flips share one number:
// 0 for none, 1 for flipX, 2 for flipY, 3 for both.
std::size_t ScaledSpriteCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>()(key.texture);
    for (const int part : {key.source.x, key.source.y, key.source.width, key.source.height, key.width, key.height,
                           int(key.flipX) | int(key.flipY) << 1}) {
        hash = hash * 1000003u ^ std::hash<int>()(part);
    }
    return hash;
}

ScaledSpriteCache::ScaledSpriteCache(SDL_Renderer* renderer, std::size_t pixelBudget)
    : renderer_(renderer), pixelBudget_(pixelBudget) {}

// Must run while the renderer still exists, because SDL destroys a renderer's remaining textures
// along with it.
ScaledSpriteCache::~ScaledSpriteCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.picture);
}

SDL_Texture* ScaledSpriteCache::picture(SDL_Texture* texture, const Source& source, int width, int height, bool flipX,
                                        bool flipY) {
    const Key key{texture, source, width, height, flipX, flipY};
    if (const auto found = entries_.find(key); found != entries_.end()) {
        found->second.lastUsed = frame_;
        return found->second.picture;
    }
    SDL_Texture* made = make(key);
    // A failure is not remembered, so the next request for the same key tries again.
    if (!made) return nullptr;
    const std::size_t newPixels = std::size_t(width) * std::size_t(height);
    // Room is made before the entry is inserted, so the new picture is not yet in pixels_ and is
    // passed separately.
    makeRoomFor(newPixels);
    entries_.emplace(key, Entry{made, frame_});
    pixels_ += newPixels;
    return made;
}

SDL_Texture* ScaledSpriteCache::make(const Key& key) {
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!made) {
        logError(std::string("scaled picture failed: ") + SDL_GetError());
        return nullptr;
    }
    // The source's blend mode and tints, like the target, belong to the caller; they are saved
    // here and put back on success and failure alike.
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode previousBlend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(key.texture, &previousBlend);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(key.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(key.texture, &a);
    // Copied, not blended nor tinted: the picture keeps the source's own pixels, alpha included, and
    // every pixel of it is written; tint and alpha apply when it is drawn.
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(key.texture, 255);
    SDL_SetRenderTarget(renderer_, made);
    const SDL_Rect from{key.source.x, key.source.y, key.source.width, key.source.height};
    const int flip = (key.flipX ? SDL_FLIP_HORIZONTAL : 0) | (key.flipY ? SDL_FLIP_VERTICAL : 0);
    // The null destination stretches the source rectangle over the whole target, so a 32x32 source
    // with a 64x48 key is scaled by 2 and 1.5.
    const int failed = flip ? SDL_RenderCopyEx(renderer_, key.texture, &from, nullptr, 0, nullptr, SDL_RendererFlip(flip))
                            : SDL_RenderCopy(renderer_, key.texture, &from, nullptr);
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_SetTextureBlendMode(key.texture, previousBlend);
    SDL_SetTextureColorMod(key.texture, r, g, b);
    SDL_SetTextureAlphaMod(key.texture, a);
    if (failed) {
        logError(std::string("scaled picture failed: ") + SDL_GetError());
        SDL_DestroyTexture(made);
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

// Pictures used in the current frame stay, so the total can exceed the budget. With a budget of
// 1000, 900 held and 200 coming, unused entries go until at most 800 remain.
void ScaledSpriteCache::makeRoomFor(std::size_t newPixels) {
    if (pixels_ + newPixels <= pixelBudget_) return;
    // Holds copies of the keys, since erasing destroys the ones in the map.
    std::vector<std::pair<std::uint64_t, Key>> unused;
    for (const auto& [key, entry] : entries_) {
        if (entry.lastUsed != frame_) unused.emplace_back(entry.lastUsed, key);
    }
    std::sort(unused.begin(), unused.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& [lastUsed, key] : unused) {
        if (pixels_ + newPixels <= pixelBudget_) break;
        erase(entries_.find(key));
    }
}

void ScaledSpriteCache::forget(SDL_Texture* texture) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first.texture == texture) {
            // Taken before erasing, which invalidates only the erased entry's iterator.
            const auto next = std::next(it);
            erase(it);
            it = next;
        } else {
            ++it;
        }
    }
}

void ScaledSpriteCache::erase(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    SDL_DestroyTexture(it->second.picture);
    // The size is read from the key, so this must come before the entry is removed.
    pixels_ -= std::size_t(it->first.width) * std::size_t(it->first.height);
    entries_.erase(it);
}

}  // namespace platform
