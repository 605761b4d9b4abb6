/*
 * Implements the value type that stands between AMF bytes and JSON: factories fill the typed
 * storage, the accessors read it back or throw on another type, and fromJson() and toJson() walk
 * whole trees with a depth count that drops by one per container. Arrays and objects are held by
 * shared pointer, so several values can name one container. A round trip through JSON loses types:
 * a date comes back as a number, and undefined as null.
 */
#include "platform/amf/AmfValue.h"

#include <cmath>

#include "platform/amf/AmfArray.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/AmfObject.h"

namespace platform {
namespace {

// Indexed by the enum's number, so the order here must match AmfValue::Type, and a new type needs
// its name at the same position.
const char* typeName(AmfValue::Type type) {
    static constexpr const char* names[] = {"undefined", "null",  "boolean",    "integer", "double",
                                            "string",    "date",  "byte array", "array",   "object"};
    return names[static_cast<int>(type)];
}

void checkDepth(int depthLeft) {
    // Zero left means the container about to be entered is one too many: with a limit of 1, [5]
    // passes and [[5]] throws.
    if (depthLeft <= 0) throw AmfError("AMF value nested too deeply");
}

nlohmann::json membersToJson(const std::vector<std::pair<std::string, AmfValue>>& members, nlohmann::json into,
                             int depthLeft) {
    // toJson() takes depthLeft as its own limit, so the count goes on instead of starting over.
    // Assigning by key lets the last of several equal names win, also over keys that were in the
    // object before.
    for (const auto& [name, value] : members) into[name] = value.toJson(depthLeft);
    return into;
}

}  // namespace

AmfValue AmfValue::null() { return make<std::nullptr_t>(nullptr); }
AmfValue AmfValue::boolean(bool value) { return make<bool>(value); }
AmfValue AmfValue::integer(std::int32_t value) { return make<std::int32_t>(value); }
AmfValue AmfValue::number(double value) { return make<double>(value); }
AmfValue AmfValue::string(std::string value) { return make<std::string>(std::move(value)); }
AmfValue AmfValue::date(double millisecondsSinceEpoch) { return make<Date>(Date{millisecondsSinceEpoch}); }
AmfValue AmfValue::bytes(AmfBytes value) { return make<AmfBytes>(std::move(value)); }
// The container is shared, not copied: Amf3Reader fills an array after wrapping it here, and the
// members show up in the value.
AmfValue AmfValue::array(std::shared_ptr<AmfArray> value) { return make<std::shared_ptr<AmfArray>>(std::move(value)); }
AmfValue AmfValue::object(std::shared_ptr<AmfObject> value) { return make<std::shared_ptr<AmfObject>>(std::move(value)); }

AmfValue AmfValue::newArray(std::vector<AmfValue> dense) {
    auto array = std::make_shared<AmfArray>();
    array->dense = std::move(dense);
    return AmfValue::array(std::move(array));
}

// Default traits are dynamic and have no class name, so members added with set() fit what
// Amf3Writer accepts.
AmfValue AmfValue::newObject() { return AmfValue::object(std::make_shared<AmfObject>()); }

template <typename T>
const T& AmfValue::as(const char* wanted) const {
    // get_if gives a null pointer when another type is stored, which leads to the throw. The
    // returned reference points into this value and must not outlive it.
    if (const T* value = std::get_if<T>(&storage_)) return *value;
    throw AmfError(std::string("AMF value is ") + typeName(type()) + ", not " + wanted);
}

bool AmfValue::asBoolean() const { return as<bool>("boolean"); }
std::int32_t AmfValue::asInteger() const { return as<std::int32_t>("integer"); }
const std::string& AmfValue::asString() const { return as<std::string>("string"); }
double AmfValue::asDate() const { return as<Date>("date").milliseconds; }
const AmfBytes& AmfValue::asBytes() const { return as<AmfBytes>("byte array"); }
const std::shared_ptr<AmfArray>& AmfValue::asArray() const { return as<std::shared_ptr<AmfArray>>("array"); }
const std::shared_ptr<AmfObject>& AmfValue::asObject() const { return as<std::shared_ptr<AmfObject>>("object"); }

double AmfValue::asNumber() const {
    // Integers widen to double, so a caller can ask for a number without knowing which form is
    // stored. asInteger() has no such leniency and throws even for a whole double.
    if (type() == Type::Integer) return asInteger();
    return as<double>("number");
}

// Types without members give nullptr instead of throwing. The pointer leads into the container's
// own vector, so adding members can invalidate it.
const AmfValue* AmfValue::member(std::string_view name) const {
    if (type() == Type::Object) return asObject()->find(name);
    if (type() != Type::Array) return nullptr;
    for (const auto& [key, value] : asArray()->named) {
        if (key == name) return &value;
    }
    return nullptr;
}

AmfValue AmfValue::fromJson(const nlohmann::json& json, int maxDepth) { return fromJsonAt(json, maxDepth); }

AmfValue AmfValue::fromJsonAt(const nlohmann::json& json, int depthLeft) {
    switch (json.type()) {
        case nlohmann::json::value_t::null:
        case nlohmann::json::value_t::discarded:
            return null();
        case nlohmann::json::value_t::boolean:
            return boolean(json.get<bool>());
        case nlohmann::json::value_t::number_integer: {
            const auto value = json.get<std::int64_t>();
            if (value >= MIN_INTEGER && value <= MAX_INTEGER) return integer(static_cast<std::int32_t>(value));
            // Past the integer range a double takes over, which is exact only up to 2^53:
            // 9007199254740993 becomes 9007199254740992.
            return number(static_cast<double>(value));
        }
        // The nlohmann parser stores non-negative integers as unsigned. Read as int64, values from
        // 2^63 up would turn negative.
        case nlohmann::json::value_t::number_unsigned: {
            const auto value = json.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(MAX_INTEGER)) return integer(static_cast<std::int32_t>(value));
            return number(static_cast<double>(value));
        }
        case nlohmann::json::value_t::number_float:
            return number(json.get<double>());
        case nlohmann::json::value_t::string:
            return string(json.get<std::string>());
        case nlohmann::json::value_t::binary:
            return bytes(AmfBytes(json.get_binary().begin(), json.get_binary().end()));
        case nlohmann::json::value_t::array: {
            checkDepth(depthLeft);
            std::vector<AmfValue> dense;
            dense.reserve(json.size());
            for (const auto& element : json) dense.push_back(fromJsonAt(element, depthLeft - 1));
            return newArray(std::move(dense));
        }
        case nlohmann::json::value_t::object: {
            checkDepth(depthLeft);
            auto object = std::make_shared<AmfObject>();
            for (const auto& [name, member] : json.items()) {
                // Keys of a JSON object are unique, so members are appended without the search
                // that set() makes.
                object->dynamicMembers.emplace_back(name, fromJsonAt(member, depthLeft - 1));
            }
            return AmfValue::object(std::move(object));
        }
    }
    return AmfValue();
}

