#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace orvo {

// Small operations on dynamic objects (JSON) and on class names.
class ObjectHelper {
public:
    ObjectHelper() = delete;

    // Copies every key of mergedObj into originObj; with ignoreOrigin a key originObj already has
    // keeps its value. Records build their JSON this way: the base class writes first and a
    // subclass adds only its own keys. Anything but two objects is logged and left as it is.
    static nlohmann::json& mergeObjects(nlohmann::json& originObj, const nlohmann::json& mergedObj,
                                        bool ignoreOrigin = true);

    // The class name without its namespaces ("orvo::data::Fruit" gives "Fruit").
    template <typename T>
    static std::string getShortClassName(const T& obj) {
        return shortNameOf(demangle(typeid(obj).name()));
    }
    static std::string shortNameOf(std::string_view qualifiedName);

    // One debug line per key: "- obj[key] = value".
    static void traceObject(const nlohmann::json& obj);

private:
    static std::string demangle(const char* mangledName);
};

}  // namespace orvo
