#pragma once

#include <memory>

#include "map/ClosedPresetTap.h"
#include "map/IMapViewHelper.h"

namespace orvo {

class AnimalView;
class BlockView;
class CoopView;
class FactoryView;
class FieldView;
class FruitTreeView;
class GarageLog;
class GarageView;
class GinsengFieldView;
class MapView;
class Me;
class Panel;
class PetHouseView;
class PetView;
class StationView;

// The tap actions on the player's own farm: by the tapped view's definition and its record's
// state it opens a window, puts a pop-over on the map or a detail bar into the HUD, picks up a
// chest, sells a closed fixed object or collects finished goods. Whatever a tap starts (a zoom, a
// dialog, a walk) finishes later on its own; the handler keeps nothing between taps but the view
// it last selected.
class MapViewHelper : public IMapViewHelper {
public:
    static constexpr const char* SILO_FULL_ALERT = "창고에 자리가 부족합니다.";

    // The scene owns the helper and outlives it.
    explicit MapViewHelper(MapView& mapView) : mapView_(mapView), closedPresets_(mapView) {}

    void selectView(const std::shared_ptr<BlockView>& blockView) override;
    std::shared_ptr<BlockView> selectedView() const { return selectedView_.lock(); }

private:
    // A chest, the salesman or a shop guest, each of which ends the tap; false for any other view.
    bool applyFirstMatchRule(const std::shared_ptr<BlockView>& view, Me& me);
    void showSalesman(const std::shared_ptr<BlockView>& view);
    void showShopGuest(const std::shared_ptr<BlockView>& view);

    // The rule of the view's kind; true when the tap goes on to the close-up and the detail bar.
    bool applyKindRule(const std::shared_ptr<BlockView>& view, Me& me);
    void openHouseWindow(const std::shared_ptr<BlockView>& view);
    void selectPet(const std::shared_ptr<PetView>& view, Me& me);
    void askToAdopt(const std::shared_ptr<PetView>& view, Me& me);
    void selectPetHouse(const std::shared_ptr<PetHouseView>& view, Me& me);
    void selectStation(const std::shared_ptr<StationView>& view, Me& me);
    void selectCoop(const std::shared_ptr<CoopView>& view);
    void selectGarage(const std::shared_ptr<BlockView>& view, Me& me);
    void collectDelivery(const std::shared_ptr<BlockView>& tapped, const std::shared_ptr<GarageView>& garageView,
                         const std::shared_ptr<GarageLog>& garageLog, Me& me);
    void selectFactory(const std::shared_ptr<FactoryView>& view, Me& me);
    bool selectAnimal(const std::shared_ptr<AnimalView>& view);
    bool selectField(const std::shared_ptr<FieldView>& view);
    void selectGinsengField(const std::shared_ptr<GinsengFieldView>& view);
    void showDetailPanel(const std::shared_ptr<BlockView>& view);

    // The camera close to the view: at the screen's middle, a quarter larger.
    void closeUp(const BlockView& view);
    // The panel on the map at the view's point plus the offset.
    void addPanelAt(const std::shared_ptr<Panel>& panel, const BlockView& view, double dx = 0, double dy = 0);

    MapView& mapView_;
    ClosedPresetTap closedPresets_;
    std::weak_ptr<BlockView> selectedView_;
    // A view was selected before (it may be gone since): its detail bar may be showing.
    bool selectedBefore_ = false;
};

}  // namespace orvo
