/*
 * Defines the shared sounds and the fixed table that lists them.
 */
#include "toolkit/sound/SoundObject.h"

namespace orvo {

const SoundObject SoundObject::BGM("bgm.mp3");
const SoundObject SoundObject::BTN_CLICK("btn_click.mp3");
const SoundObject SoundObject::WINDOW_POP("popup.mp3");
// A character's first word pops with the button click's blop.
const SoundObject SoundObject::NPC_POP("btn_click.mp3");
const SoundObject SoundObject::FANFARE("fanfare.mp3");
const SoundObject SoundObject::GAIN_1("gain_1.mp3");
const SoundObject SoundObject::GAIN_2("gain_2.mp3");
const SoundObject SoundObject::GAIN_3("gain_3.mp3");

const std::array<const SoundObject*, 8>& SoundObject::all() {
    // The table stores addresses, so building it does not need the sounds constructed yet; reading
    // their urls does. Two entries share a file but remain separate objects.
    static const std::array<const SoundObject*, 8> sounds{&BGM,     &BTN_CLICK, &WINDOW_POP, &NPC_POP,
                                                          &FANFARE, &GAIN_1,    &GAIN_2,     &GAIN_3};
    return sounds;
}

}  // namespace orvo
