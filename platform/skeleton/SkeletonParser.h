#pragma once

#include <string>

#include "platform/skeleton/SkeletonData.h"

namespace platform {

// Reads our skeleton description, "N_skeleton.xml". Its pictures live in the atlas "N_texture.xml"
// (a "TextureAtlas" of "SubTexture" regions) over the image "N_texture.png".
//
//   <skeleton name="N" frameRate="24">
//     <armature name="hen">
//       <bone name="body" x="0" y="0" rotation="0" scaleX="1" scaleY="1"/>
//       <bone name="head" parent="body" x="12" y="-30"/>
//       <slot name="head" bone="head" z="1" display="0">
//         <display name="hen_head" x="0" y="0" pivotX="10" pivotY="20"/>
//         <display armature="hen_hat" x="0" y="-8"/>
//       </slot>
//       <animation name="walk" duration="24" loop="1">
//         <timeline bone="head">
//           <frame t="0" rotation="0" tween="linear"/>
//           <frame t="12" y="-4" rotation="15" alpha="0.5" tween="none"/>
//         </timeline>
//         <slotTimeline slot="head">
//           <frame t="0" display="0"/>
//           <frame t="18" display="1" visible="0"/>
//         </slotTimeline>
//         <event t="6" name="step"/>
//       </animation>
//     </armature>
//   </skeleton>
//
// - Lengths are pixels, rotations degrees (clockwise, y down), times frames at the skeleton's frameRate.
// - A bone without a parent hangs from the armature; bones may be declared in any order.
//   Missing transform attributes take 0 (x, y, rotation) or 1 (scaleX, scaleY, alpha).
// - A slot draws its current display (display="-1" shows nothing) at the place of its bone; slots draw
//   in ascending z, ties in file order. A display names an atlas region (name) or a child armature of any
//   skeleton known to the same factory (armature). Without pivotX/pivotY a picture takes the pivot of its
//   atlas region, else its top-left corner.
// - A bone timeline's keyframes are offsets from the bone's setup pose: x, y and rotation add to it,
//   scaleX, scaleY and alpha multiply it. Between two keyframes the pose moves linearly unless the earlier
//   one says tween="none"; before the first keyframe the first one holds, after the last one the last.
// - A slot timeline switches the display index and/or the visibility at its keyframes, with no tween.
// - An animation lasts duration frames; loop="1" (the default) repeats it, loop="0" stops on its last
//   frame. Each event fires once whenever the playhead passes its frame.
// - Keyframes and events may be written in any order; they are sorted by t.
class SkeletonParser {
public:
    // Both throw MediaError naming the source and the element on unreadable or malformed XML, an unknown
    // parent bone or slot bone, a loop of parents, a timeline of an unknown bone or slot, or a bad number.
    static SkeletonData parse(const std::string& xml, const std::string& sourceName);
    static SkeletonData loadFile(const std::string& file);
};

}  // namespace platform
