/*
 * Holds an image as CPU pixels, as an SDL texture or as both, and makes the texture when
 * sdlTexture first asks for it. Render targets have no CPU pixels: they get their texture in the
 * constructor, and pixels() reads it back. Whichever route made the texture, owner_ remembers the
 * renderer and track registers this object there, until releaseGraphics undoes both.
 */
#include "platform/display/TextureSource.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/display/Renderer.h"

namespace platform {

TextureSource::TextureSource(BitmapData pixels, bool keepPixels, TextureFormat format)
    : width_(pixels.width()), height_(pixels.height()), pixels_(std::move(pixels)), keepPixels_(keepPixels),
      format_(format) {}

TextureSource::TextureSource(Renderer* renderer, int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)), renderTarget_(true) {
    if (!renderer) {
        logError("render texture made before any renderer exists; it stays empty");
        return;
    }
    if (width_ == 0 || height_ == 0) return;
    texture_ = SDL_CreateTexture(renderer->sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!texture_) {
        logError(std::string("render texture failed: ") + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    owner_ = renderer;
    owner_->track(this);
    // New target textures hold undefined pixels on some drivers.
    owner_->pushTarget(*this);
    owner_->clearTarget(0);
    owner_->popTarget();
}

TextureSource::~TextureSource() { releaseGraphics(); }

void TextureSource::releaseGraphics() {
    // The renderer forgets the handle while it is still valid, before SDL frees it. Texture and
    // owner are both null afterwards, so a second call, such as the destructor's after the
    // renderer has gone, does nothing.
    if (owner_) owner_->forgetTexture(texture_);
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    if (owner_) owner_->untrack(this);
    owner_ = nullptr;
}

SDL_Texture* TextureSource::sdlTexture(Renderer& renderer) {
    // A render target has nothing to upload, and after a failed upload texture_ is still null, so
    // both may return null here.
    if (texture_ || renderTarget_ || uploadFailed_) return texture_;
    if (!pixels_ || width_ == 0 || height_ == 0) return nullptr;
    const Uint32 sdlFormat = format_ == TextureFormat::BgraPacked4444 ? SDL_PIXELFORMAT_ARGB4444 : SDL_PIXELFORMAT_ARGB8888;
    texture_ = SDL_CreateTexture(renderer.sdl(), sdlFormat, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!texture_) {
        logError("texture upload of " + std::to_string(width_) + "x" + std::to_string(height_) +
                 " failed: " + SDL_GetError());
        uploadFailed_ = true;
        return nullptr;
    }
    if (format_ == TextureFormat::BgraPacked4444) {
        std::vector<Uint16> packed(std::size_t(width_) * height_);
        // The row pitch drops from 4 to 2 bytes a pixel: a 100x50 image needs 10,000 bytes instead
        // of 20,000.
        SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_ARGB8888, pixels_->pixels().data(), width_ * 4,
                          SDL_PIXELFORMAT_ARGB4444, packed.data(), width_ * 2);
        SDL_UpdateTexture(texture_, nullptr, packed.data(), width_ * 2);
    } else {
        SDL_UpdateTexture(texture_, nullptr, pixels_->pixels().data(), width_ * 4);
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    owner_ = &renderer;
    owner_->track(this);
    // Without kept pixels the texture is the last copy: once releaseGraphics has run, sdlTexture
    // returns null and pixels() returns nothing.
    if (!keepPixels_) pixels_.reset();
    return texture_;
}

std::optional<BitmapData> TextureSource::pixels() const {
    if (pixels_) return pixels_;
    if (renderTarget_ && texture_ && owner_) {
        owner_->pushTarget(const_cast<TextureSource&>(*this));
        BitmapData read = owner_->readPixels(width_, height_);
        owner_->popTarget();
        return read;
    }
    return std::nullopt;
}

}  // namespace platform
