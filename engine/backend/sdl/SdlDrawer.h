#pragma once
// Turns a DrawList into pixels on an SDL renderer: triangles (textured from the sprite PNGs,
// or plain) through SDL_RenderGeometry, text through SDL_ttf with the system's DejaVu Sans.
// Textures and rendered texts are cached; a text not drawn for a while is let go.
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/render/DrawList.h"

namespace eng {

class SdlDrawer {
  public:
    // The renderer stays owned by the caller and must outlive the drawer.
    explicit SdlDrawer(SDL_Renderer* renderer);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Clears to the list's colour and draws every command. Does not present.
    void draw(const DrawList& list);

    std::size_t cachedTextures() const { return textures_.size(); }
    std::size_t cachedTexts() const { return texts_.size(); }

  private:
    struct TextEntry {
        sdl::TexturePtr texture;
        int width = 0, height = 0;  // pixels
        long long lastUsed = 0;     // frame
    };
    SDL_Texture* texture(const std::string& path);
    TTF_Font* font(int pixels, bool bold);
    const TextEntry* text(const DrawCommand& c, int pixels);
    void drawTriangles(const DrawCommand& c);
    void drawText(const DrawCommand& c);
    void setClip(const DrawCommand& c);
    void evictTexts();

    SDL_Renderer* renderer_;  // not owned
    bool ttf_ = false;
    bool warnedFont_ = false;
    std::unordered_map<std::string, sdl::TexturePtr> textures_;  // null: missing (warned once)
    std::map<std::pair<int, bool>, sdl::FontPtr> fonts_;         // by pixel size and boldness
    std::unordered_map<std::string, TextEntry> texts_;
    std::vector<SDL_Vertex> vertices_;
    long long frame_ = 0;
};

}  // namespace eng
