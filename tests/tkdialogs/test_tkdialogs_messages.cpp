/*
 * Checks the two message dialogs, the alert that one finished touch dismisses and the question
 * with two answers, from layout to closing. Both are opened zooming, so a press starts the closing
 * and the dialog stays on the layer until settle() has run the zoom out. The order of calls
 * differs: the alert's function runs after it has gone, while a confirm function runs inside the
 * press with the dialog still shown. openConfirm settles by itself; after openAlert the caller has
 * to.
 */
#include "DialogTestFixture.h"
#include "eventType/TransitionType.h"
#include "platform/display/Image.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/dialog/ConfirmWindow.h"

namespace orvo::test {
namespace {

class AlertTest : public DialogTest {
protected:
    // As the alert opener shows it: 640 x 360 over a dimmed backdrop, zooming in.
    std::shared_ptr<AlertWindow> openAlert(const std::string& text, WindowManager::AfterClose afterClose = {}) {
        auto alert = std::make_shared<AlertWindow>(640, 360, text);
        manager().openWindow(alert, true, "", std::nullopt, TransitionType::ZOOM, std::move(afterClose));
        return alert;
    }
};

TEST_F(AlertTest, WithoutItsAtlasTheAlertStillShowsItsTextsAndStarts) {
    auto alert = openAlert("창고가 가득 찼습니다");
    settle();
    EXPECT_EQ(alert->phase(), Window::Phase::Started);
    EXPECT_TRUE(frame.root->touchable());
    EXPECT_EQ(textsOf(*alert), (std::vector<std::string>{"창고가 가득 찼습니다", "(아무 곳이나 탭하세요)"}));
    const auto& field = *alert->textField();
    // The field takes 0.8 of the width and half the height, 512 x 180, and is set in by a tenth,
    // 64 and 36.
    EXPECT_DOUBLE_EQ(field.boxWidth(), 512);
    EXPECT_DOUBLE_EQ(field.boxHeight(), 180);
    EXPECT_DOUBLE_EQ(field.x(), 64);
    EXPECT_DOUBLE_EQ(field.y(), 36);
    EXPECT_EQ(field.format().size, 30);
    EXPECT_EQ(field.format().color, 0x000000u);
    EXPECT_DOUBLE_EQ(alert->hintField()->y() + alert->hintField()->boxHeight() * 0.5, 460)
        << "the hint is centred 100 under the lower edge";
    const bool namesTheMissingPicture = std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("alertBack.png") != std::string::npos;
    });
    EXPECT_TRUE(namesTheMissingPicture);
}

