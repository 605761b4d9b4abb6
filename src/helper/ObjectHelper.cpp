/*
 * Merges and logs JSON objects and shortens C++ class names. A name passes from the header's
 * template through demangle to shortNameOf, which looks for "::" and so needs the readable form.
 */
#include "helper/ObjectHelper.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "platform/core/Log.h"

namespace orvo {

nlohmann::json& ObjectHelper::mergeObjects(nlohmann::json& originObj, const nlohmann::json& mergedObj,
                                           bool ignoreOrigin) {
    if (!originObj.is_object() || !mergedObj.is_object()) {
        platform::logWarning("mergeObjects needs two objects; got " + std::string(originObj.type_name()) + " and " +
                             mergedObj.type_name());
        return originObj;
    }
    for (const auto& [key, value] : mergedObj.items()) {
        // With ignoreOrigin, {"a":1} merged with {"a":2,"b":3} becomes {"a":1,"b":3}; without it,
        // a becomes 2. A key that holds null counts as present.
        if (ignoreOrigin && originObj.contains(key)) continue;
        originObj[key] = value;
    }
    return originObj;
}

std::string ObjectHelper::shortNameOf(std::string_view qualifiedName) {
    // Template arguments may contain "::" too; only the part before them names the class.
    const std::string_view withoutArguments = qualifiedName.substr(0, qualifiedName.find('<'));
    // For "orvo::Box<orvo::Item>" the search sees only "orvo::Box", and the result
    // "Box<orvo::Item>" keeps its arguments.
    const auto separator = withoutArguments.rfind("::");
    if (separator == std::string_view::npos) return std::string(qualifiedName);
    return std::string(qualifiedName.substr(separator + 2));
}

void ObjectHelper::traceObject(const nlohmann::json& obj) {
    if (!obj.is_object()) {
        platform::trace("- obj = " + obj.dump());
        return;
    }
    for (const auto& [key, value] : obj.items()) platform::trace("- obj[" + key + "] = " + value.dump());
}

std::string ObjectHelper::demangle(const char* mangledName) {
    int status = 0;
    // The demangled text comes from malloc, so the pointer carries free as its deleter.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                         &std::free);
    // When demangling fails, the raw name is returned instead.
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangledName);
}

}  // namespace orvo
