#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/Matrix.h"
#include "platform/display/Vertex.h"
#include "platform/media/BitmapData.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class DisplayObject;
class ScaledSpriteCache;
class Stage;
class TextureSource;

// Walks the display tree and draws it with SDL's renderer: every object's matrix, alpha and blend
// mode apply to its children; drawables hand over triangles, and consecutive triangles of one
// texture, blend mode and clip go to SDL in one geometry call.
//
// On the software renderer, where triangles are drawn pixel by pixel, a quad standing upright (any
// scale, mirrored or not) goes out as a plain copy instead: a picture at another size or mirrored
// is copied from a picture scaled once and kept (ScaledSpriteCache), a plain or two-colour
// gradient quad is a fill or a stretched strip, and whatever is opaque is copied without blending.
//
// Masks clip with SDL's clip rectangle: the mask's bounds in target space, so a mask under rotation or
// skew clips to its axis-aligned bounding box, not its shape. Colour filters run on the CPU: the
// object is drawn into a scratch render target, read back, filtered and drawn as one picture.
class Renderer {
public:
    // Draws with an SDL renderer it does not own (the window owns it).
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer most recently made and still alive: render textures made without one use it.
    static Renderer* current();
    SDL_Renderer* sdl() const { return renderer_; }

    // Matrix from stage to output pixels (letterboxing a window larger than the stage).
    void setBaseMatrix(const Matrix& m) { baseMatrix_ = m; }
    const Matrix& baseMatrix() const { return baseMatrix_; }

    // Clears the output to the stage colour and draws the stage; does not present.
    void renderStage(Stage& stage);
    // Draws an object (and its children) with an explicit matrix into the current target, only
    // within the clip (target pixels) when one is given.
    void renderWithMatrix(DisplayObject& object, const Matrix& objectToTarget, double alpha = 1.0,
                          std::optional<Rectangle> clip = std::nullopt);
    // Draws a child of the object being drawn: used by containers.
    void renderObject(DisplayObject& object);

    // Adds triangles given in the current object's coordinates. texture may be null (plain colour).
    // A mesh made of quads (a batch of pictures) has its upright quads copied where quads are.
    void drawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       TextureSource* texture);
    // Adds triangles already in target coordinates, with their own alpha already applied.
    void drawTransformedTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                  TextureSource* texture, BlendMode blend);
    // Adds one quad: corners top-left, top-right, bottom-left, bottom-right, in the current object's
    // coordinates. An unrotated quad of one colour may go out as a plain blit (see setBlitQuads).
    void drawQuad(const Vertex (&corners)[4], TextureSource* texture);
    void flush();

    // Upright quads as copies instead of triangles: on the software renderer a copy costs a fraction
    // of a triangle pair, so it is on by default there and off elsewhere.
    void setBlitQuads(bool on) { blitQuads_ = on; }
    bool blitQuads() const { return blitQuads_; }

    // State of the object being drawn.
    const Matrix& matrix() const { return state_.matrix; }
    double alpha() const { return state_.alpha; }
    BlendMode blendMode() const { return state_.blend; }

    // Render targets: draws go into the texture until popped.
    void pushTarget(TextureSource& target);
    void popTarget();
    void clearTarget(std::uint32_t argb);
    // Replaces the pixels of a rectangle of the current target with the colour (no blending).
    void fillTargetRect(const Rectangle& rect, std::uint32_t argb);
    // Reads the pixels of the current target (or the output) back.
    BitmapData readPixels(int width, int height);

    // Drawing calls issued to SDL (geometry batches and copies) since the counter was last reset
    // (batching checks and benchmarks).
    int drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }

    // Textures made on this renderer register so that they can drop their graphics copy first.
    void track(TextureSource* source) { sources_.insert(source); }
    void untrack(TextureSource* source) { sources_.erase(source); }
    // A texture about to be destroyed: triangles waiting for it are drawn first.
    void forgetTexture(SDL_Texture* texture);
    // The scaled and mirrored pictures kept for copies; none but on the software renderer.
    const ScaledSpriteCache* scaledSprites() const { return scaledSprites_.get(); }

private:
    struct State {
        Matrix matrix;
        double alpha = 1;
        BlendMode blend = BlendMode::Normal;
        std::optional<Rectangle> clip;
    };
    struct TargetEntry {
        SDL_Texture* texture;
        State state;
    };
    void renderFiltered(DisplayObject& object);
    bool drawAsQuads(const Vertex* vertices, int vertexCount, const int* indices, int indexCount, TextureSource* texture);
    void addTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount, TextureSource* texture);
    // None under an alpha below 1 blends as Normal.
    BlendMode effectiveBlend(double alpha) const;
    bool blit(const Vertex (&corners)[4], TextureSource* texture);
    bool blitPicture(const Vertex (&corners)[4], TextureSource& texture, const Rectangle& area, bool flipX, bool flipY);
    bool blitColour(const Vertex (&corners)[4], const Rectangle& area, bool flipY);
    // Copies the rectangle of the texture onto the area, scaled and mirrored through the kept
    // pictures when it needs to be; opaque copies replace the pixels below.
    void copy(SDL_Texture* texture, int x, int y, int width, int height, const Rectangle& area, bool flipX, bool flipY,
              bool opaque);
    // A column of height pixels going from the top colour to the bottom one (ARGB), made once.
    SDL_Texture* gradientStrip(std::uint32_t top, std::uint32_t bottom, int height);
    void applyClip(const std::optional<Rectangle>& clip);

    SDL_Renderer* renderer_;
    Matrix baseMatrix_;
    State state_;
    std::vector<TargetEntry> targets_;
    std::unordered_set<TextureSource*> sources_;

    std::vector<Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    SDL_Texture* batchTexture_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Normal;
    std::optional<Rectangle> appliedClip_;
    int drawCalls_ = 0;
    bool blitQuads_ = false;
    std::unique_ptr<ScaledSpriteCache> scaledSprites_;
    std::map<std::tuple<std::uint32_t, std::uint32_t, int>, SDL_Texture*> gradientStrips_;
};

}  // namespace platform
