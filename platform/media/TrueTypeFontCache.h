#pragma once

#include <map>
#include <string>
#include <utility>

#include <SDL_ttf.h>

namespace platform {

class FontRegistry;

// Keeps every face and size the text rasterizer opened, so a label drawn each frame opens nothing.
// Internal to platform/media.
class TrueTypeFontCache {
public:
    explicit TrueTypeFontCache(const FontRegistry& registry);
    ~TrueTypeFontCache();
    TrueTypeFontCache(const TrueTypeFontCache&) = delete;
    TrueTypeFontCache& operator=(const TrueTypeFontCache&) = delete;

    // Throws MediaError naming the face or file when it cannot be found or opened.
    TTF_Font* font(const std::string& face, bool bold, int size);
    const FontRegistry& registry() const { return registry_; }

private:
    const FontRegistry& registry_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace platform
