#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "log/AdverLog.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class GoodsLine;

// The billboard's card of one advert: its picture, the owner's id at the top left, the ranch name
// and the introduction on the right half (as the owner typed them, no markup) and along the bottom
// one cell per listing of the advert, as many as the card holds; the rest is counted ("+3"). The
// advert is the card's referer; a tap on the card opens the owner's stall.
class AdverLogSymbol : public GridSymbol {
public:
    static constexpr int WIDTH = 560;
    static constexpr int HEIGHT = 220;
    // The back lies this far inside the card, so that cards side by side stay apart.
    static constexpr double BACK_INSET = 8;

    // back: the card's back, stretched to the card less BACK_INSET on each side; goodsIcons: one icon per listing of the advert, in
    // its order (null where a listing has no icon to show).
    AdverLogSymbol(AdverLogPtr adverLog, std::shared_ptr<platform::Image> picture,
                   std::shared_ptr<platform::Image> back, std::vector<std::shared_ptr<platform::Image>> goodsIcons);
    ~AdverLogSymbol() override;

    static std::shared_ptr<AdverLogSymbol> make(AdverLogPtr adverLog, std::shared_ptr<platform::Image> picture,
                                                std::shared_ptr<platform::Image> back,
                                                std::vector<std::shared_ptr<platform::Image>> goodsIcons);

    const AdverLogPtr& adverLog() const { return adverLog_; }
    const std::shared_ptr<platform::Image>& picture() const { return picture_; }
    const std::shared_ptr<platform::TextField>& keyTF() const { return keyTF_; }
    const std::shared_ptr<platform::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<platform::TextField>& introTF() const { return introTF_; }
    // The listings' cells along the bottom, in the advert's order.
    const std::shared_ptr<GoodsLine>& goodsLine() const { return goodsLine_; }

private:
    void build(std::shared_ptr<platform::Image> back, std::vector<std::shared_ptr<platform::Image>> goodsIcons);
    void addTexts();

    AdverLogPtr adverLog_;
    std::shared_ptr<platform::Image> picture_;
    std::shared_ptr<platform::TextField> keyTF_;
    std::shared_ptr<platform::TextField> nameTF_;
    std::shared_ptr<platform::TextField> introTF_;
    std::shared_ptr<GoodsLine> goodsLine_;
};

}  // namespace orvo
