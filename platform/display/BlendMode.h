#pragma once

namespace platform {

// How an object's pixels combine with what is already drawn.
// Erase clears the destination where the object draws (used to free regions of render textures).
enum class BlendMode { Normal, Add, Erase };

}  // namespace platform
