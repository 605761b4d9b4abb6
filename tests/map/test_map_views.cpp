// The view factory and the views' bodies, the depth layers and the finder, the locked-area cover.
#include <limits>

#include "MapSceneTest.h"
#include "data/LockedArea.h"
#include "data/block/Deco.h"
#include "data/block/Factory.h"
#include "data/block/House.h"
#include "data/block/Tile.h"
#include "map/IsoMatrix.h"
#include "data/meta/Upgrade.h"
#include "log/object/BuildLog.h"
#include "log/object/MapLog.h"
#include "log/object/UpgradeLog.h"
#include "map/BlockViewContainerStack.h"
#include "map/blockView/AnimatableArmatureBodyBlockView.h"
#include "map/blockView/ArmatureBodyBlockView.h"
#include "map/blockView/FactoryView.h"
#include "map/blockView/ImageBodyView.h"
#include "map/blockView/LockedAreaBlockView.h"
#include "map/blockView/TileView.h"
#include "map/manager/MapFinder.h"
#include "platform/display/MeshBatch.h"
#include "platform/skeleton/Armature.h"

namespace orvo::test {
namespace {

// Every block made here has the same empty key and differs only in size, kind, loader and picture.
// The finder test relies on the shared key to get several candidates for one search.
std::shared_ptr<Block> blockOf(int w, int h, int helperType, int assetKey, const std::string& asset) {
    return std::make_shared<Block>(0, std::string(), 1, 1, 0, w, h, helperType, assetKey, asset);
}

// The content must hold at least one T, because front() of an empty list is undefined.
template <class T>
std::shared_ptr<T> firstOf() {
    return DataManager::current().getAllDataAs<T>().front();
}

using ViewFactory = MapSceneTest;

TEST_F(ViewFactory, ATurnedRecordSwapsTheFootprintAndMirrorsTheBody) {
    const auto house = firstOf<House>();
    const auto record = std::make_shared<MapLog>("m_7", house->key(), 3, 4, 1, -1);
    // The two sides differ on purpose: a swap would not show on a square block. Turned, 2x3 must
    // read as 3x2.
    auto wide = blockOf(2, 3, 1, 1, house->assetName());
    auto view = BlockManager::current().makeByBlock(wide);
    view->setDirX(record->dirX());
    EXPECT_EQ(view->w(), 3);
    EXPECT_EQ(view->h(), 2);
    // Here nobody sets the direction on the view; it has to come from the record's -1.
    const auto fromRecord = BlockManager::current().makeByHasBlock(record);
    ASSERT_NE(fromRecord, nullptr);
    EXPECT_EQ(fromRecord->dirX(), -1);
    EXPECT_EQ(fromRecord->hasBlock(), record);
    // The body exists only once the view has been added to the map, so its mirroring is checked
    // after this.
    map->addBlockView(fromRecord, 3, 4);
    ASSERT_NE(fromRecord->body(), nullptr);
    EXPECT_DOUBLE_EQ(fromRecord->body()->scaleX(), -1);

    fromRecord->flip();
    ASSERT_NE(fromRecord->bottom(), nullptr) << "a turn shows the footprint";
    EXPECT_EQ(fromRecord->bottom()->color(), 0u);
    // The second turn brings the direction back to -1, and the footprint has to stay at child
    // index 0 so that it does not cover the body.
    fromRecord->flip();
    EXPECT_EQ(fromRecord->dirX(), -1);
    EXPECT_EQ(fromRecord->w(), house->w());
    ASSERT_NE(fromRecord->bottom(), nullptr);
    EXPECT_EQ(fromRecord->getChildIndex(fromRecord->bottom().get()), 0) << "behind the body";
}

TEST_F(ViewFactory, KindsWithoutAViewOrALoaderGiveNone) {
    struct Case {
        int helperType;
        int assetKey;
        bool made;
    };
    // Kinds 6 and 0 have no view, and kind 1 has no loader under keys 0 and 9. The other five rows
    // show one working pair for each kind from 1 to 5.
    const Case cases[] = {{6, 1, false}, {0, 1, false}, {1, 0, false}, {1, 9, false}, {1, 1, true},
                          {3, 6, true},  {4, 2, true},  {5, 5, true},  {2, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "helperType " << c.helperType << " key " << c.assetKey);
        EXPECT_EQ(BlockManager::current().makeByBlock(blockOf(1, 1, c.helperType, c.assetKey, "x")) != nullptr, c.made);
    }
    // A loader of the other kind: the view is made but draws nothing.
    auto mismatched = BlockManager::current().makeByBlock(blockOf(1, 1, 1, 2, "animal_chicken_1"));
    ASSERT_NE(mismatched, nullptr);
    mismatched->added();
    EXPECT_EQ(mismatched->body(), nullptr);
    mismatched->removed();
}

TEST_F(ViewFactory, EveryBuildingUnderConstructionIsTheThreeByThreeSite) {
    // The last key names no block at all: the site does not depend on finding the finished
    // building, nor on its size.
    for (const std::string& blockKey : {firstOf<Factory>()->key(), firstOf<Deco>()->key(), std::string("no_such")}) {
        SCOPED_TRACE(blockKey);
        const auto site = BuildLog::make(0, 60, blockKey, 1, 2, 0);
        const auto view = std::dynamic_pointer_cast<ArmatureBodyBlockView>(BlockManager::current().makeByHasBlock(site));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->assetName(), "br_3x3");
        EXPECT_EQ(view->hasBlock(), site);
        EXPECT_EQ(view->w(), 3);
        EXPECT_EQ(view->h(), 3);
        EXPECT_EQ(view->dirX(), 1);
    }
}

TEST_F(ViewFactory, AnUpgradedRecordWearsTheUpgradeAndUpgradesComeInSequence) {
    std::shared_ptr<Upgrade> first;
    std::shared_ptr<Block> upgraded;
    for (const auto& upgrade : DataManager::current().getAllDataAs<Upgrade>()) {
        const auto block = DataManager::current().getDataByKeyAs<Block>(upgrade->belongToKey());
        // Kind 1 is required because the view is cast to ImageBodyView below, and an upgrade
        // without a picture of its own would leave nothing to compare.
        if (block && !upgrade->assetName().empty() && block->helperType() == 1) {
            upgraded = block;
            break;
        }
    }
    ASSERT_NE(upgraded, nullptr) << "the content has an upgrade of an image building";
    // No finished upgrade means the start of the sequence; the loop below checks that no upgrade
    // of the same block has a lower seq.
    first = BlockManager::current().getUpgrade(*upgraded, nullptr);
    ASSERT_NE(first, nullptr);
    for (const auto& upgrade : DataManager::current().getAllDataAs<Upgrade>()) {
        if (upgrade->belongToKey() == upgraded->key()) {
            EXPECT_GE(upgrade->seq(), first->seq());
        }
    }
    const auto record = std::make_shared<MapLog>("m_3", upgraded->key(), 0, 0);
    // The log is tied to the record's key, "m_3", and has to be there before the view is made,
    // because the picture's name is checked on the new view without any later refresh.
    me.upgradeLogger().add(std::make_shared<UpgradeLog>(record->key(), first->key()));
    const auto view = std::dynamic_pointer_cast<ImageBodyView>(BlockManager::current().makeByHasBlock(record));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->assetName(), first->assetName());

