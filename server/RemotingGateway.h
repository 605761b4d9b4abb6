#pragma once

#include <httplib.h>

#include <string>

#include "AdminTables.h"
#include "Credential.h"
#include "platform/amf/AmfValue.h"
#include "platform/amf/RemotingEnvelope.h"

namespace farmserver {

// The AMF remoting gateway at POST "/0.1/Amfphp/": the "Admin" service's four commands on the
// definition tables. Every message of a request is answered, in order, by "<response>/onResult" or,
// for a command the gateway does not know, by "<response>/onStatus". The administrator commands
// need the developer credential in the "Credentials" header ({userid, password}); without it, or
// with a wrong one, each is answered {ok: false, reason: "error"} and nothing changes. A request
// that is no remoting envelope gets status 400.
class RemotingGateway {
public:
    static constexpr const char* PATH = "/0.1/Amfphp/";

    RemotingGateway(AdminTables& tables, Credential developerCredential);
    // Installs the route; call before the routes that catch every path.
    void install(httplib::Server& server);
    // The answer to one request body; throws platform::AmfError when it is no remoting envelope.
    std::string answer(const std::string& body);

private:
    bool carriesCredential(const platform::RemotingEnvelope& request) const;
    platform::RemotingMessage answerMessage(const platform::RemotingMessage& call, bool authorized);
    nlohmann::json runCommand(const std::string& command, const nlohmann::json& arguments);

    AdminTables& tables_;
    Credential developerCredential_;
};

}  // namespace farmserver
