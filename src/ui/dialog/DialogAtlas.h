#pragma once
#include <functional>
#include <memory>
#include <string>
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "toolkit/asset/AssetLoadPump.h"

namespace orvo {

class TextureAssetHelper;

// The own atlas of a dialog, loaded when the dialog arrives and released when it leaves. The load
// runs a few files per frame on the game's scheduler. A missing or broken atlas is logged and the
// dialog is built all the same, without its pictures: a modal dialog that never finished building
// would lock the whole screen.
class DialogAtlas {
public:
    // format: how the pictures are kept once loaded (16-bit colour saves memory on large atlases).
    explicit DialogAtlas(std::string fileName, platform::TextureFormat format = platform::TextureFormat::Bgra);
    ~DialogAtlas();
    DialogAtlas(const DialogAtlas&) = delete;
    DialogAtlas& operator=(const DialogAtlas&) = delete;

    // onLoaded runs once, from a later frame, when the load has ended, whether it found the files or
    // not. Without a game frame there is nothing to run the load on, and it runs at once.
    void load(std::function<void()> onLoaded);
    // Stops a running load and drops the pictures; onLoaded of a stopped load never runs.
    void release();

    // Null, with a warning naming the picture, when the atlas has no such picture.
    std::shared_ptr<platform::Texture> texture(const std::string& name) const;
    // The picture as an image; null (with the same warning) when the atlas lacks it.
    std::shared_ptr<platform::Image> image(const std::string& name) const;
    // A button on the picture; without it a grey stand-in of the given size, so that the screen can
    // still be used.
    std::shared_ptr<platform::Button> button(const std::string& name, int standInWidth, int standInHeight) const;
    // The loader itself, for the cards that draw from the window's atlas; null before load().
    const TextureAssetHelper* assetHelper() const { return helper_.get(); }

private:
    std::string fileName_;
    platform::TextureFormat format_;
    std::unique_ptr<TextureAssetHelper> helper_;
    std::unique_ptr<AssetLoadPump> pump_;
};

}  // namespace orvo
