#pragma once

#include "data/DataQty.h"
#include "data/GainDataQty.h"
#include "data/IDataQty.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// Conversions between quantity lists and their saved form, and sums per key.
class DataQtyHelper {
public:
    static DataQtyHelper& current();

    // Each key's summed quantity as a new DataQty (seq 0); a sum of 0 stays.
    std::map<std::string, DataQtyPtr> convertDataQtysToUniqueDataQtyObject(const DataQtyList& list) const;
    // The values of that map as a new list.
    DataQtyList makeUniqueDataQtys(const DataQtyList& list) const;
    // Appends {"k", "q"} for each entry; returns out.
    nlohmann::json& convertDataQtysToObjects(const DataQtyList& list, nlohmann::json& out) const;
    nlohmann::json convertDataQtysToObjects(const DataQtyList& list) const;
    // Appends a DataQty for each saved {"k", "q"}; entries that are no object are skipped.
    DataQtyList& convertObjectsToDataQtys(const nlohmann::json& objs, DataQtyList& out) const;
    void convertObjectsToGainDataQtys(const nlohmann::json& objs, std::vector<GainDataQtyPtr>& out) const;
    nlohmann::json& convertGainDataQtysToObjects(const std::vector<GainDataQtyPtr>& list, nlohmann::json& out) const;
    // Appends a DataQty of the key of each entry's counted record with the entry's qty. An entry whose
    // record is missing cannot be counted and is left out (with a log line).
    DataQtyList& convertHasDataToDataQtys(const DataQtyList& list, DataQtyList& out) const;
    // One entry drawn uniformly; none for an empty list.
    std::optional<DataQtyList> pickGains(const DataQtyList& gains, int num = 1) const;
};

}  // namespace orvo
