/*
 * Opens SDL_ttf fonts on first request and owns them until destruction, so callers must neither
 * close a returned pointer nor use it after the cache is gone. The registry is held by reference
 * and must outlive the cache.
 */
#include "platform/media/TrueTypeFontCache.h"

#include <algorithm>

#include "platform/media/FontRegistry.h"
#include "platform/media/MediaError.h"

namespace platform {

TrueTypeFontCache::TrueTypeFontCache(const FontRegistry& registry) : registry_(registry) {
    // TTF_Init counts its callers, so each cache can pair its own TTF_Quit with it.
    if (TTF_Init() != 0) throw MediaError(std::string("the TrueType renderer cannot start: ") + TTF_GetError());
}

TrueTypeFontCache::~TrueTypeFontCache() {
    // Fonts are closed while SDL_ttf is still initialised, hence before TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TrueTypeFontCache::font(const std::string& face, bool bold, int size) {
    const std::string& file = registry_.fontFile(face, bold);
    // Sizes 0 and -5 both share the entry for size 1.
    const int pixels = std::max(size, 1);
    const auto open = fonts_.find({file, pixels});
    if (open != fonts_.end()) return open->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (font == nullptr) {
        throw MediaError("cannot open font file '" + file + "' at size " + std::to_string(pixels) + ": " +
                         TTF_GetError());
    }
    fonts_.emplace(std::pair{file, pixels}, font);
    return font;
}

}  // namespace platform
