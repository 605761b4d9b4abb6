/*
 * Stores what opening a music file produced; a null stream marks it as not loaded.
 */
#include "platform/sound/Music.h"

#include "platform/sound/MusicStream.h"

namespace platform {

Music::Music(std::string file, std::shared_ptr<MusicStream> stream, std::string error)
    : file_(std::move(file)), stream_(std::move(stream)), error_(std::move(error)) {}

Music::~Music() = default;

}  // namespace platform
