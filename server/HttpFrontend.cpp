/*
 * Routes HTTP requests either to the table folder or to the database and turns the outcome into a
 * response. install registers the handlers; a GET under the table prefix goes to serveTable, and
 * the other requests go through serveDatabase, which settles the method, lets dispatch parse and
 * authorise the request, and maps the DbAnswer or the exception to status, headers and body. The
 * handlers capture this, so the HttpFrontend must outlive the server's use of them, and the
 * database it refers to must outlive both.
 */
#include "HttpFrontend.h"

#include "CanonicalJson.h"
#include "DbError.h"
#include "StoreError.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>
#include <sstream>

namespace farmserver {

namespace {

constexpr const char* jsonType = "application/json; charset=utf-8";
constexpr const char* tablesPrefix = "/0.1/json/";
// Every path, newlines included (a bad key must reach the key check, not miss the route).
constexpr const char* anyPath = R"([\s\S]*)";

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Keeps an absent header apart from one sent with an empty value, which get_header_value alone
// would both report as an empty string.
std::optional<std::string> headerValue(const httplib::Request& request, const char* name) {
    if (!request.has_header(name)) {
        return std::nullopt;
    }
    return request.get_header_value(name);
}

// Whether the Accept header names the event-stream type among its media ranges.
bool asksForEventStream(const httplib::Request& request) {
    std::istringstream ranges(upperCase(request.get_header_value("Accept")));
    std::string range;
    while (std::getline(ranges, range, ',')) {
        // Parameters and then blanks are dropped, so " text/event-stream;q=0.9" compares as the
        // bare type; a blank range shrinks to an empty string and matches nothing.
        range = range.substr(0, range.find(';'));
        range.erase(0, range.find_first_not_of(" \t"));
        range.erase(range.find_last_not_of(" \t") + 1);
        if (range == "TEXT/EVENT-STREAM") {
            return true;
        }
    }
    return false;
}

const char* statusText(int status) {
    switch (status) {
        case 400:
            return "Bad request.";
        case 401:
            return "Permission denied";
        case 404:
            return "Not found.";
        case 405:
            return "Method not allowed.";
        case 413:
            return "Request body is too large (at most 16 MB).";
        case 414:
            return "Request address is too long.";
        default:
            return "Request failed.";
    }
}

// Request paths come from clients; keep the log one printable line per request.
std::string printable(const std::string& text) {
    std::string line;
    for (const char c : text) {
        line += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    }
    return line;
}

}  // namespace

HttpFrontend::HttpFrontend(RealtimeDatabase& database, TableFolder tables, Credential credential, bool verbose)
    : database_(database), tables_(std::move(tables)), credential_(std::move(credential)), verbose_(verbose) {}

void HttpFrontend::install(httplib::Server& server) {
    server.set_payload_max_length(maxBodyBytes);
    server.Get(anyPath, [this](const httplib::Request& request, httplib::Response& response) {
        // Only GET has this test: a PUT to "/0.1/json/a.json" reaches serveDatabase, where the key
        // "0.1" is refused for its dot.
        if (request.path.rfind(tablesPrefix, 0) == 0) {
            serveTable(request, response);
        } else {
            serveDatabase("GET", request, response);
        }
    });
    for (const char* method : {"PUT", "POST", "PATCH", "DELETE"}) {
        const auto handler = [this, method](const httplib::Request& request, httplib::Response& response) {
            serveDatabase(method, request, response);
        };
        const std::string name = method;
        if (name == "PUT") {
            server.Put(anyPath, handler);
        } else if (name == "POST") {
            server.Post(anyPath, handler);
        } else if (name == "PATCH") {
            server.Patch(anyPath, handler);
        } else {
            server.Delete(anyPath, handler);
        }
    }
    // Statuses the HTTP layer sets itself (413, 414, 400 for a malformed request) get a JSON body too.
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // An answer that already has a body, such as one from sendError, keeps it; otherwise the
        // generic text would replace the more specific message.
        if (response.body.empty()) {
            sendError(response, response.status, statusText(response.status));
        }
    });
    // Covers what the handlers in serveDatabase do not, such as an exception thrown inside
    // serveTable.
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        sendError(response, 500, "Internal server error.");
    });
    if (verbose_) {
        server.set_logger(logRequest);
    }
}

