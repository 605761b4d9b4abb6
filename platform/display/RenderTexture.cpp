/*
 * Draws into a texture by making it the renderer's target for the length of one call. draw(),
 * clear() and eraseRect() each fetch the live renderer, push the target, do their work and pop it
 * again, so the renderer's earlier target and state come back afterwards.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Renderer.h"

namespace platform {

RenderTexture::RenderTexture(int width, int height, Renderer* renderer)
    : Texture(std::make_shared<TextureSource>(renderer ? renderer : Renderer::current(), width, height),
              Rectangle(0, 0, std::max(0, width), std::max(0, height)), std::nullopt) {}

Renderer* RenderTexture::liveRenderer() const { return source()->renderer(); }

void RenderTexture::draw(DisplayObject& object, std::optional<Matrix> matrix, double alpha,
                         std::optional<Rectangle> clip) {
    Renderer* renderer = liveRenderer();
    if (!renderer) return;
    renderer->pushTarget(*source());
    // A given matrix replaces the object's own, but the object's alpha still multiplies the one
    // passed in.
    renderer->renderWithMatrix(object, matrix ? *matrix : object.transformationMatrix(), alpha * object.alpha(), clip);
    renderer->popTarget();
}

void RenderTexture::clear(std::uint32_t argb) {
    Renderer* renderer = liveRenderer();
    if (!renderer) return;
    renderer->pushTarget(*source());
    renderer->clearTarget(argb);
    renderer->popTarget();
}

void RenderTexture::eraseRect(const Rectangle& rect) {
    Renderer* renderer = liveRenderer();
    if (!renderer) return;
    renderer->pushTarget(*source());
    // The fill is written without blending, so a colour of 0 replaces the pixels instead of
    // leaving them as they were.
    renderer->fillTargetRect(rect, 0);
    renderer->popTarget();
}

BitmapData RenderTexture::readPixels() const {
    auto pixels = source()->pixels();
    // Without pixels to read, a bitmap of the texture's size is returned instead.
    return pixels ? std::move(*pixels) : BitmapData(int(width()), int(height()));
}

}  // namespace platform
