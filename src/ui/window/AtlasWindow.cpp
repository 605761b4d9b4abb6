/*
 * Loads the window's atlas once, on the first arrival on the stage; the parts are built and
 * readiness reported only when that load ends.
 */
#include "ui/window/AtlasWindow.h"

#include <utility>

namespace orvo {

AtlasWindow::AtlasWindow(int pw, int ph, std::string atlasFile)
    : Window(pw, ph), atlas_(std::make_unique<DialogAtlas>(std::move(atlasFile))) {}

AtlasWindow::~AtlasWindow() = default;

void AtlasWindow::addedToStage() {
    if (built_) return;
    built_ = true;
    atlas_->load(lifetime().guard([this] {
        build();
        ready();
    }));
}

void AtlasWindow::removedFromStage() { atlas_->release(); }

}  // namespace orvo
