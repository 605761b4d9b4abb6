#pragma once

#include <memory>
#include <string>
#include <vector>

namespace orvo {

class Block;
class BlockSale;
class BlockView;
class Fruit;
class MapFinder;
class Player;
class Product;
class QuestGoal;

// Where a quest goal's hint takes the player: to the view on the farm where the goal is worked on
// (a building site, a preset, the station, the first garage, the shop, a tree or a field, a factory
// or an animal), or to the build shop's entry of what is missing. A plain rule over the map's views,
// the player's records and the definitions: it moves nothing itself.
class QuestHintFinder {
public:
    // How the camera meets a view: the screen fractions across and down the view's position lands
    // on, the scale factor over the base scale and the longest duration of the move.
    struct Aim {
        double globalXRatio = 0.5;
        double globalYRatio = 0.5;
        double toScaleRatio = 1;
        double maxDuration = 1;
    };
    // One thing to do: zoom to a view (and, for a factory, open its window once there), or, with
    // blockSale set, open the build shop on that entry.
    struct Step {
        std::shared_ptr<BlockView> view;
        Aim aim;
        bool opensFactoryWindow = false;
        std::shared_ptr<BlockSale> blockSale;
    };

    static constexpr const char* STATION_PRESET = "16_725";
    static constexpr const char* GARAGE_PRESET = "16_767";
    static constexpr const char* SHOP_PRESET = "16_691";
    static constexpr const char* EGG = "19_7";
    static constexpr const char* CHICKEN = "68_2";
    static constexpr const char* MILK = "19_11";
    static constexpr const char* COW = "68_1";
    static constexpr Aim FACTORY_AIM{0.7, 0.5, 1.5, 1};
    static constexpr Aim ANIMAL_AIM{0.5, 0.5, 1.5, 1};

    QuestHintFinder(const MapFinder& finder, Player& player) : finder_(finder), player_(player) {}

    // The steps in the order to take them; none for a goal whose destination is not on the map (and
    // has no build-shop entry), whose target is missing, or that no hint serves.
    std::vector<Step> find(const QuestGoal& goal) const;
    // The last build-shop entry of the block in table order; null without one.
    static std::shared_ptr<BlockSale> findBlockSale(const Block& block);

private:
    std::vector<Step> builtDestination(const Block& block) const;
    std::vector<Step> presetDestination(const std::string& presetKey) const;
    std::vector<Step> fruitDestination(const Fruit& fruit) const;
    std::vector<Step> productDestination(const Product& product) const;
    // A tree that bears the fruit, else a field (one already growing it, else an empty one, else the
    // first); null when the map has neither.
    std::shared_ptr<BlockView> findFruitView(const Fruit& fruit) const;
    std::shared_ptr<BlockView> findFieldView(const Fruit& fruit) const;
    void addFactoryStep(const Product& product, std::vector<Step>& steps) const;
    void addAnimalStep(const Product& product, std::vector<Step>& steps) const;
    static void addBuildShopStep(const Block& block, std::vector<Step>& steps);

    const MapFinder& finder_;
    Player& player_;
};

}  // namespace orvo
