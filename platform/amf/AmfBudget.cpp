#include "platform/amf/AmfBudget.h"

#include "platform/amf/AmfError.h"

namespace platform {

void AmfBudget::spend(std::size_t cost) {
    // Compared before adding, so the total cannot wrap around.
    if (cost > limit_ || spent_ > limit_ - cost) throw AmfError("AMF input expands to too many values");
    spent_ += cost;
}

}  // namespace platform
