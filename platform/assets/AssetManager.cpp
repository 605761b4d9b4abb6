/*
 * Loads queued asset files a few per frame and hands out the textures, atlases, fonts, XML texts
 * and skeletons made from them by name. enqueue collects paths, loadQueue takes them over, and
 * advanceTime loads them until finishLoad builds what depends on several files: first atlases,
 * then bitmap fonts. Callbacks may purge or destroy the manager in the middle of this, so the
 * loading steps hold a copy of the shared alive_ flag and stop once it turns false.
 * loadImageFromUrl stands apart: it passes its picture to the caller and stores nothing here.
 */
#include "platform/assets/AssetManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <span>
#include <string_view>

#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/media/MediaError.h"
#include "platform/media/XmlElementReader.h"
#include "platform/skeleton/SkeletonParser.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string lowered(std::string text) {
    // The cast matters: tolower is undefined for negative values, which a plain char above 127 can
    // be.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The signatures of the picture formats a web address may give us.
bool isWebPicture(std::span<const std::uint8_t> bytes) {
    const auto startsWith = [bytes](std::string_view signature) {
        return bytes.size() >= signature.size() &&
               std::equal(signature.begin(), signature.end(), bytes.begin(),
                          [](char expected, std::uint8_t actual) { return std::uint8_t(expected) == actual; });
    };
    return startsWith("\x89PNG\r\n\x1a\n") || startsWith("\xFF\xD8\xFF") || startsWith("GIF87a") ||
           startsWith("GIF89a");
}

std::string extensionOf(const std::string& path) { return lowered(fs::path(path).extension().string()); }

