#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/media/BitmapData.h"

struct SDL_Texture;

namespace platform {

class Renderer;

// How pixels are stored on the graphics side. Packed4444 halves the memory of big atlases at the cost
// of colour depth (4 bits per channel).
enum class TextureFormat { Bgra, BgraPacked4444 };

// The pixels behind one or more textures: either CPU pixels uploaded on first use, or a render target
// that lives on the renderer only. The renderer drops its graphics copy when it goes away first.
class TextureSource {
public:
    TextureSource(BitmapData pixels, bool keepPixels, TextureFormat format = TextureFormat::Bgra);
    // A render target of the given size; null texture (and a log line) without a renderer.
    TextureSource(Renderer* renderer, int width, int height);
    ~TextureSource();
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return renderTarget_; }
    TextureFormat format() const { return format_; }

    // The graphics texture, uploading the pixels the first time; null when it cannot be made.
    SDL_Texture* sdlTexture(Renderer& renderer);
    // The pixels when they were kept (or not uploaded yet); render targets read theirs back.
    std::optional<BitmapData> pixels() const;
    bool hasKeptPixels() const { return pixels_.has_value(); }

    // The renderer holding the graphics copy; null before upload and after that renderer is gone.
    Renderer* renderer() const { return owner_; }
    // Called by the renderer it was made with when that renderer is destroyed.
    void releaseGraphics();

private:
    int width_ = 0, height_ = 0;
    std::optional<BitmapData> pixels_;
    bool keepPixels_ = false;
    bool renderTarget_ = false;
    TextureFormat format_ = TextureFormat::Bgra;
    SDL_Texture* texture_ = nullptr;
    bool uploadFailed_ = false;  // tried once and logged; a retry every frame would only flood the log
    Renderer* owner_ = nullptr;
};

}  // namespace platform
