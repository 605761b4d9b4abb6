/*
 * Keeps the asset folder in a function-local static, built on first use and "assets" until setPath
 * replaces it.
 */
#include "toolkit/asset/AssetFolder.h"

#include <utility>

namespace orvo {
namespace {

std::string& folder() {
    static std::string value = "assets";
    return value;
}

}  // namespace

const std::string& AssetFolder::path() { return folder(); }

void AssetFolder::setPath(std::string value) { folder() = std::move(value); }

}  // namespace orvo
