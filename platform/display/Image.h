#pragma once

#include <memory>
#include <optional>

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform {

// A quad showing a texture, tinted by its corner colours (white: unchanged).
// With a nine-slice grid, setting width or height resizes the picture itself: the corners keep their
// size, the edges stretch along one axis and the centre along both.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Keeps the current size; call readjustSize() to take the new texture's size.
    void setTexture(std::shared_ptr<Texture> texture);
    void readjustSize();
    // The picture's place in its atlas (the whole texture for a texture of its own).
    Rectangle regionInAtlas() const { return texture_ ? texture_->region() : Rectangle(); }

    // The grid in texture pixels: the centre rectangle; null switches nine-slicing off.
    const std::optional<Rectangle>& scale9Grid() const { return scale9Grid_; }
    void setScale9Grid(std::optional<Rectangle> grid) { scale9Grid_ = grid; }
    void setWidth(double value) override;
    void setHeight(double value) override;

    void appendMesh(std::vector<Vertex>& vertices, std::vector<int>& indices, const Matrix& m,
                    double alpha) const override;
    TextureSource* meshTexture() const override { return texture_ ? texture_->source().get() : nullptr; }

private:
    void appendNineSlice(std::vector<Vertex>& vertices, std::vector<int>& indices, const Matrix& m, double alpha) const;

    std::shared_ptr<Texture> texture_;
    std::optional<Rectangle> scale9Grid_;
};

}  // namespace platform
