// The game reaches SDL only through platform's own classes, so SDL can change behind platform/ alone.
// SDL's add-ons (image, fonts, mixer) share its include folder, so one probe each covers them too.
#if __has_include(<SDL.h>) || __has_include(<SDL_ttf.h>) || __has_include(<SDL_mixer.h>)
#error "a platform library passes SDL's headers on to the game: link SDL (and its add-ons) PRIVATE there"
#endif
