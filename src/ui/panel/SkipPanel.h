#pragma once

#include <memory>

#include "log/TimeLog.h"
#include "ui/panel/MapObjectPanel.h"

namespace orvo {

// The speed-up pop-over of a timed record, paid in diamonds.
//
// To be filled with the map panels: the time left, the diamond price and the skip.
class SkipPanel : public MapObjectPanel {
public:
    SkipPanel(const std::shared_ptr<BlockView>& blockView, std::shared_ptr<TimeLog> timeLog)
        : MapObjectPanel(blockView), timeLog_(std::move(timeLog)) {}

    static std::shared_ptr<SkipPanel> make(const std::shared_ptr<BlockView>& blockView,
                                           std::shared_ptr<TimeLog> timeLog) {
        return std::make_shared<SkipPanel>(blockView, std::move(timeLog));
    }

    const std::shared_ptr<TimeLog>& timeLog() const { return timeLog_; }

private:
    std::shared_ptr<TimeLog> timeLog_;
};

}  // namespace orvo
