/*
 * Puts a black vignette and a ring of rays on the stage in two steps: addedToStage() prepares both
 * display objects, and start() adds the rays and their rotation.
 */
#pragma once
#include <memory>
#include "ui/window/Window.h"

namespace platform {
class Image;
class MeshBatch;
class Texture;
}  // namespace platform

namespace orvo {

// The celebration screen behind the land deed: darkened edges and 24 rays turning once per 10 s.
class CongratWindow : public Window {
public:
    static constexpr int RAY_COUNT = 24;
    static constexpr double TURN_SECONDS = 10.0;
    static constexpr int VIGNETTE_WIDTH = 1280;
    static constexpr int VIGNETTE_HEIGHT = 960;

    CongratWindow();
    ~CongratWindow() override;

    void start() override;

    const std::shared_ptr<platform::MeshBatch>& rays() const { return rays_; }
    const std::shared_ptr<platform::Image>& vignette() const { return vignette_; }
    // Counts the quads the batch accepted, so it stays 0 when the ray texture is missing.
    int rayCount() const { return rayCount_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void addRays();
    void turn();

    // Released together with the image that draws it when the window leaves the stage.
    std::shared_ptr<platform::Texture> vignetteTexture_;
    std::shared_ptr<platform::Image> vignette_;
    std::shared_ptr<platform::MeshBatch> rays_;
    int rayCount_ = 0;
};

}  // namespace orvo
