#include "platform/net/CurlTransfer.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

namespace {

// RFC 9110 token characters: what a method or a header name may be made of.
bool isTokenChar(char c) {
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= '0' && c <= '9') return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isTokenChar);
}

// A line break or NUL inside a header value or the URL would let the caller's text start a new header
// or a new request on the wire.
bool hasLineBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string pathOf(const std::string& url) {
    const auto scheme = url.find("://");
    const auto authority = scheme == std::string::npos ? 0 : scheme + 3;
    const auto pathStart = url.find_first_of("/?#", authority);
    if (pathStart == std::string::npos || url[pathStart] != '/') return "/";
    const auto pathEnd = url.find_first_of("?#", pathStart);
    return url.substr(pathStart, pathEnd == std::string::npos ? std::string::npos : pathEnd - pathStart);
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequestId id, HttpRequest request, int timeoutMs, HttpClient::OnResponse onResponse,
                           HttpClient::OnIoError onIoError)
    : request_(std::move(request)),
      timeoutMs_(timeoutMs),
      onResponse_(std::move(onResponse)),
      onIoError_(std::move(onIoError)),
      refusal_(findUnsafePart(request_)) {
    if (!refusal_.empty()) return;
    handle_ = curl_easy_init();
    if (handle_ == nullptr) {
        refuse("could not create a transfer");
        return;
    }
    configure(id, timeoutMs);
}

CurlTransfer::~CurlTransfer() {
    if (handle_ != nullptr) curl_easy_cleanup(handle_);
    curl_slist_free_all(headerList_);
}

std::string CurlTransfer::findUnsafePart(const HttpRequest& request) {
    if (!isToken(request.method)) return "invalid method";
    if (request.url.empty()) return "empty URL";
    if (hasLineBreak(request.url)) return "invalid URL";
    if (hasLineBreak(request.contentType)) return "invalid content type";
    for (const auto& [name, value] : request.headers) {
        if (!isToken(name) || hasLineBreak(value)) return "invalid header";
    }
    return {};
}

void CurlTransfer::configure(HttpRequestId id, int timeoutMs) {
    curl_easy_setopt(handle_, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
    // Only the web protocols: a URL from a setting must not reach files or other schemes.
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
    // Signals would reach the game's thread; the resolver is asked not to use them.
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
    // A declared length over the limit is refused before any body byte arrives.
    if (request_.maxBodyBytes > 0)
        curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxBodyBytes));
    configureMethodAndBody();
    configureHeaders();
}

void CurlTransfer::configureMethodAndBody() {
    if (request_.method == "GET") {
        curl_easy_setopt(handle_, CURLOPT_HTTPGET, 1L);
        return;
    }
    if (request_.method == "HEAD") {
        curl_easy_setopt(handle_, CURLOPT_NOBODY, 1L);
        return;
    }
    if (request_.method != "POST") curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
}

void CurlTransfer::configureHeaders() {
    auto add = [this](const std::string& line) { headerList_ = curl_slist_append(headerList_, line.c_str()); };
    for (const auto& [name, value] : request_.headers) {
        // "Name;" is curl's way of sending a header whose value is empty.
        add(value.empty() ? name + ";" : name + ": " + value);
    }
    // An empty "Content-Type:" keeps curl from sending its form-encoding default.
    add("Content-Type:" + (request_.contentType.empty() ? std::string() : " " + request_.contentType));
    if (request_.noCache) {
        add("Cache-Control: no-cache");
        add("Pragma: no-cache");
    }
    // Waiting for "100 Continue" before a large body only costs a round trip with our servers.
    add("Expect:");
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headerList_);
}

void CurlTransfer::refuse(std::string reason) {
    if (handle_ != nullptr) curl_easy_cleanup(handle_);
    handle_ = nullptr;
    refusal_ = std::move(reason);
}

std::string CurlTransfer::describe() const {
    return request_.method + " " + pathOf(request_.url);
}

HttpRequestId CurlTransfer::idOf(CURL* handle) {
    void* privateData = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &privateData);
    return static_cast<HttpRequestId>(reinterpret_cast<std::uintptr_t>(privateData));
}

void CurlTransfer::deliver(CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        trace("HTTP " + describe() + " -> " + std::to_string(status));
        if (onResponse_) onResponse_(response_);
        return;
    }
    if (bodyTooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        reportError("answer larger than " + std::to_string(request_.maxBodyBytes) + " bytes");
        return;
    }
    if (result == CURLE_OPERATION_TIMEDOUT) {
        reportError("timed out after " + std::to_string(timeoutMs_) + " ms");
        return;
    }
    reportError(errorText_[0] != '\0' ? std::string(errorText_) : std::string(curl_easy_strerror(result)));
}

void CurlTransfer::deliverRefusal() {
    reportError(refusal_);
}

void CurlTransfer::reportError(const std::string& message) {
    const auto text = describe() + ": " + message;
    if (onIoError_) {
        trace("HTTP " + text);
        onIoError_(text);
    } else {
        // Nobody listens for this failure; at least the debug output shows it.
        logWarning("HTTP " + text);
    }
}

size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t limit = transfer.request_.maxBodyBytes;
    // An answer without a declared length (chunked, compressed) is stopped once it passes the limit.
    if (limit > 0 && transfer.response_.body.size() + size * count > limit) {
        transfer.bodyTooLarge_ = true;
        return 0;
    }
    transfer.response_.body.append(data, size * count);
    return size * count;
}

size_t CurlTransfer::onHeader(char* data, size_t size, size_t count, void* self) {
    static_cast<CurlTransfer*>(self)->appendHeaderLine(std::string_view(data, size * count));
    return size * count;
}

void CurlTransfer::appendHeaderLine(std::string_view line) {
    // A status line starts the headers of a new answer (after a redirect or "100 Continue"): only the
    // last answer's headers belong to the response.
    if (line.starts_with("HTTP/")) {
        response_.headers.clear();
        return;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    response_.headers.emplace_back(std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1))));
}

}  // namespace platform
