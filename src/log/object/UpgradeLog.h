#pragma once

#include <memory>
#include <string>

#include "log/Log.h"

namespace orvo {

class Upgrade;

// The last upgrade applied to one object, keyed by the object's placement key.
class UpgradeLog : public Log {
public:
    explicit UpgradeLog(std::string key = {}, std::string upgradeKey = {});

    static std::shared_ptr<UpgradeLog> create(const std::string& key, const nlohmann::json& value);

    const std::string& upgradeKey() const { return upgradeKey_; }
    void setUpgradeKey(std::string upgradeKey) { upgradeKey_ = std::move(upgradeKey); }
    std::shared_ptr<Upgrade> upgrade() const;

    nlohmann::json toJSON() const override;

private:
    std::string upgradeKey_;
};

}  // namespace orvo
