/*
 * Turns a mode's name into a RendererMode and settles whether to draw in software, with a reason
 * for the log. An explicit mode wins whatever the GL is called; only Auto looks at the name.
 */
#include "engine/backend/sdl/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace eng {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
    // char above 127 can be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::optional<RendererMode> parseRendererMode(std::string_view text) {
    if (text == "auto") return RendererMode::Auto;
    if (text == "software") return RendererMode::Software;
    if (text == "accelerated") return RendererMode::Accelerated;
    return std::nullopt;
}

RendererChoice chooseRenderer(RendererMode mode, std::string_view glRenderer) {
    switch (mode) {
        case RendererMode::Software:
            return {true, "asked for with --renderer software"};
        case RendererMode::Accelerated:
            return {false, "asked for with --renderer accelerated"};
        case RendererMode::Auto:
            break;
    }
    if (glRenderer.empty()) return {false, "the accelerated renderer does not name its GL"};
    // The rasterisers that run GL on the processor name themselves so.
    constexpr std::array<std::string_view, 3> kOnTheProcessor = {"llvmpipe", "softpipe",
                                                                 "swiftshader"};
    // The table is lower case and find() is case-sensitive, so "SwiftShader" matches only once
    // lowered. A substring is enough: "llvmpipe (LLVM, 256 bits)" picks software.
    const std::string name = lower(glRenderer);
    for (std::string_view cpu : kOnTheProcessor)
        if (name.find(cpu) != std::string::npos)
            return {true, "the only GL here runs on the processor (" + std::string(glRenderer) +
                              "), where SDL's own software renderer is faster"};
    return {false, "GL on " + std::string(glRenderer)};
}

}  // namespace eng
