#include "platform/display/Renderer.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/display/ColorFilter.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureSource.h"

namespace platform {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL's vertex layout");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color), "Vertex colour must match SDL's");
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord), "Vertex texture coordinates must match SDL's");

namespace {

// Live renderers in order of making; the newest is the current one.
std::vector<Renderer*>& liveRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
// Filtered objects larger than this are drawn unfiltered rather than stalling the frame.
constexpr int kMaxFilterSide = 4096;

SDL_BlendMode sdlBlendMode(BlendMode mode) {
    switch (mode) {
        case BlendMode::Normal: return SDL_BLENDMODE_BLEND;
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        // Erasing writes transparent pixels; every renderer, the software one included, has "none".
        case BlendMode::Erase: return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    liveRenderers().push_back(this);
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) blitQuads_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
    const auto sources = sources_;
    for (TextureSource* source : sources) source->releaseGraphics();
    std::erase(liveRenderers(), this);
}

Renderer* Renderer::current() { return liveRenderers().empty() ? nullptr : liveRenderers().back(); }

void Renderer::renderStage(Stage& stage) {
    const std::uint32_t rgb = stage.color();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255);
    applyClip(std::nullopt);
    SDL_RenderClear(renderer_);
    renderWithMatrix(stage, stage.transformationMatrix().concatenated(baseMatrix_), 1.0);
    flush();
}

void Renderer::renderWithMatrix(DisplayObject& object, const Matrix& objectToTarget, double alpha) {
    if (!object.visible() || object.isDisposed() || alpha <= 0) return;
    const State saved = state_;
    state_.matrix = objectToTarget;
    state_.alpha = alpha;
    if (object.blendMode() != BlendMode::Normal) state_.blend = object.blendMode();
    if (object.filter()) {
        renderFiltered(object);
    } else {
        object.render(*this);
    }
    state_ = saved;
}

void Renderer::renderObject(DisplayObject& object) {
    if (!object.visible() || object.alpha() <= 0 || object.isDisposed()) return;
    if (object.scaleX() == 0 || object.scaleY() == 0) return;
    const State saved = state_;
    state_.matrix = object.transformationMatrix().concatenated(saved.matrix);
    state_.alpha = saved.alpha * object.alpha();
    // Normal inherits: children of an additive container draw additively too.
    if (object.blendMode() != BlendMode::Normal) state_.blend = object.blendMode();
    if (const auto& mask = object.mask()) {
        const Rectangle clip =
            mask->transformationMatrix().concatenated(state_.matrix).transformRect(mask->getBounds(mask.get()));
        state_.clip = state_.clip ? state_.clip->intersection(clip) : clip;
    }
    if (!state_.clip || !state_.clip->isEmpty()) {
        if (object.filter()) {
            renderFiltered(object);
        } else {
            object.render(*this);
        }
    }
    state_ = saved;
}

void Renderer::renderFiltered(DisplayObject& object) {
    ColorFilter& filter = *object.filter();
    const int pad = filter.padding();
    const Rectangle bounds = state_.matrix.transformRect(object.getBounds(&object));
    const int left = int(std::floor(bounds.x)) - pad, top = int(std::floor(bounds.y)) - pad;
    const int width = int(std::ceil(bounds.right())) + pad - left;
    const int height = int(std::ceil(bounds.bottom())) + pad - top;
    if (width <= 0 || height <= 0) return;
    if (width > kMaxFilterSide || height > kMaxFilterSide) {
        if (filter.firstWarning()) {
            logWarning("colour filter skipped: object too large (" + std::to_string(width) + "x" + std::to_string(height) + ")");
        }
        object.render(*this);
        return;
    }
    std::shared_ptr<TextureSource> result = filter.cachedResult(width, height);
    if (!result) {
        TextureSource scratch(this, width, height);
        if (!scratch.sdlTexture(*this)) return;
        const Matrix toScratch = state_.matrix.concatenated(Matrix::translation(-left, -top));
        pushTarget(scratch);
        clearTarget(0);
        state_.matrix = toScratch;
        object.render(*this);
        BitmapData pixels = readPixels(width, height);
        popTarget();
        result = filter.storeResult(filter.apply(pixels));
    }
    const double a = state_.alpha;
    const float l = float(left), t = float(top), r = float(left + width), b = float(top + height);
    const Vertex quad[4] = {makeVertex(l, t, 0xFFFFFF, a, 0, 0), makeVertex(r, t, 0xFFFFFF, a, 1, 0),
                            makeVertex(l, b, 0xFFFFFF, a, 0, 1), makeVertex(r, b, 0xFFFFFF, a, 1, 1)};
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    drawTransformedTriangles(quad, 4, indices, 6, result.get(), state_.blend);
    // An uncached result dies with this call, so it must reach SDL now.
    flush();
}

void Renderer::drawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                             TextureSource* texture) {
    if (vertexCount <= 0 || indexCount <= 0 || state_.alpha <= 0) return;
    thread_local std::vector<Vertex> transformed;
    transformed.assign(vertices, vertices + vertexCount);
    const Matrix& m = state_.matrix;
    const double alpha = state_.alpha;
    for (Vertex& v : transformed) {
        const double x = v.x, y = v.y;
        v.x = float(m.a * x + m.c * y + m.tx);
        v.y = float(m.b * x + m.d * y + m.ty);
        if (alpha < 1) v.a = Uint8(v.a * alpha + 0.5);
    }
    drawTransformedTriangles(transformed.data(), vertexCount, indices, indexCount, texture, state_.blend);
}

void Renderer::drawQuad(const Vertex (&corners)[4], TextureSource* texture) {
    if (state_.alpha <= 0) return;
    if (blitQuads_ && blit(corners, texture)) return;
    static const int indices[6] = {0, 1, 2, 1, 3, 2};
    drawTriangles(corners, 4, indices, 6, texture);
}

