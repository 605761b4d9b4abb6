#pragma once

#include "data/Data.h"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

class Gacha;
using GachaList = std::vector<std::shared_ptr<Gacha>>;

// A group of collectible toys. The loader attaches the toys whose gachaGroupID names it (addGacha,
// then sortGachas by seq).
class GachaGroup : public Data {
public:
    static std::shared_ptr<GachaGroup> create(const nlohmann::json& row);

    const std::string& detail() const { return detail_; }
    int seq() const { return seq_; }

    const GachaList& gachas() const { return gachas_; }
    void addGacha(std::shared_ptr<Gacha> gacha) { gachas_.push_back(std::move(gacha)); }
    void sortGachas();

    nlohmann::json toJSON() const override;

private:
    std::string detail_;
    int seq_ = 0;
    GachaList gachas_;
};

}  // namespace orvo
