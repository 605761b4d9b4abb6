#pragma once

#include "data/IHasLuckyGains.h"
#include "data/block/Block.h"

namespace orvo {

// A pet house; feeding it grants one of its lucky gains, picked at random.
class PetHouse : public Block, public IHasLuckyGains {
public:
    static std::shared_ptr<PetHouse> create(const nlohmann::json& row);

    LuckyGainList& luckyGains() override { return luckyGains_; }
    void setLuckyGains(LuckyGainList luckyGains) { luckyGains_ = std::move(luckyGains); }

private:
    LuckyGainList luckyGains_;
};

}  // namespace orvo