void HttpFrontend::logRequest(const httplib::Request& request, const httplib::Response& response) {
    // The query is left out: it carries the secret.
    std::cerr << (printable(request.method) + ' ' + printable(request.path) + ' ' + std::to_string(response.status) + '\n') << std::flush;
}

void HttpFrontend::sendError(httplib::Response& response, int status, const std::string& message) {
    response.status = status;
    response.set_content(CanonicalJson::composeObject({{"error", CanonicalJson::quote(message)}}), jsonType);
}

void HttpFrontend::serveTable(const httplib::Request& request, httplib::Response& response) const {
    // Cuts off the prefix, so "/0.1/json/a.json" asks the folder for "a.json"; a result without a
    // value becomes a 404.
    const auto content = tables_.read(request.path.substr(std::string(tablesPrefix).size()));
    if (!content) {
        sendError(response, 404, "Not found.");
        return;
    }
    response.set_header("Cache-Control", "no-cache, no-store, must-revalidate");
    response.set_header("Pragma", "no-cache");
    response.set_header("Expires", "0");
    response.set_content(*content, jsonType);
}

// The order of steps matters: the path is parsed before the credential is compared, so a path
// without the ".json" ending answers 404 whatever auth holds, while the query parameters are
// parsed and the database is called only after a match.
DbAnswer HttpFrontend::dispatch(const std::string& method, const httplib::Request& request) {
    const DbPath path = DbPath::fromRequestPath(request.path);
    if (!credential_.matches(request.get_param_value("auth"))) {
        throw DbError(401, "Permission denied");
    }
    const Query query = Query::fromParams(request.params);
    // Only the exact text "true" turns the tag request on; the two condition headers stay
    // optional, so a missing condition can be told from an empty one.
    const TagHeaders tags{request.get_header_value("X-Firebase-ETag") == "true", headerValue(request, "if-match"),
                          headerValue(request, "if-none-match")};
    if (method == "GET") {
        // Listening for changes is the hosted service's streaming, which farm-server does not have.
        if (asksForEventStream(request)) {
            throw DbError(406, "farm-server sends no event stream (Accept: text/event-stream); read the node with a plain GET.");
        }
        return database_.get(path, query, tags);
    }
    if (method == "PUT") {
        return database_.put(path, request.body, tags);
    }
    if (method == "PATCH") {
        return database_.patch(path, request.body, tags);
    }
    if (method == "DELETE") {
        return database_.remove(path, tags);
    }
    return database_.post(path, request.body, tags);
}

// Takes the method by value because the override header may replace it: a POST with "patch" runs
// as PATCH, while "get" is refused with 400.
void HttpFrontend::serveDatabase(std::string method, const httplib::Request& request, httplib::Response& response) {
    try {
        if (method == "POST") {
            if (const auto override = headerValue(request, "X-HTTP-Method-Override")) {
                method = upperCase(*override);
                if (method != "PUT" && method != "PATCH" && method != "DELETE" && method != "POST") {
                    throw DbError(400, "X-HTTP-Method-Override must be PUT, PATCH or DELETE.");
                }
            }
        }
        DbAnswer answer = dispatch(method, request);
        if (!answer.etag.empty()) {
            response.set_header("ETag", answer.etag);
        }
        response.set_header("Cache-Control", "no-cache");
        // Silent printing turns a 200 into a 204 without a body; ETag and Cache-Control are
        // already set above, so the client still gets them. Other statuses, such as 304, are
        // passed on unchanged.
        if (answer.status == 200 && request.get_param_value("print") == "silent") {
            response.status = 204;
            return;
        }
        response.status = answer.status;
        if (answer.status != 304) {
            response.set_content(answer.body, jsonType);
        }
    } catch (const DbError& error) {
        // The text of a DbError goes to the client as it is, while the detail of a StoreError goes
        // to the log and the client gets a fixed message.
        sendError(response, error.status(), error.what());
    } catch (const StoreError& error) {
        std::cerr << "farm-server: storage error: " << error.what() << '\n';
        sendError(response, 500, "Internal storage error.");
    } catch (const std::exception&) {
        sendError(response, 500, "Internal server error.");
    }
}

}  // namespace farmserver
