#include "map/blockView/PetView.h"

#include "data/block/Pet.h"

namespace orvo {
namespace {

constexpr double SPEED = 0.5;

}  // namespace

PetView::PetView(std::shared_ptr<Block> block) : ArmatureWalkerView(std::move(block), SPEED, IDLE) {}

std::shared_ptr<Pet> PetView::pet() const { return std::dynamic_pointer_cast<Pet>(block()); }

}  // namespace orvo
