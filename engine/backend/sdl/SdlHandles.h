/*
 * Gives each kind of SDL object a unique_ptr alias, all sharing one deleter whose overloads pick
 * the matching release call from the pointer's type.
 */
#pragma once
// Owning handles for SDL objects, so nothing SDL hands out is held by a raw pointer.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace eng::sdl {

// unique_ptr calls this only for a non-null pointer, so empty handles are fine. Textures must go
// before their renderer: SDL_DestroyRenderer frees its textures too, and a TexturePtr left over
// would then free one twice.
struct Deleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
};

using WindowPtr = std::unique_ptr<SDL_Window, Deleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Deleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, Deleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, Deleter>;
using FontPtr = std::unique_ptr<TTF_Font, Deleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, Deleter>;
using ControllerPtr = std::unique_ptr<SDL_GameController, Deleter>;

}  // namespace eng::sdl
