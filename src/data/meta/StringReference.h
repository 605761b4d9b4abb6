#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orvo {

// Texts refer to other texts of their table by number between two "%" signs ("%12%").
class StringReference {
public:
    // The current text of string N, or none when no string has that number.
    using Lookup = std::function<std::optional<std::string>(int)>;

    // Finds the tokens of `text` left to right and, token by token, replaces every occurrence by the
    // referenced string's current text. References inside inserted texts stay for a later call;
    // a token naming no string stays as it is.
    static std::string expand(const std::string& text, const Lookup& lookup);
};

}  // namespace orvo
