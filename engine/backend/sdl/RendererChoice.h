#pragma once
// Which of SDL's renderers the window draws with. A GL that is itself a software rasteriser
// (Mesa's llvmpipe or softpipe, SwiftShader) fills triangles on the CPU behind an extra
// texture upload per frame, and SDL's own software renderer is several times faster there;
// with a real GPU the accelerated renderer stays.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class RendererMode { Auto, Software, Accelerated };

// "auto", "software", "accelerated" -> the mode; anything else: nothing.
std::optional<RendererMode> parseRendererMode(std::string_view text);

struct RendererChoice {
    bool software = false;
    std::string reason;  // a short clause for the log: why this one
};

// glRenderer: the GL's own name for itself (GL_RENDERER) of the accelerated renderer, empty
// when it is not a GL one or the name could not be read.
RendererChoice chooseRenderer(RendererMode mode, std::string_view glRenderer);

}  // namespace eng
