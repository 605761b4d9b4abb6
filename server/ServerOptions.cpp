/*
 * Turns the server's argument list into a ServerOptions value in one pass from left to right. Each
 * flag overwrites its field's default, so a repeated flag keeps its last value, and every flag but
 * --verbose consumes the argument after it. Bad input leaves parse() as std::invalid_argument with
 * a text meant for the user, so the caller gets either complete options or none.
 */
#include "ServerOptions.h"

#include <charconv>

namespace farmserver {

namespace {

int parsePort(const std::string& text) {
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars stops at the first character that is no digit, so "80x" fails because end is not
    // the end of the text. "70000" parses but fails the range check, and a number too large for
    // int sets error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) {
        throw std::invalid_argument("--port needs a number from 0 to 65535, got \"" + text + "\"");
    }
    return port;
}

}  // namespace

const char* ServerOptions::usage() {
    return "usage: farm-server [--port N] [--host ADDR] [--content DIR] [--db FILE] [--secret S] [--developer-credential S]\n"
           "                   [--sync normal|full] [--verbose]\n"
           "  --port N       port to listen on; 0 picks a free one (default 0)\n"
           "  --host ADDR    address to listen on (default 127.0.0.1)\n"
           "  --content DIR  content folder; the tables are served from DIR/tables (default content)\n"
           "  --db FILE      database file (default farm-server.db)\n"
           "  --secret S     database secret; else FARM_DB_SECRET, else one kept in FILE.secret\n"
           "  --developer-credential S\n"
           "                 what the gateway's administrator commands must carry; else\n"
           "                 FARM_DEVELOPER_CREDENTIAL, else one kept in FILE.developer\n"
           "  --sync MODE    normal (default): a commit survives a killed server; full: also a power cut\n"
           "  --verbose      log one line per request to stderr\n";
}

ServerOptions ServerOptions::parse(const std::vector<std::string>& args) {
    ServerOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--verbose") {
            options.verbose = true;
            continue;
        }
        // Unknown flags are refused before the value check, so a misspelt last argument is
        // reported as unknown and not as lacking a value.
        if (flag != "--port" && flag != "--host" && flag != "--content" && flag != "--db" && flag != "--secret" &&
            flag != "--developer-credential" && flag != "--sync") {
            throw std::invalid_argument("unknown argument \"" + flag + "\"");
        }
        if (i + 1 >= args.size()) {
            throw std::invalid_argument(flag + " needs a value");
        }
        // The next argument is taken as it stands, even when it looks like a flag: "--host
        // --verbose" sets the host to "--verbose".
        const std::string& value = args[++i];
        if (flag == "--port") {
            options.port = parsePort(value);
        } else if (flag == "--host") {
            options.host = value;
        } else if (flag == "--content") {
            options.contentDir = value;
        } else if (flag == "--db") {
            options.dbFile = value;
        } else if (flag == "--sync") {
            if (value != "normal" && value != "full") {
                throw std::invalid_argument("--sync needs normal or full, got \"" + value + "\"");
            }
            options.syncEveryCommit = value == "full";
        } else if (flag == "--developer-credential") {
            options.developerCredential = value;
        } else {
            // The test above leaves only --secret for this branch. A new value flag needs its own
            // branch as well as a place in that test, or its value would end up here.
            options.secret = value;
        }
    }
    // Checked after the loop, so the last of several values counts. A flag that was not given is
    // nullopt and passes.
    if (options.secret && options.secret->empty()) {
        throw std::invalid_argument("--secret must not be empty");
    }
    if (options.developerCredential && options.developerCredential->empty()) {
        throw std::invalid_argument("--developer-credential must not be empty");
    }
    return options;
}

}  // namespace farmserver
