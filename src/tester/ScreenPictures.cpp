/*
 * Writes the stage to a picture file and, with checking on, hands the same stage to the screen
 * check straight afterwards. Findings are printed one per line and also pile up for the whole run,
 * repeats included. A picture that cannot be written is logged and its screen stays unchecked.
 */
#include "tester/ScreenPictures.h"

#include <iostream>

#include "app/SuperManager.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayWindow.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/asset/MissingArt.h"

namespace orvo {

// The asset folder is read only when checking is on; otherwise the check holds an empty list.
ScreenPictures::ScreenPictures(platform::DisplayWindow& display, bool checkScreens,
                               const std::filesystem::path& assetFolder)
    : display_(display),
      checking_(checkScreens),
      check_(checkScreens ? ArtStandIns::read(assetFolder) : ArtStandIns()) {}

bool ScreenPictures::take(const std::filesystem::path& file) {
    if (!display_.isOpen() || !display_.saveScreenshot(file.string())) {
        platform::logError("screenshot " + file.string() + " could not be written");
        return false;
    }
    platform::logInfo("screenshot " + file.string());
    if (checking_) checkScreen(file.filename().string());
    return true;
}

void ScreenPictures::checkScreen(const std::string& picture) {
    ScreenLayers layers;
    // With no game frame the layers keep their defaults, and the check still runs.
    if (SuperManager::hasGameFrame()) {
        IGameFrame& frame = SuperManager::gameFrame();
        layers.windows = &frame.windowContainer();
        if (IGnbContainer* gnb = frame.gnbContainer()) layers.hud = &gnb->display();
        layers.map = frame.mapView();
    }
    const auto found = check_.check(picture, display_.stage(), layers, MissingArt::takeNoted());
    for (const ScreenFinding& finding : found) std::cout << FINDING_PREFIX << finding.line() << std::endl;
    findings_.insert(findings_.end(), found.begin(), found.end());
}

}  // namespace orvo
