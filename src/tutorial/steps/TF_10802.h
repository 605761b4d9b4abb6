#pragma once

#include "tutorial/steps/FactoryStep.h"

namespace orvo {

// Villager "8_7" strides to the factory "6_30" and walks its last cells; then the player taps the
// factory.
class TF_10802 : public FactoryStep {
public:
    static constexpr std::size_t LAST_CELLS = 8;
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;

    private:
    static Route strideThenWalk(Route route);
};

}  // namespace orvo
