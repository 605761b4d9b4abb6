#pragma once

#include <memory>

namespace orvo {

class Icon;

// Anything shown with an icon; nullptr when it has none.
class IHasIcon {
public:
    virtual ~IHasIcon() = default;
    virtual std::shared_ptr<Icon> icon() const = 0;
};

}  // namespace orvo
