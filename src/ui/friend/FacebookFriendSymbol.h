#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

// One Facebook friend's cell: a back over the whole cell and a check mark near its top that shows
// while the friend is selected. Its referer is the friend's entry of Facebook's answer, as the bridge
// handed it over ({"id", "name", "picture": {"data": {"url", "is_silhouette"}}}); a missing or odd
// field reads as empty. The screens add the name and the picture where each wants them.
class FacebookFriendSymbol : public GridSymbol {
public:
    static constexpr const char* BACK = "dummyContentBack";
    static constexpr const char* CHECK = "questEnoughImg";
    // The check mark's centre stands this far below the cell's top edge.
    static constexpr double CHECK_Y = 20;
    // Pictures larger than this are shown scaled down to it.
    static constexpr double PICTURE_SIDE = 120;

    FacebookFriendSymbol(std::int32_t pw, std::int32_t ph, nlohmann::json entry);
    static std::shared_ptr<FacebookFriendSymbol> make(std::int32_t pw, std::int32_t ph, nlohmann::json entry);

    // The entry as the bridge gave it.
    const nlohmann::json& entry() const;
    // The Facebook user id (a number is read as its digits).
    std::string id() const;
    // The name as it may be drawn: plain text, see PlayerText.
    std::string friendName() const;
    std::string pictureURL() const;
    bool pictureIsSilhouette() const;

    bool selected() const { return selected_; }
    void setSelected(bool selected);
    // Turns the selection over.
    void clicked();

    // Null until the cell has been on the stage.
    const std::shared_ptr<platform::Image>& checkImg() const { return checkImg_; }
    // Null until the picture has arrived.
    const std::shared_ptr<platform::Image>& pictureImg() const { return pictureImg_; }
    // Adds a part the screen draws on the cell (the name); the check mark stays in front.
    void addPart(const std::shared_ptr<platform::DisplayObject>& part);
    // Shows the friend's picture, at most PICTURE_SIDE square, its top at y and its left at x, or
    // centred across the cell when centred is set. The check mark stays in front.
    void showPicture(const std::shared_ptr<platform::Texture>& picture, double x, double y, bool centred);

protected:
    void addedToStage() override;

private:
    std::string text(const nlohmann::json::json_pointer& at) const;
    void showCheck();

    bool selected_ = false;
    std::shared_ptr<platform::Image> checkImg_;
    std::shared_ptr<platform::Image> pictureImg_;
};

}  // namespace orvo
