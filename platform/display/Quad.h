#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Vertex.h"

namespace platform {

class TextureSource;

// A filled rectangle of the given size with a colour per corner (0 top-left, 1 top-right,
// 2 bottom-left, 3 bottom-right). It hits on its whole rectangle, whatever its alpha.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t rgb = 0xFFFFFF);

    std::uint32_t color() const { return colors_[0]; }
    void setColor(std::uint32_t rgb) { colors_.fill(rgb & 0xFFFFFF); }
    std::uint32_t vertexColor(int corner) const { return colors_.at(std::size_t(corner)); }
    void setVertexColor(int corner, std::uint32_t rgb) { colors_.at(std::size_t(corner)) = rgb & 0xFFFFFF; }
    // Per-corner opacity on top of the object's alpha (gradients that fade out).
    double vertexAlpha(int corner) const { return alphas_.at(std::size_t(corner)); }
    void setVertexAlpha(int corner, double a) { alphas_.at(std::size_t(corner)) = a; }

    // The unscaled size of the rectangle.
    double quadWidth() const { return width_; }
    double quadHeight() const { return height_; }
    void setSize(double w, double h);

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer) override;

    // The triangles of this drawable in its own coordinates, mapped by m, alpha multiplied in.
    virtual void appendMesh(std::vector<Vertex>& vertices, std::vector<int>& indices, const Matrix& m,
                            double alpha) const;
    // The texture the mesh samples (none for a plain quad).
    virtual TextureSource* meshTexture() const { return nullptr; }

protected:
    // The rectangle the quad covers in its own coordinates.
    virtual Rectangle localRect() const { return {0, 0, width_, height_}; }
    double width_, height_;
    std::array<std::uint32_t, 4> colors_;
    std::array<double, 4> alphas_{1, 1, 1, 1};
};

// Appends a quad with corners (l,t)-(r,b) and texture coordinates (u0,v0)-(u1,v1).
void appendQuad(std::vector<Vertex>& vertices, std::vector<int>& indices, const Matrix& m, double l, double t,
                double r, double b, float u0, float v0, float u1, float v1, const std::array<std::uint32_t, 4>& colors,
                const std::array<double, 4>& alphas, double alpha);

}  // namespace platform
