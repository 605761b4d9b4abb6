#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "log/Selling.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class VerticalPriceTag;

// The cell of one slot of a market seller: a light grey square with the goods' icon, their quantity
// in the top left corner and the price along the bottom, and a word for the slot's phase: locked,
// empty (tap to list), sold, or sold off at the goods' worth after 12 hours. A read-only cell (of a
// seller that is not the player's) has no word for an empty slot, since a tap lists nothing there.
// Only the square takes touches, so a tap anywhere on the cell is a tap on the cell.
class MySellingSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 180;
    static constexpr std::int32_t HEIGHT = 180;
    static constexpr std::uint32_t BACK_COLOR = 0xDDDDDD;
    static constexpr std::uint32_t TEXT_COLOR = 0x333333;
    static constexpr std::uint32_t SOLD_COLOR = 0xD32F2F;
    static constexpr const char* LOCKED_TEXT = "잠겨있습니다.";
    static constexpr const char* EMPTY_TEXT = "탭 해서\n상품을\n등록하세요";
    static constexpr const char* SOLD_TEXT = "판매완료";
    static constexpr const char* SOLD_OFF_TEXT = "판매완료(떠리처리)";
    static constexpr double ICON_SCALE = 0.9;
    // SOLD_OFF_TEXT as the cell draws it, on two lines.
    static std::string soldOffLines();
    static constexpr double SOLD_ICON_ALPHA = 0.25;

    explicit MySellingSymbol(SellingPtr selling, bool readOnly = false);
    static std::shared_ptr<MySellingSymbol> make(SellingPtr selling, bool readOnly = false);

    SellingPtr selling() const;
    bool readOnly() const { return readOnly_; }
    // Draws the cell anew from its slot.
    void refresh() override;
    // Whether the slot has moved on since the cell was drawn (its 12 hours have run out).
    bool isOutOfDate() const;

    const std::shared_ptr<platform::Quad>& back() const { return back_; }
    // Null while the slot has no goods.
    const std::shared_ptr<platform::Image>& iconImg() const { return iconImg_; }
    const std::shared_ptr<platform::TextField>& qtyTF() const { return qtyTF_; }
    // Null while the slot has no price.
    const std::shared_ptr<VerticalPriceTag>& priceTag() const { return priceTag_; }
    // The phase's word; null while the slot is selling (and on a read-only empty slot).
    const std::shared_ptr<platform::TextField>& stateTF() const { return stateTF_; }

protected:
    void addedToStage() override;

private:
    enum class Look { None, Locked, Empty, Selling, SoldOff, Sold };
    static Look lookOf(const Selling* slot);
    void addGoods(const Selling& slot);
    void addPrice(const IDataQtyPtr& price);
    void addState(const char* text, int size, std::uint32_t color, double y, double height, bool wrap = true);

    bool readOnly_;
    Look drawnLook_ = Look::None;
    std::shared_ptr<platform::Quad> back_;
    std::shared_ptr<platform::Image> iconImg_;
    std::shared_ptr<platform::TextField> qtyTF_;
    std::shared_ptr<VerticalPriceTag> priceTag_;
    std::shared_ptr<platform::TextField> stateTF_;
};

}  // namespace orvo
