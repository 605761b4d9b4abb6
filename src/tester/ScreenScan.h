#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace platform {
class Stage;
}  // namespace platform

namespace orvo {

// The parts of a game's screen the check tells apart; each may be null (a screen without it).
struct ScreenLayers {
    // The layer above the HUD that the window manager fills.
    const platform::DisplayObject* windows = nullptr;
    const platform::DisplayObject* hud = nullptr;
    // The farm scene under the camera, which the player pans and zooms.
    const platform::DisplayObject* map = nullptr;
};

// What a picture of the stage shows, listed in the order it is drawn: every object that reaches the
// screen (visible, not fully transparent, not cut away by a mask), with where it shows on the stage.
// The screen check reads its rules off this list.
class ScreenScan {
public:
    // A picture is an image of a texture; a shape is drawn from outlines (a canvas, a batch of quads).
    enum class Kind { Text, Picture, Fill, Shape, Button, Other };

    struct Drawn {
        platform::DisplayObject* object = nullptr;
        Kind kind = Kind::Other;
        // The place in the drawing order; a container's is before its children's.
        int order = 0;
        // The last order of its subtree: what is drawn after it has a greater order.
        int lastOrder = 0;
        // Its alpha times its parents'.
        double alpha = 1;
        // Maps its own coordinates onto the stage.
        platform::Matrix toStage;
        // Where it lies on the stage, and the part of that the masks above it leave in view.
        platform::Rectangle bounds;
        platform::Rectangle shown;
        // For a text, where its glyphs show on the stage (cut by the masks); else its shown part.
        platform::Rectangle ink;
        // The masks' cut on the stage, if any.
        std::optional<platform::Rectangle> clip;
        // The child of the window layer, the HUD or the stage's child it belongs to.
        const platform::DisplayObject* layer = nullptr;
        // The nearest list cell around it, if any.
        const platform::DisplayObject* cell = nullptr;
        // The nearest window or pop-over panel around it, if any.
        const platform::DisplayObject* panel = nullptr;
        // It stands on the farm scene and moves with it under the camera.
        bool onMap = false;
    };

    ScreenScan(platform::Stage& stage, const ScreenLayers& layers);

    const std::vector<Drawn>& drawn() const { return drawn_; }
    const platform::Rectangle& screen() const { return screen_; }
    const platform::DisplayObject* windowLayer() const { return layers_.windows; }
    // Whether the object covers the whole screen.
    bool coversScreen(const Drawn& drawn) const;
    // A dimmed backdrop: a see-through fill over the whole screen on the window layer.
    bool isBackdrop(const Drawn& drawn) const;
    // Where a picture's or shape's own pixels show on the stage: its rectangle without the transparent
    // margins (drawn once to find them). A fill's is its shown part.
    platform::Rectangle visiblePart(const Drawn& drawn) const;

private:
    struct Context {
        platform::Matrix toStage;
        std::optional<platform::Rectangle> clip;
        double alpha = 1;
        const platform::DisplayObject* layer = nullptr;
        const platform::DisplayObject* cell = nullptr;
        const platform::DisplayObject* panel = nullptr;
        bool onMap = false;
    };

    void visit(platform::DisplayObject& object, const Context& parent);
    Kind kindOf(platform::DisplayObject& object) const;
    platform::Rectangle inkOf(platform::DisplayObject& object, const Context& context, Kind kind,
                              const platform::Rectangle& shown) const;

    platform::Rectangle screen_;
    ScreenLayers layers_;
    std::vector<Drawn> drawn_;
    mutable std::map<int, platform::Rectangle> visibleParts_;
};

}  // namespace orvo
