#pragma once

#include <functional>
#include <string>

namespace orvo {

// Fetches one definition file. Exactly one of the two callbacks runs for every fetch; a failed
// transfer, a time-out or an error status reaches onError.
class TableFetcher {
public:
    using OnBody = std::function<void(const std::string& body)>;
    using OnError = std::function<void(const std::string& message)>;

    virtual ~TableFetcher() = default;
    virtual void fetch(const std::string& url, OnBody onBody, OnError onError) = 0;
};

}  // namespace orvo
