#pragma once

#include "data/IDataQty.h"
#include "data/IHasIcon.h"
#include "data/meta/Goal.h"

#include <memory>
#include <string>

namespace orvo {

class ALocalString;
class Quest;

// One goal of a quest. The loader attaches it to its quest (questID).
class QuestGoal : public Goal, public virtual IDataQty {
public:
    static std::shared_ptr<QuestGoal> create(const nlohmann::json& row);

    int questID() const { return questID_; }
    const std::string& hint() const { return hint_; }
    int stringID() const { return stringID_; }

    std::shared_ptr<Quest> quest() const;
    // For a map-preset target the icon of the preset's block, else the target's own icon.
    std::shared_ptr<Icon> icon() const;
    std::shared_ptr<ALocalString> localString() const;
    std::string localName() const;

    // As a quantity: the target, the goal's own key, the amount to reach and the order.
    DataPtr data() const override { return Goal::data(); }
    const std::string& key() const override { return Data::key(); }
    int qty() const override { return Goal::qty(); }
    void setQty(int qty) override { Goal::setQty(qty); }
    int seq() const override { return Goal::seq(); }

    nlohmann::json toJSON() const override;

private:
    int questID_ = 0;
    std::string hint_;
    int stringID_ = 0;
};

}  // namespace orvo
