#pragma once

#include <gtest/gtest.h>

#include "BakeryScene.h"

namespace orvo::test {

// The bakery scene around each test.
class FactoryTest : public ::testing::Test, public BakeryScene {
protected:
    void SetUp() override { ASSERT_NO_THROW(build([this] { loadArt(); })); }
    void TearDown() override { tearDown(); }

    // The screens' atlases are not found in the fixtures: windows and cells draw their stand-ins.
    virtual void loadArt() { AssetFolder::setPath(kFactoryFixtures.string()); }
};

}  // namespace orvo::test
