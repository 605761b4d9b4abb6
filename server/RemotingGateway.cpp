/*
 * Answers AMF remoting requests by running administrator commands on the tables. A body is decoded
 * into an envelope, its credential is checked once, and each message then yields one reply message
 * in the same order. Failures stay at their own level: an undecodable envelope fails the whole
 * request with 400, while an unknown command, a missing credential or bad arguments affect only
 * the reply to that message.
 */
#include "RemotingGateway.h"

#include <iostream>

#include "platform/amf/AmfArray.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/AmfObject.h"

namespace farmserver {

namespace {

using platform::AmfValue;

constexpr const char* kCredentialsHeader = "Credentials";
constexpr const char* kErrorReason = "error";

// Commands come from clients; keep the answer one printable line.
std::string printable(const std::string& text) {
    std::string line;
    for (const char c : text.substr(0, 80)) {
        // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be
        // negative and turn into question marks. The text is cut at 80 bytes.
        line += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    }
    return line;
}

AmfValue unknownCommand(const std::string& command) {
    AmfValue status = AmfValue::newObject();
    status.asObject()->set("code", AmfValue::string("Server.UnknownCommand"));
    status.asObject()->set("description", AmfValue::string("no command " + printable(command)));
    status.asObject()->set("level", AmfValue::string("error"));
    return status;
}

// The command's arguments, or nullopt when there are not as many.
const nlohmann::json* argument(const nlohmann::json& arguments, std::size_t index) {
    return index < arguments.size() ? &arguments[index] : nullptr;
}

}  // namespace

RemotingGateway::RemotingGateway(AdminTables& tables, Credential developerCredential)
    : tables_(tables), developerCredential_(std::move(developerCredential)) {}

void RemotingGateway::install(httplib::Server& server) {
    server.Post(PATH, [this](const httplib::Request& request, httplib::Response& response) {
        try {
            response.set_content(answer(request.body), platform::RemotingEnvelope::CONTENT_TYPE);
        } catch (const platform::AmfError& error) {
            // The details go to the server's log; the client gets a fixed text.
            std::cerr << "farm-server: remoting request refused: " << error.what() << '\n';
            response.status = 400;
            response.set_content(R"({"error": "not a remoting request"})", "application/json; charset=utf-8");
        }
    });
}

// Only the password member is compared; userid is not looked at. A missing header, a missing
// member or a value that is not a string counts as no credential, and the type is tested before
// asString is called.
bool RemotingGateway::carriesCredential(const platform::RemotingEnvelope& request) const {
    const auto* header = request.header(kCredentialsHeader);
    if (header == nullptr) {
        return false;
    }
    const AmfValue* password = header->value.member("password");
    return password != nullptr && password->type() == AmfValue::Type::String && developerCredential_.matches(password->asString());
}

std::string RemotingGateway::answer(const std::string& body) {
    const auto request = platform::RemotingEnvelope::decode(body);
    const bool authorized = carriesCredential(request);
    platform::RemotingEnvelope reply;
    for (const auto& call : request.messages) {
        reply.messages.push_back(answerMessage(call, authorized));
    }
    return reply.encode();
}

platform::RemotingMessage RemotingGateway::answerMessage(const platform::RemotingMessage& call, bool authorized) {
    // Decided before authorization, so an unknown command gets onStatus with or without a
    // credential.
    const bool known = call.targetUri == "Admin/createData" || call.targetUri == "Admin/updateData" ||
                       call.targetUri == "Admin/deleteData" || call.targetUri == "Admin/moveMapTiles";
    if (!known) {
        return {call.responseUri + platform::RemotingEnvelope::ON_STATUS, "null", unknownCommand(call.targetUri)};
    }
    // Starts as the refusal and is replaced only when an authorized call brings an argument array,
    // so the other cases share one answer.
    nlohmann::json result = AdminTables::refusal(kErrorReason);
    if (authorized) {
        // Caught here so that one bad message does not reach the handler in install, which would
        // turn the entire request into a 400.
        try {
            const nlohmann::json arguments = call.body.toJson();
            if (arguments.is_array()) {
                result = runCommand(call.targetUri, arguments);
            }
        } catch (const platform::AmfError&) {
            // Arguments nested past what JSON conversion allows: a refusal like any bad argument.
        }
    }
    return {call.responseUri + platform::RemotingEnvelope::ON_RESULT, "null", AmfValue::fromJson(result)};
}

nlohmann::json RemotingGateway::runCommand(const std::string& command, const nlohmann::json& arguments) {
    const auto* first = argument(arguments, 0);
    const auto* second = argument(arguments, 1);
    const auto* third = argument(arguments, 2);
    // The one command with three arguments, so it is handled before the test for two. Surplus
    // arguments are ignored.
    if (command == "Admin/moveMapTiles") {
        return first && second && third ? tables_.moveMapTiles(*first, *second, *third) : AdminTables::refusal(kErrorReason);
    }
    if (!first || !second) {
        return AdminTables::refusal(kErrorReason);
    }
    if (command == "Admin/createData") {
        return tables_.createData(*first, *second);
    }
    if (command == "Admin/updateData") {
        return tables_.updateData(*first, *second);
    }
    // Whatever is left runs as deleteData. This relies on the list in answerMessage: a command
    // added there needs its own branch above, or it would delete.
    return tables_.deleteData(*first, *second);
}

}  // namespace farmserver
