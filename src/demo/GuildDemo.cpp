/*
 * Tours the guild screens by imitating a player: an opener taps a button or opens a window at
 * once, then queues any further taps on the game's juggler. Delays count from the opening of the
 * screen, not from the tap before, and the settle times in the shots table are lengthened to
 * match. The table's order matters, because the first screen relies on there being no guild store,
 * while the second installs the one that stays until the demo is destroyed.
 */
#include "demo/GuildDemo.h"

#include <memory>

#include "app/GameManager.h"
#include "app/SuperManager.h"
#include "demo/DemoGuildStore.h"
#include "log/Me.h"
#include "log/guild/GuildMember.h"
#include "log/guild/GuildStore.h"
#include "manager/WindowManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/guild/AddGuildOrderWindow.h"
#include "ui/guild/CreateGuildWindow.h"
#include "ui/guild/GuildHelpWindow.h"
#include "ui/guild/GuildHomeWindow.h"
#include "ui/guild/GuildInvenWindow.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/guild/GuildMemberSymbol.h"

namespace orvo {
namespace {

// Time for a window that a tap opened to arrive and draw itself.
constexpr double STEP_SECONDS = 0.5;
// A delivery of this many of the order's item.
constexpr int DELIVERY_PRESSES = 3;
// The storage row whose plus/minus panel is shown.
constexpr std::size_t STORAGE_ROW = 1;

GameManager& game() { return SuperManager::gameManager(); }
WindowManager& windows() { return SuperManager::windowManager(); }

// The window of that class on top of the game's windows, if one is open.
template <typename W>
std::shared_ptr<W> topWindow() {
    const auto& open = SuperManager::gameFrame().windowContainer().children();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (auto window = std::dynamic_pointer_cast<W>(*it)) return window;
    return nullptr;
}

}  // namespace

// The last argument leaves out the picture of the bare farm, so the tour begins with the first
// guild screen.
GuildDemo::GuildDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::MainLoop& loop,
                     Options options)
    : GameTour(display, pictures, loop, std::move(options), "guild demo", false) {}

// The store goes with the demo that installed it.
GuildDemo::~GuildDemo() { GuildStore::install(nullptr); }

const std::vector<GuildDemo::Shot>& GuildDemo::shots() {
    // Each round of delayed taps adds one step to the settle time. The creation form is tapped for
    // at 0.5 s and filled at 1.0 s, and its picture is due at 1.5 + 2 * 0.5 = 2.5 s, which leaves
    // the usual 1.5 s after the last tap. An opener that gains a tap needs its time raised here
    // too.
    static const std::vector<Shot> table{
        {"list-empty", &GuildDemo::openEmptyList},
        {"list", &GuildDemo::openList},
        {"create", &GuildDemo::openCreationForm, SETTLE_SECONDS + 2 * STEP_SECONDS},
        {"detail", &GuildDemo::openDetail, SETTLE_SECONDS + STEP_SECONDS},
        {"home", &GuildDemo::openHome},
        {"delivery", &GuildDemo::openDelivery, SETTLE_SECONDS + 2 * STEP_SECONDS},
        {"storage", &GuildDemo::openStorage, SETTLE_SECONDS + 2 * STEP_SECONDS},
        {"help", &GuildDemo::openHelp, SETTLE_SECONDS + STEP_SECONDS},
        {"item-select", &GuildDemo::openItemSelector, SETTLE_SECONDS + 2 * STEP_SECONDS},
        {"result", &GuildDemo::openResult, SETTLE_SECONDS + STEP_SECONDS},
    };
    return table;
}

std::vector<GameTour::Screen> GuildDemo::screens() {
    std::vector<Screen> list;
    // The member pointer is copied into the closure and called on this demo when the screen's turn
    // comes. overTheFarm removes the windows first, so no opener can build on the screen before
    // it.
    for (const Shot& shot : shots())
        list.push_back(overTheFarm(shot.name, [this, open = shot.open] { (this->*open)(); }, shot.settleSeconds));
    return list;
}

void GuildDemo::later(double seconds, std::function<void()> step) {
    // The juggler belongs to the game and not to this demo, so the step is passed through the
    // lifetime guard before it is queued.
    game().juggler().delayCall(lifetime_.guard(std::move(step)), seconds);
}

template <typename W, typename Part>
void GuildDemo::tapLater(double seconds, Part part) {
    // The window is looked up when the delay has passed, since it usually does not exist yet when
    // the tap is queued. A missing window and a missing part both reach tapOn as null.
    later(seconds, [this, part] {
        const auto window = topWindow<W>();
        tapOn(window ? part(*window) : nullptr);
    });
}

