#pragma once

#include <cstdint>
#include <memory>

#include "data/Data.h"
#include "platform/display/Image.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

// A cell showing the icon of a definition record, centred in the cell at iconScale. The record is
// the cell's referer.
class DataSymbol : public GridSymbol {
public:
    DataSymbol(std::int32_t pw, std::int32_t ph, DataPtr data, double iconScale = 1);

    static std::shared_ptr<DataSymbol> make(std::int32_t pw, std::int32_t ph, DataPtr data, double iconScale = 1);

    // Null when the cell stands for no record.
    DataPtr data() const;
    const std::shared_ptr<platform::Image>& iconImg() const { return iconImg_; }
    double iconScale() const { return iconScale_; }
    // The icon's design size: the atlas draws icons 100 units square.
    int iconWidth() const { return static_cast<int>(100 * iconScale_); }
    int iconHeight() const { return static_cast<int>(100 * iconScale_); }

private:
    std::shared_ptr<platform::Image> iconImg_;
    double iconScale_;
};

}  // namespace orvo
