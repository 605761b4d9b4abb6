/*
 * Keeps the values a reader has met, with a cost for each, so that resolve() can charge the budget
 * without walking the value again. A container goes through open(), the reading of its members,
 * then complete(); a value without members needs only add().
 */
#include "platform/amf/AmfReferenceTable.h"

#include <string>

#include "platform/amf/AmfBudget.h"
#include "platform/amf/AmfError.h"

namespace platform {

std::size_t AmfReferenceTable::open(AmfValue value, const AmfBudget& budget) {
    // The start is kept in cost until complete() turns it into the difference.
    entries_.push_back(Entry{std::move(value), budget.spent(), false});
    return entries_.size() - 1;
}

void AmfReferenceTable::complete(std::size_t index, const AmfBudget& budget) {
    // Members may have entered values since open(), so the index is used and not the last entry.
    // Opened at 10 spent and completed at 25, the entry costs 15.
    auto& entry = entries_[index];
    entry.cost = budget.spent() - entry.cost;
    entry.complete = true;
}

void AmfReferenceTable::add(AmfValue value) { entries_.push_back(Entry{std::move(value), 1, true}); }

const AmfValue& AmfReferenceTable::resolve(std::size_t index, AmfBudget& budget, const char* what) const {
    if (index >= entries_.size()) {
        throw AmfError(std::string("AMF ") + what + " reference " + std::to_string(index) + " names nothing (" +
                       std::to_string(entries_.size()) + " known)");
    }
    const auto& entry = entries_[index];
    if (!entry.complete) throw AmfError(std::string("AMF ") + what + " reference " + std::to_string(index) + " is a cycle");
    budget.spend(entry.cost);
    return entry.value;
}

}  // namespace platform
