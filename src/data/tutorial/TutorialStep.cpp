/*
 * Keeps one process-wide table of step makers by name, plus a base maker for names that are not
 * found or have an empty maker. Registering a name again replaces its maker, and without a base
 * maker such a lookup gives nullptr.
 */
#include "data/tutorial/TutorialStep.h"

namespace orvo {

std::map<std::string, TutorialStepRegistry::Make>& TutorialStepRegistry::steps() {
    // Built at first use, so steps can be registered from static initialisers in whatever order
    // these run.
    static std::map<std::string, Make> registered;
    return registered;
}

TutorialStepRegistry::Make& TutorialStepRegistry::baseStep() {
    static Make base;
    return base;
}

void TutorialStepRegistry::registerStep(const std::string& name, Make make) { steps()[name] = std::move(make); }

void TutorialStepRegistry::setBaseStep(Make make) { baseStep() = std::move(make); }

TutorialStepPtr TutorialStepRegistry::make(const std::string& name) {
    auto found = steps().find(name);
    if (found != steps().end() && found->second) return found->second();
    return baseStep() ? baseStep()() : nullptr;
}

}  // namespace orvo
