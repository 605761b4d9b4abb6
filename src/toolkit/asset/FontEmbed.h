#pragma once

namespace orvo {

// The font names text formats ask for.
struct FontEmbed {
    static constexpr const char* KOR_HEAD = "korHead";
    // Body texts use the heading face.
    static constexpr const char* KOR_BODY = "korHead";
    static constexpr const char* ENG_PLAIN = "plain";
    static constexpr const char* ENG_STROKE = "stroke";
    static constexpr const char* GNB_NUM_PLAIN = "gnb_num_plain";
    static constexpr const char* GNB_NUM_STROKE = "gnb_num_stroke";
};

}  // namespace orvo
