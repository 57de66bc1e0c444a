/*
 * Reads a renderer's output back into a 32-bit surface and saves that as a PNG. The off-screen
 * variant first draws the list through a software renderer into a surface of its own, then goes
 * through the same read-back, so both kinds of picture are written alike.
 */
#include "engine/backend/sdl/SdlSnapshot.h"

#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/platform/Log.h"

namespace eng {

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        logError(std::string("screenshot: no picture to read: ") + SDL_GetError());
        return false;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which is why alpha is
    // at offset 3 below.
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        logError(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0) {
        logError(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
        return false;
    }
    // The frame is opaque; a read-back alpha of 0 (some drivers) must not make the file clear.
    auto* px = static_cast<Uint8*>(surface->pixels);
    // Rows start pitch bytes apart, which may be more than w * 4. The pixel x = 2, y = 1 has its
    // alpha at pitch + 11.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[y * surface->pitch + x * 4 + 3] = 255;
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        logError("screenshot: cannot write '" + path + "': " + IMG_GetError());
        return false;
    }
    logInfo("screenshot written to " + path);
    return true;
}

bool renderDrawListToPng(const DrawList& list, int width, int height, const std::string& path) {
    if (width <= 0 || height <= 0) return false;
    sdl::SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target) {
        logError(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    // The renderer draws into target's pixels without owning them, so target is declared first and
    // destroyed last.
    sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) {
        logError(std::string("screenshot: no software renderer: ") + SDL_GetError());
        return false;
    }
    bool ok = false;
    {
        // The inner block ends the drawer, and with it its textures, while the renderer still
        // exists.
        SdlDrawer drawer(renderer.get());
        drawer.draw(list);
        SDL_RenderFlush(renderer.get());
        ok = saveRendererPng(renderer.get(), path);
    }
    return ok;
}

}  // namespace eng
