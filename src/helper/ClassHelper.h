#pragma once

#include <string>
#include <typeinfo>

namespace orvo {

// Names saved-game sections after the class of their records.
class ClassHelper {
public:
    static ClassHelper& current();

    // The value's class name without its namespace, first letter lower-cased: a FieldLog gives
    // "fieldLog".
    template <class T>
    std::string getLoggerKey(const T& value) const {
        return loggerKeyOf(typeid(value));
    }
    std::string loggerKeyOf(const std::type_info& type) const;
};

}  // namespace orvo
