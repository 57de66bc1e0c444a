#pragma once
// Pictures of frames as PNG files.
#include <string>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/render/DrawList.h"

namespace eng {

// Reads what the renderer has drawn (its whole output) and writes it as a PNG.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path);

// Draws a list into an off-screen picture of width x height pixels with SDL's software
// renderer and writes it as a PNG. Needs no display, so headless runs can take screenshots.
bool renderDrawListToPng(const DrawList& list, int width, int height, const std::string& path);

}  // namespace eng
