#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/ImageBodyView.h"

namespace orvo {

class Field;
class FieldLog;

// A crop field: the field's picture, and the crops of its record growing on it in three stages.
//
// To be filled with the producing views: the tick that draws the crops by the record's progress
// and the fertiliser's sparkle, and skip(). Until then the field shows its empty soil.
class FieldView : public ImageBodyView, public ITickable {
public:
    using ImageBodyView::ImageBodyView;

    std::shared_ptr<Field> field() const;
    const std::shared_ptr<FieldLog>& fieldLog() const { return fieldLog_; }
    void setFieldLog(std::shared_ptr<FieldLog> log) { fieldLog_ = std::move(log); }

    void tick() override {}

private:
    std::shared_ptr<FieldLog> fieldLog_;
};

}  // namespace orvo
