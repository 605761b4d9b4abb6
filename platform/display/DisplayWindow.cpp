/*
 * Sets up SDL video, a renderer and the stage, and carries input from SDL to the stage and pixels
 * from the stage to the output. Each event goes to the raw handlers first, and what they leave
 * becomes touches, key events or window state changes. Pointer positions are mapped back through
 * the same base matrix that fits the stage into the output, so drawing and touching agree. A set
 * renderer_ marks a working display; event handling, drawing and snapshots check it before using
 * SDL's renderer.
 */
#include "platform/display/DisplayWindow.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureSource.h"
#include "platform/display/TouchProcessor.h"
#include "platform/media/MediaError.h"

namespace platform {

namespace {

// Null means that no driver is forced, which the constructor turns into a reset of the hint.
const char* driverFor(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::Headless: return "dummy";
        case DisplayMode::Offscreen: return "offscreen";
        case DisplayMode::Windowed: return nullptr;
    }
    return nullptr;
}

}  // namespace

DisplayWindow::DisplayWindow(const DisplayOptions& options) : options_(options) {
    // The stage and the touch processor are made before anything that can fail, so both exist even
    // when the display does not open.
    stage_ = std::make_shared<Stage>(options.stageWidth, options.stageHeight, options.stageColor);
    touches_ = std::make_unique<TouchProcessor>(stage_);
    // Headless must mean headless even when the environment names a video driver; a window takes
    // whatever driver the environment or SDL picks.
    if (const char* driver = driverFor(options.mode)) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError(std::string("video start failed: ") + SDL_GetError());
        return;
    }
    // Recorded at once, so the destructor balances the subsystem start even if a later step fails.
    videoStarted_ = true;
    const int width = options.windowWidth > 0 ? options.windowWidth : options.stageWidth;
    const int height = options.windowHeight > 0 ? options.windowHeight : options.stageHeight;
    if (options.mode == DisplayMode::Headless) {
        // The surface has the stage's size, so the window sizes play no part in this mode and the
        // stage needs no letterbox.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.stageWidth, options.stageHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        const Uint32 flags = options.mode == DisplayMode::Windowed ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI
                                                                    : SDL_WINDOW_HIDDEN;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags);
        if (window_) {
            // Render-target support is requested because snapshot() draws into a texture. If no
            // accelerated renderer can be made, the software one is tried before giving up.
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
            if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!sdlRenderer_) {
        logError(std::string("renderer set-up failed: ") + SDL_GetError());
        // Returning leaves renderer_ null, which isOpen() reports; a surface or window already
        // made is still released by the destructor.
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    updateBaseMatrix();
}

DisplayWindow::~DisplayWindow() {
    // Teardown runs against the order of creation: the wrapper goes before the SDL renderer it
    // uses, that before the surface or window it draws to, and the video subsystem last.
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string DisplayWindow::rendererName() const {
    SDL_RendererInfo info;
    if (!sdlRenderer_ || SDL_GetRendererInfo(sdlRenderer_, &info) != 0 || !info.name) return {};
    return info.name;
}

// Fits the whole stage into the output with one scale and centres it. A 1280x720 stage in a
// 1920x1200 output gets min(1.5, 1.67) = 1.5, covers 1920x1080 and leaves bars of 60 pixels above
// and below. The lower limit of 1 on the stage size prevents a division by zero.
void DisplayWindow::updateBaseMatrix() {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &outW, &outH);
    const double sw = std::max(1, stage_->stageWidth()), sh = std::max(1, stage_->stageHeight());
    const double scale = outW > 0 && outH > 0 ? std::min(outW / sw, outH / sh) : 1.0;
    Matrix base = Matrix::scaling(scale, scale);
    base.translate((outW - sw * scale) / 2, (outH - sh * scale) / 2);
    renderer_->setBaseMatrix(base);
}

double DisplayWindow::toStageX(double windowX, double windowY) const {
    // Pointer positions come in window points; the output may have more pixels (high density).
    int winW = 0, winH = 0, outW = 0, outH = 0;
    if (window_) SDL_GetWindowSize(window_, &winW, &winH);
    SDL_GetRendererOutputSize(sdlRenderer_, &outW, &outH);
    // A window 1280 points wide with 2560 output pixels has density 2, so point 100 is pixel 200.
    // Without a window the ratio is 1. The base matrix only scales and shifts, so y has no effect
    // on the x returned here.
    const double density = winW > 0 ? double(outW) / winW : 1.0;
    const auto inverse = renderer_->baseMatrix().inverted();
    return inverse ? inverse->transformPoint(windowX * density, windowY * density).x : windowX;
}

double DisplayWindow::toStageY(double windowX, double windowY) const {
    int winW = 0, winH = 0, outW = 0, outH = 0;
    if (window_) SDL_GetWindowSize(window_, &winW, &winH);
    SDL_GetRendererOutputSize(sdlRenderer_, &outW, &outH);
    // Uses the vertical ratio, since only the y of the mapped point is returned.
    const double density = winH > 0 ? double(outH) / winH : 1.0;
    const auto inverse = renderer_->baseMatrix().inverted();
    return inverse ? inverse->transformPoint(windowX * density, windowY * density).y : windowY;
}

