#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace orvo {

// What a tutorial row knows of its step object. The tutorial's base step derives from it, so the
// definitions need nothing of the tutorial's screens.
class TutorialStep {
public:
    virtual ~TutorialStep() = default;
};

using TutorialStepPtr = std::shared_ptr<TutorialStep>;

// Step classes by name ("TF_" + the row id). The tutorial registers its steps and its base step; a
// row whose name has no class gets the base step.
class TutorialStepRegistry {
public:
    using Make = std::function<TutorialStepPtr()>;

    static void registerStep(const std::string& name, Make make);
    static void setBaseStep(Make make);
    // A new step of the class registered under `name`, else of the base step; nullptr when neither
    // is registered.
    static TutorialStepPtr make(const std::string& name);

private:
    static std::map<std::string, Make>& steps();
    static Make& baseStep();
};

}  // namespace orvo
