/*
 * Turns the drawing of display objects into SDL calls. renderObject() and renderWithMatrix() set
 * state_ (matrix, alpha, clip and blend mode) for one object, let it draw itself and put the old
 * state back. Triangles gather in a batch while texture, blend mode and clip stay the same; on
 * SDL's software renderer, upright rectangles are copied or filled directly instead. Whatever
 * draws directly, changes the target or reads pixels must call flush() first, or the painting
 * order breaks.
 */
#include "platform/display/Renderer.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/display/ColorFilter.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/ScaledSpriteCache.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureSource.h"

namespace platform {

// flush() hands the batch to SDL by casting the vertex pointer, so size and field offsets have to
// agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL's vertex layout");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color), "Vertex colour must match SDL's");
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord), "Vertex texture coordinates must match SDL's");

namespace {

// Live renderers in order of making; the newest is the current one.
std::vector<Renderer*>& liveRenderers() {
    // Made on first use, so it exists even for a renderer constructed during static
    // initialisation.
    static std::vector<Renderer*> renderers;
    return renderers;
}
// Filtered objects larger than this are drawn unfiltered rather than stalling the frame.
constexpr int kMaxFilterSide = 4096;
// Scaled pictures kept on the software renderer: some ten screens of 1280 x 720.
constexpr std::size_t kScaledSpritePixels = 10 * 1280 * 720;
// Gradient strips kept; a scene uses a handful.
constexpr std::size_t kMaxGradientStrips = 16;

// Erase and None share a mode; they differ in that drawTransformedTriangles() zeroes the vertex
// colours for Erase.
SDL_BlendMode sdlBlendMode(BlendMode mode) {
    switch (mode) {
        case BlendMode::Normal: return SDL_BLENDMODE_BLEND;
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        // Erasing writes transparent pixels; every renderer, the software one included, has "none".
        case BlendMode::Erase: return SDL_BLENDMODE_NONE;
        case BlendMode::None: return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

// The two triangles of a quad whose corners are top-left, top-right, bottom-left, bottom-right.
constexpr int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

bool sameColour(const Vertex& a, const Vertex& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Packs alpha into the top byte, then red, green and blue. The product must stay within 0 to 255,
// since the shift drops higher bits.
std::uint32_t argbOf(const Vertex& v, double alpha) {
    const auto a = std::uint32_t(std::lround(v.a * alpha));
    return a << 24 | std::uint32_t(v.r) << 16 | std::uint32_t(v.g) << 8 | v.b;
}

// A target rectangle in whole pixels, each edge and size truncated as SDL places a float rectangle.
SDL_Rect wholePixels(const Rectangle& area) {
    return {int(area.x), int(area.y), int(area.width), int(area.height)};
}

// Blends one 8-bit channel, picked by shift: from 0 to 255 at a share of 0.25 gives 64.
std::uint8_t mix(std::uint32_t from, std::uint32_t to, int shift, double share) {
    const double a = double((from >> shift) & 0xFF), b = double((to >> shift) & 0xFF);
    return std::uint8_t(std::lround(a + (b - a) * share));
}

}  // namespace

// Direct copying and the cache of scaled pictures are switched on just for the software renderer;
// elsewhere scaledSprites_ stays null and has to be tested before use.
Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    liveRenderers().push_back(this);
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) blitQuads_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (blitQuads_) scaledSprites_ = std::make_unique<ScaledSpriteCache>(renderer_, kScaledSpritePixels);
}

Renderer::~Renderer() {
    // Looping over a copy keeps the iteration valid if a source takes itself off sources_ while
    // releasing.
    const auto sources = sources_;
    for (TextureSource* source : sources) source->releaseGraphics();
    scaledSprites_.reset();
    // The strips belong to this object and are destroyed here, so the SDL renderer must still
    // exist at this point.
    for (const auto& [colours, strip] : gradientStrips_) SDL_DestroyTexture(strip);
    std::erase(liveRenderers(), this);
}

Renderer* Renderer::current() { return liveRenderers().empty() ? nullptr : liveRenderers().back(); }

void Renderer::renderStage(Stage& stage) {
    const std::uint32_t rgb = stage.color();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255);
    applyClip(std::nullopt);
    SDL_RenderClear(renderer_);
    // The stage's own transformation comes first and baseMatrix_ after it.
    renderWithMatrix(stage, stage.transformationMatrix().concatenated(baseMatrix_), 1.0);
    // The last batch is still waiting at this point and would otherwise miss the frame.
    flush();
    if (scaledSprites_) scaledSprites_->endFrame();
}

