/*
 * Gives each dialog test a running game in miniature: a player read from a JSON fixture, a HUD
 * that writes down its refreshes, and a started window manager. SetUp fills the frame before it
 * installs it and starts the manager, and TearDown undoes this from the manager outwards, because
 * the manager, the installed frame and the log sink are shared beyond a single test. In between,
 * tests move time with runFrames or settle, touch objects by tap, and read back windows, texts,
 * refreshes and logged warnings.
 */
#pragma once
#include <gtest/gtest.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "ToolkitTestFrame.h"
#include "WindowTestTools.h"
#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "data/DataQty.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/asset/AssetFolder.h"

namespace orvo::test {

// A HUD that records which gauge was asked to show which value, and when.
class FakeHud : public IGnbContainer {
public:
    struct Refresh {
        std::string gauge;
        std::int64_t value;
    };

    platform::DisplayObject& display() override { return *body; }
    platform::DisplayObject& xpGage() override { return *xp; }
    platform::DisplayObject& coinGageBody() override { return *coin; }
    platform::DisplayObject& diaGageBody() override { return *dia; }
    void refreshXpGage(std::int64_t v, double) override { refreshes.push_back({"xp", v}); }
    void refreshCoinGage(std::int64_t v, double) override { refreshes.push_back({"coin", v}); }
    void refreshDiaGage(std::int64_t v, double) override { refreshes.push_back({"dia", v}); }
    // The amount held and its limit go into the same list under different names, so a test can
    // check which of them was set first.
    void refreshInvenGage(std::int64_t v, double) override { refreshes.push_back({"silo", v}); }
    void setInvenGageMax(std::int64_t v) override { refreshes.push_back({"siloMax", v}); }
    void addDetailPanel(const std::shared_ptr<platform::DisplayObject>&) override {}
    void removeDetailPanel() override {}

    // Each gauge is a separate sprite, so a target can be told from the others. SetUp puts only
    // the body on the root.
    std::shared_ptr<platform::Sprite> body = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> xp = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> coin = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> dia = std::make_shared<platform::Sprite>();
    std::vector<Refresh> refreshes;
};

inline std::filesystem::path dialogFixture(const std::string& name) {
    return std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures/tkdialogs" / name;
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIConfig::reset(nlohmann::json{{"largeKorSize", 30}});
        // No atlas is found here unless a test points the folder at the fixtures.
        AssetFolder::setPath((std::filesystem::path(FARM_BINARY_DIR) / "no-dialog-assets").string());
        // Keeps warnings and errors for the tests and drops lesser messages. The sink captures
        // this fixture, so it must be taken out again before the fixture is destroyed.
        previousSink = platform::setLogSink([this](platform::LogLevel level, std::string_view message) {
            if (level >= platform::LogLevel::Warning) logged.emplace_back(message);
        });
        std::ifstream in(dialogFixture("player.json"));
        // Switched off before reset, so the setting already holds while the player's data is
        // filled in.
        me.setSaveLocalStore(false);
        // Parsing throws on a missing or malformed file, so a broken fixture stops the test here
        // instead of leaving a blank player.
        me.reset(nlohmann::json::parse(in));
        frame.player = &me;
        frame.gnb = &hud;
        frame.root->addChild(hud.body);
        SuperManager::installGameFrame(&frame);
        manager().start(frame);
    }

    // The manager stops first, while the frame is still installed and still has its player and
    // HUD. Purging the scheduler then drops calls left waiting that could reach objects of this
    // test. The log sink goes back last, so warnings raised during the teardown are still
    // recorded.
    void TearDown() override {
        manager().stop();
        frame.scheduler.purge();
        frame.root->removeChild(hud.body);
        frame.root->setTouchable(true);
        frame.player = nullptr;
        frame.gnb = nullptr;
        SuperManager::installGameFrame(nullptr);
        platform::setLogSink(previousSink);
    }

    static WindowManager& manager() { return WindowManager::current(); }

    // Frames of 1/60 s: a dialog's atlas loads on frames and its zoom runs 0.2 s.
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) frame.advance(1.0 / 60);
    }
    // Twenty frames are about 0.33 s: twelve for the 0.2 s zoom and eight to spare for the atlas.
    void settle() { runFrames(20); }

    // A press and release at the middle of the object, as a finger would give it.
    void tap(const platform::DisplayObject& target) { WindowTestTools::tap(frame, target); }
    void tapAt(double x, double y) { WindowTestTools::tapAt(frame, x, y); }

    // The windows on the layer, bottom first (the backdrops left out).
    std::vector<std::shared_ptr<Window>> windows() const { return WindowTestTools::windowsOn(frame); }
    template <typename W>
    std::shared_ptr<W> topWindowAs() const {
        return WindowTestTools::topWindowAs<W>(frame);
    }
    bool isOnLayer(const std::shared_ptr<Window>& window) const { return frame.layer->contains(window.get()); }

    // Every text a display tree shows, in drawing order.
    static void collectTexts(const platform::DisplayObject& object, std::vector<std::string>& out) {
        // Goes depth first, a parent before its children. Visibility is not looked at, so the text
        // of a hidden field is collected too. The two casts are independent, so a field that is
        // also a container has its children searched as well.
        if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) out.push_back(field->text());
        if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
            for (const auto& child : container->children()) collectTexts(*child, out);
        }
    }
    static std::vector<std::string> textsOf(const platform::DisplayObject& object) {
        std::vector<std::string> out;
        collectTexts(object, out);
        return out;
    }

    // Keeps the entries in the order given and does not merge equal keys: two entries of one key
    // stay two costs.
    static DataQtyList costs(std::initializer_list<std::pair<const char*, int>> entries) {
        DataQtyList list;
        for (const auto& [key, qty] : entries) list.push_back(DataQty::make(key, qty));
        return list;
    }

    // Declared first and so destroyed last, after the HUD and the player it pointed to.
    ToolkitTestFrame frame;
    FakeHud hud;
    Me me{"dialog-player"};
    std::vector<std::string> logged;
    platform::LogSink previousSink;
};

}  // namespace orvo::test
