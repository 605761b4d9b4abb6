/*
 * Looks up a text field so that subclasses can read an answer of whatever JSON type, null
 * included.
 */
#include "net/parse/callback/ParseCallback.h"

namespace orvo {

std::string ParseCallback::textOf(const nlohmann::json& answer, const char* field) {
    if (!answer.is_object()) return {};
    const auto found = answer.find(field);
    return found != answer.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace orvo