    std::shared_ptr<Upgrade> step = first;
    // Each step is passed back as the finished one to get its successor. The guard of 50 ends the
    // loop if the sequence ever ran in a circle, and the check after it then fails because step is
    // not null.
    for (int guard = 0; guard < 50 && step; ++guard) {
        const UpgradeLog done(record->key(), step->key());
        const auto next = BlockManager::current().getUpgrade(*upgraded, &done);
        if (next) {
            EXPECT_GT(next->seq(), step->seq());
        }
        step = next;
    }
    EXPECT_EQ(step, nullptr) << "after the last step there is none";
}

TEST_F(ViewFactory, BodiesAreBuiltOnceAndMovementsRebuildOnlyWhenTheyChange) {
    const auto factory = firstOf<Factory>();
    auto view = std::dynamic_pointer_cast<FactoryView>(BlockManager::current().makeByBlock(factory));
    ASSERT_NE(view, nullptr);
    map->addBlockView(view, 10, 10);
    ASSERT_NE(view->armature(), nullptr) << "a factory stands idle in movement 1";
    EXPECT_EQ(view->movementID(), FactoryView::STOP);
    // Keeping the pointer lets the checks below tell a rebuilt armature from one that was left
    // alone.
    const auto built = view->armature();
    view->showMovement(FactoryView::STOP);
    EXPECT_EQ(view->armature(), built) << "the same movement rebuilds nothing";
    view->added();
    EXPECT_EQ(view->armature(), built) << "adding again keeps the body";
    int bodies = 0;
    // Each comparison adds 0 or 1, so the sum is the number of times the body hangs in the view; a
    // second added() must not attach it twice.
    for (const auto& child : view->children()) bodies += child == view->body();
    EXPECT_EQ(bodies, 1);
    // Playing is another movement than STOP, so this time a new armature is due, named after the
    // asset with "_2".
    view->play();
    EXPECT_NE(view->armature(), built);
    EXPECT_EQ(view->armatureName(), factory->assetName() + "_2");

    // This view is never added to the map, so removed() meets it before a body was built.
    auto bare = BlockManager::current().makeByBlock(blockOf(1, 1, 1, 1, "no picture"));
    bare->removed();
    EXPECT_EQ(bare->body(), nullptr) << "removing a view that never had a body succeeds";
}

