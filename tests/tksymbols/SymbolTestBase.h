#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/item/Product.h"
#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "platform/display/DisplayWindow.h"
#include "toolkit/asset/AssetFolder.h"

namespace orvo::test {

inline const std::string kSymbolFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/tksymbols";

// A frame with a signed-in player, the interface settings and two goods ("19_1" milk, "19_2" eggs)
// read from the stored fixture.
class SymbolTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.isOpen());
        std::ifstream in(kSymbolFixtures + "/records.json");
        ASSERT_TRUE(in) << "records fixture";
        const auto records = nlohmann::json::parse(in);
        UIConfig::reset(records.at("uiConfig"));
        for (const auto& entry : records.at("products")) {
            auto product = Product::create(entry.at("row"));
            product->setKey(entry.at("key").get<std::string>());
            DataManager::current().addData(product);
        }
        AssetFolder::setPath(kSymbolFixtures);
        frame.player = &me;
        frame.map = std::make_shared<platform::Sprite>();
        frame.root->addChild(frame.map);
        SuperManager::installGameFrame(&frame);
    }

    void TearDown() override {
        SuperManager::installGameFrame(nullptr);
        DataManager::current().clear();
        AssetHelperManager::resetForTests();
    }

    static IDataQtyPtr qtyOf(const std::string& key, int qty) { return DataQty::make(key, qty); }

    platform::DisplayWindow window{
        platform::DisplayOptions{platform::DisplayMode::Headless, "test", 64, 64, 0, 0, 0x000000}};
    Me me;
    ToolkitTestFrame frame;
};

}  // namespace orvo::test
