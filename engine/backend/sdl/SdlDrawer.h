#pragma once
// Turns a DrawList into pixels on an SDL renderer: triangles (textured from the sprite PNGs,
// or plain) through SDL_RenderGeometry, text through SDL_ttf with the system's DejaVu Sans.
// Textures stay loaded; rendered texts are cached and one not drawn for a while is let go.
//
// Consecutive triangle commands with the same texture and clip go to the renderer as one
// geometry call, and everything under the last opaque quad that covers the whole frame is
// skipped (it could not show). On SDL's software renderer an upright, untinted-by-vertex
// picture quad is copied as a rectangle instead, which that renderer does several times
// faster than it fills triangles.
#include <array>
#include <cstdint>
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
    // Of the last draw: calls made to the renderer (geometry runs and picture copies), and
    // commands skipped as hidden.
    int lastBatches() const { return batches_; }
    int lastSkipped() const { return skipped_; }

  private:
    struct Picture {
        sdl::TexturePtr texture;  // null: missing (warned once)
        bool opaque = false;      // every pixel fully opaque: drawn without blending
        sdl::SurfacePtr pixels;   // software renderer: 32-bit pixels, to scale from
    };
    // A picture scaled once to the size it is drawn at (the software renderer would scale it
    // anew, the whole of it, every frame).
    struct Scaled {
        sdl::TexturePtr texture;
        long long lastUsed = 0;  // frame
    };
    struct TextEntry {
        sdl::TexturePtr texture;
        int width = 0, height = 0;  // pixels
        long long lastUsed = 0;     // frame
    };
    const Picture* picture(const SpriteInfo* info);
    TTF_Font* font(int pixels, bool bold);
    const TextEntry* text(const DrawList& list, const DrawCommand& c, int pixels);
    void addTriangles(const DrawList& list, const DrawCommand& c);
    void flush();
    bool copyQuad(const DrawList& list, const DrawCommand& c, SDL_Texture* tex, bool blend);
    // A copy of tex to dst, only the part inside the output (and the clip rect).
    void copyVisible(SDL_Texture* tex, int texW, int texH, const SDL_FRect& dst, int flip);
    void drawText(const DrawList& list, const DrawCommand& c);
    void setClip(const DrawCommand& c);
    void evictTexts();
    std::size_t firstVisible(const DrawList& list) const;
    bool covers(const DrawList& list, const DrawCommand& c) const;

    SDL_Renderer* renderer_;  // not owned
    bool ttf_ = false;
    bool software_ = false;  // SDL's own rasteriser: upright pictures go as copies
    bool warnedFont_ = false;
    std::unordered_map<std::string, Picture> textures_;       // by asset path
    std::unordered_map<std::uint32_t, const Picture*> byId_;  // by SpriteInfo::id
    std::unordered_map<std::uint64_t, Scaled> scaled_;        // by picture id and size
    SDL_Texture* scaledTexture(const SpriteInfo* info, int w, int h);
    bool copyTurned(const DrawList& list, const DrawCommand& c, SDL_Texture* tex, bool blend);
    std::unordered_map<std::uint64_t, Scaled> turned_;              // turned pictures drawn upright
    std::array<std::pair<std::uint64_t, int>, 1024> seenTurned_{};  // shape, sightings
    std::map<std::pair<int, bool>, sdl::FontPtr> fonts_;            // by pixel size and boldness
    std::unordered_map<std::string, TextEntry> texts_;
    std::string textKey_;  // scratch for the text cache's key
    // The batch being gathered: its texture (null: plain), blending, and vertices.
    std::vector<SDL_Vertex> vertices_;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchBlend_ = true;
    bool hasClip_ = false;
    float clip_[4] = {0, 0, 0, 0};
    long long frame_ = 0;
    int batches_ = 0, skipped_ = 0;
};

}  // namespace eng
