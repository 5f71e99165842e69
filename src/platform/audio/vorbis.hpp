// Ogg Vorbis sound assets. An effect is decoded whole into memory when it is
// opened; music is streamed: each channel gets its own reader, which decodes
// ahead on the game thread into a ring that the audio thread drains.
#pragma once

#include <filesystem>
#include <memory>

#include "runtime/sound.hpp"

namespace platform {

// The sound in `file`, decoded whole (`stream` false) or streamed. Null, with
// a logged reason, when the file is missing, damaged or not 44.1 kHz mono or
// stereo.
std::shared_ptr<rt::Sound> openVorbis(const std::filesystem::path& file, bool stream);

} // namespace platform
