#pragma once

namespace orvo {

// What the quest rules ask of the quest column on the HUD: once the quests' progress has been
// measured again, each cell shows (or hides) its mark for a quest whose goals are all met.
class IQuestColumn {
public:
    virtual ~IQuestColumn() = default;
    virtual void showEnoughQuestTips() = 0;
};

}  // namespace orvo
