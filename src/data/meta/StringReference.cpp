/*
 * Expands number references in two passes: findTokens collects the tokens of the unchanged input,
 * then expand replaces them one by one in a copy. Because the list is fixed beforehand, a string
 * that refers to itself cannot keep the loop going.
 */
#include "data/meta/StringReference.h"

#include <cctype>
#include <vector>

namespace orvo {

namespace {

struct Token {
    std::string text;
    int number = 0;
};

std::vector<Token> findTokens(const std::string& text) {
    std::vector<Token> tokens;
    std::size_t pos = 0;
    while ((pos = text.find('%', pos)) != std::string::npos) {
        std::size_t end = pos + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        if (end > pos + 1 && end < text.size() && text[end] == '%') {
            // std::stoi throws on overflow; nine digits reach at most 999999999, which fits a
            // 32-bit int.
            std::string digits = text.substr(pos + 1, end - pos - 1);
            // A number beyond any table's reach names no string; it stays in the text.
            if (digits.size() <= 9) tokens.push_back({text.substr(pos, end - pos + 1), std::stoi(digits)});
            pos = end + 1;
        } else {
            // Resumes at the stopping character, not after it, because it may open the next token:
            // in "5%%12%" the first sign fails and the second starts %12%.
            pos = end;
        }
    }
    return tokens;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Steps over the inserted text, or a replacement containing the token would be replaced
        // forever.
        pos += to.size();
    }
}

}  // namespace

std::string StringReference::expand(const std::string& text, const Lookup& lookup) {
    std::string expanded = text;
    for (const Token& token : findTokens(text)) {
        if (auto replacement = lookup(token.number)) replaceAll(expanded, token.text, *replacement);
    }
    return expanded;
}

}  // namespace orvo
