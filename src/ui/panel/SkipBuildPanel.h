#pragma once

#include <memory>

#include "ui/panel/BlockViewPanel.h"

namespace orvo {

class BuildProgressPanel;

// The paid skip of a construction, opened from its progress panel, which hides meanwhile. However
// the skip panel goes (its own hide, or the opening of another panel), the progress panel shows
// again.
//
// To be filled with the map panels: the gauge, the coupon price and the skip.
class SkipBuildPanel : public BlockViewPanel {
public:
    SkipBuildPanel(const std::shared_ptr<BlockView>& blockView, const std::shared_ptr<BuildProgressPanel>& progressPanel)
        : BlockViewPanel(blockView), progressPanel_(progressPanel) {}

    std::shared_ptr<BuildProgressPanel> progressPanel() const { return progressPanel_.lock(); }

protected:
    void removedFromStage() override;

private:
    std::weak_ptr<BuildProgressPanel> progressPanel_;
};

}  // namespace orvo
