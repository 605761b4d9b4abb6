// The producing views: what each shows for its record's state, their ticks, and that nothing they
// schedule reaches them once they are taken off the map.
#include <numbers>

#include "MapSceneTest.h"
#include "WindowArt.h"
#include "data/block/Coop.h"
#include "data/block/Factory.h"
#include "data/block/Field.h"
#include "data/block/FruitField.h"
#include "data/block/FruitTree.h"
#include "data/block/GinsengField.h"
#include "data/block/Station.h"
#include "data/item/Fruit.h"
#include "data/meta/Recipe.h"
#include "log/object/CoopLog.h"
#include "log/object/FactoryLog.h"
#include "log/object/FieldLog.h"
#include "log/object/FruitTreeLog.h"
#include "log/object/GinsengLog.h"
#include "log/object/StationLog.h"
#include "map/IsoMatrix.h"
#include "map/blockView/CoopView.h"
#include "map/blockView/FactoryView.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/blockView/GinsengFieldView.h"
#include "map/blockView/StationView.h"
#include "map/blockView/TrainView.h"
#include "platform/core/AppRuntime.h"
#include "tests/support/InstalledRuntime.h"
#include "platform/core/ManualClock.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/skeleton/Armature.h"
#include "toolkit/asset/IconTextureAssetHelper.h"
#include "ui/effect/EffectSprite.h"

namespace orvo::test {
namespace {

// A game second well after the epoch, so that records started now count as started.
constexpr std::int32_t GAME_START = 1'000'000;

// Returns the first loaded definition of the given kind. The data must hold at least one, since
// front() on an empty list is undefined.
template <class T>
std::shared_ptr<T> firstOf() {
    return DataManager::current().getAllDataAs<T>().front();
}

// Counts direct children only, not deeper descendants. The dynamic cast also accepts classes
// derived from T, and each comparison adds 0 or 1.
template <class T>
int countChildren(const platform::DisplayObjectContainer& parent) {
    int count = 0;
    for (const auto& child : parent.children()) count += dynamic_cast<const T*>(child.get()) != nullptr;
    return count;
}

// Loads the icon atlas once per process for the tests that compare icons. The flag is set before
// loading, so a failed load is reported by the first caller and not tried again.
void loadIcons() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    IconTextureAssetHelper& icons = AssetHelperManager::current().iconAsset();
    EXPECT_TRUE(loadAtlas(icons, std::string(FARM_BINARY_DIR) + "/assets", "icon.png"));
    icons.resetTextureNames();
}

// The farm scene with the game clock on a manual clock at GAME_START: records are made relative to
// now(), and advance() moves game time and the animation scheduler on together.
class ProducingViews : public MapSceneTest {
protected:
    // The order matters: the manual clock is installed first, then the managers are reset and the
    // ticker is started from GAME_START. The base set-up comes last, so the scene fixture begins
    // on the controlled time.
    void SetUp() override {
        processRuntime.install(std::make_shared<platform::AppRuntime>(gameClock));
        SuperManager::resetForTests();
        Ticker::setInitialTime(GAME_START);
        SuperManager::ticker().start(0);
        MapSceneTest::SetUp();
    }

    // Undoes SetUp() from the other end: the scene goes first, while its clock and managers are
    // still in place. The initial time is static, so it is put back to 0 lest it carry over into
    // the next test.
    void TearDown() override {
        MapSceneTest::TearDown();
        SuperManager::resetForTests();
        Ticker::setInitialTime(0);
        processRuntime.restore();
    }

    std::int64_t now() const { return SuperManager::ticker().currentTime(); }

    // The clock moves before the frame, so callbacks run by the scheduler see the new game time.
    // Adding 0.5 before the cast rounds to the nearest millisecond: 0.49 s gives 490 even if the
    // product falls just below it. Seconds are expected not to be negative.
    void advance(double seconds) {
        gameClock->advance(static_cast<std::int64_t>(seconds * 1000 + 0.5));
        frame.advance(seconds);
    }

