#pragma once

namespace platform {

// How an object's pixels combine with what is already drawn.
// Erase makes the destination transparent over the object's whole shape, whatever the alpha of its
// pixels (SDL has no portable blend mode that erases by alpha); it frees regions of render textures.
enum class BlendMode { Normal, Add, Erase };

}  // namespace platform
