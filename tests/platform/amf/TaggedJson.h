#pragma once

#include <nlohmann/json.hpp>

#include "platform/amf/AmfValue.h"

// The JSON form in which the codec tests and the npm implementation exchange AMF values: plain JSON,
// plus {"$undefined": true}, {"$date": ms}, {"$bytes": [..]}, {"$mixed": {"dense": [..], "named":
// {..}}} for an array with named members, and {"$share": id, "value": v} with {"$use": id} for one
// array or object met twice. Class names are not part of it.
namespace tagged {

platform::AmfValue toAmf(const nlohmann::json& tagged);
nlohmann::json fromAmf(const platform::AmfValue& value);
// The same value with every $share and $use spelled out: what a reader hands back.
nlohmann::json expanded(const nlohmann::json& tagged);

}  // namespace tagged
