#pragma once

#include <string>
#include <vector>

#include "tester/ArtStandIns.h"
#include "tester/ScreenFinding.h"
#include "tester/ScreenScan.h"

namespace platform {
class DisplayObject;
class Stage;
}  // namespace platform

namespace orvo {

// The check every picture of a screen passes: it reads the display tree as the picture shows it and
// finds what a player would see wrong. Each finding names the picture, the rule and the objects:
// - a text wider or taller than its box, a window's or pop-over's text that runs past the edge of
//   the picture it is written on, or a line that ends inside a word;
// - two texts over each other, or a text over an icon or button of another list cell;
// - a window, list cell or button partly outside the screen (not the farm's own, which leave the
//   screen with the farm as the player pans it);
// - an object of another layer over a button or text of an open window, or a control of a window in
//   front over a control of the window waiting behind it;
// - a placeholder picture (a box labelled with an asset's name), a stand-in for a missing picture,
//   or an armature or walker's figure the screen asked for and did not get;
// - a negative countdown or count, or a count above the maximum its gauge or list gives;
// - an open window or pop-over panel that changes no pixel of its box: drawn once without it, the
//   screen looks the same there (a dimmed backdrop alone, a window whose parts did not come).
// Things drawn over each other count only where nothing solid lies between them; a dimmed backdrop
// hides nothing, but a window behind another window's backdrop waits there and is not checked for cover.
class ScreenCheck {
public:
    // The rules, as the findings word them.
    static constexpr const char* TEXT_WIDER = "text wider than its box";
    static constexpr const char* TEXT_TALLER = "text taller than its box";
    static constexpr const char* WORD_BROKEN = "line breaks inside a word";
    static constexpr const char* TEXT_PAST_BACK = "text runs past the edge of the picture it is written on";
    static constexpr const char* TEXTS_OVERLAP = "texts overlap";
    static constexpr const char* TEXT_ON_CELL = "text overlaps an icon or button of another cell";
    static constexpr const char* OFF_SCREEN = "partly outside the screen";
    static constexpr const char* WINDOW_COVERED = "covers a part of an open window";
    static constexpr const char* SHOWS_NOTHING = "an open window or panel shows nothing of its own";
    static constexpr const char* PLACEHOLDER = "placeholder picture";
    static constexpr const char* MISSING_PICTURE = "missing picture";
    static constexpr const char* MISSING_ART = "missing armature or figure";
    static constexpr const char* NEGATIVE = "negative countdown or count";
    static constexpr const char* ABOVE_MAXIMUM = "count above its maximum";

    explicit ScreenCheck(ArtStandIns standIns = {}) : standIns_(std::move(standIns)) {}

    // missingArt is the art the screen asked for and did not get, as MissingArt notes it.
    std::vector<ScreenFinding> check(const std::string& picture, platform::Stage& stage, const ScreenLayers& layers,
                                     const std::vector<std::string>& missingArt = {}) const;

private:
    using Drawn = ScreenScan::Drawn;
    struct Findings;

    void checkTextFits(const ScreenScan& scan, Findings& out) const;
    void checkTextsOnTheirBacks(const ScreenScan& scan, Findings& out) const;
    void checkOverlaps(const ScreenScan& scan, Findings& out) const;
    void checkOnScreen(const ScreenScan& scan, Findings& out) const;
    void checkOpenWindows(const ScreenScan& scan, Findings& out) const;
    void checkPanelsShow(const ScreenScan& scan, platform::Stage& stage, Findings& out) const;
    static bool mayCover(const ScreenScan& scan, const Drawn& window, const Drawn& cover, bool waiting);
    void checkPictures(const ScreenScan& scan, Findings& out) const;
    void checkCounts(const ScreenScan& scan, Findings& out) const;

    ArtStandIns standIns_;
};

}  // namespace orvo
