/*
 * Converts both ways between tagged test JSON and AmfValue trees by recursive descent. toAmf and
 * expanded each start with an empty table of shared values and pass it down by reference, so an id
 * is known throughout one call and forgotten after it. fromAmf needs no table, because it writes a
 * shared value out in full wherever it meets it. Its result is therefore to be compared with
 * expanded(tagged), not with a tagged text that still holds $share and $use.
 */
#include "TaggedJson.h"

#include <map>
#include <string>

#include "platform/amf/AmfArray.h"
#include "platform/amf/AmfObject.h"

namespace tagged {
namespace {

using platform::AmfValue;
using Shared = std::map<std::string, AmfValue>;

AmfValue toAmfWith(const nlohmann::json& tagged, Shared& shared) {
    if (tagged.is_array()) {
        std::vector<AmfValue> dense;
        for (const auto& element : tagged) dense.push_back(toAmfWith(element, shared));
        return AmfValue::newArray(std::move(dense));
    }
    if (!tagged.is_object()) return AmfValue::fromJson(tagged);
    if (tagged.contains("$undefined")) return AmfValue();
    if (tagged.contains("$date")) return AmfValue::date(tagged["$date"].get<double>());
    if (tagged.contains("$bytes")) return AmfValue::bytes(tagged["$bytes"].get<platform::AmfBytes>());
    if (tagged.contains("$mixed")) {
        // Dense elements are converted before named members, so a $use among the named ones may
        // refer to a $share in the dense part.
        AmfValue array = toAmfWith(tagged["$mixed"]["dense"], shared);
        for (const auto& [name, member] : tagged["$mixed"]["named"].items()) {
            array.asArray()->named.emplace_back(name, toAmfWith(member, shared));
        }
        return array;
    }
    // The value is converted before its id is stored, so a $use inside it cannot refer to the
    // $share around it. A repeated id replaces the earlier entry.
    if (tagged.contains("$share")) return shared[tagged["$share"].get<std::string>()] = toAmfWith(tagged["value"], shared);
    // at() throws std::out_of_range for an id not stored yet. nlohmann::json visits members in key
    // order, not in the order written, so a $share under "a" can serve a $use under "b" but not
    // the reverse.
    if (tagged.contains("$use")) return shared.at(tagged["$use"].get<std::string>());
    AmfValue object = AmfValue::newObject();
    for (const auto& [name, member] : tagged.items()) object.asObject()->set(name, toAmfWith(member, shared));
    return object;
}

nlohmann::json membersOf(const std::vector<std::pair<std::string, AmfValue>>& members) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [name, member] : members) json[name] = fromAmf(member);
    return json;
}

// Resolves $share and $use alone. The other tags are plain objects to this walk and are rebuilt
// member by member, so {"$date": 5} comes out unchanged.
nlohmann::json expandedWith(const nlohmann::json& tagged, std::map<std::string, nlohmann::json>& shared) {
    if (tagged.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& element : tagged) out.push_back(expandedWith(element, shared));
        return out;
    }
    if (!tagged.is_object()) return tagged;
    if (tagged.contains("$share")) return shared[tagged["$share"].get<std::string>()] = expandedWith(tagged["value"], shared);
    if (tagged.contains("$use")) return shared.at(tagged["$use"].get<std::string>());
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, member] : tagged.items()) out[name] = expandedWith(member, shared);
    return out;
}

}  // namespace

AmfValue toAmf(const nlohmann::json& tagged) {
    Shared shared;
    return toAmfWith(tagged, shared);
}

nlohmann::json fromAmf(const AmfValue& value) {
    switch (value.type()) {
        case AmfValue::Type::Undefined:
            return {{"$undefined", true}};
        case AmfValue::Type::Date:
            return {{"$date", value.asDate()}};
        case AmfValue::Type::ByteArray:
            return {{"$bytes", value.asBytes()}};
        case AmfValue::Type::Array: {
            const auto& array = *value.asArray();
            nlohmann::json dense = nlohmann::json::array();
            for (const auto& element : array.dense) dense.push_back(fromAmf(element));
            // The $mixed form appears only when there are named members: dense 1, 2 without names
            // gives plain [1,2].
            if (array.named.empty()) return dense;
            return {{"$mixed", {{"dense", dense}, {"named", membersOf(array.named)}}}};
        }
        case AmfValue::Type::Object: {
            const auto& object = *value.asObject();
            nlohmann::json json = membersOf(object.dynamicMembers);
            // Sealed values find their names by index, so sealedNames must be at least as long as
            // sealedValues. They are written after the dynamic members and win if a name occurs in
            // both.
            for (std::size_t i = 0; i < object.sealedValues.size(); ++i) {
                json[object.traits.sealedNames[i]] = fromAmf(object.sealedValues[i]);
            }
            return json;
        }
        default:
            return value.toJson();
    }
}

nlohmann::json expanded(const nlohmann::json& tagged) {
    std::map<std::string, nlohmann::json> shared;
    return expandedWith(tagged, shared);
}

}  // namespace tagged