void DisplayWindow::pumpInput() {
    if (!videoStarted_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

std::uint64_t DisplayWindow::addRawEventHandler(RawEventHandler handler) {
    // Ids start at 1 and are not reused, so a late removal with an old id cannot hit a newer
    // handler.
    const std::uint64_t id = nextHandlerId_++;
    rawHandlers_.emplace_back(id, std::move(handler));
    return id;
}

void DisplayWindow::removeRawEventHandler(std::uint64_t id) {
    std::erase_if(rawHandlers_, [id](const auto& entry) { return entry.first == id; });
}

void DisplayWindow::handleEvent(const SDL_Event& event) {
    if (!renderer_) return;
    // A copy: a handler may remove itself (a text field closing on Enter).
    const auto handlers = rawHandlers_;
    // Handlers run in the order they were added, and the first to return true also hides the event
    // from the handlers after it. One removed during this loop is still in the copy and may see
    // this event once more.
    for (const auto& [id, handler] : handlers) {
        if (handler(event)) return;
    }
    // SDL's mouse events carry no modifier keys, so the state is asked for here and shared by the
    // keyboard and mouse cases.
    const SDL_Keymod mods = SDL_GetModState();
    const bool ctrl = (mods & KMOD_CTRL) != 0, shift = (mods & KMOD_SHIFT) != 0;
    switch (event.type) {
        case SDL_QUIT:
            // Set before the dispatch, so "quit" listeners already see quitRequested() as true.
            quitRequested_ = true;
            stage_->dispatchEventWith("quit");
            break;
        case SDL_WINDOWEVENT:
            // The active_ checks here and below make repeated focus events send one "activate" or
            // "deactivate" per real change.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !active_) {
                active_ = true;
                stage_->dispatchEventWith("activate");
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && active_) {
                active_ = false;
                // Once focus is gone the button release may not arrive here, so touches are
                // cancelled and the button forgotten; otherwise later motion would count as a
                // drag. This happens before "deactivate", so its listeners find no press pending.
                touches_->cancelTouches();
                mouseDown_ = false;
                stage_->dispatchEventWith("deactivate");
            } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                touches_->endHover();
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The scale and the bars depend on the output size, and pointer mapping reads the
                // same matrix.
                updateBaseMatrix();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyboardEvent key(event.type == SDL_KEYDOWN ? KeyboardEvent::kKeyDown : KeyboardEvent::kKeyUp,
                              event.key.keysym.sym, ctrl, shift);
            stage_->dispatchEvent(key);
            break;
        }
        // Touch screens also send mouse events; the finger events already cover them.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            touches_->mouseDown(toStageX(event.button.x, event.button.y), toStageY(event.button.x, event.button.y),
                                ctrl, shift);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // mouseDown_ tells a drag from a hover; it follows the left button only.
            touches_->mouseMove(toStageX(event.motion.x, event.motion.y), toStageY(event.motion.x, event.motion.y),
                                mouseDown_, ctrl, shift);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = false;
            touches_->mouseUp(toStageX(event.button.x, event.button.y), toStageY(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, so they are scaled to window
            // points, which toStageX and toStageY expect: 0.5 across 1280 points is 640. Without a
            // window the stage size stands in.
            int winW = options_.stageWidth, winH = options_.stageHeight;
            if (window_) SDL_GetWindowSize(window_, &winW, &winH);
            const double wx = event.tfinger.x * winW, wy = event.tfinger.y * winH;
            const TouchPhase phase = event.type == SDL_FINGERDOWN   ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP   ? TouchPhase::Ended
                                                                    : TouchPhase::Moved;
            // Finger ids are large numbers; keep them clear of the mouse ids.
            const int id = 2 + int(event.tfinger.fingerId & 0x3FFFFFFF);
            touches_->injectTouch(id, phase, toStageX(wx, wy), toStageY(wx, wy));
            break;
        }
        default:
            break;
    }
}

void DisplayWindow::advanceTime(double seconds) {
    // Touches move on first, so the stage's frame listeners run after the touch processor has the
    // new time.
    touches_->advanceTime(seconds);
    stage_->advanceTime(seconds);
}

void DisplayWindow::draw() {
    if (!renderer_) return;
    renderer_->renderStage(*stage_);
    SDL_RenderPresent(sdlRenderer_);
}

// This hook and the two below capture a bare pointer, so the loop must drop them before the window
// is destroyed.
std::function<void(double)> DisplayWindow::inputHook() {
    return [this](double) { pumpInput(); };
}

std::function<void(double)> DisplayWindow::animationHook() {
    return [this](double seconds) { advanceTime(seconds); };
}

std::function<void(double)> DisplayWindow::drawHook() {
    return [this](double) { draw(); };
}

BitmapData DisplayWindow::snapshot() {
    const int w = stage_->stageWidth(), h = stage_->stageHeight();
    if (!renderer_) return BitmapData(w, h);
    TextureSource target(renderer_.get(), w, h);
    if (!target.sdlTexture(*renderer_)) return BitmapData(w, h);
    const Matrix base = renderer_->baseMatrix();
    // An identity base matrix makes one stage unit one pixel, without the window's scale or bars.
    // The old matrix is put back at the end, or the next frame and pointer mapping would be off.
    renderer_->setBaseMatrix(Matrix());
    renderer_->pushTarget(target);
    renderer_->renderStage(*stage_);
    // Must come before popTarget, while the texture is still the target being read.
    BitmapData pixels = renderer_->readPixels(w, h);
    renderer_->popTarget();
    renderer_->setBaseMatrix(base);
    return pixels;
}

bool DisplayWindow::saveScreenshot(const std::string& file) {
    try {
        snapshot().savePng(file);
        return true;
    } catch (const MediaError& error) {
        logError(std::string("screenshot not written: ") + error.what());
        return false;
    }
}

}  // namespace platform
