#include "tutorial/steps/TF_1020616.h"

#include "map/MapView.h"
#include "ui/panel/BuildProgressPanel.h"
#include "ui/panel/SkipBuildPanel.h"

namespace orvo {

// The skip panel that the step before opened may have gone with the words (a window hides the map's
// panels): the player then opens it again from the construction panel, rather than waiting out the
// construction's whole time.
void TF_1020616::afterShowWords() {
    if (!waitsAfterWords()) return;
    if (auto skip = getPanelByClass<SkipBuildPanel>()) {
        pointAtSkipButton(*skip);
        return;
    }
    auto progress = getPanelByClass<BuildProgressPanel>();
    if (!progress || !progress->ingBtn() || !mapView()) return;
    progress->setTouchable(true);
    waitFor(mapView()->shared_from_this(), Panel::READY,
            [](platform::Event& event) { return dynamic_cast<const SkipBuildPanel*>(event.target()) != nullptr; },
            [this](platform::Event& event) {
                if (auto* skip = dynamic_cast<SkipBuildPanel*>(event.target())) pointAtSkipButton(*skip);
            });
    addTarget(progress->ingBtn());
}

void TF_1020616::pointAtSkipButton(SkipBuildPanel& skip) {
    if (!skip.skipBtn()) return;
    skip.setTouchable(true);
    addTarget(skip.skipBtn());
}

}  // namespace orvo
