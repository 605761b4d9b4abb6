#pragma once
#include <cstdint>
#include "platform/display/Sprite.h"

namespace orvo {

// A container with a fixed design size that hears every removal from the stage.
class NewPanel : public platform::Sprite {
public:
    NewPanel(std::int32_t pw, std::int32_t ph);

    std::int32_t pw() const { return pw_; }
    std::int32_t ph() const { return ph_; }

protected:
    virtual void removedFromStage() {}

private:
    std::int32_t pw_;
    std::int32_t ph_;
};

}  // namespace orvo
