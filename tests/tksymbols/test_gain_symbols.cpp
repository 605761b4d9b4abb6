/*
 * Checks two kinds of gain icon, one popping out on the map and one made to fly, by stepping the
 * test frame's scheduler and reading position, scale and text in between. A finished symbol leaves
 * its parent, which sends one inventory-change event; a listener on the root counts these and
 * keeps the sender, so the count tells whether a symbol ended exactly once. The steps of a test
 * add up, so altering one shifts every later check in it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SymbolTestBase.h"
#include "helper/RandomGenerator.h"
#include "manager/UIManager.h"
#include "platform/display/BitmapFont.h"
#include "platform/media/BitmapData.h"
#include "platform/media/BitmapFontDescription.h"
#include "ui/symbol/GainSymbol.h"
#include "ui/symbol/MapGainSymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo::test {
namespace {

constexpr double kTolerance = 1e-6;

class GainSymbolTest : public SymbolTestBase {
protected:
    void SetUp() override {
        SymbolTestBase::SetUp();
        frame.root->addEventListener(Me::INVENTORY_CHANGE, [this](platform::Event& event) {
            ++announced;
            announcer = event.target();
        });
    }
    void TearDown() override {
        // One test's source reads its loop variable by reference, so the source must not outlive
        // the test body.
        RandomGenerator::setSource({});
        UIManager::resetForTests();
        SymbolTestBase::TearDown();
    }

    int announced = 0;
    platform::EventDispatcher* announcer = nullptr;
};

// A long amount (a building's price) shrinks to stay on one line in the box, never broken after its
// sign.
TEST_F(GainSymbolTest, MapGainShowsTheSignedAmountAndACostNeverAsAGain) {
    // Only the texts marked fullSize are held to size 42. For "-100" and "+123456" it is enough
    // that they fit the box, as the size they shrink to is left open.
    const struct {
        int qty;
        const char* text;
        bool fullSize;
    } cases[] = {{5, "+5", true}, {-3, "-3", true}, {0, "0", true}, {-100, "-100", false}, {123456, "+123456", false}};
    for (const auto& c : cases) {
        auto symbol = MapGainSymbol::make(qtyOf("19_1", c.qty));
        platform::TextField& qty = *symbol->qtyTF();
        EXPECT_EQ(qty.text(), c.text) << c.qty;
        EXPECT_FALSE(symbol->visible());
        EXPECT_DOUBLE_EQ(qty.x(), 40);
        EXPECT_DOUBLE_EQ(qty.y(), -30);
        EXPECT_EQ(qty.wordBreaks(), 0) << c.qty;
        EXPECT_LE(qty.textBounds().width, qty.boxWidth()) << c.qty;
        EXPECT_LE(qty.textBounds().height, qty.boxHeight()) << c.qty;
        if (c.fullSize) {
            EXPECT_EQ(qty.format().size, 42) << c.qty;
        }
        EXPECT_EQ(symbol->qtyTF()->format().color, 0xFFFFFFu);
        EXPECT_DOUBLE_EQ(symbol->iconImg()->scale(), 1);
    }
}

// Draws of 0, 0.5 and 0.99 pick the first, middle and last of the five sideways steps.
TEST_F(GainSymbolTest, MapGainPopsRisesBouncesSwellsAndShrinksOnSchedule) {
    const struct {
        double draw;
        double dx;
    } cases[] = {{0.0, 20}, {0.5, 0}, {0.99, -20}};
    for (const auto& c : cases) {
        RandomGenerator::setSource([&c] { return c.draw; });
        announced = 0;
        auto symbol = MapGainSymbol::make(qtyOf("19_1", 4), 0.5);
        // What is set before the pop is its reference: the icon is at scale 0.8 again at 1 s
        // before it swells to 1.0, and a y of 200 gives 145 at 0.2 s and 275 at 0.6 s.
        symbol->setScale(0.8);
        symbol->setPosition(100, 200);
        frame.map->addChild(symbol);

        frame.advance(0.4);
        EXPECT_FALSE(symbol->visible()) << c.draw;
        frame.advance(0.1);  // the delay is over: the pop starts
        ASSERT_TRUE(symbol->visible()) << c.draw;
        EXPECT_DOUBLE_EQ(symbol->offsetX(), c.dx);

        frame.advance(0.2);
        EXPECT_NEAR(symbol->x(), 100 + c.dx, kTolerance) << c.draw;
        EXPECT_NEAR(symbol->y(), 225 - 80, kTolerance) << c.draw;
        frame.advance(0.4);
        EXPECT_NEAR(symbol->x(), 100 + 2 * c.dx, kTolerance) << c.draw;
        EXPECT_NEAR(symbol->y(), 275, kTolerance) << c.draw;
        frame.advance(0.4);
        EXPECT_NEAR(symbol->scale(), 0.8, kTolerance) << "still at its own scale at 1 s";
        frame.advance(0.1);
        EXPECT_NEAR(symbol->scale(), 1.0, kTolerance) << c.draw;
        // The pop has now run for 0.2 + 0.4 + 0.4 + 0.1 + 0.09 = 1.19 s; the next 0.02 s carries
        // it over its end at 1.2 s.
        frame.advance(0.09);
        EXPECT_EQ(announced, 0) << "still shrinking just before 1.2 s";
        EXPECT_EQ(symbol->parent(), frame.map.get());

        frame.advance(0.02);
        EXPECT_EQ(announced, 1) << c.draw;
        EXPECT_EQ(announcer, frame.map.get()) << "the parent announces, bubbling to the root";
        EXPECT_EQ(symbol->parent(), nullptr);
        EXPECT_TRUE(symbol->isDisposed());
        frame.advance(1.0);
        EXPECT_EQ(announced, 1);
    }
}

// Made together, each ends its own delay plus 1.2 s after it was made: 0.05 s apart. The game runs
// in frames; a delayed start and the tweens it begins keep to the frame they fall in.
TEST_F(GainSymbolTest, MapGainsMadeWithStaggeredDelaysEndAsStaggered) {
    const double delays[] = {0, 0.05, 0.1};
    std::vector<std::weak_ptr<MapGainSymbol>> symbols;
    for (double delay : delays) {
        auto symbol = MapGainSymbol::make(qtyOf("19_1", 1), delay);
        frame.map->addChild(symbol);
        // After this pass no strong pointer is left in the test, so the weak one expires in the
        // frame that takes the symbol off the map.
        symbols.push_back(symbol);
    }
    constexpr double kFrame = 0.01;
    // -1 marks a symbol still alive. One that never goes keeps it and fails the comparison, as 200
    // frames of 0.01 s reach past the last end at 1.3 s.
    std::vector<double> ended(symbols.size(), -1);
    for (int step = 1; step <= 200; ++step) {
        frame.advance(kFrame);
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            if (ended[i] < 0 && symbols[i].expired()) ended[i] = step * kFrame;
        }
    }
    const double expectedEnds[] = {1.2, 1.25, 1.3};
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        EXPECT_NEAR(ended[i], expectedEnds[i], kFrame + 1e-9) << i;
    }
    EXPECT_NEAR(ended[1] - ended[0], 0.05, kFrame + 1e-9);
    EXPECT_NEAR(ended[2] - ended[1], 0.05, kFrame + 1e-9);
    EXPECT_EQ(announced, 3) << "one inventory change per finished icon";
}

// Shown early by hand, the pop runs on undisturbed when its own delayed show comes round.
TEST_F(GainSymbolTest, MapGainPopsOnceHoweverOftenItIsShown) {
    RandomGenerator::setSource([] { return 0.5; });  // no sideways step
    auto symbol = MapGainSymbol::make(qtyOf("19_1", 2), 0.3);
    symbol->setScale(0.8);
    symbol->setPosition(100, 200);
    frame.map->addChild(symbol);
    symbol->show();

    frame.advance(0.3);  // the scheduled show
    // At 0.6 s after the first show the icon must have landed. Had the scheduled show restarted
    // the pop, it would be only 0.3 s into it here and would end at 1.5 s.
    frame.advance(0.3);
    EXPECT_NEAR(symbol->x(), 100, kTolerance);
    EXPECT_NEAR(symbol->y(), 275, kTolerance) << "landed where the first pop drops it";
    frame.advance(0.61);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(symbol->isDisposed());
    frame.advance(2.0);
    EXPECT_EQ(announced, 1);
}

// Through the effects service, as the screens use them: one change per icon, after the last landed
// or popped, and none before.
TEST_F(GainSymbolTest, EffectsAnnounceOneChangePerIconOnceItIsGone) {
    UIManager::current().showFlyingSymbols({qtyOf("18_1", 10), qtyOf("18_2", 5), qtyOf("19_1", 1)}, {640, 360});
    // The amount 2 comes out as two icons and -1 as one, while a flight carries its whole amount
    // in a single icon, so 3 + 3 announcements are due.
    UIManager::current().showItemsOut({qtyOf("19_1", 2), qtyOf("19_2", -1)}, 100, 100, true);
    frame.advance(0.5);
    EXPECT_EQ(announced, 0) << "nothing has landed or popped yet";
    frame.advance(0.56);  // the first flight lands at 0.5 s and fades for 0.05 s
    EXPECT_EQ(announced, 1);
    frame.advance(2.0);
    EXPECT_EQ(announced, 3 + 3) << "three flights and three single units popped";
    EXPECT_EQ(frame.map->numChildren(), 0);
}

// The local pointer is the test's only hold on this symbol, which never joins the map. The show
// due at 0.5 s must not keep it alive.
TEST_F(GainSymbolTest, MapGainLetGoOfBeforeItsDelayNeverRuns) {
    std::weak_ptr<MapGainSymbol> weak;
    {
        auto symbol = MapGainSymbol::make(qtyOf("19_1", 4), 0.5);
        weak = symbol;
    }
    frame.advance(2.0);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(announced, 0);
}

// Unlike the map's icon, this one gives a gain no plus sign. The last two arguments are the icon's
// scale and the digits' size.
TEST_F(GainSymbolTest, FlyingGainShowsThePlainSignedNumber) {
    const struct {
        int qty;
        const char* text;
    } cases[] = {{10, "10"}, {-10, "-10"}, {0, "0"}};
    for (const auto& c : cases) {
        auto symbol = GainSymbol::make(qtyOf("19_2", c.qty), 0.6, 40);
        EXPECT_EQ(symbol->qtyTF()->text(), c.text) << c.qty;
        EXPECT_DOUBLE_EQ(symbol->qtyTF()->boxWidth(), 80);
        EXPECT_DOUBLE_EQ(symbol->qtyTF()->boxHeight(), 52);
        EXPECT_DOUBLE_EQ(symbol->qtyTF()->x(), 0);
        EXPECT_DOUBLE_EQ(symbol->qtyTF()->y(), 0);
        EXPECT_EQ(symbol->qtyTF()->format().size, 40);
        EXPECT_DOUBLE_EQ(symbol->iconImg()->scale(), 0.6);
        EXPECT_DOUBLE_EQ(symbol->iconImg()->pivotX(), symbol->iconImg()->texture()->width() / 2);
    }
}

TEST_F(GainSymbolTest, FlyingGainPopsToItsGivenScaleAndVanishesOnceAfterHide) {
    auto symbol = GainSymbol::make(qtyOf("19_2", 3));
    symbol->setScale(0.75);
    frame.root->addChild(symbol);

    symbol->show();
    EXPECT_LT(symbol->scale(), 0.75);
    frame.advance(0.2);
    EXPECT_NEAR(symbol->scale(), 0.75, kTolerance);

    symbol->hide();
    // A repeated hide must not announce twice; the one fade is over after 0.025 + 0.025 = 0.05 s.
    symbol->hide();
    frame.advance(0.025);
    EXPECT_EQ(announced, 0);
    EXPECT_GT(symbol->alpha(), 0);
    frame.advance(0.025);

    EXPECT_EQ(announced, 1);
    EXPECT_EQ(announcer, frame.root.get());
    EXPECT_EQ(symbol->parent(), nullptr);
    EXPECT_TRUE(symbol->isDisposed());
    frame.advance(1.0);
    EXPECT_EQ(announced, 1);
}

TEST_F(GainSymbolTest, AmountsUseTheOutlinedDigitFontOnceItIsLoaded) {
    // Has to come before the font is registered, since a symbol made afterwards gets the outlined
    // digits.
    EXPECT_EQ(MapGainSymbol::make(qtyOf("19_1", -3))->qtyTF()->format().font, SymbolHelper::kFallbackFace);

    auto page = platform::Texture::fromBitmapData(platform::BitmapData(64, 16, true, 0xFFFFFFFF));
    platform::TextField::registerBitmapFont(std::make_shared<platform::BitmapFont>(
        page, platform::BitmapFontDescription::loadFile(kSymbolFixtures + "/font/stroke.fnt")));
    auto popOut = MapGainSymbol::make(qtyOf("19_1", -3));
    auto flying = GainSymbol::make(qtyOf("19_1", 250));

    EXPECT_EQ(popOut->qtyTF()->format().font, "stroke");
    EXPECT_EQ(flying->qtyTF()->format().font, "stroke");
    // The fixture's glyphs are 4 wide and advance 5, drawn at size 10: the digits show at their sizes.
    EXPECT_NEAR(popOut->qtyTF()->textBounds().width, (5 + 4) * 42 / 10.0, 1e-6);
    // The last glyph counts with its width and the others with their advance: "250" takes 14
    // units, 67.2 pixels at size 48, and "-3" takes 9 units, 37.8 pixels at size 42.
    EXPECT_NEAR(flying->qtyTF()->textBounds().width, (5 + 5 + 4) * 48 / 10.0, 1e-6);
    // Registered fonts are shared by the whole process; left in, this one would change the face in
    // tests that run later.
    platform::TextField::unregisterBitmapFont("stroke");
}

}  // namespace
}  // namespace orvo::test
