#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Vertex.h"

namespace platform {

class Quad;
class TextureSource;

// Many quads and images of one texture collected into one mesh and drawn in one call: the ground
// of a map is thousands of tiles that never move on their own.
class MeshBatch : public DisplayObject {
public:
    MeshBatch() = default;

    // Adds the drawable as it would be drawn with the matrix (its own one when none is given) and
    // alpha. False (and a log line) when its texture differs from what the batch holds already.
    bool addQuad(const Quad& quad, const Matrix* matrix = nullptr, double alpha = 1.0);
    bool addMesh(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                 std::shared_ptr<TextureSource> texture, const Matrix& matrix, double alpha = 1.0);
    void clear();

    int numVertices() const { return int(vertices_.size()); }
    int numIndices() const { return int(indices_.size()); }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::shared_ptr<TextureSource>& texture() const { return texture_; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer) override;

private:
    bool acceptTexture(const std::shared_ptr<TextureSource>& texture);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::shared_ptr<TextureSource> texture_;
    bool empty_ = true;
};

}  // namespace platform
