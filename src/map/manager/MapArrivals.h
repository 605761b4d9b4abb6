#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "helper/LifetimeToken.h"
#include "map/GridPoint.h"

namespace orvo {

class AStarNode;
class GarageLog;
class GarageView;
class MapView;
class PetLog;
class PetView;
class Salesman;
class SalesmanView;
class TrainView;

// The walkers that come and go on the farm scene: where villagers, pets, trucks and the train are
// put when a farm is built, and the walks the rest of the game asks for: a truck's delivery run and
// its way home, a pet's outing and its reward, the train's arrival and departure, and the
// travelling salesman's visit. The scene owns it and hands its own operations to it.
//
// Every walk's completion checks the arrivals' lifetime and holds its walker weakly; a walker taken
// off the map stops its walk, so no completion reaches a view the scene has disposed.
class MapArrivals {
public:
    // The cells on and beside the main road, from its rectangle (x -5 to -3, y 6 to 53).
    static constexpr GridPoint TRUCK_AWAY{-5, 53};
    // A truck at home stands this many cells to the right of its garage, in the garage's row.
    static constexpr int TRUCK_BESIDE_GARAGE = 2;
    static constexpr int TRUCK_TURN_Y = 44;
    static constexpr int ROAD_LEFT_X = -5;
    static constexpr GridPoint PET_WITHOUT_HOUSE{1, 7};
    static constexpr GridPoint SALESMAN_SPOT{-2, 7};
    static constexpr GridPoint SALESMAN_FROM{-4, 18};
    static constexpr GridPoint SALESMAN_TO{-4, 16};
    static constexpr GridPoint SALESMAN_ROAD_END{-4, 7};
    static constexpr GridPoint SALESMAN_ROAD_SIDE{-3, 7};
    // The salesman comes back this long after he left.
    static constexpr int SALESMAN_AWAY_SECONDS = 600;
    static constexpr double TRUCK_TIME_SCALE = 2;
    static constexpr double PET_TIME_SCALE = 2;
    // The pet's reward and its rest after it.
    static constexpr int PET_REWARD_COIN = 10;
    static constexpr int PET_REWARD_XP = 10;
    static constexpr int PET_REST_SECONDS = 600;
    static constexpr int PET_REST_DURATION = 10;
    // A pet home from its outing waits for its reward with this duration.
    static constexpr int PET_HOME_DURATION = 1;
    // The train grows into view and shrinks away in this time.
    static constexpr double TRAIN_SECONDS = 4;
    static constexpr double TRAIN_FAR_SCALE = 0.2;

    explicit MapArrivals(MapView& mapView) : mapView_(mapView) {}

    // ---- Building a farm ----
    void addTruckViews();
    void addPets();
    void addNpcs();
    // The train of the shown farm's station: visible while its order period runs; none without the
    // station on the map.
    std::shared_ptr<TrainView> addTrainView();

    // ---- Walks ----
    void enterTrainView(const std::shared_ptr<TrainView>& trainView, std::function<void()> compFunc);
    // Shrinks the standing (or arriving) train away and hides it; nothing while it leaves or is away.
    void leaveTrainView(const std::shared_ptr<TrainView>& trainView);
    void startTruck(const std::shared_ptr<GarageView>& garageView, const std::shared_ptr<GarageLog>& garageLog);
    void finishTruck(const std::shared_ptr<GarageLog>& garageLog);
    void startPet(const std::shared_ptr<PetView>& petView, int duration);
    void finishPet(const std::shared_ptr<PetView>& petView);
    // The pet's outing is over and not yet rewarded: the pet stands still and its record, begun
    // before now, holds the outing's duration (the pet was home again when a restart or a rebuilt
    // farm ended its walk) or the return's. A resting pet's record holds the rest's duration, a fed
    // one's the feeding's, an adopted one's none, and none of them is owed a reward.
    static bool isOutingOver(PetView& petView, std::int64_t now);
    void checkSalesman(int ct);
    void addSalesman(const std::shared_ptr<Salesman>& salesman);
    void enterSalesman(const std::shared_ptr<Salesman>& salesman);
    void leaveSalesman();

private:
    GridPoint npcRowBase() const;
    bool salesmanOnMap() const;
    std::shared_ptr<SalesmanView> makeSalesmanView(const std::shared_ptr<Salesman>& salesman) const;
    std::vector<AStarNode*> route(GridPoint from, GridPoint to) const;
    // The nodes of the cells, skipping cells without one.
    std::vector<AStarNode*> nodesOf(std::initializer_list<GridPoint> cells) const;
    void walkPetBack(const std::shared_ptr<PetView>& petView, std::vector<AStarNode*> way);
    void onPetHome(const std::shared_ptr<PetView>& petView);
    // Re-adds a record changed in place to the shown player's logger that holds it, which writes it
    // into the local store's image.
    void journalPetLog(const std::shared_ptr<PetLog>& petLog) const;

    MapView& mapView_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