// Matrix and alpha are taken as final: the current ones are replaced, not multiplied, and
// object.alpha() is left to the caller. A clip can only narrow the one in force. The object's mask
// is not applied here.
void Renderer::renderWithMatrix(DisplayObject& object, const Matrix& objectToTarget, double alpha,
                                std::optional<Rectangle> clip) {
    if (!object.visible() || object.isDisposed() || alpha <= 0) return;
    const State saved = state_;
    state_.matrix = objectToTarget;
    state_.alpha = alpha;
    if (clip) state_.clip = state_.clip ? state_.clip->intersection(*clip) : *clip;
    if (object.blendMode() != BlendMode::Normal) state_.blend = object.blendMode();
    if (object.filter()) {
        renderFiltered(object);
    } else {
        object.render(*this);
    }
    state_ = saved;
}

// Matrix and alpha build on those of the parent, which are in state_ when a container draws its
// children. Since the state is restored at the end, siblings do not affect each other.
void Renderer::renderObject(DisplayObject& object) {
    if (!object.visible() || object.alpha() <= 0 || object.isDisposed()) return;
    // A zero scale flattens the object to no area, so there is nothing to draw.
    if (object.scaleX() == 0 || object.scaleY() == 0) return;
    const State saved = state_;
    state_.matrix = object.transformationMatrix().concatenated(saved.matrix);
    state_.alpha = saved.alpha * object.alpha();
    // Normal inherits: children of an additive container draw additively too.
    if (object.blendMode() != BlendMode::Normal) state_.blend = object.blendMode();
    if (const auto& mask = object.mask()) {
        // The mask is placed in the object's coordinates, so its matrix is applied before the
        // object's. The clip is the bounding box in target space: a rotated mask clips to the
        // upright rectangle around it.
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

// Draws the object into a scratch texture, reads the pixels back, runs the filter over them and
// draws the result as one quad. A cached result of the same size skips all but the last step.
void Renderer::renderFiltered(DisplayObject& object) {
    ColorFilter& filter = *object.filter();
    const int pad = filter.padding();
    const Rectangle bounds = state_.matrix.transformRect(object.getBounds(&object));
    // Edges are rounded outwards and then padded. Bounds from 10.3 to 20.6 with a padding of 2
    // give left 8 and width 15.
    const int left = int(std::floor(bounds.x)) - pad, top = int(std::floor(bounds.y)) - pad;
    const int width = int(std::ceil(bounds.right())) + pad - left;
    const int height = int(std::ceil(bounds.bottom())) + pad - top;
    if (width <= 0 || height <= 0) return;
    if (width > kMaxFilterSide || height > kMaxFilterSide) {
        // Guarded by the filter, so that an object drawn every frame does not fill the log.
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
        // Computed before pushTarget(), which resets state_. The shift puts the padded top-left
        // corner at 0, 0 of the scratch texture.
        const Matrix toScratch = state_.matrix.concatenated(Matrix::translation(-left, -top));
        pushTarget(scratch);
        clearTarget(0);
        state_.matrix = toScratch;
        object.render(*this);
        // Has to happen before popTarget(), as it reads whichever target is current.
        BitmapData pixels = readPixels(width, height);
        popTarget();
        result = filter.storeResult(filter.apply(pixels));
    }
    // popTarget() has brought the object's state back, so its alpha, clip and blend mode take
    // effect here, on the filtered picture.
    const double a = state_.alpha;
    const float l = float(left), t = float(top), r = float(left + width), b = float(top + height);
    const Vertex quad[4] = {makeVertex(l, t, 0xFFFFFF, a, 0, 0), makeVertex(r, t, 0xFFFFFF, a, 1, 0),
                            makeVertex(l, b, 0xFFFFFF, a, 0, 1), makeVertex(r, b, 0xFFFFFF, a, 1, 1)};
    // The corners are already in target coordinates, so this bypasses addTriangles(), which would
    // apply the matrix a second time.
    drawTransformedTriangles(quad, 4, kQuadIndices, 6, result.get(), state_.blend);
    // An uncached result dies with this call, so it must reach SDL now.
    flush();
}

void Renderer::drawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                             TextureSource* texture) {
    if (vertexCount <= 0 || indexCount <= 0 || state_.alpha <= 0) return;
    // drawAsQuads() returns false before drawing anything, so falling through never paints part of
    // a mesh twice.
    if (blitQuads_ && drawAsQuads(vertices, vertexCount, indices, indexCount, texture)) return;
    addTriangles(vertices, vertexCount, indices, indexCount, texture);
}

// Checks the whole index list first and draws afterwards. Each group of six must follow the quad
// pattern from its own base: 4, 5, 6, 5, 7, 6 passes with base 4.
bool Renderer::drawAsQuads(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                           TextureSource* texture) {
    if (indexCount % 6 != 0) return false;
    for (int i = 0; i < indexCount; i += 6) {
        const int base = indices[i];
        if (base < 0 || base + 3 >= vertexCount) return false;
        for (int corner = 0; corner < 6; ++corner) {
            if (indices[i + corner] != base + kQuadIndices[corner]) return false;
        }
    }
    for (int i = 0; i < indexCount; i += 6) {
        const Vertex* quad = vertices + indices[i];
        const Vertex corners[4] = {quad[0], quad[1], quad[2], quad[3]};
        // A quad that cannot be copied goes to the batch on its own. Order holds, because a later
        // direct copy flushes the batch first.
        if (!blit(corners, texture)) addTriangles(corners, 4, kQuadIndices, 6, texture);
    }
    return true;
}

void Renderer::addTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                            TextureSource* texture) {
    thread_local std::vector<Vertex> transformed;
    // Works on a copy, since the caller's vertices are const and may be drawn again under another
    // matrix.
    transformed.assign(vertices, vertices + vertexCount);
    const Matrix& m = state_.matrix;
    const double alpha = state_.alpha;
    for (Vertex& v : transformed) {
        const double x = v.x, y = v.y;
        v.x = float(m.a * x + m.c * y + m.tx);
        v.y = float(m.b * x + m.d * y + m.ty);
        if (alpha < 1) v.a = Uint8(v.a * alpha + 0.5);
    }
    drawTransformedTriangles(transformed.data(), vertexCount, indices, indexCount, texture, effectiveBlend(alpha));
}

