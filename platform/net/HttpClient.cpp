#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/net/CurlTransfer.h"

namespace platform {

namespace {

// libcurl wants one global set-up per process before the first handle; a function-local static makes
// that happen exactly once even if clients are created from several threads.
void initCurlOnce() {
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) throw std::runtime_error(std::string("HTTP: libcurl set-up failed: ") + curl_easy_strerror(result));
}

// How long runUntilIdle waits on the sockets at most before it looks at its own deadline again.
constexpr int kSocketWaitSliceMs = 100;

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    int defaultTimeoutMs = kDefaultTimeoutMs;
    HttpRequestId nextId = 1;
    std::map<HttpRequestId, std::unique_ptr<CurlTransfer>> transfers;
    // Turns false when the client is destroyed; poll() holds a copy so that a callback which destroys
    // the client stops the delivery loop instead of letting it run on freed memory.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    // The requests that are done, with curl's result, before any of their callbacks runs.
    std::vector<std::pair<HttpRequestId, CURLcode>> collectFinished();
    void finish(HttpRequestId id, CURLcode result);
};

HttpClient::HttpClient(int defaultTimeoutMs) : impl_(std::make_unique<Impl>()) {
    initCurlOnce();
    impl_->multi = curl_multi_init();
    if (impl_->multi == nullptr) throw std::runtime_error("HTTP: could not create the transfer set");
    setDefaultTimeoutMs(defaultTimeoutMs);
}

HttpClient::~HttpClient() {
    *impl_->alive = false;
    for (auto& [id, transfer] : impl_->transfers) {
        if (transfer->handle() != nullptr) curl_multi_remove_handle(impl_->multi, transfer->handle());
    }
    impl_->transfers.clear();
    curl_multi_cleanup(impl_->multi);
}

HttpRequestId HttpClient::send(HttpRequest request, OnResponse onResponse, OnIoError onIoError) {
    const auto id = impl_->nextId++;
    const auto timeoutMs = request.timeoutMs > 0 ? request.timeoutMs : impl_->defaultTimeoutMs;
    auto transfer = std::make_unique<CurlTransfer>(id, std::move(request), timeoutMs, std::move(onResponse),
                                                   std::move(onIoError));
    trace("HTTP send " + transfer->describe());
    if (transfer->handle() != nullptr) {
        const auto added = curl_multi_add_handle(impl_->multi, transfer->handle());
        if (added != CURLM_OK) {
            logWarning(std::string("HTTP: could not start a transfer: ") + curl_multi_strerror(added));
            transfer->refuse("could not start the transfer");
        }
    }
    impl_->transfers.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::cancel(HttpRequestId id) {
    const auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end()) return;
    if (it->second->handle() != nullptr) curl_multi_remove_handle(impl_->multi, it->second->handle());
    impl_->transfers.erase(it);
}

std::vector<std::pair<HttpRequestId, CURLcode>> HttpClient::Impl::collectFinished() {
    std::vector<std::pair<HttpRequestId, CURLcode>> finished;
    // Refused requests never reached curl; they are reported here so that every callback runs in poll().
    for (const auto& [id, transfer] : transfers) {
        if (transfer->handle() == nullptr) finished.emplace_back(id, CURLE_OK);
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE) finished.emplace_back(CurlTransfer::idOf(message->easy_handle), message->data.result);
    }
    return finished;
}

void HttpClient::Impl::finish(HttpRequestId id, CURLcode result) {
    // Taken out of the set first: a callback that cancels or counts requests sees it as done.
    const auto it = transfers.find(id);
    auto transfer = std::move(it->second);
    transfers.erase(it);
    if (transfer->handle() == nullptr) {
        transfer->deliverRefusal();
        return;
    }
    curl_multi_remove_handle(multi, transfer->handle());
    transfer->deliver(result);
}

void HttpClient::poll() {
    const auto alive = impl_->alive;
    // Every result is read before any callback runs, because a callback may send, cancel or destroy.
    for (const auto& [id, result] : impl_->collectFinished()) {
        if (!impl_->transfers.contains(id)) continue;  // cancelled by an earlier callback
        impl_->finish(id, result);
        if (!*alive) return;
    }
}

bool HttpClient::runUntilIdle(int maxWaitMs) {
    const auto alive = impl_->alive;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, maxWaitMs));
    for (;;) {
        poll();
        if (!*alive || impl_->transfers.empty()) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(std::min<long long>(left.count(), kSocketWaitSliceMs)),
                        nullptr);
    }
}

std::size_t HttpClient::pendingCount() const {
    return impl_->transfers.size();
}

int HttpClient::defaultTimeoutMs() const {
    return impl_->defaultTimeoutMs;
}

void HttpClient::setDefaultTimeoutMs(int timeoutMs) {
    impl_->defaultTimeoutMs = timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs;
}

}  // namespace platform
