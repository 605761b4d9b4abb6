/*
 * Builds a plot from its row and serves the class-wide lucky gains.
 */
#include "data/block/Field.h"

#include "data/block/ClassLuckyGains.h"

namespace orvo {

std::shared_ptr<Field> Field::create(const nlohmann::json& row) {
    auto record = std::make_shared<Field>();
    record->readBlockRowCarryingLv(row);
    return record;
}

const LuckyGainList& Field::luckyGains() {
    // One holder for the whole class; the returned list is refilled in place after a new load.
    static ClassLuckyGains shared(typeid(Field));
    return shared.get();
}

}  // namespace orvo