// Without blending, a faded object would overwrite what lies beneath it with half-transparent
// pixels, so None turns into Normal once alpha drops below 1.
BlendMode Renderer::effectiveBlend(double alpha) const {
    return state_.blend == BlendMode::None && alpha < 1 ? BlendMode::Normal : state_.blend;
}

void Renderer::drawQuad(const Vertex (&corners)[4], TextureSource* texture) {
    if (state_.alpha <= 0) return;
    if (blitQuads_ && blit(corners, texture)) return;
    addTriangles(corners, 4, kQuadIndices, 6, texture);
}

// True means the quad has been dealt with; false means nothing of it was drawn and the caller
// should use triangles.
bool Renderer::blit(const Vertex (&corners)[4], TextureSource* texture) {
    const Matrix& m = state_.matrix;
    // Rotation and skew need triangles. So does Erase, whose colours are zeroed on the triangle
    // path.
    if (m.b != 0 || m.c != 0 || state_.blend == BlendMode::Erase) return false;
    // Only a plain rectangle: corners straight above and beside each other.
    if (corners[0].x != corners[2].x || corners[1].x != corners[3].x || corners[0].y != corners[1].y ||
        corners[2].y != corners[3].y) {
        return false;
    }
    const Point first = m.transformPoint(corners[0].x, corners[0].y);
    const Point last = m.transformPoint(corners[3].x, corners[3].y);
    // A negative scale swaps the corners, so the area is put in order and the mirroring kept as
    // flags: x from 100 to 40 becomes x 40, width 60 and flipX.
    const Rectangle area(std::min(first.x, last.x), std::min(first.y, last.y), std::abs(last.x - first.x),
                         std::abs(last.y - first.y));
    const bool flipX = last.x < first.x, flipY = last.y < first.y;
    return texture ? blitPicture(corners, *texture, area, flipX, flipY) : blitColour(corners, area, flipY);
}

