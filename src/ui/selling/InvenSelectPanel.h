#pragma once

#include <cstdint>
#include <memory>

#include "data/DataQty.h"
#include "helper/LifetimeToken.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "toolkit/display/NewPanel.h"

namespace orvo {

class Item;
class MinMaxQtySelector;
class VerticalPriceTag;

// The goods selector with which the player lists goods in the stall: the chosen goods' name and
// icon, a unit-price selector ("가격") and a quantity selector ("수량"), the total price, and the
// buttons "등록" and "닫기", which send the events of InvenSelectEventType. It sits beside the goods
// of the silo window in selling mode; a tap on goods there hands them over with resetData.
class InvenSelectPanel : public NewPanel {
public:
    static constexpr std::int32_t WIDTH = 440;
    static constexpr std::int32_t HEIGHT = 520;
    // At most this many goods are listed at once.
    static constexpr std::int32_t MAX_LOT = 10;
    // The asking price runs up to four times the goods' coin value and starts at twice it.
    static constexpr std::int32_t MAX_PRICE_FACTOR = 4;
    static constexpr std::int32_t START_PRICE_FACTOR = 2;
    static constexpr const char* PRICE_TEXT = "가격";
    static constexpr const char* QTY_TEXT = "수량";
    static constexpr const char* OK_TEXT = "등록";
    static constexpr const char* CANCEL_TEXT = "닫기";

    InvenSelectPanel(std::int32_t pw = WIDTH, std::int32_t ph = HEIGHT);
    ~InvenSelectPanel() override;

    // Shows the goods and resets both selectors: the quantity runs from 0 to the owned count held
    // to MAX_LOT and starts at its top; the unit price runs from 0 to 4 x coin and starts at 2 x coin,
    // both held to the int range.
    void resetData(const std::shared_ptr<Item>& item);
    // The chosen quantity and the total price from the selectors; nothing while no goods are chosen.
    void refresh();

    // The goods and the chosen quantity: key "" and 0 until goods are chosen.
    const DataQtyPtr& dataQty() const { return dataQty_; }
    // The total price, a positive coin quantity.
    const DataQtyPtr& cost() const { return cost_; }
    const std::shared_ptr<MinMaxQtySelector>& priceSelector() const { return priceSelector_; }
    const std::shared_ptr<MinMaxQtySelector>& qtySelector() const { return qtySelector_; }
    const std::shared_ptr<VerticalPriceTag>& priceTag() const { return priceTag_; }
    const std::shared_ptr<platform::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<platform::Image>& iconImg() const { return iconImg_; }
    const std::shared_ptr<platform::Button>& okBtn() const { return okBtn_; }
    const std::shared_ptr<platform::Button>& cancelBtn() const { return cancelBtn_; }

private:
    void build();
    std::shared_ptr<MinMaxQtySelector> addSelector(const char* label, double y);
    void showIcon(const std::shared_ptr<Item>& item);
    void onOk();
    void onCancel();

    DataQtyPtr dataQty_;
    DataQtyPtr cost_;
    std::shared_ptr<platform::TextField> nameTF_;
    std::shared_ptr<platform::Image> iconImg_;
    std::shared_ptr<MinMaxQtySelector> priceSelector_;
    std::shared_ptr<MinMaxQtySelector> qtySelector_;
    std::shared_ptr<VerticalPriceTag> priceTag_;
    std::shared_ptr<platform::Button> okBtn_;
    std::shared_ptr<platform::Button> cancelBtn_;
    // The buttons are handed out and may be pressed once the panel is gone.
    LifetimeToken lifetime_;
};

}  // namespace orvo
