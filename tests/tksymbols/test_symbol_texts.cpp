/*
 * Checks the sign in a quantity's text: only gains get a plus, so 5 gives "+5" while 0 stays "0".
 */
#include <gtest/gtest.h>

#include "ui/symbol/SymbolHelper.h"

namespace orvo {
namespace {

TEST(SymbolTextTest, SignedQuantityNeverShowsPlusForACost) {
    const struct {
        int qty;
        const char* text;
    } cases[] = {{5, "+5"}, {-3, "-3"}, {0, "0"}, {-120, "-120"}, {1, "+1"}};
    for (const auto& c : cases) EXPECT_EQ(SymbolHelper::signedText(c.qty), c.text) << c.qty;
}

}  // namespace
}  // namespace orvo
