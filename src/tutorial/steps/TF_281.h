#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// One point of experience; villager "8_6" walks off down the main road and leaves the map, and a
// second after the words the step hands over to the level-up.
class TF_281 : public ScriptStep {
public:
    void afterShowWords() override;

    private:
    void walkVillagerOff();
};

}  // namespace orvo
