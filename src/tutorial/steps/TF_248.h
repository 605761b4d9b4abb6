#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// Villager "8_6" is glad, then the player names the ranch: the name entered becomes the player's
// nickname, the name shown to other players.
class TF_248 : public ScriptStep {
public:
    static constexpr const char* DEFAULT_NAME = "이름없는 목장";
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
