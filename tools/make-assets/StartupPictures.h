#pragma once

#include <string>

#include "TextStamp.h"
#include "platform/media/BitmapData.h"

namespace orvo::assets {

// The hand-drawn pictures of the start-up screens: the maker's logo, the title's farm landscape in
// parts that the title armature places and moves, the title sign in each language, the loading bar
// and the agreement window's frame, panels and buttons. Sizes are the pictures' own; pivots are set
// where the atlases are described.
class StartupPictures {
public:
    // The maker's logo: a round emblem with a sprout, the maker's name and the line below it.
    platform::BitmapData logoEmblem();
    platform::BitmapData logoName();
    platform::BitmapData logoTagline();

    // The landscape, from the back: clouds, hills, the meadow with its field and path, the fence,
    // trees, the barn with its silo, and the windmill whose sails turn.
    platform::BitmapData cloud();
    platform::BitmapData hills();
    platform::BitmapData meadow();
    platform::BitmapData fence();
    platform::BitmapData tree();
    platform::BitmapData barn();
    platform::BitmapData windmillTower();
    platform::BitmapData windmillSails();

    // The game's name on a wooden sign.
    platform::BitmapData titleSign(const std::string& title);

    platform::BitmapData loadingBar();

    platform::BitmapData agreementBack();
    platform::BitmapData agreementTitle();
    platform::BitmapData agreementPanel();
    platform::BitmapData agreeButton();
    platform::BitmapData startButton();

private:
    TextStamp text_;
};

}  // namespace orvo::assets
