#include "map/blockView/FieldView.h"

#include "data/block/Field.h"

namespace orvo {

std::shared_ptr<Field> FieldView::field() const { return std::dynamic_pointer_cast<Field>(block()); }

}  // namespace orvo
