#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tester/ScreenCheck.h"
#include "tester/ScreenFinding.h"

namespace platform {
class DisplayWindow;
}  // namespace platform

namespace orvo {

// Takes the pictures of a run: each is the stage drawn afresh and written as a PNG. With the screen
// check on (--check-screens) every screen is checked as its picture is taken, and each finding is
// printed as one line, "screen check: <picture>: <rule>: <objects>", on the standard output. The run
// has one; the demos and the autoplay take their pictures through it.
class ScreenPictures {
public:
    static constexpr const char* FINDING_PREFIX = "screen check: ";

    // The asset folder holds the list of the art's placeholder pictures.
    ScreenPictures(platform::DisplayWindow& display, bool checkScreens, const std::filesystem::path& assetFolder);

    // Writes the picture and checks its screen; false (and a log line) when it could not be written.
    bool take(const std::filesystem::path& file);
    bool checking() const { return checking_; }
    // Every finding of the run so far.
    const std::vector<ScreenFinding>& findings() const { return findings_; }

private:
    void checkScreen(const std::string& picture);

    platform::DisplayWindow& display_;
    bool checking_;
    ScreenCheck check_;
    std::vector<ScreenFinding> findings_;
};

}  // namespace orvo
