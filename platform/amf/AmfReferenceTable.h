#pragma once

#include <cstddef>
#include <vector>

#include "platform/amf/AmfValue.h"

namespace platform {

class AmfBudget;

// The values a reader has met, by index, for later references to them. A value is entered before
// its members are read (a member may refer back to it) and completed after; a reference to a value
// still being read would be a cycle, which no JSON can hold, and is refused.
class AmfReferenceTable {
public:
    // Enters a value that is being read; budget.spent() tells where its cost starts.
    std::size_t open(AmfValue value, const AmfBudget& budget);
    void complete(std::size_t index, const AmfBudget& budget);
    // Enters a value that has no members.
    void add(AmfValue value);
    // The value at index, its cost spent again. Throws AmfError for an unknown index or a cycle.
    const AmfValue& resolve(std::size_t index, AmfBudget& budget, const char* what) const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        AmfValue value;
        std::size_t cost = 1;
        bool complete = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace platform
