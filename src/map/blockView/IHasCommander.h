#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace orvo {

class AStarNode;
class Commander;

// What a walker offers the commander that glides it from cell to cell along a route: its movement
// and body, its walk, its pace and facing. Villagers, pets, farm animals, trucks, the salesman and
// shop guests implement it; the scene never culls them, since they move between passes.
//
// Every walker owns its Commander; a walker taken off the map stops its walk in removed() (the
// glide's tween removed, the steps dropped, no completion called).
class IHasCommander {
public:
    using Route = std::vector<AStarNode*>;
    using CompFunc = std::function<void()>;

    virtual ~IHasCommander() = default;

    virtual const std::string& movementID() const = 0;
    virtual const std::shared_ptr<platform::DisplayObject>& body() const = 0;
    // Walks the route (its first node the walker's cell) at the time scale; compFunc on arrival.
    virtual void move(const Route& aStarNodes, double timeScale = 1, CompFunc compFunc = {}) = 0;
    // The walker's own commander, made with it.
    virtual Commander* commander() = 0;
    // Seconds one step takes at time scale 1.
    virtual double speed() const = 0;
    virtual void setTimeScale(double timeScale) = 0;
    // The facing becomes dirX, then the walker shows its walk-front ("1") or walk-back ("2") movement.
    virtual void walkFront(int dirX = 1) = 0;
    virtual void walkBack(int dirX = 1) = 0;
    // The walker's rest movement.
    virtual void idle() = 0;
    virtual void setDirX(int dirX) = 0;
};

}  // namespace orvo
