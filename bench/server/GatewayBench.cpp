// Round trips of "Admin/createData" to farm-server's remoting gateway on loopback: the remoting
// envelope written, the table changed and written atomically, the answer read. Each created row is
// deleted again outside the timing, so every create meets a table of the same size. The target is
// a median under 5 ms.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/amf/AmfObject.h"
#include "platform/amf/AmfValue.h"
#include "platform/amf/RemotingEnvelope.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/FarmServerProcess.h"

namespace {

constexpr const char* kCredential = "credential-of-the-gateway-bench";

// The member order matters: content is built first because the initializer of server reads
// content.folder(), and since members are destroyed in reverse, the server goes before the folder
// it was started on.
struct Gateway {
    ContentCopy content;
    FarmServerProcess server{[this] {
        FarmServerOptions options;
        options.contentDir = content.folder().string();
        options.extraArgs = {"--developer-credential", kCredential};
        return options;
    }()};
};

// Builds the bytes of an envelope with one message. The credentials travel as a header in every
// request, so no sign-in has to come first. The arguments are a JSON array whose elements follow
// the order the command expects, here the table name and then the row or its id.
std::string call(const std::string& command, nlohmann::json arguments) {
    platform::RemotingEnvelope envelope;
    platform::AmfValue credentials = platform::AmfValue::newObject();
    credentials.asObject()->set("userid", platform::AmfValue::string("developer"));
    credentials.asObject()->set("password", platform::AmfValue::string(kCredential));
    envelope.headers.push_back({"Credentials", false, credentials});
    envelope.messages.push_back({command, "/1", platform::AmfValue::fromJson(arguments)});
    return envelope.encode();
}

nlohmann::json resultOf(const httplib::Result& answer) {
    // A failed connection and any status but 200 both give a JSON null, which the caller's
    // is_object() test turns down.
    if (!answer || answer->status != 200) return nullptr;
    return platform::RemotingEnvelope::decode(answer->body).messages.at(0).body.toJson();
}

void BM_GatewayCreateRoundTrip(benchmark::State& state) {
    Gateway gateway;
    httplib::Client client(gateway.server.baseUrl());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const nlohmann::json row = {{"id", 0},        {"name", "새 장식"}, {"ava", 1},    {"stringID", 0}, {"blockKey", "7_1"},
                                {"gridX", 30},    {"gridY", 0},       {"scaleX", 1}, {"dirX", 1},     {"lv", 0}};
    std::vector<double> milliseconds;
    for (auto _ : state) {
        // The request is encoded before the clock starts, so the counters cover sending, the
        // server's work and the decoding of the answer, but not the encoding.
        const std::string body = call("Admin/createData", {"mapPresets", row});
        const auto started = std::chrono::steady_clock::now();
        const nlohmann::json created = resultOf(client.Post("/0.1/Amfphp/", body, platform::RemotingEnvelope::CONTENT_TYPE));
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        state.PauseTiming();
        // is_object() has to be tested first, because value() throws on JSON that is not an
        // object, such as the null that resultOf gives for a failed request.
        if (!created.is_object() || created.value("ok", false) != true) {
            state.SkipWithError("the gateway refused the create");
            break;
        }
        resultOf(client.Post("/0.1/Amfphp/", call("Admin/deleteData", {"mapPresets", created["id"]}),
                             platform::RemotingEnvelope::CONTENT_TYPE));
        state.ResumeTiming();
    }
    // With no samples, the indexes below would point past the end of an empty vector.
    if (milliseconds.empty()) return;
    std::sort(milliseconds.begin(), milliseconds.end());
    // Both indexes round down and stay below the size: 200 samples give the median at index 100
    // and the 95th percentile at index 190, and a single sample serves as both.
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
}
BENCHMARK(BM_GatewayCreateRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
