#include "FarmWindowTest.h"
#include "platform/display/TextField.h"
#include "ui/window/SalesmanWindow.h"

namespace orvo::test {
namespace {

// The offer says who asks what: the salesman's question stands beside him (the farm's zoom puts him
// at a quarter of the width, three quarters down), on the screen and clear of the answers.
TEST_F(FarmWindowTest, TheSalesmansOfferAsksItsQuestionBesideHimClearOfTheAnswers) {
    windows().openSalesmanWindow();
    settle();
    const auto window = topWindowAs<SalesmanWindow>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->question());
    EXPECT_NE(window->question()->text().find("다이아몬드 3개"), std::string::npos) << "what he offers";
    const auto question = window->question()->getBounds(frame.stage.get());
    EXPECT_GE(question.x, 0);
    EXPECT_GE(question.y, 0);
    EXPECT_LE(question.x + question.width, 1280);
    EXPECT_LE(question.y + question.height, 720 * 0.75) << "above him";
    EXPECT_LT(question.x, 1280 * 0.25 + 100) << "beside him";
    for (const auto& answer : {window->yesBtn(), window->noBtn()}) {
        const auto box = answer->getBounds(frame.stage.get());
        EXPECT_TRUE(question.y + question.height <= box.y || question.x + question.width <= box.x) << "clear of the answers";
    }
}

}  // namespace
}  // namespace orvo::test
