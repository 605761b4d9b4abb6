/*
 * Flattens the display tree into one list of drawn objects, a parent ahead of its children, so a
 * later entry is drawn over an earlier one. The constructor walks the tree once, handing down a
 * context of matrix, alpha, clip, layer, cell and panel that each object copies and adjusts for
 * its own subtree. Entries point at the live display objects, and visiblePart draws from them on
 * demand, so those objects must outlive its use.
 */
#include "tester/ScreenScan.h"

#include <cmath>

#include "platform/display/Button.h"
#include "platform/display/Canvas.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/GridSymbol.h"
#include "ui/window/Panel.h"

namespace orvo {
namespace {

// A fill this transparent or less hides nothing behind it.
constexpr double kBackdropAlpha = 0.95;
// Pixels fainter than this are not seen.
constexpr std::uint32_t kVisibleAlpha = 64;
// Pictures larger than this are drawn backgrounds whose margins need no finding.
constexpr int kLargestPictureSide = 4096;

platform::Rectangle clipped(const platform::Rectangle& rect, const std::optional<platform::Rectangle>& clip) {
    return clip ? rect.intersection(*clip) : rect;
}

}  // namespace

ScreenScan::ScreenScan(platform::Stage& stage, const ScreenLayers& layers)
    : screen_(0, 0, stage.stageWidth(), stage.stageHeight()), layers_(layers) {
    Context top;
    top.toStage = stage.transformationMatrix();
    for (const auto& child : stage.children()) visit(*child, top);
}

// Touching edges count as covered: on a screen 800 wide, bounds from 0 to 800 pass and bounds from
// 1 to 800 do not.
bool ScreenScan::coversScreen(const Drawn& drawn) const {
    const platform::Rectangle& b = drawn.bounds;
    return b.x <= screen_.x && b.y <= screen_.y && b.right() >= screen_.right() && b.bottom() >= screen_.bottom();
}

// Only a direct child of the window layer qualifies. The alpha compared is the product down the
// tree, and exactly 0.95 already counts as solid.
bool ScreenScan::isBackdrop(const Drawn& drawn) const {
    return drawn.kind == Kind::Fill && layers_.windows && drawn.object->parent() == layers_.windows &&
           coversScreen(drawn) && drawn.alpha < kBackdropAlpha;
}

void ScreenScan::visit(platform::DisplayObject& object, const Context& parent) {
    // Returning here drops the whole subtree, and nothing in it takes an order number.
    if (!object.visible() || object.isDisposed() || object.alpha() <= 0) return;
    if (object.scaleX() == 0 || object.scaleY() == 0) return;
    Context context = parent;
    context.toStage = object.transformationMatrix().concatenated(parent.toStage);
    context.alpha = parent.alpha * object.alpha();
    const platform::DisplayObject* container = object.parent();
    const platform::DisplayObject* windows = layers_.windows;
    // True for the window layer and its siblings. The deepest match wins, so a window inside the
    // layer replaces it as the layer of its own contents.
    const bool besideWindowLayer = windows && container == windows->parent();
    if (&object == layers_.hud || (windows && container == windows) || besideWindowLayer ||
        dynamic_cast<const platform::Stage*>(container))
        context.layer = &object;
    if (dynamic_cast<const GridSymbol*>(&object)) context.cell = &object;
    if (dynamic_cast<const Panel*>(&object)) context.panel = &object;
    if (&object == layers_.map) context.onMap = true;
    if (const auto& mask = object.mask()) {
        // The mask lies in the object's own coordinates, so its matrix goes first and the object's
        // second. Only its rectangle is kept, and nested masks intersect: 0 to 100 within 50 to
        // 200 leaves 50 to 100.
        const platform::Rectangle maskArea =
            mask->transformationMatrix().concatenated(context.toStage).transformRect(mask->getBounds(mask.get()));
        context.clip = context.clip ? context.clip->intersection(maskArea) : maskArea;
    }
    if (context.clip && context.clip->isEmpty()) return;

    Drawn drawn;
    drawn.object = &object;
    drawn.kind = kindOf(object);
    drawn.order = int(drawn_.size());
    drawn.alpha = context.alpha;
    drawn.toStage = context.toStage;
    // The bounds ignore masks, which tells how far an object reaches beyond what is shown of it.
    drawn.bounds = context.toStage.transformRect(object.getBounds(&object));
    drawn.shown = clipped(drawn.bounds, context.clip);
    drawn.clip = context.clip;
    drawn.ink = inkOf(object, context, drawn.kind, drawn.shown);
    drawn.layer = context.layer;
    drawn.cell = context.cell;
    drawn.panel = context.panel;
    drawn.onMap = context.onMap;
    const std::size_t index = drawn_.size();
    drawn_.push_back(drawn);
    if (auto* children = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
        // The list may grow while the children are visited, so the entry is found again by index.
        for (const auto& child : children->children()) visit(*child, context);
    }
    // Order to lastOrder spans the object and its descendants: entry 7 with three descendants ends
    // at 10, a leaf at 7 ends at 7.
    drawn_[index].lastOrder = int(drawn_.size()) - 1;
}

// Pictures and shapes may have clear margins, so they are drawn once alone and measured by their
// pixels. The result is kept by order number, so later changes to the object go unnoticed.
platform::Rectangle ScreenScan::visiblePart(const Drawn& drawn) const {
    if (drawn.kind != Kind::Picture && drawn.kind != Kind::Shape) return drawn.shown;
    const auto known = visibleParts_.find(drawn.order);
    if (known != visibleParts_.end()) return known->second;
    platform::DisplayObject& object = *drawn.object;
    const platform::Rectangle local = object.getBounds(&object);
    platform::Rectangle part = drawn.shown;
    const int width = int(std::ceil(local.width)), height = int(std::ceil(local.height));
    if (width > 0 && height > 0 && width <= kLargestPictureSide && height <= kLargestPictureSide) {
        platform::RenderTexture canvas(width, height);
        // Local bounds may start away from zero, so the drawing is shifted to the canvas corner
        // and the offset is added back to the pixels found.
        canvas.draw(object, platform::Matrix::translation(-local.x, -local.y));
        const platform::PixelRect pixels = canvas.readPixels().visibleBounds(kVisibleAlpha);
        // Nothing drawn at all: no renderer to tell, so the whole rectangle counts.
        if (!pixels.isEmpty()) {
            const platform::Rectangle own(local.x + pixels.x, local.y + pixels.y, pixels.width, pixels.height);
            part = clipped(drawn.toStage.transformRect(own), drawn.clip);
        }
    }
    visibleParts_[drawn.order] = part;
    return part;
}

// The first match wins, so an image that is also a quad counts as a picture. A text field with no
// text is Other and so is never measured as text.
ScreenScan::Kind ScreenScan::kindOf(platform::DisplayObject& object) const {
    if (auto* text = dynamic_cast<platform::TextField*>(&object))
        return text->text().empty() ? Kind::Other : Kind::Text;
    if (dynamic_cast<platform::Image*>(&object)) return Kind::Picture;
    if (dynamic_cast<platform::Quad*>(&object)) return Kind::Fill;
    if (dynamic_cast<platform::Canvas*>(&object) || dynamic_cast<platform::MeshBatch*>(&object)) return Kind::Shape;
    if (dynamic_cast<platform::Button*>(&object)) return Kind::Button;
    return Kind::Other;
}

platform::Rectangle ScreenScan::inkOf(platform::DisplayObject& object, const Context& context, Kind kind,
                                      const platform::Rectangle& shown) const {
    if (kind != Kind::Text) return shown;
    auto& text = static_cast<platform::TextField&>(object);
    // The ink is in the field's own coordinates, so the box must cut it before it is moved to the
    // stage. Glyphs 130 wide from the left edge of a box 100 wide keep 130 in a bitmap font and
    // 100 otherwise.
    platform::Rectangle ink = text.inkBounds();
    // Drawn text is a picture of the box's size, so the box cuts it; glyphs of a bitmap font are not cut.
    if (!platform::TextField::bitmapFont(text.format().font))
        ink = ink.intersection({0, 0, text.boxWidth(), text.boxHeight()});
    return clipped(context.toStage.transformRect(ink), context.clip);
}

}  // namespace orvo
