/*
 * Sends table requests through a borrowed HTTP client and hands the outcome to one of two
 * callbacks, adding the URL to failures. pending_ holds the id of the request in flight, which the
 * destructor cancels; 0 means none.
 */
#include "data/HttpTableFetcher.h"

namespace orvo {

HttpTableFetcher::HttpTableFetcher(platform::HttpClient& client) : client_(client) {}

HttpTableFetcher::~HttpTableFetcher() {
    if (pending_ != 0) client_.cancel(pending_);
}

void HttpTableFetcher::fetch(const std::string& url, OnBody onBody, OnError onError) {
    platform::HttpRequest request;
    request.url = url;
    request.noCache = true;
    pending_ = client_.send(
        std::move(request),
        [this, url, onBody, onError](const platform::HttpResponse& response) {
            // Cleared before the callbacks run, so that one of them may start the next fetch;
            // clearing afterwards would wipe the new request's id.
            pending_ = 0;
            // An error page is no table: reading it as one would only hide what went wrong.
            if (response.status < 200 || response.status >= 300) {
                onError("HTTP status " + std::to_string(response.status) + " for " + url);
                return;
            }
            onBody(response.body);
        },
        [this, url, onError](const std::string& message) {
            pending_ = 0;
            onError(message + " for " + url);
        });
}

}  // namespace orvo
