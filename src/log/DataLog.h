#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/Data.h"
#include "log/Log.h"

namespace orvo {

// One signed counter of one definition (inventory, gathered, built and sold quantities). Held in
// 64 bits so that no sum of a long-running farm wraps round to a negative stock.
class DataLog : public Log {
public:
    explicit DataLog(std::string key = {}, std::int64_t qty = 0);

    std::int64_t qty() const { return qty_; }
    void setQty(std::int64_t qty) { qty_ = qty; }
    // Adds a signed amount, held at the 64-bit limits.
    void addQty(std::int64_t amount);

    // The definition named by the key; nullptr when the key names none.
    DataPtr data() const;

    // The bare integer.
    nlohmann::json toJSON() const override;
    // A fraction is cut; a value that is no number gives 0.
    static std::shared_ptr<DataLog> create(const std::string& key, const nlohmann::json& value);

private:
    std::int64_t qty_ = 0;
};

using DataLogPtr = std::shared_ptr<DataLog>;

}  // namespace orvo
