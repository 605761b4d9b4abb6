/*
 * Enlarges a display object about its centre or sets it back to unit scale, by editing a copy of
 * its transformation matrix and assigning that copy back.
 */
#include "toolkit/helper/NewTransformer.h"

#include "platform/display/Matrix.h"
#include "toolkit/display/NewPanel.h"
#include "toolkit/ui/GridSymbol.h"
#include "ui/window/Panel.h"

namespace orvo {
namespace {

struct Size {
    int w, h;
};

// Panels and grid cells are laid out by their own size, which their content may overhang.
Size layoutSize(const platform::DisplayObject& dispObj) {
    if (const auto* panel = dynamic_cast<const Panel*>(&dispObj)) return {panel->pw(), panel->ph()};
    if (const auto* panel = dynamic_cast<const NewPanel*>(&dispObj)) return {panel->pw(), panel->ph()};
    if (const auto* cell = dynamic_cast<const GridSymbol*>(&dispObj)) return {cell->pw(), cell->ph()};
    return {int(dispObj.width()), int(dispObj.height())};
}

}  // namespace

void NewTransformer::scaleAtCenter(platform::DisplayObject& dispObj, double scale) const {
    const Size size = layoutSize(dispObj);
    platform::Matrix matrix = dispObj.transformationMatrix();
    if (scale > 1) {
        // The centre is cut to whole units: x 10 and width 101 give 60.5, so 60. Scaling starts
        // from the current matrix, so two calls with 1.1 and no reset between them add up to 1.21.
        const platform::Point centre(int(dispObj.x() + size.w * 0.5), int(dispObj.y() + size.h * 0.5));
        matrix.scaleAbout(scale, scale, centre);
    } else {
        // Only the two scale factors are written; the rest of the matrix stays as it was.
        matrix.a = 1;
        matrix.d = 1;
    }
    dispObj.setTransformationMatrix(matrix);
}

}  // namespace orvo
