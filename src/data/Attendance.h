#pragma once

#include "data/Data.h"
#include "data/IHasGains.h"

#include <memory>

namespace orvo {

// An attendance campaign: from its first day (YYYYMMDD), one check-in every gapHour hours, each
// granting the next of `gains`.
class Attendance : public Data, public IHasGains {
public:
    static std::shared_ptr<Attendance> create(const nlohmann::json& row);

    int startTime() const { return startTime_; }
    int endTime() const { return endTime_; }
    int gapHour() const { return gapHour_; }

    DataQtyList& gains() override { return gains_; }

    nlohmann::json toJSON() const override;

private:
    int startTime_ = 0;
    int endTime_ = 0;
    int gapHour_ = 0;
    DataQtyList gains_;
};

}  // namespace orvo
