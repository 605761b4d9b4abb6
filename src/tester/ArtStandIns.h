#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "platform/display/Texture.h"

namespace orvo {

// The pictures the art generator could only draw as stand-ins: a box in a colour of its own with the
// asset's name written on it. The generator lists them beside the art it writes ("placeholders.txt",
// one "<atlas image>\t<region>\t<label>" a line); a screen that shows one shows a placeholder.
class ArtStandIns {
public:
    static constexpr const char* LIST_FILE = "placeholders.txt";

    ArtStandIns() = default;
    // The list of an asset folder; a folder without one has none.
    static ArtStandIns read(const std::filesystem::path& assetFolder);

    void add(const std::string& atlas, const std::string& region, const std::string& label);
    // The label written on the picture, or null when it is not a stand-in.
    const std::string* labelOf(const platform::Texture& texture) const;
    bool empty() const { return labels_.empty(); }

private:
    std::map<std::pair<std::string, std::string>, std::string> labels_;
};

}  // namespace orvo
