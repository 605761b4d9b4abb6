#pragma once

#include <functional>
#include <string>
#include <vector>

#include "demo/GameTour.h"
#include "helper/LifetimeToken.h"

namespace orvo {

// The game on the level-30 demo farm with each guild screen opened over it the way a player opens
// it: the guild list from the HUD's button, first with no guild store (empty) and then with the
// demo's store, the creation form, a guild's details, the guild home with its order running, the
// delivery, the storage, the help cards, the item selector and the result of a skipped order. One
// picture of each ("<base>-<screen>"), then the run is reported finished.
class GuildDemo : public GameTour {
public:
    GuildDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::MainLoop& loop, Options options);
    ~GuildDemo() override;

    struct Shot {
        std::string name;
        void (GuildDemo::*open)();
        double settleSeconds = SETTLE_SECONDS;
    };
    static const std::vector<Shot>& shots();

protected:
    std::vector<Screen> screens() override;

private:
    // A player's tap on the HUD's guild button.
    void tapGuildButton();
    // The step a moment later, when what the last tap opened has come.
    void later(double seconds, std::function<void()> step);
    // A moment later, a tap on the part of the window of class W on top (part gives it, or null).
    template <typename W, typename Part>
    void tapLater(double seconds, Part part);
    // A tap on the centre of the object, when it is there.
    void tapOn(const platform::DisplayObject* object);

    void openEmptyList();
    void openList();
    void openCreationForm();
    void openDetail();
    void openHome();
    void openDelivery();
    void openStorage();
    void openHelp();
    void openItemSelector();
    void openResult();

    LifetimeToken lifetime_;
};

}  // namespace orvo
