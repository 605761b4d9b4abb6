#pragma once

#include <memory>

#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace orvo {

// The tutorial's spotlight: the main atlas's "blackCircle" picture (a clear hole with dark corners)
// centred on a stage point, and half-dark bands over the rest of the stage around it. Built at once.
class BlackCircleMask : public platform::Sprite {
public:
    static constexpr const char* kCircleName = "blackCircle";
    static constexpr double kDimAlpha = 0.5;

    // The stage's size is read from the game frame.
    BlackCircleMask(int px, int py, double ratio);

    int px() const { return px_; }
    int py() const { return py_; }
    double ratio() const { return ratio_; }
    const std::shared_ptr<platform::Canvas>& canvas() const { return canvas_; }
    // Null when the main atlas lacks the picture; the bands then cover the whole stage.
    const std::shared_ptr<platform::Image>& circle() const { return circle_; }

private:
    void build(double stageWidth, double stageHeight);

    int px_, py_;
    double ratio_;
    std::shared_ptr<platform::Canvas> canvas_;
    std::shared_ptr<platform::Image> circle_;
};

}  // namespace orvo
