#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Animatable.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/media/AtlasDescription.h"
#include "platform/media/BitmapData.h"
#include "platform/media/BitmapFontDescription.h"
#include "platform/net/HttpClient.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

// What a picture from the web may cost: its body in bytes, the wait for it and its decoded width and
// height. 0 leaves a limit out (the client's default time-out for the wait).
struct UrlImageLimits {
    std::size_t maxBytes = 0;
    int timeoutMs = 0;
    int maxSide = 0;
};

// The asset queue: files are queued, then loaded a few per frame from advanceTime (the main loop
// advances it as an animatable), so a long load never stalls a frame for more than a file or two.
// Everything is registered under its file's base name, without folder and extension: "img/main.png"
// and "xml/main.xml" are both "main". An image and an atlas description of the same name become one
// atlas at the end of the load. What a file is follows from its extension: .png/.jpg/.jpeg images,
// .fnt bitmap fonts, .xml by its root element (<TextureAtlas>, <skeleton>, <font>, or kept as text).
class AssetManager : public Animatable {
public:
    using OnProgress = std::function<void(double ratio)>;
    using OnComplete = std::function<void()>;
    // name is the file's base name; message says what went wrong.
    using OnError = std::function<void(const std::string& name, const std::string& message)>;
    // Sees every decoded image before it becomes a texture (the game builds hit masks from it).
    using ImageHook = std::function<void(const std::string& name, const BitmapData& bitmap)>;
    using OnUrlImage = std::function<void(BitmapData bitmap, std::shared_ptr<Texture> texture)>;
    using OnUrlError = std::function<void(const std::string& message)>;

    static constexpr int kDefaultFilesPerFrame = 2;

    AssetManager();
    ~AssetManager() override;
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // A file of any supported kind, or a folder: every file below it, in path order. Files queued
    // while a load runs wait for the next loadQueue.
    void enqueue(const std::string& path);
    int queuedCount() const { return int(queue_.size()); }

    // Reports 0 at once, then, from later advances, the share of files done after each one; 1 and
    // onComplete come once everything is registered. Either callback may be empty. False (and a log
    // line) while a load is already running.
    bool loadQueue(OnProgress onProgress, OnComplete onComplete);
    bool isLoading() const { return loading_; }
    // Loads the next files of a running load.
    void advanceTime(double seconds) override;

    void setOnError(OnError onError) { onError_ = std::move(onError); }
    void setImageHook(ImageHook hook) { imageHook_ = std::move(hook); }
    void setFilesPerFrame(int count) { filesPerFrame_ = count > 0 ? count : 1; }
    void setTextureFormat(TextureFormat format) { textureFormat_ = format; }
    TextureFormat textureFormat() const { return textureFormat_; }
    // Textures keep a CPU copy of their pixels (for pixel reads after upload).
    void setKeepPixels(bool keep) { keepPixels_ = keep; }
    // Atlas descriptions stay after their atlas is built (true by default).
    void setKeepAtlasXmls(bool keep) { keepAtlasXmls_ = keep; }
    void setVerbose(bool verbose) { verbose_ = verbose; }

    // A texture of its own, else the region of that name in any atlas (atlases in name order); null.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Every texture and atlas region whose name starts with prefix, in ascending name order with letter
    // case ignored.
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = {}) const;
    std::vector<std::string> getTextureNames(const std::string& prefix = {}) const;
    std::shared_ptr<TextureAtlas> getTextureAtlas(const std::string& name) const;
    std::vector<std::string> getTextureAtlasNames() const;
    // By the font file's base name or by the face its description declares.
    std::shared_ptr<BitmapFont> getBitmapFont(const std::string& name) const;
    // The text of a loaded XML file (atlas, skeleton or other), kept until removed.
    std::optional<std::string> getXml(const std::string& name) const;
    std::vector<std::string> getXmlNames() const;
    const AtlasDescription* getAtlasDescription(const std::string& name) const;
    std::shared_ptr<const SkeletonData> getSkeletonData(const std::string& name) const;

    // Removing drops the manager's reference; the graphics memory goes once no image shows it.
    void removeTexture(const std::string& name);
    void removeTextureAtlas(const std::string& name);
    void removeBitmapFont(const std::string& name);
    void removeXml(const std::string& name);
    void removeSkeletonData(const std::string& name);
    // Stops a running load (no completion follows) and drops the queue and everything registered.
    void purge();

    // Fetches a picture from an http:// or https:// address and decodes it on this thread when it
    // arrives (inside client.poll()). Only PNG, JPEG and GIF bytes are decoded: the decoder reads
    // other formats too, some of which (TGA) have no signature and would take any bytes. onError gets
    // failures: another scheme, a transport error or time-out, a body over the limit, a status other
    // than 2xx, bytes that are no such picture, or a picture wider or higher than the limit. Another
    // scheme is refused at once, without a request, and gives 0.
    static HttpRequestId loadImageFromUrl(HttpClient& client, const std::string& url, OnUrlImage onLoaded,
                                          OnUrlError onError = {}, UrlImageLimits limits = {});

    // The base name a file registers under.
    static std::string baseName(const std::string& path);

private:
    struct PendingFont {
        std::string name;
        std::string path;
        BitmapFontDescription description;
    };

    void loadFile(const std::string& path);
    void loadImage(const std::string& path, const std::string& name);
    void loadXml(const std::string& path, const std::string& name);
    void finishLoad();
    void buildAtlases();
    void buildFonts();
    void reportError(const std::string& name, const std::string& message);
    void report(const std::string& message) const;

    std::vector<std::string> queue_;
    std::vector<std::string> loadingFiles_;
    std::size_t nextFile_ = 0;
    bool loading_ = false;
    OnProgress onProgress_;
    OnComplete onComplete_;
    OnError onError_;
    ImageHook imageHook_;
    int filesPerFrame_ = kDefaultFilesPerFrame;
    TextureFormat textureFormat_ = TextureFormat::Bgra;
    bool keepPixels_ = false;
    bool keepAtlasXmls_ = true;
    bool verbose_ = false;
    // Cleared by the destructor and by purge, so that work after a callback notices it.
    std::shared_ptr<bool> alive_;

    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<TextureAtlas>> atlases_;
    std::map<std::string, std::shared_ptr<BitmapFont>> fonts_;
    std::map<std::string, std::string> xmls_;
    std::map<std::string, AtlasDescription> atlasDescriptions_;
    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
    std::vector<std::string> newAtlasDescriptions_;
    std::vector<PendingFont> pendingFonts_;
};

}  // namespace platform
