/*
 * Looks up response headers by name, scanning them in stored order.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because this std::equal form would read past a shorter b. The casts
    // keep negative char values out of std::tolower.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (equalsIgnoringCase(key, name)) return value;
    }
    return {};
}

}  // namespace platform
