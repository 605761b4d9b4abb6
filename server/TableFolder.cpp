/*
 * Maps a request path to a regular file below one folder and reads it whole. The path is checked
 * first as text and then by where it really leads; a refusal gives nullopt just as a missing file
 * does.
 */
#include "TableFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace farmserver {

std::optional<std::filesystem::path> TableFolder::resolveInside(const std::string& relativePath) const {
    // A zero byte would end the name early in the system call, so the file opened would not be the
    // one checked.
    if (relativePath.empty() || relativePath.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    const std::filesystem::path requested(relativePath);
    if (requested.is_absolute() || requested.has_root_name()) {
        return std::nullopt;
    }
    for (const auto& part : requested) {
        // Whole components are compared, so "a..b.json" passes while "x/../y" is refused.
        if (part == "..") {
            return std::nullopt;
        }
    }
    std::error_code error;
    const auto base = std::filesystem::canonical(folder_, error);
    if (error) {
        return std::nullopt;
    }
    // Symlinks are resolved first, so the check below sees where the file really is.
    const auto target = std::filesystem::canonical(base / requested, error);
    if (error) {
        return std::nullopt;
    }
    // Goes component by component: with base /c/tables, the target /c/tables2/a differs at
    // "tables2", where a plain text prefix would match. The folder itself is refused too, as
    // nothing of the target is left after it.
    const auto [baseEnd, targetAt] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    if (baseEnd != base.end() || targetAt == target.end()) {
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(target, error)) {
        return std::nullopt;
    }
    return target;
}

std::optional<std::string> TableFolder::read(const std::string& relativePath) const {
    const auto file = resolveInside(relativePath);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace farmserver
