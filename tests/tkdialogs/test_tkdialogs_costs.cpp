/*
 * Opens the cost dialog and the upgrade dialog against the fixture's player, presses their buttons
 * and checks which list reaches the caller and at what moment. Both openers store the window
 * before showing it, then settle, and the callback they pass in notes in payments whether that
 * window still heads the layer. The cost dialog pays once it has gone, the upgrade dialog while it
 * is still shown. The expected numbers rest on the starting stock: 2 of 17_20, 3 of 17_21 and 30
 * diamonds, at 8 diamonds a missing unit.
 */
#include "DialogTestFixture.h"
#include "eventType/TransitionType.h"
#include "platform/display/Image.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/dialog/CostWindow.h"
#include "ui/dialog/UpgradeWindow.h"
#include "ui/symbol/NewDataQtyLogSymbol.h"

namespace orvo::test {
namespace {

// What the caller's function received and whether the dialog was still on the layer then.
struct Payment {
    DataQtyList paid;
    bool dialogShown;
};

class CostDialogTest : public DialogTest {
protected:
    // As the cost opener shows it: 640 x 360, dimmed, no transition.
    std::shared_ptr<CostWindow> openCost(const DataQtyList& list, const std::string& transition = "") {
        auto cost = std::make_shared<CostWindow>(640, 360, "밭 넓히기", "설명", list, [this](const DataQtyList& paid) {
            // The empty check comes first because front() on an empty list is undefined. The
            // callback reads costWindow through this, so the flag is judged when the payment
            // arrives and not when the dialog was built.
            payments.push_back({paid, !windows().empty() && windows().front() == costWindow});
        });
        // Has to be set before openWindow, so that whenever the callback runs it compares against
        // this dialog and not one opened earlier.
        costWindow = cost;
        manager().openWindow(cost, true, "", std::nullopt, transition);
        settle();
        return cost;
    }
    // As the upgrade opener shows it: 640 x 360, dimmed, zooming.
    std::shared_ptr<UpgradeWindow> openUpgrade(const DataQtyList& list) {
        auto upgrade = std::make_shared<UpgradeWindow>(640, 360, list, [this](const DataQtyList& paid) {
            payments.push_back({paid, !windows().empty() && windows().front() == upgradeWindow});
        });
        upgradeWindow = upgrade;
        manager().openWindow(upgrade, true, "", std::nullopt, TransitionType::ZOOM);
        settle();
        return upgrade;
    }
    // Gives an empty string when the top window is no alert, so a missing alert shows up as a
    // failed comparison instead of a null dereference.
    std::string topAlertText() const {
        auto alert = topWindowAs<AlertWindow>();
        return alert ? alert->text() : "";
    }

