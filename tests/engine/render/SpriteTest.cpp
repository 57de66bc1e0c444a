/*
 * Checks how sprite names turn into size, pivot, scale and border, read from the picture and an
 * optional JSON sidecar. One test uses the bundled content; the others write small files into a
 * temporary content root and start a TestDriver on it. Lookups are cached beyond a single test,
 * failures included, so each test clears the cache once its driver is up and before its first
 * lookup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "support/LogCapture.h"
#include "support/TestDriver.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A content root of our own with hand-made files.
struct TempAssets {
    fs::path root;
    // The random suffix keeps parallel runs apart. The Sprite folder is made here because write()
    // does not create folders.
    TempAssets() {
        std::random_device rd;
        root = fs::temp_directory_path() / ("ringside-sprites-" + std::to_string(rd()));
        fs::create_directories(root / "Sprite");
    }
    ~TempAssets() {
        // The overload with an error code reports failure without throwing, which matters in a
        // destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void write(const std::string& rel, const std::string& bytes) const {
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }
};

// Makes just the start of a PNG: the signature, the IHDR length and type, then its 13 data bytes,
// without checksum or pixels. Width and height go in big-endian, so 300 becomes the bytes 0, 0, 1,
// 44.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    s += std::string("\0\0\0\x0dIHDR", 8);
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    s += std::string("\x08\x06\0\0\0", 5);
    return s;
}

TEST(SpriteTest, BundledPicturesGiveTheirSizeAndSidecarFacts) {
    TestDriver driver;
    clearSpriteCache();
    const SpriteInfo* circle = findSprite("Sprite/Shape/circle");
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(circle->worldSize().x, circle->width / 100.0f);

    const SpriteInfo* panel = findSprite("Sprite/UI/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->width, 112);
    for (float b : panel->border) EXPECT_FLOAT_EQ(b, 56);
    EXPECT_EQ(findSprite("Sprite/UI/panel.png"), panel) << "an extension names the same sprite";
}

TEST(SpriteTest, SidecarPivotAndScaleApplyAndABadSidecarFallsBackToDefaults) {
    TempAssets a;
    a.write("Sprite/wide.png", pngHeader(300, 50));
    a.write("Sprite/wide.json", R"({ "pivot": [0, 1], "pixelsPerUnit": 50 })");
    a.write("Sprite/odd.png", pngHeader(10, 20));
    a.write("Sprite/odd.json", R"({ "pixelsPerUnit": -3 })");
    TestDriver driver(a.root.string());
    clearSpriteCache();
    const testsupport::LogCapture log;

    const SpriteInfo* wide = findSprite("Sprite/wide");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->pivot, (Vec2{0, 1}));
    // 300 by 50 pixels at 50 per unit.
    EXPECT_EQ(wide->worldSize(), (Vec2{6, 1}));

    const SpriteInfo* odd = findSprite("Sprite/odd");
    ASSERT_NE(odd, nullptr) << "the picture still draws";
    EXPECT_FLOAT_EQ(odd->pixelsPerUnit, 100);
    const std::vector<std::string> warnings = log.AtLeast(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("pixelsPerUnit"), std::string::npos) << warnings[0];
}

TEST(SpriteTest, MissingOrBrokenPicturesAreNullWithOneWarningEach) {
    TempAssets a;
    a.write("Sprite/text.png", "this is not a picture");
    a.write("Sprite/short.png", "\x89PNG");
    TestDriver driver(a.root.string());
    clearSpriteCache();
    const testsupport::LogCapture log;
    // Twelve failing lookups give four warnings, so failures are remembered as well. The empty
    // name below adds none; otherwise the count would be five.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(findSprite("Sprite/none"), nullptr);
        EXPECT_EQ(findSprite("Sprite/text"), nullptr);
        EXPECT_EQ(findSprite("Sprite/short"), nullptr);
        EXPECT_EQ(findSprite("../outside"), nullptr);
    }
    EXPECT_EQ(findSprite(""), nullptr);
    EXPECT_EQ(log.AtLeast(LogLevel::Warning).size(), 4u)
        << "one warning per path, however often it is asked for";
}

}  // namespace
