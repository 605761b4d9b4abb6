/*
 * Turns a C++ type into a short text key by demangling its runtime name, dropping the namespaces
 * and lower-casing the first letter.
 */
#include "helper/ClassHelper.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace orvo {

ClassHelper& ClassHelper::current() {
    static ClassHelper instance;
    return instance;
}

std::string ClassHelper::loggerKeyOf(const std::type_info& type) const {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free has to release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::size_t separator = name.rfind("::");
    if (separator != std::string::npos) name = name.substr(separator + 2);
    // tolower is undefined for negative char values, hence the cast to unsigned char.
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace orvo
