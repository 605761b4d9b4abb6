#pragma once

namespace platform {

// How an object's pixels combine with what is already drawn.
// Erase makes the destination transparent over the object's whole shape, whatever the alpha of its
// pixels (SDL has no portable blend mode that erases by alpha); it frees regions of render textures.
// None copies the object's pixels over what is below, alpha included: for opaque pictures (a screen
// backdrop), which it draws several times faster on a software renderer. Under an alpha below 1 it
// blends as Normal, so that fading still shows.
enum class BlendMode { Normal, Add, Erase, None };

}  // namespace platform
