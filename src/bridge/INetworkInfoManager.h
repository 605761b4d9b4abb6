#pragma once

namespace orvo {

class INetworkInfoManager {
public:
    virtual ~INetworkInfoManager() = default;
    // Refreshes what hasWIFI and hasMobile report.
    virtual void check() = 0;
    virtual bool hasWIFI() const = 0;
    virtual bool hasMobile() const = 0;
};

}  // namespace orvo