nlohmann::json AmfValue::toJson(int maxDepth) const { return toJsonAt(maxDepth); }

nlohmann::json AmfValue::toJsonAt(int depthLeft) const {
    switch (type()) {
        case Type::Undefined:
        case Type::Null:
            return nullptr;
        case Type::Boolean:
            return asBoolean();
        case Type::Integer:
            return asInteger();
        case Type::Double:
            return std::get<double>(storage_);
        case Type::String:
            return asString();
        case Type::Date:
            return asDate();
        case Type::ByteArray:
            return nlohmann::json(asBytes());
        case Type::Array: {
            checkDepth(depthLeft);
            const auto& array = *asArray();
            // A JSON array cannot hold names, so a single named member turns the whole array into
            // an object with the indices as keys: dense 7, 8 and a member x of 9 give "0": 7, "1":
            // 8, "x": 9.
            nlohmann::json json = array.named.empty() ? nlohmann::json::array() : nlohmann::json::object();
            for (std::size_t i = 0; i < array.dense.size(); ++i) {
                auto element = array.dense[i].toJsonAt(depthLeft - 1);
                if (json.is_array()) {
                    json.push_back(std::move(element));
                } else {
                    json[std::to_string(i)] = std::move(element);
                }
            }
            return membersToJson(array.named, std::move(json), depthLeft - 1);
        }
        case Type::Object: {
            checkDepth(depthLeft);
            const auto& object = *asObject();
            nlohmann::json json = nlohmann::json::object();
            // Stops at the shorter list, as AmfObject::find() does, so a sealed name without a
            // value is left out.
            const auto sealedCount = std::min(object.traits.sealedNames.size(), object.sealedValues.size());
            for (std::size_t i = 0; i < sealedCount; ++i) {
                json[object.traits.sealedNames[i]] = object.sealedValues[i].toJsonAt(depthLeft - 1);
            }
            return membersToJson(object.dynamicMembers, std::move(json), depthLeft - 1);
        }
    }
    return nullptr;
}

}  // namespace platform
