#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "map/GridRect.h"
#include "map/IHasGridPosition.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "toolkit/asset/IBodyAssetSource.h"

namespace platform {
class Scheduler;
}

namespace orvo {

class Block;
class IHasBlock;

// Everything placed on the farm map is drawn by a block view: a sprite standing at an anchor cell
// that shows one block definition and keeps the record that placed it. The scene positions views,
// puts them into its layers, marks their cells and calls the hooks below; subclasses decide what
// the body is (an image, an armature, a frame clip) and what their tick shows.
//
// Lifetime: a view is held by its layer; whatever calls back into it later (tweens, delayed calls)
// holds it weakly, and removed() stops the tweens of the view and its body, so nothing reaches a
// view that the scene has taken off and disposed.
class BlockView : public platform::Sprite, public IHasGridPosition, public IBodyAssetSource {
public:
    explicit BlockView(std::shared_ptr<Block> block);
    ~BlockView() override;

    // The record that placed the view (a map record, a site, a preset, a villager's, pet's or shop
    // guest's record); none for a view made from a bare definition.
    const std::shared_ptr<IHasBlock>& hasBlock() const { return hasBlock_; }
    void setHasBlock(std::shared_ptr<IHasBlock> hasBlock) { hasBlock_ = std::move(hasBlock); }
    const std::shared_ptr<Block>& block() const { return block_; }
    // The keys of the record and of the definition; "" without one. The finder looks views up by them.
    std::string hasBlockKey() const;
    std::string blockKey() const;

    int gridX() const override { return gridX_; }
    void setGridX(int gridX) override { gridX_ = gridX; }
    int gridY() const override { return gridY_; }
    void setGridY(int gridY) override { gridY_ = gridY; }
    // 1, or -1 when turned; a turned view swaps its footprint.
    int dirX() const override { return dirX_; }
    void setDirX(int dirX) override { dirX_ = dirX; }

    // The definition's width, 1 when it is 0 or missing: the depth layer and the panels use it.
    int size() const;
    // The footprint in cells as the view faces.
    int w() const;
    int h() const;

    // What draws the block; none until the view is added, or when its art is missing.
    const std::shared_ptr<platform::DisplayObject>& body() const { return body_; }
    // The footprint quad; none while it is not shown.
    const std::shared_ptr<platform::Quad>& bottom() const { return bottom_; }
    // The body's scale before the facing is applied.
    double bodyScale() const { return bodyScale_; }
    void setBodyScale(double scale) { bodyScale_ = scale; }
    // The game's animation scheduler, on which every tween and delayed call of a view runs.
    static platform::Scheduler& juggler();

    // Builds the body (once) and applies the scale. The scene calls it after placing the view in a
    // layer, and again after a move puts it down.
    virtual void added();
    // Turns the view: the facing changes sign, the body mirrors, and a black footprint is shown.
    virtual void flip();
    // Horizontal scale bodyScale x dirX and vertical bodyScale on the body.
    virtual void applyScale();
    // Takes the footprint and the body off, stops every tween of the view and its body and disposes
    // every child. The scene calls it just before it removes and disposes the view.
    virtual void removed();
    virtual void removeBottom();
    // A half-transparent quad over the footprint, behind the body; nothing when one is shown.
    virtual void addBottom(std::uint32_t color = 0);
    virtual void addBody() {}
    virtual void removeBody();
    // Feedback while a finger presses the view; nothing in the base.
    virtual void showTouchBegan() {}
    virtual void showTouchEnded() {}

    // The loader the body's pictures come from, for the pixel hit test; none in the base.
    const ExAssetManager* bodyAssetManager() const override { return nullptr; }

    // Off the screen, as the scene's culling pass found it: not drawn and not hit. Kept apart from
    // visible, which stays the view's owners' own (a train hidden off its station period is never
    // shown again by a pan).
    bool culled() const { return culled_; }
    void setCulled(bool culled) { culled_ = culled; }

    // The cells the scene marked with the view as their occupant, and the footprint it made
    // unwalkable; the scene alone writes them, and removal undoes exactly these.
    const std::optional<GridRect>& occupiedArea() const { return occupiedArea_; }
    void setOccupiedArea(std::optional<GridRect> area) { occupiedArea_ = area; }
    const std::optional<GridRect>& blockedArea() const { return blockedArea_; }
    void setBlockedArea(std::optional<GridRect> area) { blockedArea_ = area; }

    void render(platform::Renderer& renderer) override;
    platform::DisplayObject* hitTest(const platform::Point& local) override;

protected:
    // Puts the body on top of the view's children (a previous body is disposed first).
    void setBody(std::shared_ptr<platform::DisplayObject> body);
    // Forgets the body without touching it: for kinds that dispose their body their own way.
    void forgetBody() { body_.reset(); }
    template <class T>
    std::weak_ptr<T> weakSelf() {
        return std::weak_ptr<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

private:
    std::shared_ptr<IHasBlock> hasBlock_;
    std::shared_ptr<Block> block_;
    int gridX_ = 0;
    int gridY_ = 0;
    int dirX_ = 1;
    double bodyScale_ = 1;
    std::shared_ptr<platform::DisplayObject> body_;
    std::shared_ptr<platform::Quad> bottom_;
    bool culled_ = false;
    std::optional<GridRect> occupiedArea_;
    std::optional<GridRect> blockedArea_;
};

using BlockViewPtr = std::shared_ptr<BlockView>;

}  // namespace orvo