bool Renderer::blitPicture(const Vertex (&corners)[4], TextureSource& texture, const Rectangle& area, bool flipX,
                           bool flipY) {
    const Vertex& first = corners[0];
    // The tint is set for the whole texture, so corners of different colours are left to the
    // triangles.
    for (const Vertex& v : corners) {
        if (!sameColour(v, first)) return false;
    }
    SDL_Texture* sdlTexture = texture.sdlTexture(*this);
    if (!sdlTexture) return true;  // nothing to draw, and triangles would fail the same way
    const float w = float(texture.width()), h = float(texture.height());
    // Texture coordinates are fractions of the texture: on one 256 wide, 0.25 to 0.5 becomes 64
    // pixels starting at 64.
    const float u0 = std::min(first.u, corners[3].u), u1 = std::max(first.u, corners[3].u);
    const float v0 = std::min(first.v, corners[3].v), v1 = std::max(first.v, corners[3].v);
    // Texture coordinates running backwards mirror the picture as well.
    flipX = flipX != (corners[3].u < first.u);
    // Compared rather than combined with "or", because mirroring by the matrix and by the
    // coordinates cancel out.
    flipY = flipY != (corners[3].v < first.v);
    const Uint8 alpha = Uint8(first.a * state_.alpha + 0.5);
    // Earlier triangles must reach the target before this direct copy, or they would cover it.
    flush();
    SDL_SetTextureColorMod(sdlTexture, first.r, first.g, first.b);
    SDL_SetTextureAlphaMod(sdlTexture, alpha);
    copy(sdlTexture, int(std::lround(u0 * w)), int(std::lround(v0 * h)), int(std::lround((u1 - u0) * w)),
         int(std::lround((v1 - v0) * h)), area, flipX, flipY, state_.blend == BlendMode::None && alpha == 255);
    // Geometry calls take their colour from the vertices; leave the texture neutral for them.
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    return true;
}

// Handles one colour or a gradient from top to bottom. Other corner colours return false before
// the batch is touched.
bool Renderer::blitColour(const Vertex (&corners)[4], const Rectangle& area, bool flipY) {
    const Vertex& first = corners[0];
    const bool plain = sameColour(corners[1], first) && sameColour(corners[2], first) && sameColour(corners[3], first);
    const bool vertical = sameColour(corners[1], first) && sameColour(corners[3], corners[2]);
    if (!plain && !vertical) return false;
    flush();
    if (plain) {
        const Uint8 alpha = Uint8(first.a * state_.alpha + 0.5);
        if (state_.clip != appliedClip_) applyClip(state_.clip);
        // An opaque colour blended is the colour itself: written without blending, which is faster.
        const BlendMode blend =
            state_.blend == BlendMode::Normal && alpha == 255 ? BlendMode::None : effectiveBlend(alpha / 255.0);
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlendMode(blend));
        SDL_SetRenderDrawColor(renderer_, first.r, first.g, first.b, alpha);
        const SDL_FRect target{float(area.x), float(area.y), float(area.width), float(area.height)};
        SDL_RenderFillRectF(renderer_, &target);
        ++drawCalls_;
        return true;
    }
    // Truncated the same way as in wholePixels(), so the strip is exactly as tall as its target
    // and is stretched in width alone.
    const int rows = int(area.height);
    if (rows <= 0) return true;
    std::uint32_t top = argbOf(first, state_.alpha), bottom = argbOf(corners[2], state_.alpha);
    // In a quad turned upside down, the first corner's colour ends up at the bottom.
    if (flipY) std::swap(top, bottom);
    SDL_Texture* strip = gradientStrip(top, bottom, rows);
    if (!strip) return false;
    // Adding depends on the pixels beneath even at full alpha, so Add can never skip blending.
    const bool opaque = (top >> 24) == 255 && (bottom >> 24) == 255 && state_.blend != BlendMode::Add;
    // The alpha is already in the strip's colours, so no alpha modulation is set.
    copy(strip, 0, 0, 1, rows, area, false, false, opaque);
    return true;
}

