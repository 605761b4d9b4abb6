#pragma once

#include <cstdint>
#include <utility>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

struct AmfArray;
struct AmfObject;

using AmfBytes = std::vector<std::uint8_t>;

// One value of the action message format: what JSON has, plus undefined, dates, byte arrays, arrays
// with named members and objects with a class name and sealed members. Arrays and objects are held
// by shared pointer: copies of a value name the same array or object, which is how a writer finds
// what to send as a reference and how a reader hands back a referenced value.
class AmfValue {
public:
    enum class Type { Undefined, Null, Boolean, Integer, Double, String, Date, ByteArray, Array, Object };

    // AMF3's integers have 29 bits; an integer beyond them travels as a double.
    static constexpr std::int32_t MIN_INTEGER = -(1 << 28);
    static constexpr std::int32_t MAX_INTEGER = (1 << 28) - 1;

    AmfValue() = default;  // undefined
    static AmfValue null();
    static AmfValue boolean(bool value);
    static AmfValue integer(std::int32_t value);
    static AmfValue number(double value);
    static AmfValue string(std::string value);
    // Milliseconds since 1970-01-01 00:00 UTC.
    static AmfValue date(double millisecondsSinceEpoch);
    static AmfValue bytes(AmfBytes value);
    static AmfValue array(std::shared_ptr<AmfArray> value);
    static AmfValue object(std::shared_ptr<AmfObject> value);
    // A new dense array of these values.
    static AmfValue newArray(std::vector<AmfValue> dense = {});
    // A new anonymous dynamic object.
    static AmfValue newObject();

    Type type() const { return static_cast<Type>(storage_.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    // Integer or Double.
    bool isNumber() const { return type() == Type::Integer || type() == Type::Double; }

    // Each throws AmfError when the value is of another type.
    bool asBoolean() const;
    std::int32_t asInteger() const;
    // An Integer or a Double as a double.
    double asNumber() const;
    const std::string& asString() const;
    double asDate() const;
    const AmfBytes& asBytes() const;
    const std::shared_ptr<AmfArray>& asArray() const;
    const std::shared_ptr<AmfObject>& asObject() const;

    // A member of an object or a named member of an array; nullptr for none or another type.
    const AmfValue* member(std::string_view name) const;

    // JSON null becomes null, whole numbers in the 29-bit range integers and other numbers doubles,
    // arrays dense arrays and objects anonymous dynamic objects. Throws AmfError past maxDepth.
    static AmfValue fromJson(const nlohmann::json& json, int maxDepth = 64);
    // What JSON can hold of the value: undefined becomes null, a date its milliseconds, a byte array
    // an array of byte values, an array with named members an object ("0", "1", ... then the names),
    // an object its members (sealed, then dynamic). Throws AmfError past maxDepth.
    nlohmann::json toJson(int maxDepth = 64) const;

private:
    struct Date {
        double milliseconds;
    };
    using Storage = std::variant<std::monostate, std::nullptr_t, bool, std::int32_t, double, std::string, Date, AmfBytes,
                                 std::shared_ptr<AmfArray>, std::shared_ptr<AmfObject>>;

    // Built in place: moving a whole variant trips the compiler's uninitialized-value warning.
    template <typename T, typename... Args>
    static AmfValue make(Args&&... args) {
        AmfValue value;
        value.storage_.template emplace<T>(std::forward<Args>(args)...);
        return value;
    }
    nlohmann::json toJsonAt(int depthLeft) const;
    static AmfValue fromJsonAt(const nlohmann::json& json, int depthLeft);
    template <typename T>
    const T& as(const char* wanted) const;

    Storage storage_;
};

}  // namespace platform
