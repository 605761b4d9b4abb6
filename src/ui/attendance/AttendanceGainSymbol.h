#pragma once

#include <cstdint>
#include <memory>

#include "data/IDataQty.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "ui/symbol/IconTextSymbol.h"

namespace orvo {

// One reward of an attendance campaign: the day number on top, the reward's icon and its quantity
// below, on a rounded grey back. A taken reward shows its icon grey under the "enough" stamp.
class AttendanceGainSymbol : public IconTextSymbol {
public:
    static constexpr int FONT_SIZE = 30;
    static constexpr int DAY_FONT_SIZE = 33;
    static constexpr int DAY_HEIGHT = 36;
    static constexpr double BACK_RADIUS = 20;
    static constexpr std::uint32_t BACK_COLOR = 0xEEEEEE;
    // Icon and quantity stand this far down, below the day number.
    static constexpr double CONTENT_DROP = 40;
    static constexpr const char* DONE_MARK = "questEnoughImg";

    AttendanceGainSymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty);

    static std::shared_ptr<AttendanceGainSymbol> make(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty);

    // The reward: the campaign's own quantity record.
    const IDataQtyPtr& dataQty() const { return dataQty_; }
    // Marks the reward as taken; once is enough, later calls change nothing.
    void showDone();
    bool isDone() const { return done_; }
    // Null until the cell has been on the stage.
    const std::shared_ptr<platform::TextField>& dayTF() const { return dayTF_; }
    // Null until taken, or when the HUD atlas lacks the stamp.
    const std::shared_ptr<platform::Image>& doneMark() const { return doneMark_; }

protected:
    void addedToStage() override;

private:
    void addDoneMark();

    IDataQtyPtr dataQty_;
    bool done_ = false;
    std::shared_ptr<platform::TextField> dayTF_;
    std::shared_ptr<platform::Image> doneMark_;
};

}  // namespace orvo
