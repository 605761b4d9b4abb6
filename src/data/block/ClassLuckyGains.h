#pragma once

#include "data/IHasLuckyGains.h"

#include <memory>
#include <typeindex>

namespace orvo {

class DataDef;

// The lucky gains a whole table shares (all fields, all fruit trees, all factories): those of the
// first Lucky row naming the table, gathered on first reading and kept while that table stays loaded.
class ClassLuckyGains {
public:
    explicit ClassLuckyGains(std::type_index cls) : cls_(cls) {}

    const LuckyGainList& get();

private:
    std::type_index cls_;
    bool built_ = false;
    bool builtFromTable_ = false;
    std::weak_ptr<DataDef> builtFrom_;
    LuckyGainList luckyGains_;
};

}  // namespace orvo