TEST_F(AlertTest, BackPictureOfTheOwnAtlasIsCentredRightOfAndAboveTheMiddle) {
    AssetFolder::setPath((std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures/tkdialogs").string());
    auto alert = openAlert("안내");
    settle();
    ASSERT_EQ(alert->phase(), Window::Phase::Started);
    auto back = std::dynamic_pointer_cast<platform::Image>(alert->getChildAt(0));
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->pivotX(), 100);
    EXPECT_DOUBLE_EQ(back->pivotY(), 50);
    // 40 right of the middle at 320 and 20 above the middle at 180; the pivot at half the picture
    // makes this point its centre.
    EXPECT_DOUBLE_EQ(back->x(), 360);
    EXPECT_DOUBLE_EQ(back->y(), 160);
}

// With the game's own art and text size (the content's 32) the message lies inside its back picture,
// also when its line fills the field: the back, centred off the window's middle, still reaches past
// the field on both sides.
TEST_F(AlertTest, WithTheGeneratedArtTheMessageLiesInsideItsBack) {
    UIConfig::reset(nlohmann::json{{"largeKorSize", 32}});
    AssetFolder::setPath(std::string(FARM_BINARY_DIR) + "/assets");
    auto alert = openAlert("창고가 가득 찼습니다. 물건을 팔거나 창고를 넓혀 주세요.");
    settle();
    ASSERT_EQ(alert->phase(), Window::Phase::Started);
    auto back = std::dynamic_pointer_cast<platform::Image>(alert->getChildAt(0));
    ASSERT_TRUE(back);
    // Hides the fixture's member of the same name for the rest of the test.
    const platform::Rectangle frame = back->getBounds(alert.get());
    platform::TextField& field = *alert->textField();
    const platform::Rectangle text = field.textBounds();
    // Text bounds count from the field; adding its position puts them in the alert's space, where
    // the back was measured.
    const platform::Rectangle drawn(field.x() + text.x, field.y() + text.y, text.width, text.height);
    // An empty text would pass the four border checks without showing anything.
    ASSERT_GT(drawn.width, 0);
    EXPECT_GE(drawn.x, frame.x) << "the text runs past the back's left border";
    EXPECT_LE(drawn.x + drawn.width, frame.x + frame.width);
    EXPECT_GE(drawn.y, frame.y);
    EXPECT_LE(drawn.y + drawn.height, frame.y + frame.height);
}

TEST_F(AlertTest, AnyTouchEndingAnywhereClosesItAndThenItsFunctionRuns) {
    int afterClose = 0;
    auto alert = openAlert("안내", [&] { ++afterClose; });
    settle();
    frame.touches.injectTouch(1, platform::TouchPhase::Began, 10, 10);
    frame.touches.injectTouch(1, platform::TouchPhase::Moved, 400, 300);
    EXPECT_FALSE(alert->isClosing()) << "only the end of a touch counts";
    frame.touches.injectTouch(1, platform::TouchPhase::Ended, 400, 300);
    EXPECT_TRUE(alert->isClosing()) << "a drag counts as a tap";
    // The zoom out is still running, and the function waits until the alert has left the layer.
    EXPECT_EQ(afterClose, 0);
    settle();
    EXPECT_FALSE(isOnLayer(alert));
    EXPECT_EQ(afterClose, 1);
}

TEST_F(AlertTest, OneTapClosesEveryStartedAlert) {
    auto first = openAlert("하나");
    auto second = openAlert("둘");
    settle();
    ASSERT_EQ(windows().size(), 2u);
    tapAt(640, 100);
    settle();
    EXPECT_TRUE(windows().empty());
    // The window list alone would not tell, as backdrops are separate children of the layer.
    EXPECT_EQ(frame.layer->numChildren(), 0) << "backdrops go with their alerts";
}

class ConfirmTest : public DialogTest {
protected:
    std::shared_ptr<ConfirmWindow> openConfirm(ConfirmWindow::Func yes, ConfirmWindow::Func no) {
        auto confirm = std::make_shared<ConfirmWindow>(640, 360, "정말 팔까요?", std::move(yes), std::move(no));
        manager().openWindow(confirm, true, "", std::nullopt, TransitionType::ZOOM);
        settle();
        return confirm;
    }
};

TEST_F(ConfirmTest, ShowsTheQuestionAndTwoButtonsAtAQuarterAndThreeQuarters) {
    auto confirm = openConfirm({}, {});
    ASSERT_EQ(confirm->phase(), Window::Phase::Started);
    EXPECT_EQ(confirm->yesBtn()->text(), "네");
    EXPECT_EQ(confirm->noBtn()->text(), "아니오");
    // A quarter and three quarters of 640 give 160 and 480; 288 is four fifths of 360.
    EXPECT_DOUBLE_EQ(confirm->yesBtn()->x(), 160);
    EXPECT_DOUBLE_EQ(confirm->noBtn()->x(), 480);
    EXPECT_DOUBLE_EQ(confirm->yesBtn()->y(), 288);
    EXPECT_DOUBLE_EQ(confirm->yesBtn()->width(), 120);
    EXPECT_DOUBLE_EQ(confirm->yesBtn()->height(), 60);
    EXPECT_EQ(confirm->msgField()->text(), "정말 팔까요?");
    EXPECT_DOUBLE_EQ(confirm->msgField()->x(), 20);
    EXPECT_DOUBLE_EQ(confirm->msgField()->y(), 180);
    EXPECT_DOUBLE_EQ(confirm->msgField()->boxHeight(), 120) << "a one-line question keeps the field's height";
}

TEST_F(ConfirmTest, ALongQuestionGrowsTheFieldDownwards) {
    std::string longQuestion;
    // Twelve repeats wrap into more lines than the usual field height of 120 can hold.
    for (int i = 0; i < 12; ++i) longQuestion += "이 물건을 정말 모두 팔까요? ";
    auto confirm = std::make_shared<ConfirmWindow>(640, 360, longQuestion, nullptr);
    manager().openWindow(confirm, true, "", std::nullopt, TransitionType::ZOOM);
    settle();
    EXPECT_GT(confirm->msgField()->boxHeight(), 120);
    // The top edge stays at half of 360, so the extra height goes downwards.
    EXPECT_DOUBLE_EQ(confirm->msgField()->y(), 180);
}

struct AnswerCase {
    // Becomes the end of the test's name, so it must be unique among the cases and made of letters
    // and digits.
    const char* name;
    bool pressYes;
    bool giveYes;
    bool giveNo;
    // What the functions should log: which one ran, and whether the dialog was shown or closing
    // then.
    std::vector<std::string> calls;
};

class ConfirmAnswerTest : public ConfirmTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConfirmAnswerTest, TheChosenFunctionRunsWhileTheDialogIsShownAndThenItCloses) {
    const AnswerCase& c = GetParam();
    std::vector<std::string> calls;
    // Declared before record, whose functions hold it by reference and read it at the press, when
    // openConfirm has already filled it.
    std::shared_ptr<ConfirmWindow> confirm;
    auto record = [&](const char* which) {
        // which is copied because it is a parameter, gone once record returns; calls and confirm
        // outlive the press and stay references.
        return [&, which] { calls.push_back(std::string(which) + (confirm->isClosing() ? " closing" : " shown")); };
    };
    // The explicit Func gives both branches a common type; a bare lambda and nullptr have none.
    // nullptr makes an empty function.
    confirm = openConfirm(c.giveYes ? ConfirmWindow::Func(record("yes")) : nullptr,
                          c.giveNo ? ConfirmWindow::Func(record("no")) : nullptr);
    tap(c.pressYes ? *confirm->yesBtn() : *confirm->noBtn());
    EXPECT_EQ(calls, c.calls);
    EXPECT_TRUE(confirm->isClosing());
    settle();
    EXPECT_FALSE(isOnLayer(confirm));
    EXPECT_EQ(calls, c.calls);
}

// The third case still hands in a yes function, so calling the wrong one on no would be logged.
INSTANTIATE_TEST_SUITE_P(Answers, ConfirmAnswerTest,
                         ::testing::Values(AnswerCase{"Yes", true, true, true, {"yes shown"}},
                                           AnswerCase{"No", false, true, true, {"no shown"}},
                                           AnswerCase{"NoWithoutNoFunction", false, true, false, {}},
                                           AnswerCase{"NullFunctionsOnlyClose", true, false, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfirmTest, ASecondPressDuringTheZoomOutDoesNothing) {
    int yes = 0;
    int no = 0;
    auto confirm = openConfirm([&] { ++yes; }, [&] { ++no; });
    tap(*confirm->yesBtn());
    runFrames(3);
    ASSERT_TRUE(isOnLayer(confirm)) << "still zooming away";
    tap(*confirm->yesBtn());
    // The other answer is tried too: the first press decides, even against a different button.
    tap(*confirm->noBtn());
    settle();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
}

}  // namespace
}  // namespace orvo::test
