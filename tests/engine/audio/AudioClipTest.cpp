/*
 * Checks how clips are found and cached, and how their length is read from WAV, Vorbis and Opus
 * headers. The format tests build small files byte by byte with le and oggPage, write them through
 * TempFile and hand the path to readAudioClipInfo. The lookup tests clear the clip cache first, so
 * earlier lookups do not affect them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"
#include "support/LogCapture.h"
#include "support/TestDriver.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Writes the low bytes of v, least significant first: le(8000, 4) gives 40 1f 00 00 in hex. More
// than 8 bytes would shift past the width of v.
std::string le(std::uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
}

// One Ogg page holding a single packet (enough for the reader: no checksum is verified).
std::string oggPage(std::uint64_t granule, int sequence, const std::string& packet) {
    std::string p = "OggS";
    p += '\0';  // version
    // Flag 2 marks the first page of an Ogg stream.
    p += static_cast<char>(sequence == 0 ? 2 : 0);
    p += le(granule, 8) + le(1234, 4) + le(static_cast<std::uint64_t>(sequence), 4) + le(0, 4);
    p += static_cast<char>(1);
    // The packet's length goes in one byte, and 255 would mean that the packet continues, so
    // packets must stay below 255 bytes.
    p += static_cast<char>(packet.size());
    return p + packet;
}

struct TempFile {
    fs::path path;
    explicit TempFile(const std::string& bytes) {
        std::random_device rd;
        path = fs::temp_directory_path() / ("ringside-clip-" + std::to_string(rd()));
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a reader opens it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    ~TempFile() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        fs::remove(path, ec);
    }
};

TEST(AudioClipTest, BundledClipsKnowTheirLengthFromTheHeader) {
    TestDriver driver;
    clearAudioClipCache();
    AudioClipPtr bell = findAudioClip("Audio/sfx_bell");
    ASSERT_NE(bell, nullptr);
    EXPECT_EQ(bell->sampleRate, 22050);
    EXPECT_EQ(bell->channels, 1);
    EXPECT_NEAR(bell->length, 1.9f, 1e-3);
    EXPECT_EQ(bell->path, "Audio/sfx_bell");
    EXPECT_EQ(findAudioClip("Audio/sfx_bell.wav"), bell) << "cached, extension or not";
    AudioClipPtr music = findAudioClip("Audio/bg_music");
    ASSERT_NE(music, nullptr);
    EXPECT_NEAR(music->length, 7.5f, 1e-3);
}

TEST(AudioClipTest, MissingClipsAreNullWithOneWarning) {
    TestDriver driver;
    clearAudioClipCache();
    const testsupport::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(findAudioClip("Audio/none"), nullptr);
        EXPECT_EQ(findAudioClip("../Audio/sfx_bell"), nullptr);
    }
    EXPECT_EQ(findAudioClip(""), nullptr);
    // Six lookups of two bad names give two warnings, one for each name; the empty name adds none.
    EXPECT_EQ(log.AtLeast(LogLevel::Warning).size(), 2u);
}

TEST(AudioClipTest, HeadersOfEveryKindGiveTheLength) {
    // WAV, stereo 16-bit at 8000 Hz with an odd-sized chunk before the data: 1.5 s.
    const std::string fmt = le(1, 2) + le(2, 2) + le(8000, 4) + le(32000, 4) + le(4, 2) + le(16, 2);
    // 48000 data bytes at 32000 bytes a second make 1.5 s. The 3-byte LIST chunk is followed by a
    // pad byte, which the reader must skip to find "data".
    const std::string wav = "RIFF" + le(0, 4) + "WAVE" + "fmt " + le(16, 4) + fmt + "LIST" +
                            le(3, 4) + "abc" + std::string(1, '\0') + "data" + le(48000, 4) +
                            std::string(48000, '\0');
    // Vorbis at 44100 Hz whose last page ends at sample 88200: 2 s.
    std::string ident =
        "\x01vorbis" + le(0, 4) + std::string(1, '\x02') + le(44100, 4) + std::string(13, '\0');
    // The length comes from the last page, 88200 / 44100 = 2 s; stopping at the middle page would
    // give 1 s.
    const std::string vorbis =
        oggPage(0, 0, ident) + oggPage(44100, 1, "audio") + oggPage(88200, 2, "more");
    // Opus: 3 s after a pre-skip of 312 samples, counted at 48 kHz whatever the input rate.
    std::string head = "OpusHead" + std::string(1, '\x01') + std::string(1, '\x01') + le(312, 2) +
                       le(16000, 4) + le(0, 2) + std::string(1, '\0');
    // Taking off the pre-skip leaves 144000 samples, and 144000 / 48000 = 3 s. The reported rate
    // is still the header's 16000.
    const std::string opus = oggPage(0, 0, head) + oggPage(3 * 48000 + 312, 1, "audio");

    struct Case {
        const char* name;
        std::string bytes;
        float length;
        int rate;
    };
    const Case cases[] = {
        {"wav", wav, 1.5f, 8000}, {"vorbis", vorbis, 2.0f, 44100}, {"opus", opus, 3.0f, 16000}};
    for (const Case& c : cases) {
        TempFile f(c.bytes);
        std::string problem;
        auto info = readAudioClipInfo(f.path.string(), &problem);
        ASSERT_TRUE(info.has_value()) << c.name << ": " << problem;
        EXPECT_NEAR(info->length, c.length, 1e-4) << c.name;
        EXPECT_EQ(info->sampleRate, c.rate) << c.name;
    }

    // Right tags without chunks, plain text and an empty file must each fail with a reason.
    for (const std::string& junk :
         {std::string("RIFF....WAVEjunk"), std::string("hello"), std::string()}) {
        TempFile f(junk);
        std::string problem;
        EXPECT_FALSE(readAudioClipInfo(f.path.string(), &problem).has_value());
        EXPECT_FALSE(problem.empty());
    }
}

}  // namespace
