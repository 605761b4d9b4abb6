#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "data/Data.h"
#include "ui/symbol/NewDragSymbol.h"

namespace platform {
class TextField;
}

namespace orvo {

// A tool that stands for an inventory item (a seed, a feed): the item's icon centred on the
// symbol's origin, how many of it the player owns, and an arrow of its own at its left. With none
// owned the count is grey and so is the icon. `arg` carries what the pop-over needs besides the
// item (the sowing pop-over keeps the crop there).
class DataDragSymbol : public NewDragSymbol {
public:
    static constexpr double DRAG_ARROW_X = -20;
    static constexpr double DRAG_ARROW_Y = 0;
    static constexpr double LABEL_X = -90;
    static constexpr double LABEL_Y = -45;
    static constexpr double LABEL_WIDTH = 80;
    static constexpr double LABEL_HEIGHT = 40;
    static constexpr int LABEL_SIZE = 36;
    static constexpr std::uint32_t OWNED_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t NONE_COLOR = 0x999999;

    DataDragSymbol(std::int32_t pw, std::int32_t ph, DataPtr data, std::shared_ptr<platform::Image> img, int ox,
                   int oy, std::any arg = {});
    // The icon of the definition (the placeholder when it has none).
    static std::shared_ptr<DataDragSymbol> make(std::int32_t pw, std::int32_t ph, DataPtr data, int ox, int oy,
                                                std::any arg = {});

    const DataPtr& data() const { return data_; }
    const std::any& arg() const { return arg_; }
    void setArg(std::any arg) { arg_ = std::move(arg); }
    // None until drawn.
    const std::shared_ptr<platform::Image>& dragArrow() const { return dragArrow_; }
    const std::shared_ptr<platform::TextField>& label() const { return label_; }

    // The owned quantity again, grey when there is none.
    void refresh() override;
    // The back and the first arrow stay while dragged; only the own arrow hides.
    void showTouchStartMoved() override;
    void showTouchEnded() override {}
    void moveOriginPosition() override;

protected:
    void draw() override;

private:
    DataPtr data_;
    std::any arg_;
    std::shared_ptr<platform::Image> dragArrow_;
    std::shared_ptr<platform::TextField> label_;
};

}  // namespace orvo
