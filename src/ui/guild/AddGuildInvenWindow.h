#pragma once

#include <memory>

#include "log/DataLog.h"
#include "platform/display/Button.h"
#include "ui/window/Window.h"

namespace orvo {

class MinMaxQtySelector;

// The quantity of one kind of goods to put into the guild storage (up to the player's stock) or
// to take out of it (up to the stored count and the silo's free space). "확인" and "닫기" both close
// it; its opener applies whatever quantity is chosen then.
class AddGuildInvenWindow : public Window {
public:
    AddGuildInvenWindow(int pw, int ph, DataLogPtr dataLog, int maxInvenQty, bool putIn);
    ~AddGuildInvenWindow() override;

    const DataLogPtr& dataLog() const { return dataLog_; }
    bool putsIn() const { return putIn_; }
    int maxInvenQty() const { return maxInvenQty_; }
    // The most that can be chosen (below 0 when the silo holds more than it takes).
    int limit() const { return limit_; }
    int selectedQty() const;

    // Null until the window is on the stage.
    const std::shared_ptr<MinMaxQtySelector>& selector() const { return selector_; }
    const std::shared_ptr<platform::Button>& okBtn() const { return okBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }

protected:
    void addedToStage() override;

private:
    void build();
    static int limitOf(const DataLog& dataLog, bool putIn);

    DataLogPtr dataLog_;
    int maxInvenQty_;
    bool putIn_;
    int limit_;
    std::shared_ptr<MinMaxQtySelector> selector_;
    std::shared_ptr<platform::Button> okBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
};

}  // namespace orvo
