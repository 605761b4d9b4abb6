#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace orvo {

// One friendship level of the villagers, from the "NpcLevel" settings group (title: favour).
class NpcLevel {
public:
    NpcLevel(std::string title, int favor) : title_(std::move(title)), favor_(favor) {}

    const std::string& title() const { return title_; }
    // Favour from which the level applies.
    int favor() const { return favor_; }
    // Position counted from 0 in ascending favour order.
    int lv() const { return lv_; }

    // Rebuilds npcLevels from the group, in ascending favour order.
    static void reset(const nlohmann::json& group);
    static const std::vector<NpcLevel>& npcLevels() { return npcLevels_; }

private:
    std::string title_;
    int favor_ = 0;
    int lv_ = 0;
    // Defined in the source: a vector of the class itself needs the class complete.
    static std::vector<NpcLevel> npcLevels_;
};

}  // namespace orvo