    // Makes the view through BlockManager as the game does and puts it on the map. A block that
    // yields another kind of view fails the expectation and returns null. The default cell is
    // shared, so loops that place one view per case remove it before the next.
    template <class View>
    std::shared_ptr<View> place(const std::shared_ptr<Block>& block, int gridX = 10, int gridY = 10) {
        auto view = std::dynamic_pointer_cast<View>(BlockManager::current().makeByBlock(block));
        EXPECT_NE(view, nullptr);
        if (view) map->addBlockView(view, gridX, gridY);
        return view;
    }

    // A sown field: the first crop, its time elapsed by that many hundredths.
    std::shared_ptr<FieldLog> sownField(int percentElapsed) {
        const auto crop = firstOf<FruitField>();
        // With a duration of 100 seconds, a percentage equals the seconds elapsed: 50 gives a
        // record begun 50 seconds ago, halfway through. Values above 100 are valid and mean a crop
        // ripe for some time.
        return FieldLog::make("m_1", now() - percentElapsed, 100, crop->key(), crop->fruitGain()->key());
    }

    // Draws a bare field and a ripe one on a headless window and compares their golden pixels.
    void probeRipeField() {
        platform::DisplayWindow window(platform::DisplayOptions{platform::DisplayMode::Headless, "field", 1280, 720, 0, 0, 0});
        // A failed ASSERT here leaves only this helper, so the calling test still goes on to
        // reloadWindowArt().
        ASSERT_TRUE(window.isOpen());
        window.stage().addChild(map);
        // 640 and 360 are the middle of the 1280 by 720 window; the map is then raised by 500 to
        // bring the two fields into view. Their cells, (6, 10) and (10, 6), mirror each other
        // across the grid's diagonal.
        map->setPosition(640, 360 - 500);
        auto bare = place<FieldView>(firstOf<Field>(), 6, 10);
        auto ripe = place<FieldView>(firstOf<Field>(), 10, 6);
        ripe->setFieldLog(sownField(100));
        ripe->tick();
        ASSERT_EQ(ripe->stageSuffix(), "_3");
        const platform::BitmapData shot = window.snapshot();
        // Ripe rice is golden; soil and grass are not.
        const auto goldenPixels = [&shot, &window](const FieldView& field) {
            // Bounds are taken relative to the stage so that they can index the snapshot's pixels.
            // The box is a rectangle and also takes in ground around the field, which is why the
            // bare field serves as a control that must count zero.
            const platform::Rectangle box = field.getBounds(&window.stage());
            int golden = 0;
            for (int y = int(box.y); y < int(box.bottom()); ++y) {
                for (int x = int(box.x); x < int(box.right()); ++x) {
                    const std::uint32_t rgb = shot.getPixel(x, y);
                    const int r = int(rgb >> 16) & 0xFF, g = int(rgb >> 8) & 0xFF, b = int(rgb) & 0xFF;
                    golden += r > 180 && g > 140 && b < 120;
                }
            }
            return golden;
        };
        EXPECT_EQ(goldenPixels(*bare), 0);
        EXPECT_GT(goldenPixels(*ripe), 200);
        // The window is local to this function, so the map, which outlives it, leaves its stage
        // before the window is destroyed.
        map->removeFromParent();
    }

