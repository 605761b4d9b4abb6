#pragma once

#include <string>

#include "tutorial/TFunc.h"

namespace orvo {

// A villager walks up the main road before the words. With a visit record the villager becomes a
// resident: the record is saved with the game, its first order due some seconds after the step.
class NpcVisitStep : public TFunc {
public:
    // How long after the step the new resident's first order is due.
    static constexpr std::int64_t VISIT_DURATION = 10;

    NpcVisitStep(std::string npcKey, bool staysAsResident) : npcKey_(std::move(npcKey)), staysAsResident_(staysAsResident) {}

    void beforeShowWords(CompFunc compFunc) override;

private:
    void addVisitRecord();

    std::string npcKey_;
    bool staysAsResident_;
};

}  // namespace orvo
