/*
 * Gives a test its own copy of the content tables on disk. Rows are not held in memory: each read
 * parses the table's file again, and each write replaces that file whole.
 */
#include "tests/support/ContentCopy.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <string>

ContentCopy::ContentCopy() {
    std::string pattern = (std::filesystem::temp_directory_path() / "farm-content-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern names the real folder only after this call.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a folder for the content copy");
    folder_ = pattern;
    std::filesystem::copy(std::filesystem::path(FARM_SOURCE_DIR) / "content" / "tables", folder_ / "tables",
                          std::filesystem::copy_options::recursive);
}

ContentCopy::~ContentCopy() {
    std::error_code ignored;
    // With an error_code a failed removal is dropped instead of thrown out of the destructor.
    std::filesystem::remove_all(folder_, ignored);
}

nlohmann::json ContentCopy::readTable(const std::string& name) const {
    std::ifstream in(table(name));
    return nlohmann::json::parse(in);
}

void ContentCopy::writeTable(const std::string& name, const nlohmann::json& rows) const {
    std::ofstream(table(name)) << rows.dump();
}
