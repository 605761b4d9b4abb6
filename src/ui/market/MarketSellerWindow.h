#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "app/ITickable.h"
#include "log/Seller.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Button.h"
#include "ui/window/AtlasWindow.h"

namespace orvo {

class GridContainer;
class InvenWindow;
class MySellingSymbol;
class TouchManager;
struct InvenSelection;

// One seller's twelve slots of the slot market over the whole screen: two rows of cells on the
// market stall's shelves and a close button. On the player's own seller a tap on an empty slot lists
// goods chosen in the silo's selling mode, and a tap on a sold or sold-off slot collects its coins;
// another seller's slots (another player's, the NPC stall's, a dummy seller's) are shown read-only.
// Nothing stores sellers: each change of a slot is sent, as the record a sellers' store would take,
// with SLOT_CHANGE on the window, and settled at once.
class MarketSellerWindow : public AtlasWindow, public ITickable {
public:
    static constexpr const char* ATLAS_FILE = "market.png";
    static constexpr const char* BACK_PICTURE = "sellerWindowBack";
    static constexpr double BACK_SCALE = 4.0 / 3.0;
    static constexpr int COLUMNS = 6;
    static constexpr int ROWS = 2;
    static constexpr int GAP = 10;
    // Not bubbling; the data is the slot's change as a JSON object: {"selling_N": the slot's JSON,
    // "slot_N": 2} on listing, {"selling_N": null, "slot_N": 1} on collecting.
    static constexpr const char* SLOT_CHANGE = "MarketSellerWindowSlotChange";

    MarketSellerWindow(int pw, int ph, SellerPtr seller);
    ~MarketSellerWindow() override;

    const SellerPtr& seller() const { return seller_; }
    // Whether the seller is the signed-in player's own (a player without an id owns none).
    bool isMySeller() const;
    // Null until the atlas has loaded.
    GridContainer* gridContainer() const { return grid_.get(); }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    // The empty slot's cell whose goods are being chosen in the silo; null otherwise.
    MySellingSymbol* selectedSymbol() const;

    // Redraws the slots that have been sold off since they were drawn, and asks for a fresh copy of
    // the own seller when one is due.
    void tick() override;
    // Builds the grid anew from the seller's slots.
    void refresh();

protected:
    void removedFromStage() override;

private:
    void build() override;
    void addBack();
    void addGrid();
    void redrawOutOfDateCells();
    void onCellTapped();
    void chooseGoodsFor(MySellingSymbol& cell);
    void listenForGoods(InvenWindow& invenWindow);
    void stopListening();
    void onGoodsSelected(const InvenSelection& selection);
    void list(MySellingSymbol& cell, const InvenSelection& selection);
    void collect(MySellingSymbol& cell);
    void sendSlotChange(const Selling& slot, nlohmann::json slotValue);
    void closeInvenWindow();

    SellerPtr seller_;
    std::shared_ptr<GridContainer> grid_;
    std::unique_ptr<TouchManager> cellTouches_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::weak_ptr<MySellingSymbol> selectedSymbol_;
    // The root's listeners for the selector's events while goods are being chosen.
    platform::ListenerId selectedListener_ = 0;
    platform::ListenerId canceledListener_ = 0;
    // The silo whose choice the window waits for, for identity only: its removal ends the wait.
    const InvenWindow* listenedInvenWindow_ = nullptr;
};

}  // namespace orvo
