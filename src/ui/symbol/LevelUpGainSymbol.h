#pragma once

#include <cstdint>
#include <memory>

#include "ui/symbol/DataQtySymbol.h"

namespace orvo {

// A reward line of the level-up window: a small icon and the amount in black digits. Its layout is
// made when it reaches the stage.
class LevelUpGainSymbol : public DataQtySymbol {
public:
    static constexpr std::int32_t WIDTH = 180;
    static constexpr std::int32_t HEIGHT = 60;
    static constexpr double kIconScale = 0.5;
    static constexpr int kFontSize = 30;

    explicit LevelUpGainSymbol(IDataQtyPtr dataQty);

    static std::shared_ptr<LevelUpGainSymbol> make(IDataQtyPtr dataQty);

protected:
    void addedToStage() override;
};

}  // namespace orvo