// Copies part of a texture to the target. If the copy is stretched or mirrored and a scaled
// picture can be had, that picture is drawn at its own size instead.
void Renderer::copy(SDL_Texture* texture, int x, int y, int width, int height, const Rectangle& area, bool flipX,
                    bool flipY, bool opaque) {
    const SDL_Rect target = wholePixels(area);
    SDL_Rect source{x, y, width, height};
    SDL_Texture* drawn = texture;
    const SDL_Rect* from = &source;
    const bool reshaped = target.w != width || target.h != height || flipX || flipY;
    if (reshaped && scaledSprites_ && target.w > 0 && target.h > 0) {
        if (SDL_Texture* picture = scaledSprites_->picture(texture, {x, y, width, height}, target.w, target.h, flipX, flipY)) {
            drawn = picture;
            // The picture holds just the wanted part, already mirrored, so it is drawn whole and
            // without flags.
            from = nullptr;
            flipX = flipY = false;
            // Making the picture switched the target and back, which leaves SDL's clip changed.
            applyClip(state_.clip);
            Uint8 r = 255, g = 255, b = 255, a = 255;
            SDL_GetTextureColorMod(texture, &r, &g, &b);
            SDL_GetTextureAlphaMod(texture, &a);
            // The caller set the tint on the original texture, so it has to be carried over to the
            // picture drawn in its place.
            SDL_SetTextureColorMod(picture, r, g, b);
            SDL_SetTextureAlphaMod(picture, a);
        }
    }
    if (state_.clip != appliedClip_) applyClip(state_.clip);
    // Blending is off only when the caller vouches for opaque pixels; None without that promise is
    // drawn as Normal.
    const SDL_BlendMode blend =
        opaque ? SDL_BLENDMODE_NONE : sdlBlendMode(state_.blend == BlendMode::None ? BlendMode::Normal : state_.blend);
    SDL_SetTextureBlendMode(drawn, blend);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip) {
        SDL_RenderCopyEx(renderer_, drawn, from, &target, 0, nullptr, SDL_RendererFlip(flip));
    } else {
        SDL_RenderCopy(renderer_, drawn, from, &target);
    }
    if (drawn != texture) {
        // The picture may be drawn again with another tint, so it goes back to neutral.
        SDL_SetTextureColorMod(drawn, 255, 255, 255);
        SDL_SetTextureAlphaMod(drawn, 255);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++drawCalls_;
}

SDL_Texture* Renderer::gradientStrip(std::uint32_t top, std::uint32_t bottom, int height) {
    const auto key = std::make_tuple(top, bottom, height);
    if (const auto found = gradientStrips_.find(key); found != gradientStrips_.end()) return found->second;
    // A full cache is emptied at once. The scaled pictures are looked up by texture pointer, so
    // each strip is forgotten there before it is destroyed.
    if (gradientStrips_.size() >= kMaxGradientStrips) {
        for (const auto& [colours, strip] : gradientStrips_) {
            if (scaledSprites_) scaledSprites_->forget(strip);
            SDL_DestroyTexture(strip);
        }
        gradientStrips_.clear();
    }
    SDL_Texture* strip = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, height);
    if (!strip) {
        logError(std::string("gradient failed: ") + SDL_GetError());
        return nullptr;
    }
    // Each row takes the colour at its centre, as a gradient drawn by triangles does.
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        // For a height of 4 the shares are 0.125, 0.375, 0.625 and 0.875, so neither end colour is
        // reached exactly.
        const double share = (row + 0.5) / height;
        rows[std::size_t(row)] = std::uint32_t(mix(top, bottom, 24, share)) << 24 |
                                 std::uint32_t(mix(top, bottom, 16, share)) << 16 |
                                 std::uint32_t(mix(top, bottom, 8, share)) << 8 | mix(top, bottom, 0, share);
    }
    // The row pitch is 4 bytes, one ARGB pixel.
    SDL_UpdateTexture(strip, nullptr, rows.data(), 4);
    gradientStrips_.emplace(key, strip);
    return strip;
}

