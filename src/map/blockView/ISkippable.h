#pragma once

namespace orvo {

// A view whose wait can be cut short: the speed-up of its panel calls skip(), then tick().
class ISkippable {
public:
    virtual ~ISkippable() = default;
    virtual void skip() = 0;
};

}  // namespace orvo
