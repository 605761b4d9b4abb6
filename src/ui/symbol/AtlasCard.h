#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "helper/LifetimeToken.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class IHasIcon;
class TextureAssetHelper;

// A card of a window's list, drawn from the window's atlas when it reaches the stage: its back, its
// name across the top, its icon in the middle and a button whose press stops at the button while
// the card sends a bubbling event of its own; the window that lists the cards decides what follows.
class AtlasCard : public GridSymbol {
protected:
    // assetHelper (the window's atlas) must outlive the card.
    AtlasCard(std::int32_t width, std::int32_t height, std::any referer, const TextureAssetHelper& assetHelper);

    // The back picture; without it a warning that names the card, and no back.
    void addBack(const std::string& picture, const std::string& cardName);
    void addName(const std::string& name, int textSize);
    // The icon centred across the card at y, scaled.
    std::shared_ptr<platform::Image> addIcon(const IHasIcon* hasIcon, double scale, double y);
    // The button's picture; a green stand-in when the atlas lacks it, so that the card can still be used.
    std::shared_ptr<platform::Texture> buttonTexture(const std::string& picture) const;
    // The button's press goes no further; the card sends a bubbling eventType instead.
    void sendOnTrigger(platform::Button& button, const char* eventType);

    const TextureAssetHelper& assetHelper() const { return assetHelper_; }
    // The card's buttons are handed out (a tutorial points at them) and may outlive the card.
    const LifetimeToken& lifetime() const { return lifetime_; }

private:
    const TextureAssetHelper& assetHelper_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
