/*
 * Points at the first goal's hint button and ends when the quest window reports a hint panel.
 */
#include "tutorial/steps/TF_114.h"

#include "platform/display/Button.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/quest/QuestGoalHintPanel.h"
#include "ui/quest/QuestGoalLogSymbol.h"
#include "ui/quest/QuestWindow.h"

namespace orvo {

void TF_114::afterShowWords() {
    auto window = getWindowByClass<QuestWindow>();
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // function.
    const auto& goals = window ? window->questGoalSymbolGrid() : nullptr;
    auto* firstGoal = goals && !goals->symbols().empty()
                          ? dynamic_cast<QuestGoalLogSymbol*>(goals->symbols().front().get())
                          : nullptr;
    // No window, an empty grid or a first symbol of another type all end the step here.
    if (!firstGoal || !firstGoal->hintBtn()) {
        complete();
        return;
    }
    addTarget(firstGoal->hintBtn());
    // An event without a hint panel as its data is ignored.
    waitFor(
        window, QuestWindow::HINT_PANEL_ADDED,
        [](platform::Event& event) { return event.dataAs<std::shared_ptr<QuestGoalHintPanel>>() != nullptr; },
        [this](platform::Event&) {
            removeTarget();
            complete();
        });
}

}  // namespace orvo
