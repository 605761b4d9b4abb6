#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/net/HttpClient.h"

namespace platform {

// One request on its way through libcurl: the easy handle with everything it points at (body, header
// list, error text), the answer as it arrives, and the two callbacks of which exactly one will run.
class CurlTransfer {
public:
    CurlTransfer(HttpRequestId id, HttpRequest request, int timeoutMs, HttpClient::OnResponse onResponse,
                 HttpClient::OnIoError onIoError);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // The easy handle to add to the multi handle; null when the request was refused before sending.
    CURL* handle() const { return handle_; }
    // Why the request was refused before sending; empty when it went out.
    const std::string& refusal() const { return refusal_; }
    // Gives the handle up; the request will end in its error callback with this reason.
    void refuse(std::string reason);
    // Method and path only: the query string may carry a credential and never reaches the log.
    std::string describe() const;

    // Runs the one callback this transfer owes: the answer on CURLE_OK, else the transport error.
    void deliver(CURLcode result);
    // Reports the refusal through the error callback.
    void deliverRefusal();

    static HttpRequestId idOf(CURL* handle);

private:
    static std::string findUnsafePart(const HttpRequest& request);
    void configure(HttpRequestId id, int timeoutMs);
    void configureMethodAndBody();
    void configureHeaders();
    void reportError(const std::string& message);
    void appendHeaderLine(std::string_view line);

    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);

    HttpRequest request_;
    int timeoutMs_;
    HttpClient::OnResponse onResponse_;
    HttpClient::OnIoError onIoError_;
    CURL* handle_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::string refusal_;
    HttpResponse response_;
    // The body passed the request's limit and the transfer was stopped.
    bool bodyTooLarge_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace platform
