#pragma once

#include <memory>
#include <string>

#include "tutorial/TFunc.h"

namespace orvo {

class NpcView;

// A villager visiting a workshop: it walks to the cell just beyond the workshop's far corner (its
// cell plus its footprint as it faces). The villager's view is found before the words and kept for
// after them.
class FactoryVisitStep : public TFunc {
public:
    FactoryVisitStep(std::string npcKey, std::string factoryKey)
        : npcKey_(std::move(npcKey)), factoryKey_(std::move(factoryKey)) {}

protected:
    // Finds the villager afresh (a retried step keeps its object) and keeps it.
    std::shared_ptr<NpcView> findNpc();
    std::shared_ptr<NpcView> npc() const { return npc_.lock(); }
    std::shared_ptr<BlockView> factory() const;
    // The villager's route to beyond the workshop's far corner; none without either, or without a
    // route on the grid.
    Route routeBeyondFactory(const NpcView& npc, const BlockView& factory) const;

private:
    std::string npcKey_;
    std::string factoryKey_;
    std::weak_ptr<NpcView> npc_;
};

}  // namespace orvo
