#include "ui/panel/SkipBuildPanel.h"

#include "ui/panel/BuildProgressPanel.h"

namespace orvo {

void SkipBuildPanel::removedFromStage() {
    if (const auto panel = progressPanel()) panel->setVisible(true);
}

}  // namespace orvo
