/*
 * Collects vertices and indices in the batch's own coordinates and hands them to the renderer in a
 * single call. addQuad() and addMesh() first pass acceptTexture(), which lets the first addition
 * fix the texture and refuses a different one later. The matrix and alpha are baked into the
 * vertices on adding, so later changes to a source object do not show until the batch is cleared
 * and filled again.
 */
#include "platform/display/MeshBatch.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Renderer.h"
#include "platform/display/VertexBounds.h"

namespace platform {

// A null texture is a valid choice for plain quads, so empty_ and not a null texture_ marks a
// batch that may still take either kind.
bool MeshBatch::acceptTexture(const std::shared_ptr<TextureSource>& texture) {
    if (empty_) {
        texture_ = texture;
        empty_ = false;
        return true;
    }
    if (texture != texture_) {
        logError("MeshBatch: every mesh of a batch must use the same texture");
        return false;
    }
    return true;
}

bool MeshBatch::addQuad(const Quad& quad, const Matrix* matrix, double alpha) {
    std::shared_ptr<TextureSource> texture;
    if (const auto* image = dynamic_cast<const Image*>(&quad); image && image->texture()) texture = image->texture()->source();
    if (!acceptTexture(texture)) return false;
    quad.appendMesh(vertices_, indices_, matrix ? *matrix : quad.transformationMatrix(), alpha * quad.alpha());
    return true;
}

bool MeshBatch::addMesh(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                        std::shared_ptr<TextureSource> texture, const Matrix& matrix, double alpha) {
    if (!acceptTexture(texture)) return false;
    // Incoming indices count from 0, so they are shifted past the vertices already held: with 8
    // present, index 2 becomes 10.
    const int base = numVertices();
    for (Vertex v : vertices) {
        const Point p = matrix.transformPoint(v.x, v.y);
        v.x = float(p.x);
        v.y = float(p.y);
        // Adding 0.5 rounds to the nearest step, and the clamp keeps an alpha above 1 from
        // wrapping round in the byte.
        v.a = std::uint8_t(std::clamp(v.a * alpha + 0.5, 0.0, 255.0));
        vertices_.push_back(v);
    }
    for (int index : indices) indices_.push_back(base + index);
    return true;
}

void MeshBatch::clear() {
    vertices_.clear();
    indices_.clear();
    texture_.reset();
    empty_ = true;
}

Rectangle MeshBatch::getBounds(const DisplayObject* targetSpace) const {
    return boundsOfVertices(vertices_, getTransformationMatrix(targetSpace));
}

void MeshBatch::render(Renderer& renderer) {
    renderer.drawTriangles(vertices_.data(), numVertices(), indices_.data(), numIndices(), texture_.get());
}

}  // namespace platform
