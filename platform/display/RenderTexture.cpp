#include "platform/display/RenderTexture.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Renderer.h"

namespace platform {

RenderTexture::RenderTexture(int width, int height, Renderer* renderer)
    : Texture(std::make_shared<TextureSource>(renderer ? renderer : Renderer::current(), width, height),
              Rectangle(0, 0, std::max(0, width), std::max(0, height)), std::nullopt),
      renderer_(renderer ? renderer : Renderer::current()) {}

void RenderTexture::draw(DisplayObject& object, std::optional<Matrix> matrix, double alpha) {
    if (!renderer_ || !source()->sdlTexture(*renderer_)) return;
    renderer_->pushTarget(*source());
    renderer_->renderWithMatrix(object, matrix ? *matrix : object.transformationMatrix(), alpha * object.alpha());
    renderer_->popTarget();
}

void RenderTexture::clear(std::uint32_t argb) {
    if (!renderer_ || !source()->sdlTexture(*renderer_)) return;
    renderer_->pushTarget(*source());
    renderer_->clearTarget(argb);
    renderer_->popTarget();
}

void RenderTexture::eraseRect(const Rectangle& rect) {
    if (!renderer_ || !source()->sdlTexture(*renderer_)) return;
    renderer_->pushTarget(*source());
    renderer_->fillTargetRect(rect, 0);
    renderer_->popTarget();
}

BitmapData RenderTexture::readPixels() const {
    auto pixels = source()->pixels();
    return pixels ? std::move(*pixels) : BitmapData(int(width()), int(height()));
}

}  // namespace platform
