#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"
#include "toolkit/IGnbContainer.h"

namespace orvo::test {

// A HUD of one empty sprite: every gauge stands at its body and no refresh shows anything. A test
// derives from it to record or place what it looks at.
class BodyHud : public IGnbContainer {
public:
    platform::DisplayObject& display() override { return *body; }
    platform::DisplayObject& xpGage() override { return *body; }
    platform::DisplayObject& coinGageBody() override { return *body; }
    platform::DisplayObject& diaGageBody() override { return *body; }
    void refreshXpGage(std::int64_t, double) override {}
    void refreshCoinGage(std::int64_t, double) override {}
    void refreshDiaGage(std::int64_t, double) override {}
    void refreshInvenGage(std::int64_t, double) override {}

    std::shared_ptr<platform::Sprite> body = std::make_shared<platform::Sprite>();
};

}  // namespace orvo::test
