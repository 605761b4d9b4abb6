#include "manager/FileManager.h"

#include <fstream>
#include <limits>
#include <string>
#include <system_error>

#include "log/Me.h"
#include "platform/core/Log.h"

namespace orvo {

FileManager::FileManager(std::filesystem::path folder, bool developerRun)
    : folder_(std::move(folder)), developerRun_(developerRun) {}

std::filesystem::path FileManager::fileFor(std::int64_t level) const {
    return folder_ / ("lv_" + std::to_string(level) + ".txt");
}

bool FileManager::save(const Me& me) { return save(me.lv(), me.toJSON()); }

bool FileManager::save(std::int64_t level, const nlohmann::json& savedGame) {
    if (!developerRun_) return false;
    const std::string text = savedGame.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The length field counts at most 65535 bytes; a longer dump would be cut and misread, so none is
    // written at all.
    if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
        platform::logError("saved-game dump skipped: " + std::to_string(text.size()) +
                           " bytes do not fit its 16-bit length field");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path target = fileFor(level);
    const std::filesystem::path partial = target.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const char length[2] = {static_cast<char>((text.size() >> 8) & 0xFF), static_cast<char>(text.size() & 0xFF)};
        out.write(length, sizeof length);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) {
            platform::logError("saved-game dump could not be written: " + partial.string());
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    // Written beside the old dump and then renamed, so an interrupted write never leaves a broken one.
    std::filesystem::rename(partial, target, error);
    if (error) {
        platform::logError("saved-game dump could not replace " + target.string() + ": " + error.message());
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace orvo