// Expects target coordinates and final alpha. Matching texture, blend mode and clip extend the
// batch; any difference starts a new one.
void Renderer::drawTransformedTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                        TextureSource* texture, BlendMode blend) {
    SDL_Texture* sdlTexture = texture ? texture->sdlTexture(*this) : nullptr;
    if (texture && !sdlTexture) return;
    if (sdlTexture != batchTexture_ || blend != batchBlend_ || state_.clip != appliedClip_) {
        // The old batch is drawn before the clip changes, since it belongs to the clip it was
        // gathered under.
        flush();
        applyClip(state_.clip);
        batchTexture_ = sdlTexture;
        batchBlend_ = blend;
    }
    const int base = int(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices, vertices + vertexCount);
    // With blending off, zeroed colours write transparent pixels wherever the triangles fall,
    // whatever the texture holds.
    if (blend == BlendMode::Erase) {
        for (auto it = batchVertices_.begin() + base; it != batchVertices_.end(); ++it) it->r = it->g = it->b = it->a = 0;
    }
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

// Draws the waiting triangles in one call and empties the batch. A failed call is logged and its
// triangles are dropped, not tried again.
void Renderer::flush() {
    if (batchIndices_.empty()) return;
    const SDL_BlendMode mode = sdlBlendMode(batchBlend_);
    // SDL takes the blend mode from the texture when there is one, and from the renderer's draw
    // state otherwise.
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

// Must run while the texture still exists, because waiting triangles that use it are drawn here.
// Clearing batchTexture_ then keeps a new texture at the same address from being taken for the old
// one.
void Renderer::forgetTexture(SDL_Texture* texture) {
    if (scaledSprites_ && texture) scaledSprites_->forget(texture);
    if (texture && texture == batchTexture_) flush();
    if (texture == batchTexture_) batchTexture_ = nullptr;
}

void Renderer::applyClip(const std::optional<Rectangle>& clip) {
    if (clip) {
        // Rounded outwards, so partly covered pixels stay visible: x 10.4 with width 5 becomes 10
        // to 16.
        const int l = int(std::floor(clip->x)), t = int(std::floor(clip->y));
        const SDL_Rect rect{l, t, int(std::ceil(clip->right())) - l, int(std::ceil(clip->bottom())) - t};
        SDL_RenderSetClipRect(renderer_, &rect);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // Kept unrounded, because it is compared with state_.clip to decide whether SDL needs a new
    // clip.
    appliedClip_ = clip;
}

// Redirects drawing into a texture until the matching popTarget(). The previous target and state
// go on a stack, so calls may nest, and drawing starts with a fresh state and no clip.
void Renderer::pushTarget(TextureSource& target) {
    flush();
    SDL_Texture* texture = target.sdlTexture(*this);
    // Pictures scaled from the target would show its pixels as they were.
    if (scaledSprites_ && texture) scaledSprites_->forget(texture);
    targets_.push_back({SDL_GetRenderTarget(renderer_), state_});
    if (SDL_SetRenderTarget(renderer_, texture) != 0) logError(std::string("render target failed: ") + SDL_GetError());
    state_ = State{};
    applyClip(std::nullopt);
}

void Renderer::popTarget() {
    if (targets_.empty()) return;
    // What was gathered for the pushed target must land there before the switch back.
    flush();
    const TargetEntry entry = targets_.back();
    targets_.pop_back();
    SDL_SetRenderTarget(renderer_, entry.texture);
    state_ = entry.state;
    applyClip(state_.clip);
}

void Renderer::clearTarget(std::uint32_t argb) {
    // Triangles still waiting would otherwise be drawn on top of the cleared target.
    flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24));
    SDL_RenderClear(renderer_);
}

// The rectangle is in target pixels; state_.matrix plays no part. Blending is off, so the colour
// replaces what was there, alpha included.
void Renderer::fillTargetRect(const Rectangle& rect, std::uint32_t argb) {
    flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24));
    const SDL_FRect area{float(rect.x), float(rect.y), float(rect.width), float(rect.height)};
    SDL_RenderFillRectF(renderer_, &area);
}

BitmapData Renderer::readPixels(int width, int height) {
    // Waiting triangles are not in the target yet and would be missing from the result.
    flush();
    BitmapData pixels(width, height);
    if (width <= 0 || height <= 0) return pixels;
    const SDL_Rect area{0, 0, width, height};
    // The rows are packed without gaps, four bytes to a pixel. On failure the error is logged and
    // the bitmap is still returned.
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels.pixels().data(), width * 4) != 0) {
        logError(std::string("reading pixels failed: ") + SDL_GetError());
    }
    return pixels;
}

}  // namespace platform
