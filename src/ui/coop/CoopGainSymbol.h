#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class LuckyGain;

// A co-op reward's card: its item's icon on a dark disc that a light-blue disc fills from below, as
// high as the reward's chance.
class CoopGainSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 120;
    static constexpr std::int32_t HEIGHT = 110;
    static constexpr std::uint32_t FILL_COLOR = 0x66CCFF;
    static constexpr double ICON_SCALE = 0.8;

    static std::shared_ptr<CoopGainSymbol> make(std::shared_ptr<LuckyGain> luckyGain);
    explicit CoopGainSymbol(std::shared_ptr<LuckyGain> luckyGain);

    const std::shared_ptr<LuckyGain>& luckyGain() const { return luckyGain_; }
    const std::shared_ptr<platform::Image>& iconImg() const { return iconImg_; }
    // Chances above 1 count as 1.
    void showProb(double chance);
    double shownProb() const { return shownProb_; }
    // The part of the card the fill shows through.
    const std::shared_ptr<platform::Quad>& fillMask() const { return fillMask_; }

protected:
    void addedToStage() override;

private:
    std::shared_ptr<LuckyGain> luckyGain_;
    std::shared_ptr<platform::DisplayObject> fill_;
    std::shared_ptr<platform::Quad> fillMask_;
    std::shared_ptr<platform::Image> iconImg_;
    double shownProb_ = 0;
    bool built_ = false;
};

}  // namespace orvo
