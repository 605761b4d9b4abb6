/*
 * Passes the panel's removedFromStage event on to an overridable virtual hook.
 */
#include "toolkit/display/NewPanel.h"

namespace orvo {

NewPanel::NewPanel(std::int32_t pw, std::int32_t ph) : pw_(pw), ph_(ph) {
    addEventListener("removedFromStage", [this](platform::Event&) { removedFromStage(); });
}

}  // namespace orvo
