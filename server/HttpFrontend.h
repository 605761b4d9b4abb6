#pragma once

#include "Credential.h"
#include "RealtimeDatabase.h"
#include "TableFolder.h"

#include <httplib.h>

#include <string>

namespace farmserver {

// The HTTP face of farm-server: "/0.1/json/<file>" serves the definition tables, every other path
// ending in ".json" is the realtime database (auth checked first). Errors always carry a JSON body.
class HttpFrontend {
public:
    static constexpr std::size_t maxBodyBytes = 16u * 1024u * 1024u;

    HttpFrontend(RealtimeDatabase& database, TableFolder tables, Credential credential, bool verbose);
    void install(httplib::Server& server);

private:
    void serveTable(const httplib::Request& request, httplib::Response& response) const;
    void serveDatabase(std::string method, const httplib::Request& request, httplib::Response& response);
    DbAnswer dispatch(const std::string& method, const httplib::Request& request);
    static void sendError(httplib::Response& response, int status, const std::string& message);
    static void logRequest(const httplib::Request& request, const httplib::Response& response);

    RealtimeDatabase& database_;
    TableFolder tables_;
    Credential credential_;
    bool verbose_;
};

}  // namespace farmserver