bool isImageExtension(const std::string& extension) {
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

// An empty prefix matches every name.
bool startsWith(const std::string& name, const std::string& prefix) { return name.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

AssetManager::AssetManager() : alive_(std::make_shared<bool>(true)) {}

AssetManager::~AssetManager() { *alive_ = false; }

// Folder and last extension go: "ui/hero.png" gives "hero" and "ui/hero.min.png" gives "hero.min".
// Files that share a base name therefore share a key within a kind of asset.
std::string AssetManager::baseName(const std::string& path) { return fs::path(path).stem().string(); }

void AssetManager::enqueue(const std::string& path) {
    std::error_code error;
    // A path that is missing or unreadable also counts as no directory and is queued; its failure
    // shows when it is loaded.
    if (!fs::is_directory(path, error)) {
        queue_.push_back(path);
        return;
    }
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(it->path().string());
    }
    if (error) logWarning("asset folder " + path + " could not be read completely: " + error.message());
    // Directory order depends on the file system. Sorting fixes the load order, and with it which
    // of two files with the same base name is stored last and stays.
    std::sort(files.begin(), files.end());
    queue_.insert(queue_.end(), files.begin(), files.end());
}

bool AssetManager::loadQueue(OnProgress onProgress, OnComplete onComplete) {
    if (loading_) {
        logWarning("asset queue: a load is already running; the new one is refused");
        return false;
    }
    // The running load owns its list, so files enqueued meanwhile wait for the next loadQueue.
    loadingFiles_ = std::move(queue_);
    queue_.clear();
    nextFile_ = 0;
    loading_ = true;
    onProgress_ = std::move(onProgress);
    onComplete_ = std::move(onComplete);
    report("loading " + std::to_string(loadingFiles_.size()) + " files");
    if (onProgress_) onProgress_(0.0);
    return true;
}

void AssetManager::advanceTime(double) {
    if (!loading_) return;
    // The copy keeps the flag readable after a callback has destroyed this object; alive_ itself
    // could then no longer be read.
    const std::shared_ptr<bool> alive = alive_;
    for (int i = 0; i < filesPerFrame_ && nextFile_ < loadingFiles_.size(); ++i) {
        loadFile(loadingFiles_[nextFile_++]);
        if (!*alive) return;
        // The last file reports no progress here, because 1.0 belongs to finishLoad after atlases
        // and fonts are built. Four files give 0.25, 0.5 and 0.75. An empty queue goes straight to
        // finishLoad.
        if (nextFile_ < loadingFiles_.size() && onProgress_) {
            onProgress_(double(nextFile_) / double(loadingFiles_.size()));
            if (!*alive) return;
        }
    }
    if (nextFile_ >= loadingFiles_.size()) finishLoad();
}

void AssetManager::loadFile(const std::string& path) {
    const std::string name = baseName(path);
    const std::string extension = extensionOf(path);
    // A file that throws is reported and passed over, so one bad asset does not end the load.
    try {
        if (isImageExtension(extension)) {
            loadImage(path, name);
        } else if (extension == ".xml") {
            loadXml(path, name);
        } else if (extension == ".fnt") {
            // Only described for now: the page image may come later in the queue or lie in an
            // atlas that is not built yet.
            pendingFonts_.push_back({name, path, BitmapFontDescription::loadFile(path)});
        } else {
            report("skipped " + path + ": not a kind of asset the queue knows");
            return;
        }
        report("loaded " + path);
    } catch (const std::exception& error) {
        reportError(name, error.what());
    }
}

void AssetManager::loadImage(const std::string& path, const std::string& name) {
    BitmapData bitmap = BitmapData::load(path);
    // The hook runs before the pixels are moved into the texture; afterwards the bitmap is spent.
    if (imageHook_) imageHook_(name, bitmap);
    textures_[name] = Texture::fromBitmapData(std::move(bitmap), keepPixels_, textureFormat_);
}

void AssetManager::loadXml(const std::string& path, const std::string& name) {
    std::string text = XmlElementReader::readFile(path);
    const pugi::xml_document document = XmlElementReader::parseDocument(text, path);
    const std::string root = document.document_element().name();
    if (root == "TextureAtlas") {
        atlasDescriptions_.insert_or_assign(name, AtlasDescription::parse(text, path));
        // Remembered by name so that finishLoad builds only the atlases this load brought in.
        newAtlasDescriptions_.push_back(name);
    } else if (root == "skeleton") {
        skeletons_[name] = std::make_shared<const SkeletonData>(SkeletonParser::parse(text, path));
    } else if (root == "font") {
        pendingFonts_.push_back({name, path, BitmapFontDescription::parse(text, path)});
    }
    // Moved last, since the parsers above still read the text. XML with any other root is kept as
    // text alone, and text whose parser throws is not kept.
    xmls_[name] = std::move(text);
}

void AssetManager::finishLoad() {
    const std::shared_ptr<bool> alive = alive_;
    // Atlases come before fonts because a font's page may be a region of an atlas, which
    // getTexture finds only once the atlas exists. loading_ stays true meanwhile, so an error
    // callback cannot start another load.
    buildAtlases();
    if (!*alive) return;
    buildFonts();
    if (!*alive) return;
    loading_ = false;
    loadingFiles_.clear();
    // Taken first: the completion may start the next load and set new callbacks.
    const OnProgress onProgress = std::move(onProgress_);
    const OnComplete onComplete = std::move(onComplete_);
    onProgress_ = {};
    onComplete_ = {};
    report("load complete");
    if (onProgress) onProgress(1.0);
    // The progress callback may have purged or destroyed the manager, in which case the completion
    // is dropped. Both callbacks are locals, so they outlive the object.
    if (*alive && onComplete) onComplete();
}

void AssetManager::buildAtlases() {
    const std::shared_ptr<bool> alive = alive_;
    // Taken out of the member first, so an error callback that purges does not pull the list from
    // under the loop.
    const std::vector<std::string> names = std::move(newAtlasDescriptions_);
    newAtlasDescriptions_.clear();
    for (const std::string& name : names) {
        const auto description = atlasDescriptions_.find(name);
        if (description == atlasDescriptions_.end()) continue;
        // The image of the same name, else the one the description names.
        std::string imageName = name;
        // For a description "hero" with the image path "sheets/hero_big.png", "hero" is tried
        // first and then "hero_big".
        if (!textures_.count(imageName)) imageName = baseName(description->second.imagePath());
        const auto image = textures_.find(imageName);
        if (image == textures_.end()) {
            reportError(name, "no image \"" + name + "\" or \"" + imageName + "\" for the atlas description");
            if (!*alive) return;
            continue;
        }
        atlases_[name] = TextureAtlas::fromDescription(image->second, description->second);
        // The atlas takes over the sheet, which is no longer listed under its own name. The erase
        // comes after the last use of the iterator.
        textures_.erase(image);
        // Also drops the parsed description, so it must follow the last use of description. With
        // keepAtlasXmls_ off, getAtlasDescription finds nothing for a built atlas.
        if (!keepAtlasXmls_) removeXml(name);
    }
}

void AssetManager::buildFonts() {
    const std::shared_ptr<bool> alive = alive_;
    std::vector<PendingFont> fonts = std::move(pendingFonts_);
    pendingFonts_.clear();
    for (PendingFont& font : fonts) {
        const std::string page = font.description.pages.empty() ? std::string() : font.description.pages.front();
        if (font.description.pages.size() > 1) {
            logWarning("bitmap font " + font.path + " has several pages; only the first is drawn");
        }
        // Looks among single images and in atlases, so a page may be packed with other pictures.
        std::shared_ptr<Texture> texture = getTexture(baseName(page));
        if (!texture && !page.empty()) {
            // A page image that was not queued is looked for beside the font file.
            try {
                // For "fonts/title.fnt" with the page "title_0.png" this loads "fonts/title_0.png"
                // and stores it as "title_0".
                loadImage((fs::path(font.path).parent_path() / page).string(), baseName(page));
                texture = getTexture(baseName(page));
            } catch (const std::exception& error) {
                // Only a verbose note, because the missing texture is reported as the font's error
                // just below.
                report(error.what());
            }
        }
        if (!texture) {
            reportError(font.name, "no page image \"" + page + "\" for the bitmap font");
            if (!*alive) return;
            continue;
        }
        auto bitmapFont = std::make_shared<BitmapFont>(texture, font.description);
        // The font answers to its face name as well as to its file's base name; a later font with
        // the same key replaces the earlier one.
        if (!font.description.face.empty()) fonts_[font.description.face] = bitmapFont;
        fonts_[font.name] = bitmapFont;
    }
}

// onError_ may purge or destroy the manager, so callers in a load must check their copy of alive_
// before they touch members again.
void AssetManager::reportError(const std::string& name, const std::string& message) {
    logError("asset \"" + name + "\" skipped: " + message);
    if (onError_) onError_(name, message);
}

void AssetManager::report(const std::string& message) const {
    if (verbose_) trace("asset queue: " + message);
}

std::shared_ptr<Texture> AssetManager::getTexture(const std::string& name) const {
    // A single image wins over an atlas region of the same name.
    if (const auto own = textures_.find(name); own != textures_.end()) return own->second;
    for (const auto& [atlasName, atlas] : atlases_) {
        if (auto texture = atlas->getTexture(name)) return texture;
    }
    return nullptr;
}

std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) const {
    // The set drops names found both as an image and in an atlas, or in several atlases.
    std::set<std::string> unique;
    for (const auto& [name, texture] : textures_) {
        if (startsWith(name, prefix)) unique.insert(name);
    }
    for (const auto& [atlasName, atlas] : atlases_) {
        for (std::string& name : atlas->getNames(prefix)) unique.insert(std::move(name));
    }
    std::vector<std::string> names(unique.begin(), unique.end());
    // Sorts without regard to case, so "alpha" comes before "Beta". Names that differ only in case
    // keep the set's order, "Run" before "run", which makes the result repeatable.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return lowered(a) < lowered(b); });
    return names;
}

