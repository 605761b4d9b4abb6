#pragma once

#include <cstdint>
#include <memory>

#include "log/SellingLog.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "ui/symbol/IconTextSymbol.h"

namespace orvo {

class VerticalPriceTag;

// The cell of one stall listing, as a buyer sees it: on a white back the goods' icon near the top,
// the quantity at the top left and the price at the bottom; a sold listing shows "판매완료" over
// its dimmed icon, without quantity and price. The listing is the cell's referer.
class SellingLogSymbol : public IconTextSymbol {
public:
    static constexpr const char* SOLD_TEXT = "판매완료";
    static constexpr int SOLD_FONT_SIZE = 40;
    static constexpr double SOLD_ICON_ALPHA = 0.25;

    SellingLogSymbol(std::int32_t pw, std::int32_t ph, SellingLogPtr sellingLog, std::shared_ptr<platform::Image> icon,
                     double iconScale, bool isHorizontal);
    ~SellingLogSymbol() override;

    static std::shared_ptr<SellingLogSymbol> make(std::int32_t pw, std::int32_t ph, SellingLogPtr sellingLog,
                                                  std::shared_ptr<platform::Image> icon, double iconScale,
                                                  bool isHorizontal);

    const SellingLogPtr& sellingLog() const { return sellingLog_; }
    const std::shared_ptr<VerticalPriceTag>& priceTag() const { return priceTag_; }
    const std::shared_ptr<platform::TextField>& soldTF() const { return soldTF_; }
    const std::shared_ptr<platform::TextField>& qtyTF() const { return qtyTF_; }

    // Redraws the cell from its listing (after a purchase set it sold).
    void refresh() override;

protected:
    void addedToStage() override;

private:
    void build();

    SellingLogPtr sellingLog_;
    std::shared_ptr<platform::TextField> qtyTF_;
    std::shared_ptr<VerticalPriceTag> priceTag_;
    std::shared_ptr<platform::TextField> soldTF_;
    bool built_ = false;
};

}  // namespace orvo