TEST_F(ViewFactory, IsoTilesLieOnTheCellDiamonds) {
    // The plain tiles come to their size divided by the square root of 2: size 2 gives 1.414, size
    // 3 gives 2.121, size 4 gives 2.828. The road of size 1 comes to 5/3 of that share, 1.179.
    EXPECT_DOUBLE_EQ(*TileView::isoCells("big_road_1", 1) * IsoMatrix::RATIO, 1.1785113019775793);
    EXPECT_DOUBLE_EQ(*TileView::isoCells("tile_2", 2) * IsoMatrix::RATIO, 1.414213562373095);
    EXPECT_DOUBLE_EQ(*TileView::isoCells("tile_3", 3) * IsoMatrix::RATIO, 2.1213203435596424);
    EXPECT_DOUBLE_EQ(*TileView::isoCells("tile_4", 4) * IsoMatrix::RATIO, 2.82842712474619);
    // Sizes 1 and 5 of the plain tiles have no value, so a caller has to test the optional before
    // reading it.
    EXPECT_FALSE(TileView::isoCells("tile_1", 1));
    EXPECT_FALSE(TileView::isoCells("tile_5", 5));

    auto tile = std::make_shared<Tile>();
    tile->setW(2);
    tile->setH(2);
    tile->setHelperType(5);
    tile->setAssetHelperKey(5);
    tile->setAssetName("land_c");
    tile->setIso(1);
    auto view = BlockManager::current().makeByBlock(tile);
    // At cell (0, 0) the far corner of a 2x2 tile is grid point (2, 2), which lies at (0, 100) in
    // the view.
    map->addBlockView(view, 0, 0);
    ASSERT_NE(view->body(), nullptr);
    // The 100 x 100 picture covers the two cells' square: its far corner lands on cell (2, 2).
    const platform::Point corner = view->body()->transformationMatrix().transformPoint(100, 100);
    const platform::Point cell = map->mapData().toViewPoint(2, 2);
    // The corner passes through the body's matrix in floating point, so it is compared with a
    // small tolerance.
    EXPECT_NEAR(corner.x, cell.x, 1e-6);
    EXPECT_NEAR(corner.y, cell.y, 1e-6);
}

using DepthLayers = MapSceneTest;

