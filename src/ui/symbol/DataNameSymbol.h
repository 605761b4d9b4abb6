#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"
#include "ui/symbol/DataSymbol.h"

namespace orvo {

// A record's icon over its name on a white rounded back.
class DataNameSymbol : public DataSymbol {
public:
    static constexpr std::int32_t WIDTH = 120;
    static constexpr std::int32_t HEIGHT = 160;
    static constexpr const char* kNoDataText = "no data";

    // fontSize 0 takes the small Korean size of the interface settings.
    DataNameSymbol(std::int32_t pw, std::int32_t ph, DataPtr data, double iconScale = 1, int fontSize = 0);

    static std::shared_ptr<DataNameSymbol> make(DataPtr data, double iconScale = 1, int fontSize = 0);

    const std::shared_ptr<platform::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<platform::DisplayObject>& backShape() const { return backShape_; }

protected:
    void removeBackShape();

private:
    std::shared_ptr<platform::DisplayObject> backShape_;
    std::shared_ptr<platform::TextField> nameTF_;
};

}  // namespace orvo
