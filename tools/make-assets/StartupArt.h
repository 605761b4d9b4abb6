#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "PictureDraft.h"
#include "StartupPictures.h"

namespace orvo::assets {

// The art of the start-up screens, by the names the screens load:
// - the skeleton "ostrelTitle": the maker's logo, whose one animation pops the emblem in, brings the
//   name and the line below it after it and then ends, so the logo screen can move on;
// - the skeleton "title" with the armature "titleBack": the farm landscape under the title's sky, its
//   windmill turning and its clouds drifting without end;
// - "png/title_logo_ko.png", "_en" and "_ja": the game's name on a sign, in each language;
// - the atlas "titleLoadingGage" (the bar "titleLoadingGage") and the atlas "agreementWindow" (its
//   back, title, document panel and the agree and start buttons).
class StartupArt {
public:
    static constexpr const char* TITLE_KO = "오르보 농장";
    static constexpr const char* TITLE_EN = "Orvo Farm";
    static constexpr const char* TITLE_JA = "オルボ農場";

    void write(const std::filesystem::path& out);

private:
    // A picture of the skeleton's atlas on a bone of its own, at (x, y) from the armature's origin.
    struct Part {
        std::string bone;
        std::string picture;
        double x;
        double y;
    };

    void writeLogo(const std::filesystem::path& out);
    void writeTitle(const std::filesystem::path& out);
    void writeTitleSigns(const std::filesystem::path& out);
    void writeLoadingGage(const std::filesystem::path& out);
    void writeAgreementWindow(const std::filesystem::path& out);

    static void writeAtlas(const std::vector<PictureDraft>& pictures, const std::filesystem::path& out,
                           const std::string& file);
    static void writeSkeleton(const std::vector<PictureDraft>& pictures, const std::filesystem::path& out,
                              const std::string& file, const std::string& armature, const std::vector<Part>& parts,
                              const std::string& animation);

    StartupPictures pictures_;
};

}  // namespace orvo::assets