TEST_F(DepthLayers, LayersFollowTheDiagonalAndTheFinderSearchesFrontToBack) {
    BlockViewContainerStack& stack = map->viewStack();
    const auto make = [](int size) { return BlockManager::current().makeByBlock(blockOf(size, size, 1, 1, "x")); };
    const auto edge = make(1);
    // The position is set even though no layer takes the view: 48 + 48 = 96 steps of 25 give y =
    // 2400, and equal coordinates give x = 0.
    stack.add(edge, 48, 48);
    EXPECT_EQ(edge->parent(), nullptr) << "diagonal 96 has no layer";
    EXPECT_EQ(edge->x(), 0);
    EXPECT_EQ(edge->y(), 2400);
    const auto faraway = make(1);
    // In 32 bits this sum would wrap round to -2, a diagonal between layers that do exist, and the
    // view would turn up in the middle of the map.
    stack.add(faraway, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    EXPECT_EQ(faraway->parent(), nullptr) << "a cell far off the map finds no layer, its depth does not wrap round";
    const auto first = make(1);
    // Diagonals may be negative, so a layer's number cannot serve directly as an index from zero.
    stack.add(first, -10, -20);
    EXPECT_EQ(first->parent(), stack.layer(-30));
    const auto wide = make(3);
    // Adding a 3x3 view at (2, 3) puts it in layer 6, one past its cell's diagonal of 5. Moving it
    // goes by the diagonal alone: 2 + 3 = 5, then 3 - 2 = 1.
    stack.add(wide, 2, 3);
    EXPECT_EQ(wide->parent(), stack.layer(6));
    const platform::Point point = map->mapData().toViewPoint(2, 3);
    stack.moveInStack(wide, point.x, point.y);
    EXPECT_EQ(wide->parent(), stack.layer(5));
    const platform::Point other = map->mapData().toViewPoint(3, -2);
    stack.moveInStack(wide, other.x, other.y);
    EXPECT_EQ(wide->parent(), stack.layer(1));
    EXPECT_EQ(wide->gridX(), 3);
    EXPECT_EQ(wide->gridY(), -2);

    const auto back = make(1);
    const auto front = make(1);
    // Cells (1, 0) and (0, 1) share diagonal 1, so within that layer only the order of adding
    // separates the two views.
    stack.addBlockViewGrid(back, 1, 0);
    stack.addBlockViewGrid(front, 0, 1);
    EXPECT_EQ(back->parent(), front->parent());
    // All views here carry the same block key, so the answer shows where the search starts: in the
    // highest layer, from its last child.
    EXPECT_EQ(map->finder().getChildByBlockKey(""), front) << "the one put there last is found first";
    const auto all = map->finder().getChildrenByClass<BlockView>();
    // The four are front, back, wide and first. The two views without a layer are missing, and
    // first comes last because layer -30 is the rearmost in use.
    ASSERT_EQ(all.size(), 4u) << "the view outside every layer is not found";
    EXPECT_EQ(all.front(), front);
    EXPECT_EQ(all.back(), first);
}

TEST_F(DepthLayers, TheFinderFindsByRecordAndKeyButNeverTiles) {
    // Before a farm is shown the finder has to answer with null and an empty list.
    EXPECT_EQ(map->finder().getChildByBlockKey("13_1"), nullptr);
    EXPECT_TRUE(map->finder().getChildrenByClass<BlockView>().empty());
    map->show(&me);
    const auto station = map->finder().getChildByHasBlockKey(MapPreset::STATION_KEY);
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(map->finder().getChildByHasBlock(station->hasBlock().get()), station);
    // A missing record must give no view, not the first view that has no record either.
    EXPECT_EQ(map->finder().getChildByHasBlock(nullptr), nullptr);
    for (const auto& view : map->finder().getChildrenByClass<BlockView>()) {
        EXPECT_EQ(dynamic_cast<TileView*>(view.get()), nullptr);
    }
}

using LockedAreaCover = MapSceneTest;

TEST_F(LockedAreaCover, ClearingSnakesColumnByColumnAndStopsWhenTheViewGoes) {
    const auto area = firstOf<LockedArea>();
    // The order below is written out for 8x8 cells in tiles of 2x2, so another size in the content
    // should stop the test here.
    ASSERT_EQ(area->w(), 8);
    ASSERT_EQ(area->h(), 8);
    auto view = std::dynamic_pointer_cast<LockedAreaBlockView>(BlockManager::current().makeByBlock(area));
    ASSERT_NE(view, nullptr);
    map->addBlockView(view, 20, 20);
    // Columns run alternately up and down, so each tile touches the one before it: after (0, 6)
    // comes (2, 6), not (2, 0).
    const std::vector<GridPoint> expected = {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {2, 6}, {2, 4}, {2, 2}, {2, 0},
                                             {4, 0}, {4, 2}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {6, 2}, {6, 0}};
    EXPECT_EQ(view->tileOrder(), expected);
    EXPECT_EQ(view->tileCount(), 16);
    const auto batch = std::dynamic_pointer_cast<platform::MeshBatch>(view->body());
    ASSERT_NE(batch, nullptr);
    // Four corners for each of the 16 tiles.
    EXPECT_EQ(batch->numVertices(), 64);
    view->added();
    EXPECT_EQ(view->tileCount(), 16) << "adding again keeps the cover";

    view->clean();
    // One tile goes every half second, which makes 8 s for all 16.
    frame.advance(0.5);
    EXPECT_EQ(view->tileCount(), 15);
    frame.advance(0.5);
    EXPECT_EQ(view->tileCount(), 14);
    // One long step has to clear all 14 tiles that are due within it, not just one.
    frame.advance(7.0);
    EXPECT_EQ(view->tileCount(), 0) << "empty after 8 s";
    EXPECT_FALSE(view->cleaning());
    EXPECT_EQ(view->parent() != nullptr, true) << "the owner removes the cleared cover";

    auto second = std::dynamic_pointer_cast<LockedAreaBlockView>(BlockManager::current().makeByBlock(area));
    // Placed ten cells further on, because the first cover is still on the map and its eight
    // columns reach from 20 to 27.
    map->addBlockView(second, 30, 20);
    second->clean();
    // Stops part of the way through, so that the removal meets a clearing that still has calls to
    // come.
    frame.advance(1.0);
    map->removeBlockView(second);
    EXPECT_FALSE(second->cleaning());
    // Taken after the removal; the count may fall as other calls run out, but it must not grow.
    const std::size_t scheduled = frame.scheduler.size();
    frame.advance(2.0);
    EXPECT_LE(frame.scheduler.size(), scheduled) << "no call is left for the removed cover";
}

}  // namespace
}  // namespace orvo::test