    // The same clock object is handed to the runtime in SetUp() and moved by advance(), so it has
    // to exist before SetUp() runs.
    std::shared_ptr<platform::ManualClock> gameClock = std::make_shared<platform::ManualClock>();
    InstalledRuntime processRuntime;
};

TEST_F(ProducingViews, AFieldGrowsItsCropsInThreeStagesAndRedrawsOnlyOnAChange) {
    const auto crop = firstOf<FruitField>();
    struct Case {
        int percentElapsed;
        const char* suffix;
    };
    // The values sit on both sides of each limit: 49 is still stage 1 and 50 is stage 2, 99 is
    // still stage 2 and 100 is stage 3. At 250 the crop stays ripe.
    const Case cases[] = {{0, "_1"}, {49, "_1"}, {50, "_2"}, {99, "_2"}, {100, "_3"}, {250, "_3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentElapsed);
        auto view = place<FieldView>(firstOf<Field>());
        view->setFieldLog(sownField(c.percentElapsed));
        view->tick();
        EXPECT_EQ(view->stageSuffix(), c.suffix);
        const auto& holder = *view->cropHolder();
        ASSERT_EQ(holder.numChildren(), 9);
        EXPECT_EQ(view->getChildIndex(view->cropHolder().get()), view->numChildren() - 1) << "the crops stand on the soil";
        const auto expected = AssetHelperManager::current().imgAsset().getTexture(crop->assetName() + c.suffix);
        ASSERT_NE(expected, nullptr);
        for (const auto& child : holder.children()) {
            const auto* image = dynamic_cast<const platform::Image*>(child.get());
            ASSERT_NE(image, nullptr);
            // Comparing atlas regions proves which picture is drawn without needing the image to
            // hold the same texture object.
            EXPECT_EQ(image->regionInAtlas(), expected->region());
        }
        // Outer i, inner j over the quarter points of the 200-unit square.
        const platform::Point first = IsoMatrix::mat().transformPoint(50, 50);
        // Each i has three crops, so index 3 is i = 1, j = 0, at (100, 50). This is the check that
        // fixes the loop order: swapped loops would put index 3 at (50, 100), while indices 0 and
        // 8 would stay where they are.
        const platform::Point fourth = IsoMatrix::mat().transformPoint(100, 50);
        const platform::Point last = IsoMatrix::mat().transformPoint(150, 150);
        EXPECT_EQ(holder.getChildAt(0)->x(), first.x);
        EXPECT_EQ(holder.getChildAt(0)->y(), first.y);
        EXPECT_EQ(holder.getChildAt(3)->x(), fourth.x);
        EXPECT_EQ(holder.getChildAt(3)->y(), fourth.y);
        EXPECT_EQ(holder.getChildAt(8)->x(), last.x);
        EXPECT_EQ(holder.getChildAt(8)->y(), last.y);

        // Holding the child keeps it alive, so a redrawn crop could not reuse its address and pass
        // for the old one.
        const auto drawn = holder.getChildAt(0);
        view->tick();
        EXPECT_EQ(holder.getChildAt(0), drawn) << "the same stage redraws nothing";
        map->removeBlockView(view);
    }
}

TEST_F(ProducingViews, AFieldShowsNoCropsUnsownAndGrowsOnWithTheClock) {
    auto view = place<FieldView>(firstOf<Field>());
    view->tick();
    EXPECT_EQ(view->cropHolder()->numChildren(), 0) << "without a record nothing is drawn";
    auto log = std::make_shared<FieldLog>("m_1");
    view->setFieldLog(log);
    view->tick();
    EXPECT_EQ(view->stageSuffix(), "");
    EXPECT_EQ(view->cropHolder()->numChildren(), 0);

    const auto crop = firstOf<FruitField>();
    // The record is sown after the view received it, and it is not set again: the view must read
    // the live record on its next tick. Starting now with a duration of 100, the advance of 50
    // below lands exactly on the second stage.
    log->sow(now(), 100, crop->key(), crop->fruitGain()->key(), 2);
    EXPECT_EQ(view->fruitField(), crop);
    EXPECT_EQ(view->duration(), 100);
    view->tick();
    EXPECT_EQ(view->stageSuffix(), "_1");
    advance(50);
    view->tick();
    EXPECT_EQ(view->stageSuffix(), "_2");
    view->skip();
    view->tick();
    EXPECT_EQ(view->stageSuffix(), "_3") << "a skipped crop is ripe at once";
    EXPECT_TRUE(log->hasGatherFruit());

    log->gather();
    view->tick();
    EXPECT_EQ(view->stageSuffix(), "");
    EXPECT_EQ(view->cropHolder()->numChildren(), 0) << "a gathered field is bare soil again";
    EXPECT_EQ(view->fruitField(), nullptr);
}

TEST_F(ProducingViews, AFertilisedFieldSparklesHalfASecondAfterEveryTick) {
    auto view = place<FieldView>(firstOf<Field>());
    auto log = sownField(100);
    log->fertilize();
    view->setFieldLog(log);
    // Each round lasts 0.49 + 0.01 + 0.5 = 1 second, like ticks a second apart. The sparkle must
    // be absent at 0.49 s and present at 0.5 s. Earlier sparkles stay children of the view, so the
    // count rises by one a round.
    for (int second = 1; second <= 3; ++second) {
        SCOPED_TRACE(second);
        view->tick();
        advance(0.49);
        EXPECT_EQ(countChildren<EffectSprite>(*view), second - 1);
        advance(0.01);
        ASSERT_EQ(countChildren<EffectSprite>(*view), second);
        EXPECT_DOUBLE_EQ(view->getChildAt(view->numChildren() - 1)->y(), view->size() * 25.0);
        advance(0.5);
    }
    log->gather();
    view->tick();
    advance(1);
    EXPECT_EQ(countChildren<EffectSprite>(*view), 3) << "a gathered field sparkles no more";
}

TEST_F(ProducingViews, ARemovedGrowerGetsNoSparkleAndKeepsNoCall) {
    auto field = place<FieldView>(firstOf<Field>(), 10, 10);
    auto fieldLog = sownField(100);
    fieldLog->fertilize();
    field->setFieldLog(fieldLog);
    auto tree = place<FruitTreeView>(firstOf<FruitTree>(), 20, 10);
    auto treeLog = FruitTreeLog::make("m_2", now(), 1000, 4, 1);
    treeLog->fert();
    tree->setFruitTreeLog(treeLog);
    // Taken after both views are set up but before they tick, so the later comparisons measure
    // just what the ticks schedule.
    const std::size_t before = frame.scheduler.size();
    field->tick();
    tree->tick();
    EXPECT_EQ(field->sparkle().pending(), 1);
    EXPECT_EQ(tree->sparkle().pending(), 1);
    map->removeBlockView(field);
    map->removeBlockView(tree);
    EXPECT_EQ(field->sparkle().pending(), 0);
    EXPECT_EQ(tree->sparkle().pending(), 0);
    EXPECT_EQ(frame.scheduler.size(), before) << "the sparkles' calls went with the views";
    // Passing the half second at which the sparkles were due shows that no cancelled call still
    // adds a child to the removed views.
    advance(1);
    EXPECT_EQ(field->numChildren(), 0);
    EXPECT_EQ(tree->numChildren(), 0);
    field->tick();
    tree->tick();
    EXPECT_EQ(frame.scheduler.size(), before) << "a tick reaching a removed view schedules nothing";
}

TEST_F(ProducingViews, ATreeShowsItsFruitShareAndRegrowsOnItsTicks) {
    const auto treeDef = firstOf<FruitTree>();
    struct Case {
        std::int64_t qty, capa;
        unsigned state;
        const char* suffix;
    };
    // Half the capacity already gives the full picture: 1 of 4 is HALF, but 2 of 4 is FULL. A
    // capacity of zero must show the tree without fruit, although its quantity equals its
    // capacity.
    const Case cases[] = {{0, 4, FruitTreeView::LARGE, "3"}, {1, 4, FruitTreeView::HALF, "4"},
                          {2, 4, FruitTreeView::FULL, "5"},  {4, 4, FruitTreeView::FULL, "5"},
                          {0, 0, FruitTreeView::LARGE, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.qty << " of " << c.capa);
        auto view = place<FruitTreeView>(treeDef);
        view->setFruitTreeLog(FruitTreeLog::make("m_2", now(), 1000, c.capa, c.qty));
        view->tick();
        EXPECT_EQ(view->state(), c.state);
        EXPECT_EQ(view->suffix(), c.suffix);
        ASSERT_NE(view->body(), nullptr);
        const auto expected = AssetHelperManager::current().imgAsset().getTexture(treeDef->assetName() + "_" + c.suffix);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(std::dynamic_pointer_cast<platform::Image>(view->body())->regionInAtlas(), expected->region());
        map->removeBlockView(view);
    }

    auto view = place<FruitTreeView>(treeDef);
    // The last step began 1000 seconds ago and takes 1000, so exactly one fruit is due and the
    // first tick raises the quantity from 0 to 1.
    const auto log = FruitTreeLog::make("m_2", now() - 1000, 1000, 4, 0);
    view->setFruitTreeLog(log);
    view->tick();
    EXPECT_EQ(log->qty(), 1) << "a due regrowth step runs on the tick";
    EXPECT_EQ(view->suffix(), "4");
    // A second full step brings the tree to 2 of 4. That is half the capacity, so the picture
    // becomes "5" and isComplete() holds although two more fruits would fit.
    advance(1000);
    view->tick();
    EXPECT_EQ(log->qty(), 2);
    EXPECT_EQ(view->suffix(), "5");
    EXPECT_TRUE(view->isComplete());
    EXPECT_EQ(view->fruitMaker().get(), static_cast<IFruitMaker*>(treeDef.get()));
    EXPECT_EQ(view->duration(), treeDef->duration());
    ASSERT_NE(view->fruit(), nullptr);
    EXPECT_EQ(view->fruit()->key(), treeDef->fruitGain()->key());
}

TEST_F(ProducingViews, ATurnedTreeStaysMirroredAndAMovedTreeHasOnePicture) {
    // Built without place(), because the direction has to be set before the view goes on the map.
    auto view = std::dynamic_pointer_cast<FruitTreeView>(BlockManager::current().makeByBlock(firstOf<FruitTree>()));
    view->setDirX(-1);
    map->addBlockView(view, 10, 10);
    const auto log = FruitTreeLog::make("m_2", now(), 1000, 4, 0);
    view->setFruitTreeLog(log);
    view->tick();
    ASSERT_NE(view->body(), nullptr);
    EXPECT_DOUBLE_EQ(view->body()->scaleX(), -1);
    // Fertilising moves the tree from no fruit to picture "5" on the next tick. The body is
    // replaced then, so the mirroring must be applied to the new one as well.
    log->fert();
    view->tick();
    EXPECT_EQ(view->suffix(), "5");
    EXPECT_DOUBLE_EQ(view->body()->scaleX(), -1) << "the new picture faces the same way";
    const auto drop = firstOf<FruitTree>()->h() * 25.0;
    const auto pivot = AssetHelperManager::current().imgAsset().getTexturePivot(view->assetName() + "_5");
    // A texture without a pivot of its own counts as 0, and the drop of 25 units per unit of h()
    // is added on top.
    EXPECT_DOUBLE_EQ(view->body()->pivotY(), (pivot ? pivot->y : 0) + drop) << "it hangs from its foot";

    view->showTouchBegan();
    advance(0.05);
    // The press shrinks the picture to 0.9 of its size but must keep the sign of the mirrored
    // axis, hence -0.9 across and 0.9 down.
    EXPECT_NEAR(view->body()->scaleX(), -0.9, 1e-9);
    EXPECT_NEAR(view->body()->scaleY(), 0.9, 1e-9);
    view->showTouchEnded();
    advance(0.2);
    EXPECT_DOUBLE_EQ(view->body()->scaleX(), -1);
    EXPECT_DOUBLE_EQ(view->body()->scaleY(), 1);

    // Lifted and put down elsewhere: added again, then ticked.
    map->releaseFootprint(*view);
    map->addBlockView(view, 14, 10);
    view->tick();
    // The view was added a second time without removeBlockView() in between, so the picture from
    // the first time must not be left beside the new one.
    EXPECT_EQ(countChildren<platform::Image>(*view), 1);
    EXPECT_EQ(view->suffix(), "5");
}

TEST_F(ProducingViews, ATreeShakesAfterAGatherAndSkipsOnlyWhenNotFull) {
    auto view = place<FruitTreeView>(firstOf<FruitTree>());
    const auto log = FruitTreeLog::make("m_2", now(), 1000, 4, 1);
    view->setFruitTreeLog(log);
    view->tick();
    const double degree = std::numbers::pi / 180;
    view->yoyo();
    // The samples fall at 0.04, 0.12, 0.20 and 0.32 s from the start: the skew reaches +8 degrees,
    // swings to -8, returns to +8 and settles at 0. The skew is in radians, hence the conversion.
    advance(0.04);
    EXPECT_NEAR(view->body()->skewX(), 8 * degree, 1e-9);
    advance(0.08);
    EXPECT_NEAR(view->body()->skewX(), -8 * degree, 1e-9);
    advance(0.08);
    EXPECT_NEAR(view->body()->skewX(), 8 * degree, 1e-9);
    advance(0.12);
    EXPECT_NEAR(view->body()->skewX(), 0, 1e-9);

    int skips = 0;
    map->addEventListener(FruitTreeView::SKIP_COMPLETE, [&](platform::Event&) { ++skips; });
    view->skip();
    EXPECT_EQ(skips, 1) << "the event bubbles to the scene";
    EXPECT_EQ(log->qty(), 1) << "a tree's record is not hurried";
    log->fert();
    view->tick();
    ASSERT_TRUE(view->isComplete());
    view->skip();
    EXPECT_EQ(skips, 1) << "a full tree sends nothing";

    view->yoyo();
    advance(0.05);
    // The body is fetched before the removal because the scheduler looks tweens up by their
    // target, and the shake is stopped midway, 0.05 s in.
    const auto body = view->body();
    map->removeBlockView(view);
    EXPECT_FALSE(frame.scheduler.containsTweens(body.get())) << "the shake stops with the view";
}

TEST_F(ProducingViews, AGinsengFieldShowsTheStageOfItsRecordWhenTicked) {
    const auto block = firstOf<GinsengField>();
    auto view = place<GinsengFieldView>(block);
    ASSERT_NE(view->armature(), nullptr);
    EXPECT_EQ(view->armatureName(), block->assetName()) << "before its first tick";
    struct Case {
        int percentElapsed;  // -1: no record
        const char* movement;
    };
    // One view goes through all the cases, so every change of stage has to replace the armature
    // built for the one before. The limits are at 50 and 100, and a missing record has its own
    // movement, "1".
    const Case cases[] = {{-1, "1"}, {0, "2"}, {49, "2"}, {50, "3"}, {99, "3"}, {100, "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentElapsed);
        view->setGinsengLog(c.percentElapsed < 0 ? nullptr
                                                 : GinsengLog::make("m_3", now() - c.percentElapsed, 100, 1));
        view->tick();
        EXPECT_EQ(view->movementID(), c.movement);
        ASSERT_NE(view->armature(), nullptr);
        EXPECT_EQ(view->armature()->name(), block->assetName() + "_" + c.movement);
        const auto built = view->armature();
        view->tick();
        EXPECT_EQ(view->armature(), built) << "an unchanged stage rebuilds nothing";
    }
}

TEST_F(ProducingViews, AFactoryWorksWhileAJobRunsAndKeepsTheFirstProductsIcon) {
    loadIcons();
    const auto recipes = DataManager::current().getAllDataAs<Recipe>();
    ASSERT_GE(recipes.size(), 2u);
    const auto& first = recipes[0];
    const auto& second = recipes[1];
    auto view = place<FactoryView>(firstOf<Factory>());
    int ticks = 0;
    map->addEventListener(FactoryView::TICK, [&](platform::Event&) { ++ticks; });
    view->tick();
    EXPECT_EQ(ticks, 0) << "without a record a factory sends nothing";
    EXPECT_EQ(view->movementID(), FactoryView::STOP);

    const auto log = FactoryLog::make("m_4", 3);
    view->setFactoryLog(log);
    // The jobs run one after the other in the order added, so the second starts when the first
    // one's duration is over.
    log->addRecipeLog(*first);
    log->addRecipeLog(*second);
    view->tick();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(view->movementID(), FactoryView::WORK);
    EXPECT_EQ(view->iconHolder()->numChildren(), 0);

    advance(double(first->duration()));
    view->tick();
    // The recipes come from the game data, so the second may have no duration. It would then end
    // at the same moment as the first and leave the factory stopped.
    EXPECT_EQ(view->movementID(), second->duration() > 0 ? FactoryView::WORK : FactoryView::STOP);
    ASSERT_EQ(view->iconHolder()->numChildren(), 1);
    const auto icon = std::dynamic_pointer_cast<platform::Image>(view->iconHolder()->getChildAt(0));
    ASSERT_NE(icon, nullptr);
    const auto firstIcon = AssetHelperManager::current().iconAsset().getTextureByIcon(first->icon().get());
    ASSERT_NE(firstIcon, nullptr);
    EXPECT_EQ(icon->regionInAtlas(), firstIcon->region());
    EXPECT_DOUBLE_EQ(icon->scaleX(), FactoryView::ICON_SCALE);
    // The picture is centred on the holder's origin, so scaling the holder to pulse keeps the icon
    // in place instead of pushing it to one side.
    EXPECT_DOUBLE_EQ(icon->pivotX(), icon->quadWidth() / 2);
    EXPECT_DOUBLE_EQ(icon->pivotY(), icon->quadHeight() / 2);
    EXPECT_DOUBLE_EQ(view->iconHolder()->y(), -FactoryView::ICON_HEIGHT);
    EXPECT_EQ(view->getChildIndex(view->iconHolder().get()), view->numChildren() - 1) << "the icon is on top";

    advance(double(second->duration()));
    view->tick();
    EXPECT_EQ(view->movementID(), FactoryView::STOP) << "both jobs are done";
    EXPECT_EQ(view->iconHolder()->getChildAt(0), icon) << "the icon is not replaced while it stays";
    EXPECT_TRUE(frame.scheduler.containsTweens(view->iconHolder().get())) << "it pulses";
    // gain() collects one product. The first call leaves the second job's product waiting, so the
    // icon must stay; after the next call nothing waits and the holder is emptied.
    log->gain();
    view->tick();
    EXPECT_EQ(view->iconHolder()->getChildAt(0), icon) << "the second job's product keeps the first icon";
    log->gain();
    view->tick();
    EXPECT_EQ(view->iconHolder()->numChildren(), 0) << "every product is collected";
    // Five ticks ran with a record set; the one before setFactoryLog() sent nothing.
    EXPECT_EQ(ticks, 5);
}

TEST_F(ProducingViews, ARemovedFactoryStopsPulsing) {
    loadIcons();
    const auto recipe = DataManager::current().getAllDataAs<Recipe>().front();
    auto view = place<FactoryView>(firstOf<Factory>());
    const auto log = FactoryLog::make("m_4", 3);
    view->setFactoryLog(log);
    log->addRecipeLog(*recipe);
    advance(double(recipe->duration()));
    view->tick();
    view->tick();
    const auto holder = view->iconHolder();
    ASSERT_TRUE(frame.scheduler.containsTweens(holder.get()));
    map->removeBlockView(view);
    EXPECT_FALSE(frame.scheduler.containsTweens(holder.get()));
    // A pulse still running would change the scale during this second. Exactly 1 also shows that
    // the removal does not leave the holder partway through a pulse.
    advance(1);
    EXPECT_DOUBLE_EQ(holder->scaleX(), 1);
}

TEST_F(ProducingViews, ACoopSeatsTheChosenVillagersWhileItsActionRuns) {
    const auto coop = firstOf<Coop>();
    auto view = place<CoopView>(coop);
    ASSERT_NE(view->armature(), nullptr);
    // Seat names are read from the armature rather than written down here, so the test follows the
    // co-op's artwork.
    std::vector<std::string> seats;
    for (const auto& slot : view->armature()->slots()) {
        if (CoopView::isSeat(slot->name())) {
            seats.push_back(slot->name());
            EXPECT_FALSE(slot->visible()) << slot->name() << " is empty once added";
        }
    }
    ASSERT_GE(seats.size(), 2u);

    // A selection maps a seat's slot name to a villager's key. The second entry does not come from
    // the collected seats; it must cause no failure and must not fill seats[1].
    const nlohmann::json selection = {{seats[0], "8_19"}, {"npc_99", "8_3"}};
    const auto log = std::make_shared<CoopLog>(coop->key(), 0, 0, "", selection);
    view->setCoopLog(log);
    view->tick();
    EXPECT_FALSE(view->armature()->getSlot(seats[0])->visible()) << "an idle co-op seats nobody";

    log->startCoop(selection, 100, {});
    view->tick();
    // This raw pointer is used again after later ticks, so it relies on the view keeping the same
    // armature throughout.
    const platform::Slot* seat = view->armature()->getSlot(seats[0]);
    EXPECT_TRUE(seat->visible());
    EXPECT_FALSE(view->armature()->getSlot(seats[1])->visible()) << "a seat not chosen stays empty";
    const auto worker = seat->childArmature();
    ASSERT_NE(worker, nullptr);
    const auto face = worker->getSlot(CoopView::HEAD_SLOT)->childArmature();
    ASSERT_NE(face, nullptr);
    // The seat holds a worker armature whose head slot holds the face. Key "8_19" selects the face
    // animation "19", which is held still as a picture.
    EXPECT_EQ(face->animation().lastAnimationName(), "19");
    EXPECT_FALSE(face->animation().isPlaying());

    advance(100);
    view->tick();
    EXPECT_TRUE(seat->visible()) << "the villagers stay until the reward is taken";
    view->hideAllSlot();
    EXPECT_FALSE(seat->visible());

    // The id is the second part between underscores, and anything after it is ignored. A key with
    // no underscore gives an empty id.
    EXPECT_EQ(CoopView::villagerId("8_19"), "19");
    EXPECT_EQ(CoopView::villagerId("8_19_2"), "19");
    EXPECT_EQ(CoopView::villagerId("19"), "");
}

TEST_F(ProducingViews, AStationAnnouncesItsTrainByTheCycle) {
    auto view = place<StationView>(firstOf<Station>());
    std::vector<std::string> heard;
    for (const char* type : {TrainView::ENTER, TrainView::LEAVE}) {
        // The type is captured by value, since the loop variable changes and is gone when the
        // events arrive.
        map->addEventListener(type, [&heard, type](platform::Event&) { heard.push_back(type); });
    }
    view->tick();
    EXPECT_TRUE(heard.empty()) << "without a record";
    // A cycle of 100 s from now - offset, then 50 s of delay.
    struct Case {
        int offset;
        const char* event;  // null: none
    };
    // The start counts as ENTER, but the exact ends do not announce anything: 100 is neither ENTER
    // nor LEAVE, and 150 is already silent. Offset -1 is a cycle that begins one second from now.
    const Case cases[] = {{-1, nullptr},         {0, TrainView::ENTER},   {99, TrainView::ENTER},
                          {100, nullptr},        {101, TrainView::LEAVE}, {149, TrainView::LEAVE},
                          {150, nullptr},        {151, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        heard.clear();
        view->setStationLog(std::make_shared<StationLog>("st", now() - c.offset, 100,
                                                         nlohmann::json::array({nlohmann::json::object()}), nullptr,
                                                         1, 50));
        view->tick();
        if (c.event) {
            // Comparing the whole list shows that one tick sends the event exactly once and the
            // other event not at all.
            EXPECT_EQ(heard, std::vector<std::string>{c.event});
        } else {
            EXPECT_TRUE(heard.empty());
        }
    }
}

// One field with a ripe crop drawn on the software renderer: the crop shows over the soil.
TEST_F(ProducingViews, ARipeFieldShowsItsCropsOverTheSoil) {
    // The map returned here replaces the fixture's own before the probe puts it on the window's
    // stage. reloadWindowArt() runs after the probe is done with the window.
    map = restartOnWindowArt(map);
    probeRipeField();
    reloadWindowArt();
}

}  // namespace
}  // namespace orvo::test
