#pragma once

#include <string>

namespace orvo {

// The application's asset folder, to which the loaders' paths ("/png/main.png") are relative. The app
// frame sets it from --assets at start; tests point it at their fixtures.
class AssetFolder {
public:
    static const std::string& path();
    static void setPath(std::string folder);
    static std::string resolve(const std::string& relativePath) { return path() + relativePath; }
};

}  // namespace orvo
