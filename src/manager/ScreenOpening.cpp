#include "manager/ScreenOpening.h"
#include <array>
#include <cstddef>
#include "eventType/TransitionType.h"

namespace orvo {

namespace {
constexpr int kInvenWidth = 714;
constexpr int kInvenHeight = 630;
// The inventory rests this far from the right edge.
constexpr int kInvenRightMargin = 20;
constexpr int kGarageCarWidth = 1236;
constexpr int kGarageCarHeight = 599;
constexpr int kBlockSaleHeight = 686;
constexpr int kDialogWidth = 640;
constexpr int kDialogHeight = 360;

// From the right: the left edge rests at gameWidth - 734, 20 units in from the right edge.
platform::Point invenOffset(unsigned gameWidth, unsigned) {
    return {double(int(gameWidth) - kInvenWidth - kInvenRightMargin), 0};
}

// From below: the truck shop rests on the bottom edge.
platform::Point garageCarOffset(unsigned, unsigned gameHeight) {
    return {0, double(int(gameHeight) - kGarageCarHeight)};
}

// The build shop opens without letters, so it rests at the centre plus the offset. The offset takes
// it from the centre down to gameHeight - 686, where its lower edge meets the bottom of the screen;
// adding gameHeight - 686 to the centre instead would leave its lower part below the screen.
platform::Point blockSaleOffset(unsigned, unsigned gameHeight) {
    const int restY = int(gameHeight) - kBlockSaleHeight;
    const int centredY = int(restY * 0.5);
    return {0, double(restY - centredY)};
}

using L = DesignLength;
const L kWhole = L::wholeScreen();
const char* const kSlide = TransitionType::SLIDE;
const char* const kZoom = TransitionType::ZOOM;

// One row per Screen, in the order of the enum.
const ScreenOpening kOpenings[] = {
    {.screen = Screen::Ginseng, .width = kWhole, .height = kWhole},
    {.screen = Screen::Npc, .width = L::units(754), .height = L::units(640)},
    {.screen = Screen::NpcWheel, .width = kWhole, .height = kWhole},
    {.screen = Screen::NpcList, .width = kWhole, .height = kWhole, .letters = "B", .transition = kSlide},
    {.screen = Screen::NpcSelect, .width = kWhole, .height = kWhole, .letters = "B", .transition = kSlide},
    {.screen = Screen::Station, .width = kWhole, .height = kWhole, .useBlackClose = true},
    // The progress window turns on its backdrop tap itself.
    {.screen = Screen::StationProgress, .width = kWhole, .height = kWhole},
    {.screen = Screen::Factory, .width = kWhole, .height = kWhole, .useBlack = false, .letters = "L",
     .transition = kSlide},
    {.screen = Screen::Coop, .width = kWhole, .height = kWhole, .camera = CameraPattern::OpenAfterMoveBackOnRemoval},
    {.screen = Screen::CoopProgress, .width = kWhole, .height = kWhole,
     .camera = CameraPattern::OpenAfterMoveBackOnRemoval},
    {.screen = Screen::CoopReward, .width = kWhole, .height = kWhole,
     .camera = CameraPattern::OpenAfterMoveBackOnRemoval},
    {.screen = Screen::Garage, .width = kWhole, .height = kWhole, .camera = CameraPattern::MoveWithOpeningBackOnClose},
    {.screen = Screen::GarageCar, .width = L::units(kGarageCarWidth), .height = L::units(kGarageCarHeight),
     .letters = "B", .offset = garageCarOffset, .transition = kSlide,
     .camera = CameraPattern::MoveWithOpeningBackOnClose},
    {.screen = Screen::GarageProgress, .width = kWhole, .height = kWhole},
    {.screen = Screen::PetSelect, .width = kWhole, .height = kWhole},
    // The inventory belongs to a building; its opener passes the silo's view (block key "13_13") when
    // it is given none. A null view opens the inventory all the same, only without the camera move.
    {.screen = Screen::Inven, .width = L::units(kInvenWidth), .height = L::units(kInvenHeight), .useBlack = false,
     .letters = "R", .offset = invenOffset, .transition = kSlide, .camera = CameraPattern::MoveAfterOpening,
     .oneAtATime = true},
    // The selection mode opens even over another inventory, and dims.
    {.screen = Screen::InvenSelect, .width = L::units(kInvenWidth), .height = L::units(kInvenHeight),
     .letters = "R", .offset = invenOffset, .transition = kSlide},
    {.screen = Screen::GameGoal, .width = kWhole, .height = kWhole},
    {.screen = Screen::Gacha, .width = kWhole, .height = kWhole},
    {.screen = Screen::Attendance, .width = L::units(1120), .height = L::units(560),
     .afterClose = AfterCloseRule::SetAfterOpening},
    {.screen = Screen::BlockSale, .width = L::gameWidth(), .height = L::units(kBlockSaleHeight),
     .offset = blockSaleOffset},
    {.screen = Screen::Word, .width = kWhole, .height = kWhole, .letters = "B", .transition = kSlide},
    {.screen = Screen::Selling, .width = L::units(1020), .height = L::units(640)},
    {.screen = Screen::Adver, .width = L::gameWidth(), .height = L::gameHeight()},
    {.screen = Screen::CreateAdver, .width = L::units(720), .height = L::units(560)},
    {.screen = Screen::AdverLog, .width = L::units(1120), .height = L::units(560)},
    {.screen = Screen::Invite, .width = L::gameWidth(), .height = L::units(640)},
    {.screen = Screen::CreateGuild, .width = kWhole, .height = kWhole},
    {.screen = Screen::MarketSeller, .width = kWhole, .height = kWhole},
    // The HUD's settings button closes it by the backdrop too; its opener can turn that off.
    {.screen = Screen::Setting, .width = L::units(800), .height = L::units(680), .transition = kZoom,
     .useBlackClose = true},
    {.screen = Screen::Admin, .width = L::units(1120), .height = L::units(640), .developerOnly = true},
    {.screen = Screen::Preset, .width = kWhole, .height = kWhole, .developerOnly = true},
    {.screen = Screen::Shop, .width = kWhole, .height = kWhole, .letters = "B", .transition = kSlide,
     .camera = CameraPattern::ShopMoveWithOpeningBackOnClose},
    {.screen = Screen::Alert, .width = L::units(kDialogWidth), .height = L::units(kDialogHeight),
     .transition = kZoom},
    {.screen = Screen::Confirm, .width = L::units(kDialogWidth), .height = L::units(kDialogHeight),
     .transition = kZoom},
    {.screen = Screen::Cost, .width = L::units(kDialogWidth), .height = L::units(kDialogHeight)},
    {.screen = Screen::Upgrade, .width = L::units(kDialogWidth), .height = L::units(kDialogHeight),
     .transition = kZoom},
    {.screen = Screen::Gain, .width = kWhole, .height = kWhole, .afterClose = AfterCloseRule::SetBeforeOpening},
};

constexpr const char* kNames[] = {
    "GinsengWindow", "NpcWindow", "NpcWheelWindow", "NpcListWindow", "NpcSelectWindow", "StationWindow",
    "StationProgressWindow", "FactoryWindow", "CoopWindow", "CoopProgressWindow", "CoopRewardWindow",
    "GarageWindow", "GarageCarWindow", "GarageProgressWindow", "PetSelectWindow", "InvenWindow",
    "InvenWindow (selection)", "GameGoalWindow", "GachaWindow", "AttendanceWindow", "BlockSaleWindow",
    "WordWindow", "MySellingWindow", "AdverWindow", "CreateAdverWindow", "AdverLogWindow", "FacebookInviteWindow",
    "CreateGuildWindow", "MarketSellerWindow", "SettingWindow", "AdminWindow", "PresetWindow", "ShopWindow", "AlertWindow", "ConfirmWindow", "CostWindow", "UpgradeWindow",
    "GainWindow",
};

constexpr std::size_t kScreenCount = std::size_t(Screen::Gain) + 1;
static_assert(std::size(kOpenings) == kScreenCount, "every screen has one opening row");
static_assert(std::size(kNames) == kScreenCount, "every screen has one name");
}  // namespace

int DesignLength::resolve(unsigned gameWidth, unsigned gameHeight) const {
    switch (source_) {
        case Source::GameWidth: return int(gameWidth);
        case Source::GameHeight: return int(gameHeight);
        case Source::Units: break;
    }
    return value_;
}

const ScreenOpening& ScreenOpening::of(Screen screen) { return kOpenings[std::size_t(screen)]; }

const char* ScreenOpening::nameOf(Screen screen) { return kNames[std::size_t(screen)]; }

platform::Point ScreenOpening::offsetOn(unsigned gameWidth, unsigned gameHeight) const {
    return offset ? offset(gameWidth, gameHeight) : platform::Point{};
}

}  // namespace orvo
