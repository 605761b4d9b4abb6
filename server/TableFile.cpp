/*
 * Loads a table as ordered JSON rows and saves it by way of a temporary file that is renamed over
 * the old one. load() reports trouble as nullopt, while save() throws and removes its temporary
 * file.
 */
#include "TableFile.h"

#include "FileWriting.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace farmserver {

namespace {

// The format of the shipped tables: "{"id": "1", "name": "..."}", a space after each colon and comma.
std::string formatRow(const nlohmann::ordered_json& row) {
    std::string line = "{";
    bool first = true;
    for (const auto& [name, value] : row.items()) {
        if (!first) line += ", ";
        first = false;
        // dump() alone would put no space after colons and commas, so the row is joined by hand.
        // Only the outer level gets the spaces: a nested object stays compact, as in {"a":
        // {"b":1}}.
        line += nlohmann::ordered_json(name).dump() + ": " + value.dump();
    }
    return line + "}";
}


// The folder's entry of the renamed file reaches the disk too.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has already taken effect by now, so a folder that cannot be opened is not
    // reported as a failed save.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::optional<TableFile::Rows> TableFile::load() const {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; bad JSON comes back as a discarded value
    // instead.
    Rows rows = Rows::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), nullptr, false);
    if (rows.is_discarded() || !rows.is_array()) {
        std::cerr << "farm-server: table " << file_.filename().string() << " is not a JSON array; left unchanged\n";
        return std::nullopt;
    }
    for (const auto& row : rows) {
        if (!row.is_object()) {
            std::cerr << "farm-server: table " << file_.filename().string() << " holds a row that is no object; left unchanged\n";
            return std::nullopt;
        }
    }
    return rows;
}

std::string TableFile::format(const Rows& rows) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Every row but the last gets a comma; no rows at all give "[\n]\n".
        text += formatRow(rows[i]) + (i + 1 < rows.size() ? ",\n" : "\n");
    }
    return text + "]\n";
}

void TableFile::save(const Rows& rows) const {
    std::random_device random;
    // The file lies in the table's own folder because rename cannot cross file systems. With
    // O_EXCL below, a name already in use makes the save fail rather than overwrite that file.
    const std::filesystem::path temporary = file_.string() + ".new-" + std::to_string(random());
    const std::string text = format(rows);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot create " + temporary.string() + ": " + std::strerror(errno));
    }
    try {
        writeAll(fd, text, temporary.string());
        // The data must be on disk before the rename, or a crash could leave the table's name on
        // an incomplete file.
        if (::fsync(fd) != 0) {
            throw std::runtime_error("cannot sync " + temporary.string() + ": " + std::strerror(errno));
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    ::close(fd);
    if (::rename(temporary.c_str(), file_.c_str()) != 0) {
        // Copied before unlink, which may change errno.
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        throw std::runtime_error("cannot replace " + file_.string() + ": " + reason);
    }
    syncFolder(file_.parent_path());
}

}  // namespace farmserver
