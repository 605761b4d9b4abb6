/*
 * Reads one whole file from the tables folder and answers through a callback before fetch()
 * returns.
 */
#include "FolderTableFetcher.h"

#include <fstream>
#include <sstream>

namespace farmtool {

FolderTableFetcher::FolderTableFetcher(std::filesystem::path tablesDir)
    : tablesDir_(std::move(tablesDir)) {}

void FolderTableFetcher::fetch(const std::string& url, OnBody onBody, OnError onError) {
    // The empty test must come first, because url[0] needs a character. The leading dot test also
    // catches "..".
    if (url.empty() || url.find('/') != std::string::npos || url.find('\\') != std::string::npos || url[0] == '.') {
        onError("refused file name \"" + url + "\"");
        return;
    }
    std::ifstream in(tablesDir_ / url, std::ios::binary);
    if (!in) {
        onError("cannot read " + url);
        return;
    }
    std::ostringstream body;
    body << in.rdbuf();
    onBody(body.str());
}

}  // namespace farmtool