    std::vector<Payment> payments;
    std::shared_ptr<Window> costWindow;
    std::shared_ptr<Window> upgradeWindow;
};

// The white title stands above the dialog, on the dark backdrop: with the game's own art the back
// picture starts below its text, so no part of the title is drawn white on the paper.
TEST_F(CostDialogTest, WithTheGeneratedArtTheTitleStandsClearAboveTheBack) {
    AssetFolder::setPath(std::string(FARM_BINARY_DIR) + "/assets");
    const auto cost = openCost(costs({{"19_1", -1}}));
    auto back = std::dynamic_pointer_cast<platform::Image>(cost->getChildAt(0));
    ASSERT_TRUE(back);
    platform::TextField* title = cost->titleField();
    ASSERT_NE(title, nullptr);
    const platform::Rectangle text = title->textBounds();
    // textBounds() counts from the field, so the field's y is added; the back is measured in the
    // dialog's own space to match. Text ending exactly where the back starts still passes.
    EXPECT_LE(title->y() + text.y + text.height, back->getBounds(cost.get()).y);
}

// 5 asked, 2 held: 3 missing at 8 diamonds each make the 24 on the button.
TEST_F(CostDialogTest, ShortfallShowsTheDiamondButtonWithEightDiamondsAMissingUnit) {
    auto cost = openCost(costs({{"17_20", -5}}));
    EXPECT_FALSE(cost->applyBtn()->visible());
    ASSERT_TRUE(cost->diaBtn()->visible());
    EXPECT_EQ(cost->diaBtn()->text(), "다이아24개로 바로실행");
    EXPECT_EQ(cost->titleField()->text(), "밭 넓히기");
    EXPECT_DOUBLE_EQ(cost->titleField()->y(), -60);
    EXPECT_EQ(cost->desc(), "설명");
}

// The first two costs equal the stock exactly, 2 and 3, so having just enough counts as covered.
TEST_F(CostDialogTest, CoveredCostsShowTheApplyButtonAndOneCellEachCentredOnce) {
    const DataQtyList list = costs({{"17_20", -2}, {"17_21", -3}, {"18_2", -100}});
    auto cost = openCost(list);
    ASSERT_TRUE(cost->applyBtn()->visible());
    EXPECT_FALSE(cost->diaBtn()->visible());
    EXPECT_EQ(cost->applyBtn()->text(), "실행");
    EXPECT_DOUBLE_EQ(cost->applyBtn()->width(), 480);
    EXPECT_DOUBLE_EQ(cost->applyBtn()->x(), 320) << "anchored at its centre on the lower edge";
    EXPECT_DOUBLE_EQ(cost->applyBtn()->y(), 360);
    const auto& cells = cost->grid()->symbols();
    ASSERT_EQ(cells.size(), 3u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto* cell = dynamic_cast<NewDataQtyLogSymbol*>(cells[i].get());
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->dataQty(), list[i]) << "in list order";
    }
    EXPECT_DOUBLE_EQ(cost->grid()->x(), (640 - (3 * 140 + 2 * 10)) * 0.5);
    EXPECT_DOUBLE_EQ(cost->grid()->y(), 120);
}

TEST_F(CostDialogTest, ApplyHandsTheVeryListToTheCallerOnceTheDialogHasGone) {
    const DataQtyList list = costs({{"17_20", -2}, {"18_2", -100}});
    auto cost = openCost(list);
    // Opened without a transition, the dialog is off the layer as soon as the press is handled, so
    // the payment can be read without settling.
    tap(*cost->applyBtn());
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_FALSE(payments[0].dialogShown);
    ASSERT_EQ(payments[0].paid.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(payments[0].paid[i], list[i]);
    EXPECT_EQ(me.findQty("17_20"), 2) << "the dialog itself takes nothing";
}

// 500 of each are asked against 2 and 3 held; without the administrator flag both dialogs would
// offer the diamond button instead.
TEST_F(CostDialogTest, AdministratorSeesTheApplyAndUpgradeButtonsWhateverTheInventory) {
    me.setIsAdmin(true);
    auto cost = openCost(costs({{"17_20", -500}}));
    EXPECT_TRUE(cost->applyBtn()->visible());
    EXPECT_FALSE(cost->diaBtn()->visible());
    auto upgrade = openUpgrade(costs({{"17_21", -500}}));
    EXPECT_TRUE(upgrade->upgradeBtn()->visible());
    EXPECT_FALSE(upgrade->diaBtn()->visible());
}

TEST_F(CostDialogTest, ADialogTakenAwayWhileItsAtlasLoadsBuildsNothingLater) {
    auto cost = std::make_shared<CostWindow>(640, 360, "제목", "", costs({{"17_20", -1}}),
                                             [this](const DataQtyList& paid) { payments.push_back({paid, false}); });
    manager().openWindow(cost, true);
    // Guards the case itself: were the dialog already built here, closing it would not interrupt a
    // load.
    ASSERT_EQ(cost->numChildren(), 0) << "still loading";
    manager().closeAll();
    settle();
    EXPECT_TRUE(windows().empty());
    EXPECT_EQ(cost->numChildren(), 0);
    EXPECT_EQ(frame.scheduler.size(), 0u) << "the load stopped with the dialog";
    EXPECT_TRUE(frame.root->touchable());
    EXPECT_TRUE(payments.empty());
}

// The dialog opens with 2 held and 2 asked, so it offers the apply button. The press counts the
// stock anew, finds 1, alerts and leaves the dialog open without paying.
TEST_F(CostDialogTest, ApplyWhenNoLongerCoveredAlertsAndStays) {
    auto cost = openCost(costs({{"17_20", -2}}));
    me.costItem("17_20", -1, false);
    tap(*cost->applyBtn());
    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(topAlertText(), "불충분");
    EXPECT_FALSE(cost->isClosing());
}

// At opening 3 units are missing, a price of 24. One arrives, so the press finds 3 of 5 held and
// charges 2 x 8 = 16, as a single negative 18_3 entry in place of the item costs.
TEST_F(CostDialogTest, DiamondButtonPaysThePriceWorkedOutAtThePress) {
    auto cost = openCost(costs({{"17_20", -5}}));
    me.gainItem("17_20", 1, false);
    tap(*cost->diaBtn());
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_FALSE(payments[0].dialogShown);
    ASSERT_EQ(payments[0].paid.size(), 1u);
    EXPECT_EQ(payments[0].paid[0]->key(), "18_3");
    EXPECT_EQ(payments[0].paid[0]->qty(), -16);
}

// Items may arrive while the dialog is open: once nothing is short, a diamond price of zero would
// hand the caller the whole action for nothing, so the press pays the costs themselves.
TEST_F(CostDialogTest, DiamondButtonPressedOnceNothingIsShortPaysTheCostsThemselves) {
    const DataQtyList list = costs({{"17_20", -5}});
    auto cost = openCost(list);
    ASSERT_TRUE(cost->diaBtn()->visible());
    me.gainItem("17_20", 3, false);
    tap(*cost->diaBtn());
    ASSERT_EQ(payments.size(), 1u);
    ASSERT_EQ(payments[0].paid.size(), 1u);
    EXPECT_EQ(payments[0].paid[0], list[0]);
    EXPECT_FALSE(payments[0].dialogShown);

    settle();
    // Without this the size check after the second press would count the cost dialog's payment
    // too.
    payments.clear();
    const DataQtyList upgradeList = costs({{"17_21", -6}});
    auto upgrade = openUpgrade(upgradeList);
    ASSERT_TRUE(upgrade->diaBtn()->visible());
    me.gainItem("17_21", 3, false);
    tap(*upgrade->diaBtn());
    ASSERT_EQ(payments.size(), 1u);
    ASSERT_EQ(payments[0].paid.size(), 1u);
    EXPECT_EQ(payments[0].paid[0], upgradeList[0]);
    EXPECT_TRUE(payments[0].dialogShown);
}

// 5 missing units cost 40 diamonds and the player has 30, so the press only alerts.
TEST_F(CostDialogTest, DiamondButtonTellsThePlayerWhenDiamondsAreShort) {
    auto cost = openCost(costs({{"17_20", -7}}));
    ASSERT_EQ(cost->diaBtn()->text(), "다이아40개로 바로실행");
    tap(*cost->diaBtn());
    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(topAlertText(), "아이템이 부족합니다");
    EXPECT_FALSE(cost->isClosing());
}

TEST_F(CostDialogTest, CloseButtonClosesWithoutPaying) {
    auto cost = openCost(costs({{"17_20", -1}}));
    tap(*cost->closeBtn());
    settle();
    EXPECT_FALSE(isOnLayer(cost));
    EXPECT_TRUE(payments.empty());
}

TEST_F(CostDialogTest, ASecondApplyDuringTheCloseDoesNothing) {
    // The zoom keeps the dialog on the layer for a while after the press; without a transition
    // there would be nothing left to press twice.
    auto cost = openCost(costs({{"17_20", -1}}), TransitionType::ZOOM);
    tap(*cost->applyBtn());
    runFrames(3);
    ASSERT_TRUE(isOnLayer(cost));
    tap(*cost->applyBtn());
    tap(*cost->closeBtn());
    settle();
    EXPECT_EQ(payments.size(), 1u);
    EXPECT_TRUE(windows().empty()) << "no alert either";
}

TEST_F(CostDialogTest, UpgradeShowsItsTitleCellsAndTheUpgradeButton) {
    auto upgrade = openUpgrade(costs({{"17_20", -2}, {"17_21", -1}}));
    EXPECT_EQ(upgrade->titleField()->text(), "업그레이드");
    ASSERT_TRUE(upgrade->upgradeBtn()->visible());
    EXPECT_FALSE(upgrade->diaBtn()->visible());
    EXPECT_EQ(upgrade->upgradeBtn()->text(), "업그레이드");
    EXPECT_EQ(upgrade->upgradeBtn()->textFormat().size, 36);
    EXPECT_DOUBLE_EQ(upgrade->upgradeBtn()->width(), 400);
    EXPECT_DOUBLE_EQ(upgrade->upgradeBtn()->x(), 120);
    EXPECT_DOUBLE_EQ(upgrade->upgradeBtn()->y(), 440);
    EXPECT_EQ(upgrade->grid()->symbols().size(), 2u);
    // Centring two cells would give (640 - 290) * 0.5 = 175. Three cells would give 100 either way
    // and prove nothing.
    EXPECT_DOUBLE_EQ(upgrade->grid()->x(), 100) << "the grid is not centred";
}

// The callback runs inside the press, before the zoom ends, so payments is read before settle(). A
// second press while the dialog zooms away adds no payment.
TEST_F(CostDialogTest, UpgradeRunsOnThePressWhileShownAndOnlyOnce) {
    const DataQtyList list = costs({{"17_20", -2}});
    auto upgrade = openUpgrade(list);
    tap(*upgrade->upgradeBtn());
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_TRUE(payments[0].dialogShown);
    EXPECT_EQ(payments[0].paid[0], list[0]);
    EXPECT_TRUE(upgrade->isClosing());
    runFrames(3);
    ASSERT_TRUE(isOnLayer(upgrade)) << "still zooming away";
    tap(*upgrade->upgradeBtn());
    settle();
    EXPECT_EQ(payments.size(), 1u);
    EXPECT_FALSE(isOnLayer(upgrade));
}

// 2 of one item and 1 of the other are missing, and the units are added up across items: 3 x 8 =
// 24. In the second half 8 missing units ask 64 of the 30 diamonds; the first payment took none,
// since the callback only records.
TEST_F(CostDialogTest, UpgradeDiamondButtonPaysOrSaysItemsAreShort) {
    auto upgrade = openUpgrade(costs({{"17_20", -4}, {"17_21", -4}}));
    ASSERT_TRUE(upgrade->diaBtn()->visible());
    EXPECT_EQ(upgrade->diaBtn()->text(), "다이아24개로 바로실행");
    EXPECT_NE(upgrade->diaBtn()->textFormat().size, 36) << "the diamond button keeps the default format";
    tap(*upgrade->diaBtn());
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_TRUE(payments[0].dialogShown);
    EXPECT_EQ(payments[0].paid[0]->key(), "18_3");
    EXPECT_EQ(payments[0].paid[0]->qty(), -24);

    settle();
    payments.clear();
    auto dear = openUpgrade(costs({{"17_20", -10}}));
    tap(*dear->diaBtn());
    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(topAlertText(), "아이템이 부족합니다");
}

// The stock is counted again at the press, as in the cost dialog, but the alert text is another
// one.
TEST_F(CostDialogTest, UpgradeWhenNoLongerCoveredSaysItemsAreShort) {
    auto upgrade = openUpgrade(costs({{"17_20", -2}}));
    me.costItem("17_20", -2, false);
    tap(*upgrade->upgradeBtn());
    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(topAlertText(), "아이템이 부족합니다");
    EXPECT_FALSE(upgrade->isClosing());
}

// Closing without an upgrade refreshes the gauges too, diamonds first, then the silo.
TEST_F(CostDialogTest, UpgradeLeavingSetsTheDiamondAndSiloGauges) {
    auto upgrade = openUpgrade(costs({{"17_20", -1}}));
    tap(*upgrade->closeBtn());
    settle();
    ASSERT_FALSE(isOnLayer(upgrade));
    ASSERT_EQ(hud.refreshes.size(), 2u);
    EXPECT_EQ(hud.refreshes[0].gauge, "dia");
    EXPECT_EQ(hud.refreshes[0].value, 30);
    EXPECT_EQ(hud.refreshes[1].gauge, "silo");
    EXPECT_EQ(hud.refreshes[1].value, 5);
    EXPECT_TRUE(payments.empty());
}

}  // namespace
}  // namespace orvo::test
