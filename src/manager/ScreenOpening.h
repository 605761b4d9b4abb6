#pragma once
#include <string>
#include "platform/display/Point.h"

namespace orvo {

// Every screen and shared dialog that the window manager opens by name.
enum class Screen {
    Ginseng,
    Npc,
    NpcWheel,
    NpcList,
    NpcSelect,
    Station,
    StationProgress,
    Factory,
    Coop,
    CoopProgress,
    CoopReward,
    Garage,
    GarageCar,
    GarageProgress,
    PetSelect,
    Inven,
    InvenSelect,
    GameGoal,
    Gacha,
    Attendance,
    BlockSale,
    Word,
    Selling,
    Adver,
    CreateAdver,
    AdverLog,
    Invite,
    CreateGuild,
    MarketSeller,
    Setting,
    Admin,
    Preset,
    Shop,
    // The shared dialogs.
    Alert,
    Confirm,
    Cost,
    Upgrade,
    Gain,
};

// How the map camera accompanies the screen of a map object.
enum class CameraPattern {
    None,
    // Co-op buildings: the window opens only once the camera has reached the building, and the
    // camera goes back when the window has left the stage.
    OpenAfterMoveBackOnRemoval,
    // Garages: the camera moves while the window opens and goes back as soon as closing begins.
    MoveWithOpeningBackOnClose,
    // The inventory: the camera moves right after the opening and stays.
    MoveAfterOpening,
    // The shop counter: as for garages, with the shop at the left of the screen's middle.
    ShopMoveWithOpeningBackOnClose,
};

// Where the opener's after-close function goes. Passing it to openWindow keeps the window's own
// when none is given; setting it on the window replaces the window's own even with none.
enum class AfterCloseRule {
    PassedToOpenWindow,
    SetBeforeOpening,
    SetAfterOpening,
};

// One length of a screen's design size: a number of units, or the logical screen's width or
// height, which differs between devices. -1 by -1 asks openWindow for the whole screen.
class DesignLength {
public:
    static constexpr int WHOLE_SCREEN = -1;

    static constexpr DesignLength units(int value) { return DesignLength(Source::Units, value); }
    static constexpr DesignLength gameWidth() { return DesignLength(Source::GameWidth, 0); }
    static constexpr DesignLength gameHeight() { return DesignLength(Source::GameHeight, 0); }
    static constexpr DesignLength wholeScreen() { return units(WHOLE_SCREEN); }

    int resolve(unsigned gameWidth, unsigned gameHeight) const;

private:
    enum class Source { Units, GameWidth, GameHeight };
    constexpr DesignLength(Source source, int value) : source_(source), value_(value) {}
    Source source_;
    int value_;
};

// The fixed choices with which one screen is opened: its design size, backdrop, position letters,
// offset (worked out from the logical screen), transition, camera move and the screen's own rules.
struct ScreenOpening {
    using OffsetFunc = platform::Point (*)(unsigned gameWidth, unsigned gameHeight);

    Screen screen;
    DesignLength width;
    DesignLength height;
    bool useBlack = true;
    const char* letters = "";
    // Null for no offset.
    OffsetFunc offset = nullptr;
    const char* transition = "";
    CameraPattern camera = CameraPattern::None;
    AfterCloseRule afterClose = AfterCloseRule::PassedToOpenWindow;
    // A tap on the backdrop asks the window to close.
    bool useBlackClose = false;
    // Opens nothing while a window of the same class is on the window layer.
    bool oneAtATime = false;
    // Opens only in a developer run.
    bool developerOnly = false;

    // The row of a screen; every Screen has one.
    static const ScreenOpening& of(Screen screen);
    // The display name of a screen for log messages.
    static const char* nameOf(Screen screen);
    // The offset of this row on the given screen; (0, 0) when it has none.
    platform::Point offsetOn(unsigned gameWidth, unsigned gameHeight) const;
};

}  // namespace orvo
