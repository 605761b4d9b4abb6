#pragma once

#include <memory>
#include <string>

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

class BlockView;
class NpcLog;

// A villager's visit: a new visit record, its view placed at the map's entry walking six cells in,
// and the player's tap on the villager, which opens its window.
class VisitorStep : public ScriptStep {
public:
    // Where the visitor comes from: up from the entry cell (-2, 0) to (-2, -6) under a camera at 1.5,
    // or from the cell beside it (-1, 0) down to (-1, 6) under a camera at 1.
    enum class Entry { Up, BesideDown };

    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;

protected:
    // immediateTick: the view is ticked once as it is placed.
    VisitorStep(std::string npcKey, Entry entry, bool immediateTick);

private:
    std::shared_ptr<NpcLog> makeVisitRecord() const;
    void completeOnSelectionOf(const std::shared_ptr<BlockView>& villager);

    std::string npcKey_;
    Entry entry_;
    bool immediateTick_;
};

}  // namespace orvo
