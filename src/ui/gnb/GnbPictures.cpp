#include "ui/gnb/GnbPictures.h"

#include <set>

#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"

namespace orvo {

std::shared_ptr<platform::Texture> GnbPictures::texture(const std::string& name) {
    if (auto found = AssetHelperManager::current().gnbTA().getTexture(name)) return found;
    static std::set<std::string> reported;
    // The set lives as long as the program, so a name is logged once however often it is asked
    // for. The square is not remembered: a later call finds the real picture once the atlas has
    // it.
    if (reported.insert(name).second) platform::logWarning("the HUD atlas has no picture " + name + "; a grey square stands in");
    return platform::Texture::fromColor(STAND_IN_SIZE, STAND_IN_SIZE, STAND_IN_ARGB);
}

std::shared_ptr<platform::Image> GnbPictures::image(const std::string& name) {
    return std::make_shared<platform::Image>(texture(name));
}

std::shared_ptr<platform::Button> GnbPictures::button(const std::string& name) {
    return std::make_shared<platform::Button>(texture(name));
}

std::shared_ptr<platform::Image> GnbPictures::stretched(const std::string& name, const platform::Rectangle& grid,
                                                        double width, double height) {
    auto picture = image(name);
    if (picture->width() >= grid.right() && picture->height() >= grid.bottom()) picture->setScale9Grid(grid);
    picture->setWidth(width);
    picture->setHeight(height);
    return picture;
}

void GnbPictures::centrePivot(platform::DisplayObject& object) {
    // Measured in the object's own coordinates, where the box need not start at 0: from x = -10
    // with a width of 40 the pivot is 10.
    const platform::Rectangle own = object.getBounds(&object);
    object.setPivot(own.x + own.width / 2, own.y + own.height / 2);
}

}  // namespace orvo
