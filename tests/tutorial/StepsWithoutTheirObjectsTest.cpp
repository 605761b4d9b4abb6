// Resumed after a restart in the middle of a chain, a step may find nothing of what it works on: no
// window, panel, villager, pet or building. It never waits for it, since only the tap target takes
// touches and nothing could bring it: it shows its words and completes. The steps that show their
// object before the words complete without words. The default fixture chain's row 50 (with lines)
// runs each step on the level-1 farm, which has none of their objects. (The garage, the station and
// the co-op building stand on every farm, opened or not: the steps that point at them are not here.)
#include "TutorialSession.h"

namespace orvo::test {
namespace {

class StepsWithoutTheirObjectsTest : public TutorialTest {};

TEST_F(StepsWithoutTheirObjectsTest, EachStepCompletesAtOnce) {
    struct Case {
        int id;
        bool showsWords;
    };
    const Case cases[] = {
        // visitors, the shop guest's bar, the pet
        {89, true}, {94, true}, {97, true}, {135, true}, {136, true}, {137, true}, {151, true}, {159, true},
        {160, true}, {165, true},
        // the truck and the train
        {120, true}, {121, true}, {150, true}, {155, true}, {171, true},
        // the quest window; an empty quest column
        {114, true}, {132, true}, {138, true}, {143, true},
        // the station, the repair panel, the workshops' visitors, the pet picker, the fruit-tree panel
        {195, true}, {196, true}, {198, true}, {199, true}, {224, true}, {228, true},
        {232, true},
        // the co-op building and its windows
        {200, true}, {201, true}, {202, true}, {203, false}, {205, true}, {235, false}, {236, false},
        {238, true}, {239, true}, {240, true}, {241, true}, {242, true}, {243, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::filesystem::remove_all(dataDir);
        GameSession& game = startGame(
            {{50, [id = c.id] { return std::dynamic_pointer_cast<TFunc>(StepRegistry::make(id)); }}});
        bool wordsShown = false;
        play(game, [&] {
            if (currentId() == 50 && game.top<WordWindow>()) wordsShown = true;
            return game.inFreePlay();
        });
        EXPECT_EQ(wordsShown, c.showsWords);
        EXPECT_TRUE(me().completeTutorialTriggerLogger().hasLog("74_8")) << "row 50 completed";
        EXPECT_FALSE(me().skipCostCheck);
        session.reset();
    }
}

}  // namespace
}  // namespace orvo::test