// A missing target is only logged: the run is not marked as failed, and the picture is still taken
// of whatever is on show.
void GuildDemo::tapOn(const platform::DisplayObject* object) {
    if (object) return tapCentreOf(*object);
    logWarning("a guild screen lacks what the tour taps");
}

void GuildDemo::tapGuildButton() {
    GNBContainer* hud = game().gnbContainer();
    tapOn(hud ? hud->guildBtn().get() : nullptr);
}

void GuildDemo::openEmptyList() { tapGuildButton(); }

void GuildDemo::openList() {
    // The store is installed before the tap, so that it is in place when the list opens. It is
    // given the local player's id.
    GuildStore::install(std::make_shared<DemoGuildStore>(game().localPlayer().objectId()));
    tapGuildButton();
}

// The list's create button, then the form's random fill.
void GuildDemo::openCreationForm() {
    tapGuildButton();
    tapLater<GuildListWindow>(STEP_SECONDS, [](GuildListWindow& list) { return list.createBtn().get(); });
    tapLater<CreateGuildWindow>(2 * STEP_SECONDS, [](CreateGuildWindow& form) { return form.randomBtn().get(); });
}

void GuildDemo::openDetail() {
    tapGuildButton();
    tapLater<GuildListWindow>(STEP_SECONDS, [](GuildListWindow& list) -> const platform::DisplayObject* {
        // The list must be known to hold a symbol before back() is called, which is undefined on
        // an empty one. The last guild listed is the one tapped.
        const bool listed = list.gridContainer() && !list.gridContainer()->symbols().empty();
        return listed ? list.gridContainer()->symbols().back().get() : nullptr;
    });
}

void GuildDemo::openHome() { windows().openGuildHomeWindow(); }

void GuildDemo::openDelivery() {
    openHome();
    tapLater<GuildHomeWindow>(STEP_SECONDS, [](GuildHomeWindow& home) { return home.deliverBtn().get(); });
    // The presses are all queued for the same moment, 1.0 s in, after the tap at 0.5 s that opens
    // the delivery. Each is a full tap of its own, so the plus button is pressed three times.
    for (int press = 0; press < DELIVERY_PRESSES; ++press)
        tapLater<AddGuildOrderWindow>(2 * STEP_SECONDS, [](AddGuildOrderWindow& delivery) { return delivery.plusBtn().get(); });
}

void GuildDemo::openStorage() {
    openHome();
    tapLater<GuildHomeWindow>(STEP_SECONDS, [](GuildHomeWindow& home) { return home.invenBtn().get(); });
    tapLater<GuildInvenWindow>(2 * STEP_SECONDS, [](GuildInvenWindow& storage) -> const platform::DisplayObject* {
        const auto& rows = storage.gridContainer()->symbols();
        // Rows count from zero, so row 1 is the second and the list needs at least two. A shorter
        // one gives null, which tapOn logs.
        return rows.size() > STORAGE_ROW ? rows[STORAGE_ROW].get() : nullptr;
    });
}

void GuildDemo::openHelp() {
    openHome();
    tapLater<GuildHomeWindow>(STEP_SECONDS, [](GuildHomeWindow& home) { return home.helpBtn().get(); });
}

// The player's own card, which asks for nothing yet, opens the selector.
void GuildDemo::openItemSelector() {
    // openHelp has queued its own tap for 0.5 s; the one below follows at 1.0 s, when the help
    // window has had a step to open.
    openHelp();
    tapLater<GuildHelpWindow>(2 * STEP_SECONDS, [](GuildHelpWindow& help) -> const platform::DisplayObject* {
        const std::string& playerID = game().localPlayer().objectId();
        // The card is found by the player's id, so its place in the grid does not matter. Cells
        // that are not member cards, or that carry no member, are passed over.
        for (const auto& cell : help.gridContainer()->symbols()) {
            const auto* card = dynamic_cast<const GuildMemberSymbol*>(cell.get());
            if (card && card->guildMember() && card->guildMember()->playerID() == playerID) return card;
        }
        return nullptr;
    });
}

// The running order skipped: the player delivered to it, so its result shows.
void GuildDemo::openResult() {
    openHome();
    tapLater<GuildHomeWindow>(STEP_SECONDS, [](GuildHomeWindow& home) { return home.skipBtn().get(); });
}

}  // namespace orvo
