#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// An offer to buy the land for 100,000,000 coins in a cost window; the step spends what the player
// pays there. A player who can pay it neither in coins nor in diamonds goes on without the offer,
// charged nothing: the cost window would show no button that could close it.
class TF_255 : public ScriptStep {
public:
    static constexpr std::int64_t PRICE = 100'000'000;
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 480;
    static constexpr const char* TITLE = "땅을 구입";
    static constexpr const char* DESC = "한번 질러봅시다.";
    void afterShowWords() override;
};

}  // namespace orvo
