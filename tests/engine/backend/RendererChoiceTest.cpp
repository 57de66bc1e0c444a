// Which renderer the window draws with, by the GL's own name and the player's choice.
#include "engine/backend/sdl/RendererChoice.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Auto rows are decided by the GL name alone. The forced rows pair a mode with a name that Auto
// answers the other way: Software with the GeForce, Accelerated with llvmpipe.
TEST(RendererChoiceTest, AGlOnTheProcessorGetsTheSoftwareRendererUnlessTheChoiceIsForced) {
    struct Case {
        RendererMode mode;
        const char* gl;
        bool software;
    };
    // LLVMPIPE in capitals needs a match that ignores case. The Radeon row names LLVM without
    // being a processor renderer, so matching on LLVM alone would turn it to software.
    const Case cases[] = {
        {RendererMode::Auto, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {RendererMode::Auto, "softpipe", true},
        {RendererMode::Auto, "Google SwiftShader", true},
        {RendererMode::Auto, "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)))", true},
        {RendererMode::Auto, "LLVMPIPE", true},
        {RendererMode::Auto, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {RendererMode::Auto, "NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {RendererMode::Auto, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
        // Not a GL renderer, or its name unread: the accelerated one stays.
        {RendererMode::Auto, "", false},
        {RendererMode::Software, "NVIDIA GeForce RTX 3060/PCIe/SSE2", true},
        {RendererMode::Software, "", true},
        {RendererMode::Accelerated, "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {RendererMode::Accelerated, "", false},
    };
    for (const Case& c : cases) {
        const RendererChoice choice = chooseRenderer(c.mode, c.gl);
        EXPECT_EQ(choice.software, c.software)
            << "'" << c.gl << "', mode " << static_cast<int>(c.mode);
        // A reason is due in every row, for the accelerated renderer and the forced modes too.
        EXPECT_FALSE(choice.reason.empty());
    }
    // The log names the GL it saw.
    EXPECT_NE(chooseRenderer(RendererMode::Auto, "llvmpipe (LLVM 15)").reason.find("llvmpipe"),
              std::string::npos);
}

// The match is exact: a capital letter, a shortened word, a trailing space and an empty word each
// give an empty result, not a fallback to Auto.
TEST(RendererChoiceTest, TheOptionTakesItsThreeWordsOnly) {
    EXPECT_EQ(parseRendererMode("auto"), RendererMode::Auto);
    EXPECT_EQ(parseRendererMode("software"), RendererMode::Software);
    EXPECT_EQ(parseRendererMode("accelerated"), RendererMode::Accelerated);
    for (const char* bad : {"", "Software", "gl", "soft", "auto "})
        EXPECT_FALSE(parseRendererMode(bad)) << "'" << bad << "'";
}

}  // namespace
}  // namespace eng
