// The pictures the grid cells ask for: the factory's queue slots in the main atlas, the truck order
// card's backs in the garage window's atlas and the customers' pictures the card shows.
#include "AssetCatalog.h"
#include "FigurePainter.h"

namespace orvo::assets {
namespace {

const std::string MAIN = "main";
const std::string TRUCK = "truck";
const std::string TRUCK_GUESTS = "truck_guest";

constexpr std::uint32_t SLOT_BACK = 0xFFEADBC0;
constexpr std::uint32_t CARD_BACK = 0xFFFFF7E8;
constexpr std::uint32_t CARD_SELECTED = 0xFF9CD67A;
// The customer's picture stands on the card's top edge at this row.
constexpr int CUSTOMER_FEET = 60;

// Backs carry no label: the cells draw their icons and texts over them. They are placed by their
// top left corner, as a cell's own origin.
PictureDraft back(const char* name, int width, int height, std::uint32_t color) {
    return PictureDraft{name, width, height, Shape::Panel, "", 0, 0, color};
}

}  // namespace

void AssetCatalog::collectCellArt(const std::map<std::string, Rows>& tables) {
    addPicture(MAIN, back("factory_current_recipeLog.png", 146, 146, SLOT_BACK));
    addPicture(MAIN, back("factory_queued_recipeLog.png", 116, 117, SLOT_BACK));
    addPicture(TRUCK, back("truck_order_symbol_default_back.png", 217, 297, CARD_BACK));
    addPicture(TRUCK, back("truck_order_symbol_selected_back.png", 217, 297, CARD_SELECTED));
    // A customer shows head and shoulders on the card's top edge, where the card's pivot puts them.
    const auto guests = tables.find("truckGuests.json");
    if (guests == tables.end()) return;
    for (const auto& row : guests->second) {
        const auto assetName = row.find("assetName");
        if (assetName == row.end() || !assetName->is_string() || assetName->get<std::string>().empty()) continue;
        const std::string name = assetName->get<std::string>();
        PictureDraft customer{name, 70, 70, Shape::Figure, "", 35, 60};
        customer.drawing = [look = FigurePainter::customerLook(name)](platform::BitmapData& picture) {
            FigurePainter::bust(picture, look, CUSTOMER_FEET);
        };
        addPicture(TRUCK_GUESTS, std::move(customer));
    }
}

}  // namespace orvo::assets