bool Renderer::blit(const Vertex (&corners)[4], TextureSource* texture) {
    const Matrix& m = state_.matrix;
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0 || state_.blend == BlendMode::Erase) return false;
    const Vertex& first = corners[0];
    for (const Vertex& v : corners) {
        if (v.r != first.r || v.g != first.g || v.b != first.b || v.a != first.a) return false;
    }
    // Only a plain rectangle: corners straight above and beside each other.
    if (corners[0].x != corners[2].x || corners[1].x != corners[3].x || corners[0].y != corners[1].y ||
        corners[2].y != corners[3].y) {
        return false;
    }
    SDL_Texture* sdlTexture = texture ? texture->sdlTexture(*this) : nullptr;
    if (texture && !sdlTexture) return true;  // nothing to draw, and triangles would fail the same way
    flush();
    if (state_.clip != appliedClip_) applyClip(state_.clip);
    const Point topLeft = m.transformPoint(first.x, first.y);
    const Point bottomRight = m.transformPoint(corners[3].x, corners[3].y);
    const SDL_FRect target{float(topLeft.x), float(topLeft.y), float(bottomRight.x - topLeft.x),
                           float(bottomRight.y - topLeft.y)};
    const Uint8 alpha = Uint8(first.a * state_.alpha + 0.5);
    if (!sdlTexture) {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlendMode(state_.blend));
        SDL_SetRenderDrawColor(renderer_, first.r, first.g, first.b, alpha);
        SDL_RenderFillRectF(renderer_, &target);
    } else {
        const float w = float(texture->width()), h = float(texture->height());
        const SDL_Rect source{int(std::lround(first.u * w)), int(std::lround(first.v * h)),
                              int(std::lround((corners[3].u - first.u) * w)), int(std::lround((corners[3].v - first.v) * h))};
        SDL_SetTextureBlendMode(sdlTexture, sdlBlendMode(state_.blend));
        SDL_SetTextureColorMod(sdlTexture, first.r, first.g, first.b);
        SDL_SetTextureAlphaMod(sdlTexture, alpha);
        SDL_RenderCopyF(renderer_, sdlTexture, &source, &target);
        // Geometry calls take their colour from the vertices; leave the texture neutral for them.
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
    }
    ++drawCalls_;
    return true;
}

void Renderer::drawTransformedTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                        TextureSource* texture, BlendMode blend) {
    SDL_Texture* sdlTexture = texture ? texture->sdlTexture(*this) : nullptr;
    if (texture && !sdlTexture) return;
    if (sdlTexture != batchTexture_ || blend != batchBlend_ || state_.clip != appliedClip_) {
        flush();
        applyClip(state_.clip);
        batchTexture_ = sdlTexture;
        batchBlend_ = blend;
    }
    const int base = int(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices, vertices + vertexCount);
    if (blend == BlendMode::Erase) {
        for (auto it = batchVertices_.begin() + base; it != batchVertices_.end(); ++it) it->r = it->g = it->b = it->a = 0;
    }
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

void Renderer::flush() {
    if (batchIndices_.empty()) return;
    const SDL_BlendMode mode = sdlBlendMode(batchBlend_);
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    if (SDL_RenderGeometry(renderer_, batchTexture_, reinterpret_cast<const SDL_Vertex*>(batchVertices_.data()),
                           int(batchVertices_.size()), batchIndices_.data(), int(batchIndices_.size())) != 0) {
        logError(std::string("drawing failed: ") + SDL_GetError());
    }
    ++drawCalls_;
    batchVertices_.clear();
    batchIndices_.clear();
}

void Renderer::forgetTexture(SDL_Texture* texture) {
    if (texture && texture == batchTexture_) flush();
    if (texture == batchTexture_) batchTexture_ = nullptr;
}

void Renderer::applyClip(const std::optional<Rectangle>& clip) {
    if (clip) {
        const int l = int(std::floor(clip->x)), t = int(std::floor(clip->y));
        const SDL_Rect rect{l, t, int(std::ceil(clip->right())) - l, int(std::ceil(clip->bottom())) - t};
        SDL_RenderSetClipRect(renderer_, &rect);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    appliedClip_ = clip;
}

void Renderer::pushTarget(TextureSource& target) {
    flush();
    SDL_Texture* texture = target.sdlTexture(*this);
    targets_.push_back({SDL_GetRenderTarget(renderer_), state_});
    if (SDL_SetRenderTarget(renderer_, texture) != 0) logError(std::string("render target failed: ") + SDL_GetError());
    state_ = State{};
    applyClip(std::nullopt);
}

void Renderer::popTarget() {
    if (targets_.empty()) return;
    flush();
    const TargetEntry entry = targets_.back();
    targets_.pop_back();
    SDL_SetRenderTarget(renderer_, entry.texture);
    state_ = entry.state;
    applyClip(state_.clip);
}

void Renderer::clearTarget(std::uint32_t argb) {
    flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24));
    SDL_RenderClear(renderer_);
}

void Renderer::fillTargetRect(const Rectangle& rect, std::uint32_t argb) {
    flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24));
    const SDL_FRect area{float(rect.x), float(rect.y), float(rect.width), float(rect.height)};
    SDL_RenderFillRectF(renderer_, &area);
}

BitmapData Renderer::readPixels(int width, int height) {
    flush();
    BitmapData pixels(width, height);
    if (width <= 0 || height <= 0) return pixels;
    const SDL_Rect area{0, 0, width, height};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels.pixels().data(), width * 4) != 0) {
        logError(std::string("reading pixels failed: ") + SDL_GetError());
    }
    return pixels;
}

}  // namespace platform
