#pragma once

#include "data/block/Block.h"

#include <vector>

namespace orvo {

// A cage. Every cage takes the same 120 seconds, whatever its row says; its row's lv is carried as
// the occupying value.
class Cage : public Block {
public:
    static constexpr int DURATION = 120;

    static std::shared_ptr<Cage> create(const nlohmann::json& row);

    int lv() const { return carriedLv(); }
    int duration() const { return DURATION; }
    // Nothing fills the member list yet; it is kept so that cage screens have a list to show.
    std::vector<DataPtr>& members() { return members_; }

private:
    std::vector<DataPtr> members_;
};

}  // namespace orvo
