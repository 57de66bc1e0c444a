#pragma once
// How the audio settings reach the disk, as a set of replaceable functions: the audio manager
// only calls these, so tests (and a shared record store) can stand in for them.
//
// The default keeps the record as the XML file "audio_data.xml" under the storage root (the
// persistent data directory text immediately followed by the file name):
//   <?xml version="1.0" encoding="utf-8"?>
//   <AudioData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
//   xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <isSound>true</isSound>
//     ...
#include <functional>
#include <optional>
#include <string>

#include "game/audio/AudioData.h"

namespace ringside {

struct AudioDataStore {
    // Whether a stored record exists.
    std::function<bool()> exists;
    // The stored record; nothing when it cannot be read (the caller keeps its defaults).
    std::function<std::optional<AudioData>()> load;
    // Writes the whole record.
    std::function<void(const AudioData&)> save;
    // Called after every save, written or not (none in the file store).
    std::function<void(const AudioData&)> announce;
};

// The store the audio manager uses; replace its members to redirect it.
AudioDataStore& audioDataStore();
// The default store: the "audio_data" file under the storage root.
AudioDataStore fileAudioDataStore();

// The file of the default store.
std::string audioDataFile();

}  // namespace ringside
