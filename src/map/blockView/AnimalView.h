#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/ArmatureWalkerView.h"

namespace orvo {

class Animal;
class AnimalLog;

// A farm animal on its pasture. Its tick moves its record's production on and shows where the
// animal stands: hungry, full, and, while the gather panel of its kind is open, whether it holds a
// product.
class AnimalView : public ArmatureWalkerView, public ITickable {
public:
    static constexpr const char* HUNGRY = "3";
    static constexpr const char* STAND = "4";
    static constexpr const char* READY_TO_GAIN = "5";

    explicit AnimalView(std::shared_ptr<Block> block);

    std::shared_ptr<Animal> animal() const;
    const std::shared_ptr<AnimalLog>& animalLog() const { return animalLog_; }
    void setAnimalLog(std::shared_ptr<AnimalLog> log) { animalLog_ = std::move(log); }
    // Set while the gather panel of this kind of animal is open.
    bool waiting() const { return waiting_; }
    void setWaiting(bool waiting) { waiting_ = waiting; }

    void stand();
    void hungry();
    void readyToGain() { showMovement(READY_TO_GAIN); }
    void skip() { readyToGain(); }
    void idle() override { stand(); }
    // A hop of the body: up and a little larger, back down 0.7 s later.
    void yoyo();
    void tick() override;

private:
    std::shared_ptr<AnimalLog> animalLog_;
    bool waiting_ = false;
};

}  // namespace orvo
