/*
 * Keeps a view's body and its optional footprint quad in step with the facing sign. added() runs
 * the addBody() hook and then applies the scale, which has no effect while there is no body.
 * flip() changes the sign first, because both the scale and the footprint are worked out from it.
 * removed() takes tweens off the scheduler before letting go of the objects they move.
 */
#include "map/blockView/BlockView.h"

#include "app/SuperManager.h"
#include "data/IHasBlock.h"
#include "data/block/Block.h"
#include "map/IsoMatrix.h"
#include "platform/core/Scheduler.h"
#include "toolkit/IGameFrame.h"

namespace orvo {
namespace {

constexpr double FOOTPRINT_ALPHA = 0.5;
// One cell of the footprint is 100 x 100 units before the isometric skew.
constexpr double CELL_UNITS = 100;

}  // namespace

BlockView::BlockView(std::shared_ptr<Block> block) : block_(std::move(block)) {}

BlockView::~BlockView() = default;

std::string BlockView::hasBlockKey() const { return hasBlock_ ? hasBlock_->key() : std::string(); }

std::string BlockView::blockKey() const { return block_ ? block_->key() : std::string(); }

int BlockView::size() const { return block_ && block_->w() != 0 ? block_->w() : 1; }

// A block of 2 x 3 cells gives w() 2 and h() 3 at facing 1, and w() 3 and h() 2 at facing -1.
int BlockView::w() const {
    if (!block_) return 1;
    return dirX_ > 0 ? block_->w() : block_->h();
}

int BlockView::h() const {
    if (!block_) return 1;
    return dirX_ > 0 ? block_->h() : block_->w();
}

platform::Scheduler& BlockView::juggler() { return SuperManager::gameFrame().juggler(); }

void BlockView::added() {
    addBody();
    applyScale();
}

void BlockView::flip() {
    dirX_ = -dirX_;
    applyScale();
    // addBottom() does nothing while a quad exists, so the old one must go before a quad with the
    // swapped sides can be made.
    removeBottom();
    addBottom();
}

void BlockView::applyScale() {
    if (!body_) return;
    body_->setScaleX(bodyScale_ * dirX_);
    body_->setScaleY(bodyScale_);
}

void BlockView::removed() {
    if (SuperManager::hasGameFrame()) {
        juggler().removeTweens(this);
        // Must come before removeBody(), which resets the pointer the scheduler is asked about.
        if (body_) juggler().removeTweens(body_.get());
    }
    removeBottom();
    removeBody();
    removeChildren(0, -1, true);
}

void BlockView::removeBottom() {
    if (!bottom_) return;
    bottom_->removeFromParent(true);
    bottom_.reset();
}

void BlockView::addBottom(std::uint32_t color) {
    if (bottom_) return;
    // A footprint of 2 x 3 cells is a quad of 200 x 300 units here; the matrix set below skews it
    // onto the ground.
    bottom_ = std::make_shared<platform::Quad>(CELL_UNITS * w(), CELL_UNITS * h(), color);
    bottom_->setAlpha(FOOTPRINT_ALPHA);
    bottom_->setTransformationMatrix(IsoMatrix::mat());
    addChildAt(bottom_, 0);
}

void BlockView::removeBody() {
    if (!body_) return;
    body_->removeFromParent(true);
    body_.reset();
}

void BlockView::setBody(std::shared_ptr<platform::DisplayObject> body) {
    // Not removeBody(): kinds extend that with their own clean-up of the body being set here.
    if (body_) body_->removeFromParent(true);
    body_ = std::move(body);
    if (body_) addChild(body_);
}

void BlockView::render(platform::Renderer& renderer) {
    if (culled_) return;
    Sprite::render(renderer);
}

platform::DisplayObject* BlockView::hitTest(const platform::Point& local) {
    return culled_ ? nullptr : Sprite::hitTest(local);
}

}  // namespace orvo
