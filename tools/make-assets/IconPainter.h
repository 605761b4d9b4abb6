#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ArtBrush.h"
#include "PictureDraft.h"

namespace orvo::assets {

// The small shapes the item icons share (a fruit with its leaf, a jar, a bottle, a sack, a bowl...),
// each drawn on the 80 x 80 icon with a colour per item, so one family reads as one kind of thing and
// its members apart by colour and by what lies on them.
class IconPainter {
public:
    static constexpr int SIZE = 80;
    static constexpr double MID = SIZE / 2.0;
    // The atlas the item icons go into, and the green of their leaves.
    static constexpr const char* ATLAS = "icon";
    static constexpr std::uint32_t LEAF = 0xFF4CAF50;

    // An icon of the icon atlas, drawn by paint, pivoted on its centre.
    static PictureDraft icon(const std::string& name, std::function<void(platform::BitmapData&)> paint);

    // The whole of a larger picture shrunk into the icon, its proportions kept and centred, each icon
    // pixel the average of the pixels it covers.
    static void shrinkInto(const platform::BitmapData& source, platform::BitmapData& icon);
    // A drawn picture (its drawing set) painted at its own size.
    static platform::BitmapData drawn(const PictureDraft& draft);

    // A drawn picture shrunk into the square of that size at left, top of the picture, over what lies there.
    static void pasteShrunk(const PictureDraft& inner, platform::BitmapData& picture, int left, int top, int size);
    // A round button filling the picture: a dark rim, a face shaded from light to dark and a shine on its top.
    static void roundButton(platform::BitmapData& picture, std::uint32_t light, std::uint32_t dark, std::uint32_t rim);

    explicit IconPainter(platform::BitmapData& picture) : picture_(picture), brush_(picture) {}

    ArtBrush& brush() { return brush_; }
    // A filled rectangle with round corners.
    void box(double x, double y, double w, double h, double radius, std::uint32_t argb);
    // A pointed leaf from its stalk end to its tip, widest in the middle.
    void leaf(PointD from, PointD to, double width, std::uint32_t argb);
    // A round fruit: the body with a soft shine, a short stalk and a leaf on top.
    void roundFruit(double cx, double cy, double r, std::uint32_t body, std::uint32_t leafColour);
    // A glass jar of jam or paste: the content's colour behind the glass, a lid and a white label.
    void jar(std::uint32_t content, std::uint32_t lid);
    // A glass bottle with its neck, cap and a label band.
    void bottle(std::uint32_t content, std::uint32_t cap, std::uint32_t label);
    // A tied sack with a round badge on its front.
    void sack(std::uint32_t cloth, std::uint32_t badge);
    // A round bowl seen from the side; the heap inside is drawn by the caller above heapTop().
    void bowl(std::uint32_t colour);
    static constexpr double heapTop() { return 40; }
    // A flat plate under a dish.
    void plate();
    // A block seen from above a corner: top, left and right faces.
    void block(double cx, double cy, double w, double h, std::uint32_t top);
    // A tall glass with a drink and a striped straw.
    void glass(std::uint32_t drink);
    // The corners of a five-pointed star, its top point up.
    static std::vector<PointD> star(double cx, double cy, double outer, double inner);
    // Soft white shine on a body's upper left.
    void shine(double cx, double cy, double rx, double ry);

private:
    platform::BitmapData& picture_;
    ArtBrush brush_;
};

}  // namespace orvo::assets
