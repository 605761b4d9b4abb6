#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/BitmapData.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace platform {

class Renderer;
class Stage;
class TouchProcessor;

// How the display reaches pixels: a window on screen (accelerated where possible), headless on the
// dummy video driver with the software renderer drawing into an ARGB surface (the same pixels on
// every machine), or the offscreen driver with whatever renderer it offers.
enum class DisplayMode { Windowed, Headless, Offscreen };

struct DisplayOptions {
    DisplayMode mode = DisplayMode::Headless;
    std::string title = "farm";
    // The logical stage size; the window (windowed only) may differ and shows the stage letterboxed.
    int stageWidth = 1280;
    int stageHeight = 720;
    int windowWidth = 0;  // 0: the stage size
    int windowHeight = 0;
    std::uint32_t stageColor = 0x000000;
};

// The glue between SDL and the display tree: video set-up, the stage, the renderer and the input pump.
// Its hooks plug into the main loop's input, animation and draw phases.
class DisplayWindow {
public:
    explicit DisplayWindow(const DisplayOptions& options);
    ~DisplayWindow();
    DisplayWindow(const DisplayWindow&) = delete;
    DisplayWindow& operator=(const DisplayWindow&) = delete;

    // False when video or the renderer could not be set up (the reason is logged).
    bool isOpen() const { return renderer_ != nullptr; }
    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePointer() const { return stage_; }
    Renderer& renderer() { return *renderer_; }
    TouchProcessor& touchProcessor() { return *touches_; }

    // Handles every waiting SDL event: pointer input becomes touches, keys become "keyDown"/"keyUp"
    // on the stage, focus changes "activate"/"deactivate", a close request "quit" on the stage.
    void pumpInput();
    void handleEvent(const SDL_Event& event);
    // Frame time: touch timestamps and the stage's "enterFrame".
    void advanceTime(double seconds);
    // Draws the stage and shows it.
    void draw();

    // Sees every SDL event before the display does (native text entry needs the raw key and text
    // events); returning true keeps the event from the display.
    using RawEventHandler = std::function<bool(const SDL_Event&)>;
    std::uint64_t addRawEventHandler(RawEventHandler handler);
    void removeRawEventHandler(std::uint64_t id);
    // Expires when the window is destroyed, so handler owners that may outlive it can tell.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

    std::function<void(double)> inputHook();
    std::function<void(double)> animationHook();
    std::function<void(double)> drawHook();

    bool quitRequested() const { return quitRequested_; }
    // The renderer's driver ("software", "opengl", ...); empty while the display is not open.
    std::string rendererName() const;
    bool isActive() const { return active_; }

    // The stage drawn afresh at its logical size.
    BitmapData snapshot();
    // Writes snapshot() as a PNG; false (and a log line) on failure.
    bool saveScreenshot(const std::string& file);

private:
    void updateBaseMatrix();
    double toStageX(double windowX, double windowY) const;
    double toStageY(double windowX, double windowY) const;

    DisplayOptions options_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<TouchProcessor> touches_;
    std::vector<std::pair<std::uint64_t, RawEventHandler>> rawHandlers_;
    std::uint64_t nextHandlerId_ = 1;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
    bool quitRequested_ = false;
    bool active_ = true;
    bool mouseDown_ = false;
};

}  // namespace platform
