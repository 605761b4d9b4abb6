/*
 * Checks where a notice to the player goes: into an alert when a game frame is installed, to the
 * standard error when none is.
 */
#include "DialogTestFixture.h"
#include "app/PlayerNotice.h"
#include "ui/dialog/AlertWindow.h"

namespace orvo::test {
namespace {

class PlayerNoticeTest : public DialogTest {};

TEST_F(PlayerNoticeTest, WithAGameFrameTheAlertShowsTheText) {
    PlayerNotice::tell("저장된 게임을 열 수 없습니다.");
    settle();
    auto alert = topWindowAs<AlertWindow>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(textsOf(*alert).front(), "저장된 게임을 열 수 없습니다.");
}

TEST_F(PlayerNoticeTest, WithoutAGameFrameTheTextGoesToTheStandardError) {
    // Has to come before tell(), which looks for a game frame at the moment it is called.
    SuperManager::installGameFrame(nullptr);
    ::testing::internal::CaptureStderr();
    PlayerNotice::tell("저장된 게임을 열 수 없습니다.");
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "farm: 저장된 게임을 열 수 없습니다.\n");
    EXPECT_TRUE(windows().empty());
}

}  // namespace
}  // namespace orvo::test
