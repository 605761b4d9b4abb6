/*
 * Builds the part every villager card shares, then hands over to the subclass. The constructor
 * only keeps the record and sets the key; the children are made in addedToStage, on the first
 * arrival, ending with the subclass's addDetails. A record without a villager definition still
 * gives a card, named by its key and without a face.
 */
#include "ui/npc/NpcCard.h"

#include "data/block/Npc.h"
#include "log/object/NpcLog.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "ui/dialog/DialogParts.h"
#include "ui/gnb/HudPicture.h"
#include "ui/npc/NpcXpPanel.h"

namespace orvo {

namespace {
constexpr double kNameY = 20;
constexpr int kNameSize = 32;
constexpr double kFaceY = 150;
constexpr double kFaceScale = 0.9;
constexpr double kGaugeY = 250;
constexpr int kLineHeight = 36;
constexpr int kLineSize = 24;
constexpr std::uint32_t kTextColor = 0x4A2E12;
}  // namespace

// The base is handed npcLog before the member moves from it, since bases are initialised first;
// npcKey() reads npcLog_, so it waits for the body.
NpcCard::NpcCard(const TextureAssetHelper* assetHelper, std::shared_ptr<NpcLog> npcLog)
    : GridSymbol(WIDTH, HEIGHT, npcLog), assetHelper_(assetHelper), npcLog_(std::move(npcLog)) {
    setKey(npcKey());
}

std::shared_ptr<Npc> NpcCard::npc() const { return npcLog_ ? npcLog_->npc() : nullptr; }

std::string NpcCard::npcKey() const { return npcLog_ ? npcLog_->key() : std::string(); }

void NpcCard::addedToStage() {
    GridSymbol::addedToStage();
    // A card that returns to the stage keeps its children, and a second pass would add them all
    // again.
    if (built_) return;
    built_ = true;
    addBack();
    const auto villager = npc();
    // addLine writes at size 24, so the name's size 32 is set afterwards; its box stays 36 high.
    addLine(0, kNameY, WIDTH, villager ? villager->name() : npcKey(), true)->setFormat(
        DialogParts::korFormat(kNameSize, kTextColor));
    addFace();
    addGauge();
    addDetails();
}

std::shared_ptr<platform::Texture> NpcCard::picture(const std::string& name) const {
    return assetHelper_ ? assetHelper_->getTexture(name) : nullptr;
}

// The whole card takes taps, also where its back has no picture.
void NpcCard::addBack() {
    auto hitArea = std::make_shared<platform::Quad>(WIDTH, HEIGHT);
    hitArea->setAlpha(0);
    addChild(hitArea);
    if (auto texture = picture(BACK_PICTURE)) {
        auto back = std::make_shared<platform::Image>(texture);
        back->setTouchable(false);
        addChild(back);
    }
}

void NpcCard::addFace() {
    const auto villager = npc();
    if (!villager) return;
    if (auto face = HudPicture::npcFace(villager->id())) {
        // The scale is set before the height is read for y: a height of 100 gives 150 + 50 = 200.
        face->setScale(kFaceScale);
        face->setPosition(WIDTH / 2.0, kFaceY + face->height() / 2);
        addChild(face);
    }
}

void NpcCard::addGauge() {
    // The panel gets a bare pointer; npcLog_ keeps the record alive for it.
    xpGage_ = std::make_shared<NpcXpPanel>(npcLog_.get());
    xpGage_->setPosition((WIDTH - NpcXpPanel::WIDTH) / 2.0, kGaugeY);
    addChild(xpGage_);
}

std::shared_ptr<platform::TextField> NpcCard::addLine(double x, double y, double width, const std::string& text,
                                                      bool centred) {
    auto line = DialogParts::makeText(width, kLineHeight, text, kLineSize, kTextColor);
    if (!centred) line->setHAlign(platform::TextHAlign::Left);
    line->setPosition(x, y);
    line->setTouchable(false);
    addChild(line);
    return line;
}

}  // namespace orvo
