#pragma once

#include <memory>

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

class BlockView;

// The steps at the factory "6_30".
class FactoryStep : public ScriptStep {
protected:
    static constexpr const char* FACTORY_KEY = "6_30";

    // The factory's front-most view, found by its definition; null without it.
    static std::shared_ptr<BlockView> factoryView();
};

}  // namespace orvo
