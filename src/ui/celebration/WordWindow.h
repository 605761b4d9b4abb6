#pragma once
#include <memory>
#include <string>
#include <vector>
#include "ui/window/Window.h"

namespace platform {
class Armature;
class Button;
class Image;
class Quad;
class Sprite;
class TextField;
}  // namespace platform

namespace orvo {

class ArmatureAssetHelper;
class AssetLoadPump;
class IHasWords;
class TextureAssetHelper;
class TouchManager;
class Word;

// The dialogue balloon through which villagers and the narrator speak: plays the owner's lines one
// tap at a time, with the speaker's animated figure and name, then asks to close. Skipping with the
// close button and running out of lines end alike, once.
class WordWindow : public Window {
public:
    static constexpr const char* ATLAS_FILE = "wordWindow.png";
    static constexpr const char* SPEAKER_ATLAS_SUFFIX = "_word.png";
    static constexpr double BALLOON_SCALE = 1.6666666666666667;

    WordWindow(int pw, int ph, std::shared_ptr<IHasWords> hasWords = nullptr);
    ~WordWindow() override;

    const std::shared_ptr<IHasWords>& hasWords() const { return hasWords_; }
    void setHasWords(std::shared_ptr<IHasWords> hasWords) { hasWords_ = std::move(hasWords); }

    void start() override;

    // What the window shows, for whoever drives it (the tutorial, tests).
    int currentIndex() const { return index_; }
    bool isMonologue() const { return monologue_; }
    bool isFinished() const { return finished_; }
    std::string nameText() const;
    std::string lineText() const;
    const std::shared_ptr<platform::Button>& closeButton() const { return closeButton_; }
    const std::shared_ptr<platform::Quad>& touchArea() const { return touchArea_; }
    const std::shared_ptr<platform::Armature>& figure() const { return figure_; }
    const std::shared_ptr<platform::Image>& monologImage() const { return monologImage_; }
    const std::shared_ptr<platform::Image>& balloonImage() const { return balloonImage_; }
    // The speaker atlases asked for; empty in monologue mode.
    const std::vector<std::string>& speakerAtlases() const { return speakerAtlases_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void buildBalloon();
    void buildTouchArea();
    void buildCloseButton();
    void sortWords();
    void loadSpeakers();
    void showNext();
    void showFigure(const Word& word);
    void removeFigure();
    void showLine();
    void finish();
    void onTouchBegan();
    void onTouchEnded();

    std::shared_ptr<IHasWords> hasWords_;
    int index_ = -1;
    bool monologue_ = false;
    bool finished_ = false;
    std::vector<std::string> speakerAtlases_;
    std::unique_ptr<AssetLoadPump> pump_;
    std::unique_ptr<TextureAssetHelper> atlas_;
    std::unique_ptr<ArmatureAssetHelper> speakers_;
    std::unique_ptr<TouchManager> touch_;
    std::shared_ptr<platform::Sprite> speakerHolder_;
    std::shared_ptr<platform::Sprite> balloonHolder_;
    std::shared_ptr<platform::Image> balloonImage_;
    std::shared_ptr<platform::Image> monologImage_;
    std::shared_ptr<platform::TextField> nameField_;
    std::shared_ptr<platform::TextField> lineField_;
    std::shared_ptr<platform::Quad> touchArea_;
    std::shared_ptr<platform::Button> closeButton_;
    std::shared_ptr<platform::Armature> figure_;
};

}  // namespace orvo