std::vector<std::shared_ptr<Texture>> AssetManager::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> textures;
    // Each name is resolved by getTexture, so the textures follow the sorted names, as the frames
    // of an animation need.
    for (const std::string& name : getTextureNames(prefix)) textures.push_back(getTexture(name));
    return textures;
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(const std::string& name) const {
    const auto found = atlases_.find(name);
    return found == atlases_.end() ? nullptr : found->second;
}

std::vector<std::string> AssetManager::getTextureAtlasNames() const {
    std::vector<std::string> names;
    for (const auto& [name, atlas] : atlases_) names.push_back(name);
    return names;
}

std::shared_ptr<BitmapFont> AssetManager::getBitmapFont(const std::string& name) const {
    const auto found = fonts_.find(name);
    return found == fonts_.end() ? nullptr : found->second;
}

std::optional<std::string> AssetManager::getXml(const std::string& name) const {
    const auto found = xmls_.find(name);
    if (found == xmls_.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> AssetManager::getXmlNames() const {
    std::vector<std::string> names;
    for (const auto& [name, text] : xmls_) names.push_back(name);
    return names;
}

// The pointer leads into the manager's own map and is good only until that entry is removed, by
// removeXml, purge or the building of the atlas.
const AtlasDescription* AssetManager::getAtlasDescription(const std::string& name) const {
    const auto found = atlasDescriptions_.find(name);
    return found == atlasDescriptions_.end() ? nullptr : &found->second;
}

std::shared_ptr<const SkeletonData> AssetManager::getSkeletonData(const std::string& name) const {
    const auto found = skeletons_.find(name);
    return found == skeletons_.end() ? nullptr : found->second;
}

void AssetManager::removeTexture(const std::string& name) { textures_.erase(name); }

void AssetManager::removeTextureAtlas(const std::string& name) { atlases_.erase(name); }

void AssetManager::removeBitmapFont(const std::string& name) { fonts_.erase(name); }

// Text and atlas description share a name and go together. Atlases, fonts and skeletons already
// built from the XML stay.
void AssetManager::removeXml(const std::string& name) {
    xmls_.erase(name);
    atlasDescriptions_.erase(name);
}

void AssetManager::removeSkeletonData(const std::string& name) { skeletons_.erase(name); }

// Turning the old flag false stops load steps still on the call stack; the fresh flag serves later
// loads. The running load's callbacks are dropped without being called, while settings such as the
// image hook stay. Assets that callers hold by shared pointer live on.
void AssetManager::purge() {
    *alive_ = false;
    alive_ = std::make_shared<bool>(true);
    loading_ = false;
    onProgress_ = {};
    onComplete_ = {};
    queue_.clear();
    loadingFiles_.clear();
    nextFile_ = 0;
    textures_.clear();
    atlases_.clear();
    fonts_.clear();
    xmls_.clear();
    atlasDescriptions_.clear();
    skeletons_.clear();
    newAtlasDescriptions_.clear();
    pendingFonts_.clear();
}

HttpRequestId AssetManager::loadImageFromUrl(HttpClient& client, const std::string& url, OnUrlImage onLoaded,
                                             OnUrlError onError, UrlImageLimits limits) {
    // Captured by copy in both handlers below, which hold no pointer to the manager and so do not
    // depend on its lifetime.
    const auto fail = [onError](const std::string& message) {
        logWarning("picture not loaded: " + message);
        if (onError) onError(message);
    };
    // An address from outside (a web service's answer) must not reach local files or other schemes.
    const std::string scheme = lowered(url.substr(0, url.find(':')));
    if (url.find("://") == std::string::npos || (scheme != "http" && scheme != "https")) {
        fail("not an http or https address: " + url);
        return 0;
    }
    HttpRequest request;
    request.url = url;
    request.timeoutMs = limits.timeoutMs;
    request.maxBodyBytes = limits.maxBytes;
    return client.send(
        std::move(request),
        [url, onLoaded = std::move(onLoaded), fail, maxSide = limits.maxSide](const HttpResponse& response) {
            if (response.status < 200 || response.status > 299) {
                fail(url + " answered status " + std::to_string(response.status));
                return;
            }
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
            const std::span<const std::uint8_t> body(bytes, response.body.size());
            // Goes by the leading bytes and not by the declared content type, so an error page
            // sent with status 200 is turned down here.
            if (!isWebPicture(body)) {
                fail(url + " answered no PNG, JPEG or GIF picture");
                return;
            }
            const auto size = BitmapData::sizeOf(body);
            // Checked before decoding, so an oversized picture costs no pixel memory. With maxSide
            // 2048 a side of 2048 passes and 2049 fails; 0 or less sets no limit. If no size can
            // be told, decoding decides.
            if (size && maxSide > 0 && (size->width > maxSide || size->height > maxSide)) {
                fail(url + " answered a picture of " + std::to_string(size->width) + " x " +
                     std::to_string(size->height) + ", larger than " + std::to_string(maxSide));
                return;
            }
            BitmapData bitmap;
            try {
                bitmap = BitmapData::loadFromMemory(body, url);
            } catch (const std::exception& error) {
                fail(error.what());
                return;
            }
            // The bitmap is not moved here, because onLoaded receives it along with the texture.
            auto texture = Texture::fromBitmapData(bitmap);
            if (onLoaded) onLoaded(std::move(bitmap), std::move(texture));
        },
        [url, fail](const std::string& message) { fail(url + ": " + message); });
}

}  // namespace platform
