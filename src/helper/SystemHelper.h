#pragma once

#include <string>

namespace orvo {

// The application's version texts, as the runtime describes the application.
class SystemHelper {
public:
    static SystemHelper& current();

    std::string getAppVersion() const;
    std::string getAppLabel() const;
};

}  // namespace orvo
