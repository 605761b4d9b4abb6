#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ArtAssets.h"

namespace orvo {
namespace {

// The generator lists every picture it still draws as a stand-in (a shape labelled with its name);
// every picture the game or the content asks for is drawn, so the list is empty. A name that falls
// back to a stand-in shows up here by its atlas and name.
TEST(StandInArt, TheBuildDrawsEveryPictureItWrites) {
    std::ifstream list(art::ASSETS / "stand-ins.txt");
    ASSERT_TRUE(list) << "the generator writes its list of stand-ins";
    std::string standIns, line;
    while (std::getline(list, line)) standIns += line + "\n";
    EXPECT_EQ(standIns, "");
}

}  // namespace
}  // namespace orvo
