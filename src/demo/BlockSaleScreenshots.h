#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace orvo {

// Pictures of the build shop over whatever farm the game frame shows, one of each tab:
// "<stem>-blocksale-<tab name><extension>" beside the base file. It opens the shop through its opener,
// lets each tab settle on the frame's scheduler and has save write the screen.
class BlockSaleScreenshots {
public:
    static constexpr double SETTLE_SECONDS = 0.8;

    using Save = std::function<bool(const std::string& file)>;
    // done(allWritten) runs once the last tab's picture is taken and the shop has been asked to close;
    // false as well when the shop did not open.
    static void run(const std::filesystem::path& base, Save save, std::function<void(bool allWritten)> done);
    static std::filesystem::path fileFor(const std::filesystem::path& base, const std::string& tabName);
};

}  // namespace orvo
