/*
 * Draws a textured rectangle, either as a single quad or as a grid of up to nine. appendMesh()
 * picks the path: nothing without a texture, appendNineSlice() when a grid is set, otherwise one
 * quad placed by the texture's region and frame. Both paths work from the size, corner colours and
 * alphas kept in the base class and end in appendQuad(), which maps the corners through the
 * matrix.
 */
#include "platform/display/Image.h"

#include <algorithm>

namespace platform {

// The base class is initialised before the members, so the size is read from the pointer before it
// is moved into texture_.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), texture_(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

void Image::readjustSize() {
    if (texture_) setSize(texture_->width(), texture_->height());
}

// With a grid the scale stays as it is and the local width changes: asking for 300 at scaleX 2
// stores 150. A scale of 0 cannot be divided by, so the value is stored as given.
void Image::setWidth(double value) {
    if (!scale9Grid_) return DisplayObject::setWidth(value);
    width_ = scaleX() != 0 ? value / scaleX() : value;
}

void Image::setHeight(double value) {
    if (!scale9Grid_) return DisplayObject::setHeight(value);
    height_ = scaleY() != 0 ? value / scaleY() : value;
}

void Image::appendMesh(std::vector<Vertex>& vertices, std::vector<int>& indices, const Matrix& m, double alpha) const {
    if (!texture_) return;
    if (scale9Grid_) return appendNineSlice(vertices, indices, m, alpha);
    const Rectangle& region = texture_->region();
    // A trimmed texture draws its region inside the frame; the frame is stretched to the image size.
    double l = 0, t = 0, r = width_, b = height_;
    // Example: a frame with x -5 and width 100 on an image 200 wide gives sx 2, so a region 80
    // wide runs from l = 10 to r = 170.
    if (const auto& frame = texture_->frame()) {
        const double sx = frame->width > 0 ? width_ / frame->width : 1;
        const double sy = frame->height > 0 ? height_ / frame->height : 1;
        l = -frame->x * sx;
        t = -frame->y * sy;
        r = l + region.width * sx;
        b = t + region.height * sy;
    }
    appendQuad(vertices, indices, m, l, t, r, b, texture_->u(0), texture_->v(0), texture_->u(region.width),
               texture_->v(region.height), colors_, alphas_, alpha);
}

void Image::appendNineSlice(std::vector<Vertex>& vertices, std::vector<int>& indices, const Matrix& m,
                            double alpha) const {
    const Rectangle& grid = *scale9Grid_;
    const double tw = texture_->region().width, th = texture_->region().height;
    // Texture columns and rows of the slices, and where they land; corners shrink when the image is
    // smaller than its two corners together.
    const double srcX[4] = {0, grid.x, grid.right(), tw}, srcY[4] = {0, grid.y, grid.bottom(), th};
    const double left = grid.x, right = tw - grid.right(), top = grid.y, bottom = th - grid.bottom();
    // Example: corners of 20 and 20 on an image 30 wide shrink by 0.75, so dstX is 0, 15, 15, 30
    // and the middle column vanishes.
    const double shrinkX = std::min(1.0, left + right > 0 ? width_ / (left + right) : 1.0);
    const double shrinkY = std::min(1.0, top + bottom > 0 ? height_ / (top + bottom) : 1.0);
    const double dstX[4] = {0, left * shrinkX, width_ - right * shrinkX, width_};
    const double dstY[4] = {0, top * shrinkY, height_ - bottom * shrinkY, height_};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Slices without any area, such as a squeezed-out centre, add no vertices.
            if (dstX[col + 1] <= dstX[col] || dstY[row + 1] <= dstY[row]) continue;
            appendQuad(vertices, indices, m, dstX[col], dstY[row], dstX[col + 1], dstY[row + 1],
                       texture_->u(srcX[col]), texture_->v(srcY[row]), texture_->u(srcX[col + 1]),
                       texture_->v(srcY[row + 1]), colors_, alphas_, alpha);
        }
    }
}

}  // namespace platform
