#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/AmfLimits.h"
#include "platform/amf/AmfValue.h"

namespace platform {

// One header of a remoting envelope, such as "Credentials".
struct RemotingHeader {
    std::string name;
    bool mustUnderstand = false;
    AmfValue value;
};

// One message: a call ("Service/method" to "/1", its arguments as a dense array) or an answer
// ("/1/onResult" or "/1/onStatus" to "null", the result or the fault).
struct RemotingMessage {
    std::string targetUri;
    std::string responseUri;
    AmfValue body;
};

// The AMF0 frame of a remoting request or answer over HTTP: version, headers, messages.
struct RemotingEnvelope {
    static constexpr const char* CONTENT_TYPE = "application/x-amf";
    static constexpr const char* ON_RESULT = "/onResult";
    static constexpr const char* ON_STATUS = "/onStatus";

    // 3: message bodies travel in AMF3; 0: everything in AMF0.
    std::uint16_t version = 3;
    std::vector<RemotingHeader> headers;
    std::vector<RemotingMessage> messages;

    // Header values go out in AMF0. In version 3 a body that is a dense array goes out as an AMF0
    // strict array of AMF3 values (how a call's arguments travel) and any other body as one AMF3
    // value. Throws AmfError for what the format cannot hold.
    std::string encode(AmfLimits limits = {}) const;
    // Throws AmfError for malformed or over-large input, and for stray bytes after the last message.
    static RemotingEnvelope decode(std::string_view bytes, AmfLimits limits = {});

    // The header of that name; nullptr when absent.
    const RemotingHeader* header(std::string_view name) const;
};

}  // namespace platform
