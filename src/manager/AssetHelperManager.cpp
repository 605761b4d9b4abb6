/*
 * Builds the shared asset loaders and fills them through a chain of ten asynchronous steps.
 * start() runs step 0; the completion callback of each step calls scheduleNextStep(), which hands
 * the next index to runStep() through pauses_, so one step begins only after the one before it has
 * completed. The first two steps use the temporary stepQueue_ to put pictures and then number
 * glyphs into gnbTA_, while the other eight load into the member helpers. advanceTime() supplies
 * the time for the queues and the pauses. loadFontAsset() stands apart from the chain and has a
 * queue of its own.
 */
#include "manager/AssetHelperManager.h"

#include <array>

#include "manager/AssetHelperKey.h"
#include "platform/core/Log.h"
#include "platform/display/TextField.h"
#include "platform/media/BitmapFontDescription.h"
#include "platform/media/MediaError.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/asset/FontEmbed.h"

namespace orvo {
namespace {

// The holder is allocated once and never deleted, so the manager is not torn down during static
// destruction at exit.
std::unique_ptr<AssetHelperManager>& instance() {
    static auto* holder = new std::unique_ptr<AssetHelperManager>();
    return *holder;
}

// Large atlases go up in 16 bits per pixel; the masked ones are those whose pictures are tapped on the map.
std::unique_ptr<TextureAssetHelper> packedTextureHelper(bool keepBitmapData) {
    auto helper = std::make_unique<TextureAssetHelper>(TextureAssetHelper::Options{true, true, keepBitmapData});
    // Four bits per channel halve the memory of a 32-bit texture: a 2048 x 2048 atlas takes 8 MB
    // instead of 16, at 16 levels per channel.
    helper->setTextureFormat(platform::TextureFormat::BgraPacked4444);
    return helper;
}

std::unique_ptr<TextureAssetHelper> plainTextureHelper() {
    return std::make_unique<TextureAssetHelper>(TextureAssetHelper::Options{true, true, false});
}

std::unique_ptr<ArmatureAssetHelper> packedArmatureHelper(bool keepBitmapData) {
    auto helper = std::make_unique<ArmatureAssetHelper>(true, keepBitmapData);
    helper->setTextureFormat(platform::TextureFormat::BgraPacked4444);
    return helper;
}

}  // namespace

AssetHelperManager::AssetHelperManager()
    : imgAsset_(packedTextureHelper(true)),
      armatureAsset0_(packedArmatureHelper(true)),
      npcAsset1_(packedTextureHelper(true)),
      mainAsset_(plainTextureHelper()),
      mapAsset_(plainTextureHelper()),
      shopGuestAsset_(packedArmatureHelper(false)),
      npcAsset2_(packedTextureHelper(true)),
      iconAsset_(std::make_unique<IconTextureAssetHelper>(true)),
      gnbTA_(std::make_unique<InstantTextureAtlas>(kGnbAtlasSize, kGnbAtlasSize)) {
    // The map keeps raw pointers into the owning members, so a helper must not be replaced after
    // construction without updating its entry. ARMATURE_1 and ARMATURE_2 lead to the same loader;
    // the icon helper and gnbTA_ have no key here.
    helpersByKey_ = {{AssetHelperKey::IMAGE, {imgAsset_.get(), nullptr}},
                     {AssetHelperKey::ARMATURE_1, {nullptr, armatureAsset0_.get()}},
                     {AssetHelperKey::NPC_1, {npcAsset1_.get(), nullptr}},
                     {AssetHelperKey::MAIN, {mainAsset_.get(), nullptr}},
                     {AssetHelperKey::MAP, {mapAsset_.get(), nullptr}},
                     {AssetHelperKey::ARMATURE_2, {nullptr, armatureAsset0_.get()}},
                     {AssetHelperKey::SHOP_GUEST, {nullptr, shopGuestAsset_.get()}},
                     {AssetHelperKey::NPC_2, {npcAsset2_.get(), nullptr}}};
}

AssetHelperManager::~AssetHelperManager() = default;

AssetHelperManager& AssetHelperManager::current() {
    if (!instance()) instance() = std::make_unique<AssetHelperManager>();
    return *instance();
}

void AssetHelperManager::resetForTests() { instance().reset(); }

// An unknown key gives a reference with both pointers null, which tests false; find() keeps the
// lookup from adding an entry.
AssetHelperRef AssetHelperManager::getHelper(int assetHelperKey) const {
    const auto it = helpersByKey_.find(assetHelperKey);
    return it == helpersByKey_.end() ? AssetHelperRef{} : it->second;
}

// pauses_ is advanced last, so a runStep() it fires replaces stepQueue_ after that queue's own
// advanceTime() has returned. stepQueue_ is null before start() and again from step 2 on, hence
// the test.
void AssetHelperManager::advanceTime(double seconds) {
    fontQueue_.advanceTime(seconds);
    if (stepQueue_) stepQueue_->advanceTime(seconds);
    imgAsset_->assetManager().advanceTime(seconds);
    armatureAsset0_->assetManager().advanceTime(seconds);
    npcAsset1_->assetManager().advanceTime(seconds);
    npcAsset2_->assetManager().advanceTime(seconds);
    mainAsset_->assetManager().advanceTime(seconds);
    mapAsset_->assetManager().advanceTime(seconds);
    shopGuestAsset_->assetManager().advanceTime(seconds);
    iconAsset_->assetManager().advanceTime(seconds);
    pauses_.advanceTime(seconds);
}

void AssetHelperManager::loadFontAsset(Callback compFunc) {
    for (const char* file : {"/font/stroke.png", "/font/stroke.fnt", "/font/plain.png", "/font/plain.fnt"}) {
        fontQueue_.enqueue(AssetFolder::resolve(file));
    }
    // compFunc is copied into the callback because loading ends after this function has returned.
    // A missing font is only logged, so compFunc still runs.
    fontQueue_.loadQueue({}, [this, compFunc] {
        for (const char* name : {FontEmbed::ENG_STROKE, FontEmbed::ENG_PLAIN}) {
            if (auto font = fontQueue_.getBitmapFont(name)) {
                platform::TextField::registerBitmapFont(font, name);
            } else {
                platform::logError(std::string("bitmap font ") + name + " was not loaded");
            }
        }
        if (compFunc) compFunc();
    });
}

void AssetHelperManager::start(Callback progressFunc, Callback compFunc) {
    // A second call is ignored together with its callbacks; started_ is never cleared, so the
    // queue runs once per instance.
    if (started_) return;
    started_ = true;
    progressFunc_ = std::move(progressFunc);
    compFunc_ = std::move(compFunc);
    runStep(0);
}

void AssetHelperManager::setRatio(double value) {
    // Stored before the callback, which takes no argument and has to read the new value from
    // ratio().
    ratio_ = value;
    if (progressFunc_) progressFunc_();
}

// Each step owns an equal tenth of the bar: step 3 at half its load gives (3 + 0.5) / 10 = 0.35.
void AssetHelperManager::reportStepProgress(double stepRatio) { setRatio((stepIndex_ + stepRatio) / kStepCount); }

void AssetHelperManager::runStep(int index) {
    // The order of the table is the order of loading. Its length must match kStepCount: a shorter
    // list would still compile and leave null entries to be called.
    static constexpr std::array<Step, kStepCount> kSteps = {
        &AssetHelperManager::loadGNBFiles,   &AssetHelperManager::loadGNBAsset,
        &AssetHelperManager::loadNpc,        &AssetHelperManager::loadNpc_2,
        &AssetHelperManager::loadMainAsset,  &AssetHelperManager::loadImageAsset,
        &AssetHelperManager::loadMapAsset,   &AssetHelperManager::loadIconAsset,
        &AssetHelperManager::loadArmatureAsset_0, &AssetHelperManager::loadShopGuest};
    stepQueue_.reset();
    // Set before setRatio(), so a progress callback sees the index and the ratio of the same step.
    // The cast below avoids integer division, which would give 0 for every step.
    stepIndex_ = index;
    setRatio(double(index) / kStepCount);
    (this->*kSteps[std::size_t(index)])();
}

void AssetHelperManager::scheduleNextStep() {
    // After step 9, 9 + 1 reaches 10 and finish() is handed to pauses_ instead of being called
    // straight from the loader's callback.
    if (stepIndex_ + 1 >= kStepCount) {
        pauses_.delayCall([this] { finish(); }, 0.0);
        return;
    }
    const int next = stepIndex_ + 1;
    pauses_.delayCall([this, next] { runStep(next); }, kStepPauseSeconds);
}

void AssetHelperManager::finish() {
    stepQueue_.reset();
    // The last progress report, exactly 1.0, comes before compFunc_; stepIndex_ stays at 9.
    setRatio(1.0);
    if (compFunc_) compFunc_();
}

void AssetHelperManager::loadGNBFiles() {
    stepQueue_ = std::make_unique<platform::AssetManager>();
    stepQueue_->setVerbose(true);
    stepQueue_->enqueue(AssetFolder::resolve("/gnb"));
    // No progress function is passed, so the ratio stays at 0.0 until the next step sets 0.1. The
    // textures go into gnbTA_ before purge() empties the queue. The queue object itself must
    // outlive this callback and is dropped by the next runStep().
    stepQueue_->loadQueue({}, [this] {
        for (const auto& name : stepQueue_->getTextureNames()) gnbTA_->addTexutreToTextureAtlas_1(*stepQueue_, name, true);
        stepQueue_->purge();
        scheduleNextStep();
    });
}

void AssetHelperManager::loadGNBAsset() {
    stepQueue_ = std::make_unique<platform::AssetManager>();
    for (const char* file : {"/font/gnb_num_plain.png", "/font/gnb_num_plain.fnt", "/font/gnb_num_stroke.png",
                             "/font/gnb_num_stroke.fnt"}) {
        stepQueue_->enqueue(AssetFolder::resolve(file));
    }
    stepQueue_->loadQueue({}, [this] {
        // Both fonts are handled before the event goes out, so its listeners find the repacked
        // versions. The event is sent even when a font failed, because repackFont() only logs and
        // returns.
        repackNumberFonts();
        dispatchEventWith(BITMAP_FONT_COMPLETE);
        scheduleNextStep();
    });
}

void AssetHelperManager::repackNumberFonts() {
    repackFont(FontEmbed::GNB_NUM_PLAIN);
    repackFont(FontEmbed::GNB_NUM_STROKE);
}

// The HUD draws its pictures and its numbers from one texture: every glyph with an area becomes a
// persistent region of gnbTA, and the font is rebuilt over gnbTA's pixels with the new glyph places.
void AssetHelperManager::repackFont(const std::string& fontName) {
    const auto font = stepQueue_->getBitmapFont(fontName);
    if (!font) {
        platform::logError("HUD number font " + fontName + " was not loaded");
        return;
    }
    platform::BitmapFontDescription description;
    try {
        // The glyph description is read from the .fnt file again, giving a separate copy that can
        // be moved into addBitmapFont(). If that fails, the function returns before touching the
        // queue or the registered font.
        description = platform::BitmapFontDescription::loadFile(AssetFolder::resolve("/font/" + fontName + ".fnt"));
    } catch (const platform::MediaError& error) {
        platform::logError("HUD number font " + fontName + ": " + error.what());
        return;
    }
    // The atlas must take the pixels while the queue still holds the font. Only then is the old
    // font removed and its name freed for the repacked one.
    auto repacked = gnbTA_->addBitmapFont(fontName, font->texture(), std::move(description));
    stepQueue_->removeBitmapFont(fontName);
    platform::TextField::unregisterBitmapFont(fontName);
    platform::TextField::registerBitmapFont(std::move(repacked), fontName);
}

// The helper is captured by reference, which holds because the manager owns it for its whole life.
// descriptionName is captured by value, since the caller's temporary string is gone when loading
// ends. It names the XML without the file extension: "main.png" goes with "main".
void AssetHelperManager::loadTextureStep(TextureAssetHelper& helper, const std::string& fileName,
                                         const std::string& descriptionName) {
    helper.loadByNames({fileName}, [this](double r) { reportStepProgress(r); },
                       [this, &helper, descriptionName] {
                           helper.assetManager().removeXml(descriptionName);
                           scheduleNextStep();
                       });
}

void AssetHelperManager::loadNpc() { loadTextureStep(*npcAsset1_, "npc_ani_1.png", "npc_ani_1"); }
void AssetHelperManager::loadNpc_2() { loadTextureStep(*npcAsset2_, "npc_ani_2.png", "npc_ani_2"); }
void AssetHelperManager::loadMainAsset() { loadTextureStep(*mainAsset_, "main.png", "main"); }
void AssetHelperManager::loadImageAsset() { loadTextureStep(*imgAsset_, "image_1.png", "image_1"); }
void AssetHelperManager::loadMapAsset() { loadTextureStep(*mapAsset_, "mapTile_3.png", "mapTile_3"); }

// Follows the same course as loadTextureStep() with one more call: resetTextureNames() runs once
// the icons are loaded, before their XML is removed.
void AssetHelperManager::loadIconAsset() {
    iconAsset_->loadByNames({"icon.png"}, [this](double r) { reportStepProgress(r); },
                            [this] {
                                iconAsset_->resetTextureNames();
                                iconAsset_->assetManager().removeXml("icon");
                                scheduleNextStep();
                            });
}

// Unlike the texture steps, the armature steps remove no XML here when they complete.
void AssetHelperManager::loadArmatureAsset_0() {
    armatureAsset0_->loadByNames({"armature_0.png"}, [this](double r) { reportStepProgress(r); },
                                 [this] { scheduleNextStep(); });
}

void AssetHelperManager::loadShopGuest() {
    shopGuestAsset_->loadByNames({"shop_guest.png"}, [this](double r) { reportStepProgress(r); },
                                 [this] { scheduleNextStep(); });
}

}  // namespace orvo
