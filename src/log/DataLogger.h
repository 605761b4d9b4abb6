#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/IDataQty.h"
#include "log/DataLog.h"
#include "log/KeyLogger.h"

namespace orvo {

// Integer counters (DataLog) by definition key. Saved form {definition key: integer, ...}.
class DataLogger : public KeyLogger {
public:
    explicit DataLogger(std::string name, LogClass counterClass = LogClass::of<DataLog>("DataLog"));

    // Adds the signed amount to the key's counter. A missing counter is made and added first (an
    // add event with 0), then the changed counter is added again (an add event with the sum).
    void addDataQty(const std::string& key, std::int64_t qty);
    // addDataQty for each entry, in list order.
    void addDataQtys(const DataQtyList& list);
    // The counter's quantity; 0 without a counter.
    std::int64_t findQty(const std::string& key) const;
    DataLogPtr findDataLog(const std::string& key) const { return findAs<DataLog>(key); }
};

using DataLoggerPtr = std::shared_ptr<DataLogger>;

}  // namespace orvo
