/*
 * Ranks the group's titles by favour in one static list, which each reset replaces and a
 * non-object group leaves empty.
 */
#include "conf/NpcLevel.h"

#include "data/RowValue.h"

#include <algorithm>

namespace orvo {

std::vector<NpcLevel> NpcLevel::npcLevels_;

void NpcLevel::reset(const nlohmann::json& group) {
    npcLevels_.clear();
    if (!group.is_object()) return;
    for (const auto& [title, value] : group.items()) {
        int favor = value.is_object() || value.is_array() ? 0 : RowValue::intOf(value);
        npcLevels_.emplace_back(title, favor);
    }
    std::stable_sort(npcLevels_.begin(), npcLevels_.end(),
                     [](const NpcLevel& a, const NpcLevel& b) { return a.favor() < b.favor(); });
    // Positions are known only after sorting: favours 50, 0, 20 get levels 2, 0, 1.
    for (std::size_t i = 0; i < npcLevels_.size(); ++i) npcLevels_[i].lv_ = static_cast<int>(i);
}

}  // namespace orvo
