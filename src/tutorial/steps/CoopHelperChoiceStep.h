#pragma once

#include <string>

#include "tutorial/TFunc.h"

namespace orvo {

// In the open villager picker of a co-op seat, points at one villager's card; completes when the
// picker has gone, whichever villager was chosen or however it was closed.
class CoopHelperChoiceStep : public TFunc {
public:
    explicit CoopHelperChoiceStep(std::string npcKey) : npcKey_(std::move(npcKey)) {}

    void afterShowWords() override;

private:
    std::string npcKey_;
};

}  // namespace orvo
