#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/ITickable.h"
#include "data/IDataQty.h"
#include "log/object/FactoryLog.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Button.h"
#include "platform/display/Point.h"
#include "ui/window/Window.h"

namespace orvo {

class BarGageBody;
class FactoryGridContainer;
class FactoryScroller;
class FactoryView;
class GridSymbol;
class IHasBlock;
class RecipeLogSymbol;
class RecipeSymbol;

// A factory's production screen over the farm: the list of its recipes on the left, the running
// job's slot with its time gauge and skip button, the waiting jobs' slots and the button that buys
// another slot. Queueing, skipping and buying follow the rules of FactoryQueue; the screen shows
// what they refuse in an alert. It refreshes on each tick of the factory's map view; a tap beside
// its parts closes it. Finished jobs are not collected here: a tap on the factory on the map does.
class FactoryWindow : public Window, public ITickable {
public:
    static constexpr std::int32_t LIST_WIDTH = 706;
    static constexpr double LIST_VIEWPORT_X = -40;
    static constexpr std::int32_t LIST_SPACING = 40;
    static constexpr std::int32_t LIST_LEFT = 60;
    static constexpr std::int32_t CURRENT_SLOT_SIZE = 146;
    static constexpr double CURRENT_SLOT_X = 690;
    static constexpr double CURRENT_SLOT_BELOW_MIDDLE = 120;
    static constexpr std::int32_t QUEUED_SLOT_WIDTH = 116;
    static constexpr std::int32_t QUEUED_SLOT_HEIGHT = 117;
    static constexpr double QUEUED_SLOT_X = CURRENT_SLOT_X + CURRENT_SLOT_SIZE + 10;
    static constexpr double QUEUED_SLOT_BELOW_MIDDLE = 149;
    static constexpr double QUEUED_SLOT_STEP = QUEUED_SLOT_WIDTH + 10;
    static constexpr double QUEUED_ICON_SCALE = 0.6666;
    static constexpr std::int32_t GAUGE_WIDTH = 120;
    static constexpr std::int32_t GAUGE_HEIGHT = 30;
    static constexpr std::uint32_t GAUGE_BAR_COLOR = 0xFFCC00;
    static constexpr int SKIP_ICON_ID = 292;
    static constexpr double SKIP_ICON_SCALE = 0.5;
    static constexpr const char* ADD_SLOT_BUTTON = "factory_add_slot.png";
    static constexpr const char* DIAMOND_MARK = "skipWithDiaBtn";

    // -1 x -1: the whole screen. The view belongs to the map and is held weakly.
    FactoryWindow(int pw, int ph, const std::shared_ptr<FactoryView>& factoryView);
    ~FactoryWindow() override;

    std::shared_ptr<FactoryView> factoryView() const { return factoryView_.lock(); }
    // The factory's queue and its map record; null once the view is gone.
    FactoryLogPtr factoryLog() const;
    std::shared_ptr<IHasBlock> hasBlock() const;

    // Null until the window has arrived on the stage.
    const std::shared_ptr<platform::Button>& skipBtn() const { return skipBtn_; }
    const std::shared_ptr<platform::Button>& addSlotBtn() const { return addSlotBtn_; }
    FactoryScroller* factoryScroller() const { return factoryScroller_.get(); }
    FactoryGridContainer* factoryGridContainer() const;
    // The recipe card at that place of the list; null past its end.
    RecipeSymbol* findSymbolByIdx(std::size_t idx) const;
    const std::shared_ptr<RecipeLogSymbol>& currentSlot() const { return currentSlot_; }
    const std::vector<std::shared_ptr<RecipeLogSymbol>>& queuedSlots() const { return queuedSlots_; }
    const std::shared_ptr<BarGageBody>& timeGage() const { return timeGage_; }

    // After the slide-in: a tap beside the window's parts closes it; the window ticks once.
    void start() override;
    // Refreshes from the queue: the running job's gauge and skip price, the slots, the skip
    // button; announces the end of the job the running slot showed.
    void tick() override;
    // Shows the unfinished jobs in the slots: the running one in the large slot, the waiting ones
    // in the small slots in order; finished jobs show in none.
    void showIncompleteRecipeLogs();

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void addRecipeList();
    void addSlots();
    void addTimeGage();
    void addSkipButton();
    void addAddSlotButton();
    void addQueuedSlot();
    // The place of the i-th item of the small-slot row (the add-slot button comes after the slots).
    platform::Point queuedPlace(std::size_t i) const;
    void placeAddSlotButton();
    void listen();
    void showRunningJob(const RecipeLogPtr& running);

    void onMake(platform::Event& event);
    void onSkip();
    void onAddSlot();
    void onListTap();
    // The factory's gains pop out of it on the map.
    void popOut(const DataQtyList& gains) const;

    std::weak_ptr<FactoryView> factoryView_;
    std::shared_ptr<FactoryScroller> factoryScroller_;
    std::shared_ptr<RecipeLogSymbol> currentSlot_;
    std::vector<std::shared_ptr<RecipeLogSymbol>> queuedSlots_;
    std::shared_ptr<BarGageBody> timeGage_;
    std::shared_ptr<platform::Button> skipBtn_;
    std::shared_ptr<platform::Button> addSlotBtn_;
    // The price the skip button shows, for the job the large slot showed at the last tick.
    std::int64_t skipPrice_ = 1;
    // The card the list had selected before its last tap.
    const GridSymbol* lastSelected_ = nullptr;
    platform::ListenerId viewTickListener_ = 0;
    bool built_ = false;
};

}  // namespace orvo
