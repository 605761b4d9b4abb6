/*
 * Pictures the build shop tab by tab on the frame's juggler. run opens the shop and waits; showTab
 * then selects a tab, waits again, saves the screen and calls itself with the next index. When the
 * tabs run out or the shop is gone, finish asks the shop to close and reports. A shared Tour
 * carries the state between the delayed steps, and its allWritten, once false, stays false.
 */
#include "demo/BlockSaleScreenshots.h"

#include <cstddef>
#include <memory>

#include "app/SuperManager.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/ui/ContainerHelper.h"
#include "ui/blockSale/BlockSaleCatalog.h"
#include "ui/blockSale/BlockSaleWindow.h"

namespace orvo {

namespace {

// The tour's progress; the scheduled steps share it and hold the shop only weakly.
struct Tour {
    std::filesystem::path base;
    BlockSaleScreenshots::Save save;
    std::function<void(bool)> done;
    // Weak, so that the tour does not keep a closed shop alive; each use has to lock it and cope
    // with nullptr.
    std::weak_ptr<BlockSaleWindow> shop;
    bool allWritten = true;
};

void finish(const std::shared_ptr<Tour>& tour) {
    if (const auto shop = tour->shop.lock()) shop->dispatchCloseEvent();
    if (tour->done) tour->done(tour->allWritten);
}

void showTab(const std::shared_ptr<Tour>& tour, std::size_t index) {
    const auto shop = tour->shop.lock();
    const auto& tabs = BlockSaleCatalog::tabs();
    if (!shop || index >= tabs.size()) {
        // Running past the last tab is the normal end; only a lost shop counts as a failure here.
        if (!shop) tour->allWritten = false;
        finish(tour);
        return;
    }
    if (const auto& button = shop->tabButton(tabs[index].type)) shop->select(*button);
    SuperManager::gameFrame().juggler().delayCall(
        [tour, index] {
            const std::string file = BlockSaleScreenshots::fileFor(tour->base, BlockSaleCatalog::tabs()[index].name);
            // A failed save is logged and remembered, but the remaining tabs still get their
            // pictures.
            if (!tour->save(file)) {
                platform::logError("screenshot " + file + " could not be written");
                tour->allWritten = false;
            }
            showTab(tour, index + 1);
        },
        BlockSaleScreenshots::SETTLE_SECONDS);
}

}  // namespace

std::filesystem::path BlockSaleScreenshots::fileFor(const std::filesystem::path& base, const std::string& tabName) {
    // For a tab named x, "out/farm.jpg" gives "out/farm-blocksale-x.jpg" and "out/farm" gives
    // "out/farm-blocksale-x.png".
    const std::string extension = base.has_extension() ? base.extension().string() : ".png";
    return base.parent_path() / (base.stem().string() + "-blocksale-" + tabName + extension);
}

void BlockSaleScreenshots::run(const std::filesystem::path& base, Save save, std::function<void(bool)> done) {
    // The scheduled steps run after this method has returned, so the callbacks move into the tour,
    // which each step's captured pointer keeps alive.
    auto tour = std::make_shared<Tour>(Tour{base, std::move(save), std::move(done), {}, true});
    IGameFrame& frame = SuperManager::gameFrame();
    SuperManager::windowManager().openBlockSaleWindow(nullptr);
    // The shop opens through the window stack; it is found once its pictures are in and it has started.
    frame.juggler().delayCall(
        [tour] {
            IGameFrame& shown = SuperManager::gameFrame();
            auto* shop = ContainerHelper(shown.juggler()).getChildByClass<BlockSaleWindow>(shown.windowContainer());
            // When no shop is found the weak pointer stays empty, and showTab ends the tour with
            // false at once.
            if (shop) tour->shop = std::static_pointer_cast<BlockSaleWindow>(shop->shared_from_this());
            showTab(tour, 0);
        },
        SETTLE_SECONDS);
}

}  // namespace orvo
