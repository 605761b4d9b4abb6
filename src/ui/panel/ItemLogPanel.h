#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/IDataQty.h"
#include "log/DataLog.h"
#include "ui/window/Panel.h"

namespace orvo {

class AutoSizeTextField;

// The small owned/needed counter under a tool: "held/needed" in white outlined digits, red
// (0xFF3300) while the player holds fewer than the cost asks. It reads the inventory record it was
// given (none: the player never held the item, which counts as 0) each time it reaches the stage.
class ItemLogPanel : public Panel {
public:
    static constexpr int FONT_SIZE = 36;
    static constexpr std::uint32_t ENOUGH_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t SHORT_COLOR = 0xFF3300;

    ItemLogPanel(int pw, int ph, IDataQtyPtr cost, DataLogPtr itemLog);

    // Writes the counter and its colour again.
    void refresh();
    std::int64_t heldQty() const;
    bool isShort() const;

    // None while the panel is off the stage.
    const std::shared_ptr<AutoSizeTextField>& text() const { return text_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    IDataQtyPtr cost_;
    DataLogPtr itemLog_;
    std::shared_ptr<AutoSizeTextField> text_;
};

}  // namespace orvo
