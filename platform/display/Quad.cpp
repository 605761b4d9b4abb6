/*
 * Produces the four vertices and six indices of a coloured rectangle and passes them to the
 * renderer. render() goes through the virtual appendMesh() and meshTexture(), so a subclass
 * changes what is drawn by overriding those two.
 */
#include "platform/display/Quad.h"

#include "platform/display/Renderer.h"

namespace platform {

void appendQuad(std::vector<Vertex>& vertices, std::vector<int>& indices, const Matrix& m, double l, double t,
                double r, double b, float u0, float v0, float u1, float v1, const std::array<std::uint32_t, 4>& colors,
                const std::array<double, 4>& alphas, double alpha) {
    // Taken before the vertices are added, so the indices point at this quad even when the list
    // already holds others.
    const int base = int(vertices.size());
    const double xs[4] = {l, r, l, r}, ys[4] = {t, t, b, b};
    const float us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        const Point p = m.transformPoint(xs[i], ys[i]);
        vertices.push_back(makeVertex(float(p.x), float(p.y), colors[std::size_t(i)], alphas[std::size_t(i)] * alpha,
                                      us[i], vs[i]));
    }
    // Two triangles sharing the edge between corners 1 and 2; the renderer recognises quads by
    // exactly this index order.
    for (int i : {0, 1, 2, 1, 3, 2}) indices.push_back(base + i);
}

Quad::Quad(double width, double height, std::uint32_t rgb) : width_(width), height_(height) {
    colors_.fill(rgb & 0xFFFFFF);
}

void Quad::setSize(double w, double h) {
    width_ = w;
    height_ = h;
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const { return boundsOfLocalRect(localRect(), targetSpace); }

void Quad::appendMesh(std::vector<Vertex>& vertices, std::vector<int>& indices, const Matrix& m, double alpha) const {
    const Rectangle r = localRect();
    appendQuad(vertices, indices, m, r.x, r.y, r.right(), r.bottom(), 0, 0, 0, 0, colors_, alphas_, alpha);
}

void Quad::render(Renderer& renderer) {
    // The buffers are kept between calls to save allocations, so they must be emptied before each
    // use.
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<int> indices;
    vertices.clear();
    indices.clear();
    // Identity and full opacity, because the renderer applies its own matrix and alpha; passing
    // the object's here would count them twice.
    appendMesh(vertices, indices, Matrix(), 1.0);
    if (vertices.size() == 4) {
        const Vertex corners[4] = {vertices[0], vertices[1], vertices[2], vertices[3]};
        renderer.drawQuad(corners, meshTexture());
        return;
    }
    renderer.drawTriangles(vertices.data(), int(vertices.size()), indices.data(), int(indices.size()), meshTexture());
}

}  // namespace platform
