#pragma once
// Turns a DrawList into pixels on an SDL renderer: triangles (textured from the sprite PNGs,
// or plain) through SDL_RenderGeometry, text through SDL_ttf with the system's DejaVu Sans.
// Textures stay loaded; rendered texts are cached and one not drawn for a while is let go.
// Texts of digits and signs (scores, the clock, a hit's number) are put together from glyphs
// rendered once per font size (GlyphRun.h) into a few kept textures, so a number that changes
// or grows renders and allocates nothing new; so are texts of a word, a space and such a run
// ("CRIT 6"), from the word rendered once per size (LeadingWord.h) and the run's glyphs.
//
// Consecutive triangle commands with the same texture and clip go to the renderer as one
// geometry call, and everything under the last opaque quad that covers the whole frame is
// skipped (it could not show). On SDL's software renderer an upright, untinted-by-vertex
// picture quad is copied as a rectangle instead, which that renderer does several times
// faster than it fills triangles; textured triangles (turned limbs, stretched panels) and
// mirrored pictures are filled by the drawer itself (TriangleFill.h) into the part of the
// output they cover: straight into the window's pixels (or the surface a software renderer
// draws into, when given), else read out and copied back. SDL's own paths for them build
// temporary pictures, with allocations, for every triangle or copy. Upright copies and texts
// in a colour or alpha of their own (the stick, the finish screen's shade, a fighter's skin,
// a title) are blended the same way, with the renderer's own sums to the bit: its path for
// them works a pixel at a time. The opaque rectangles of upright copies (the mat, the
// barrier; found from their pictures' opaque rows) and of the opaque upright pieces of
// textured triangles (a stretched panel's middle) hide what is drawn before them: a copy
// under one is clipped to the part it leaves. Above
// such a rectangle, where the picture's opaque rows narrow (the mat's trapezoid), an upright
// copy under it (the spotlights, the backdrop) is drawn in bands of rows, each cut round the
// columns every row of the band hides.
//
// On the software renderer the frame is also kept in a picture of its own between frames:
// each command is compared with the one drawn in its place the frame before, and only the
// rectangles where something changed are drawn again (every command, in order, clipped to
// the rectangle), then the kept frame is copied out whole. A still arena under two moving
// fighters costs the fighters' rectangles instead of the whole screen. While nothing is drawn
// out over the kept frame (a screen over the match, the league), it stays in the output
// itself: what changed is drawn again there, with no copy, and the rectangles are told
// (lastChangedOnly) so only they need reach the screen; the kept picture catches up when
// something is drawn out again. A copy counts as the same when it lands on the same whole
// pixels (the renderer places copies so), triangles filled from corners that round to the
// same whole pixels count as the same in the kept part (where the kept part ends is found
// from commands the same to the bit), and a change under an opaque rectangle that stays is
// drawn again only where it shows around it (the crowd behind the barrier). When the camera
// moves every picture lands elsewhere and the frame is drawn whole: its moves are not whole
// pixels, so a scrolled kept frame would not match a frame drawn afresh.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/sdl/GlyphRun.h"
#include "engine/backend/sdl/LeadingWord.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/TriangleFill.h"
#include "engine/render/DrawList.h"

namespace eng {

class SdlDrawer {
  public:
    // The renderer stays owned by the caller and must outlive the drawer. output: the surface
    // a software renderer made with SDL_CreateSoftwareRenderer draws into (it must outlive
    // the drawer too), so pixels filled or blended here are written into it straight, as
    // they are into a software renderer's window; null: the renderer's window, if any.
    explicit SdlDrawer(SDL_Renderer* renderer, SDL_Surface* output = nullptr);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Clears to the list's colour and draws every command. Does not present.
    void draw(const DrawList& list);

    // Whether frames are kept and only their changed rectangles redrawn (software renderer
    // only; on by default there). Off, every frame is drawn whole, straight to the output.
    void setKeepFrame(bool on);
    // The output's pixels may no longer be the last frame's (the window was resized, shown
    // again or uncovered): the next draw does not build on them.
    void outputLost();

    std::size_t cachedTextures() const { return textures_.size(); }
    std::size_t cachedTexts() const { return texts_.size(); }
    // Renderings by the font so far: whole texts, words to put texts together from, glyphs.
    long long fontRenders() const;
    // Whether texts asked for by DrawList::preparations are still being got ready: each draw
    // renders their parts (a number's glyphs, a word's picture) a size at a time, for a few
    // milliseconds at most, before drawing. Texts the font renders whole are left out.
    bool preparing() const { return !preparing_.empty(); }
    // Of the last draw: calls made to the renderer (geometry runs and picture copies), and
    // commands skipped as hidden.
    int lastBatches() const { return batches_; }
    int lastSkipped() const { return skipped_; }
    // Of the last draw: pixels drawn again (the whole output when nothing could be kept).
    long long lastRedrawnPixels() const { return redrawnPixels_; }
    // Of the last draw, when only some rectangles of the output changed (the kept frame was
    // redrawn where it changed, straight in the output): true, with those rectangles (count
    // may be 0: nothing changed). False: any of it may have changed.
    bool lastChangedOnly(const SDL_Rect*& rects, int& count) const {
        rects = dirty_.data();
        count = changedOnly_ ? dirtyCount_ : 0;
        return changedOnly_;
    }

  private:
    // For each row of a picture, the columns [from, to) between which every texel is opaque
    // (from >= to: none).
    struct OpaqueRows {
        std::vector<int> from, to;
    };
    struct Picture {
        sdl::TexturePtr texture;  // null: missing (warned once)
        bool opaque = false;      // every pixel fully opaque: drawn without blending
        sdl::SurfacePtr pixels;   // software renderer: 32-bit pixels, to scale from
        // Software renderer: the pixels and copies halved again and again, to fill from.
        std::vector<sdl::SurfacePtr> halved;
        PictureLevels levels;
        OpaqueRows rows;  // of pixels
    };
    // A picture scaled once to the size it is drawn at (the software renderer would scale it
    // anew, the whole of it, every frame).
    struct Scaled {
        sdl::TexturePtr texture;
        sdl::SurfacePtr pixels;  // the same, to fill mirrored copies from
        PictureLevels levels;    // of those pixels alone
        OpaqueRows rows;         // of those pixels
        long long lastUsed = 0;  // frame
    };
    struct TextEntry {
        sdl::TexturePtr texture;
        // Software renderer: the same pixels (ARGB8888), to blend a text in a colour of its
        // own from, as copies in a colour of their own are (levels: those pixels alone).
        sdl::SurfacePtr pixels;
        PictureLevels levels;
        int width = 0, height = 0;  // pixels
        long long lastUsed = 0;     // frame
    };
    // How one command reaches the renderer, worked out before anything is drawn.
    struct Plan {
        enum class How : std::uint8_t { Nothing, Batch, Copy, Flipped, Text };
        How how = How::Nothing;
        bool flushBefore = false;  // a batch that starts afresh
        bool blend = true;
        bool visible = true;    // a copy with something inside the output
        bool resetMods = true;  // a copy that puts the texture's colour back afterwards
        bool rigid = false;     // cannot be drawn in part: a clip would change its pixels
        SDL_Texture* texture = nullptr;
        // Software renderer: the picture's pixels, for triangles filled here (TriangleFill.h).
        const PictureLevels* pixels = nullptr;
        SDL_Color color{255, 255, 255, 255};
        SDL_Rect src{0, 0, 0, 0};
        SDL_FRect dst{0, 0, 0, 0};
        int flip = 0;
        // A blended copy in a colour of its own at the picture's size (pixels: the picture),
        // blended here as the renderer would blend it (TriangleFill.h).
        bool blendHere = false;
        // Software renderer: where the copy's picture is opaque (a copy at its own size).
        const OpaqueRows* rows = nullptr;
        SDL_Rect extent{0, 0, 0, 0};  // output pixels it may touch (empty: none)
        bool operator==(const Plan& o) const;
    };
    // A command as drawn last frame, kept to compare this frame's with.
    struct Kept {
        DrawCommand command;
        std::uint32_t textureId = 0;
        std::uint32_t firstVertex = 0, firstChar = 0;
        Plan plan;
    };
    const Picture* picture(const SpriteInfo* info);
    static void halve(Picture& pic);
    // The font of that weight, set to that size (until the next call).
    TTF_Font* font(int pixels, bool bold);
    const TextEntry* text(const DrawList& list, const DrawCommand& c, int pixels);
    // A text of GlyphRun's characters, or a word and such a run (LeadingWord.h), put together
    // in one of the number slots; or null (the font renders it whole).
    const TextEntry* numberText(std::string_view str, const DrawCommand& c, int pixels);
    // The glyphs of that size and weight with the run's rendered, and (unless a number) the
    // word at that size in lead, rendering what is missing; null when the font fails.
    GlyphRun* textParts(std::string_view word, std::string_view run, bool number, int pixels,
                        bool bold, const LeadingWord*& lead);
    void prepare(const DrawList& list);
    // The word at that size and weight as rendered before, or null.
    const LeadingWord* keptWord(std::string_view word, int pixels, bool bold);
    // The word keptWord() last looked for and did not find, rendered with the font (set to
    // its size) and kept.
    const LeadingWord* addWord(std::string_view word, TTF_Font* font);
    void plan(const DrawList& list, const DrawCommand& c, Plan& p);
    bool planQuad(const DrawList& list, const DrawCommand& c, SDL_Texture* tex, bool blend,
                  Plan& p);
    bool planTurned(const DrawList& list, const DrawCommand& c, SDL_Texture* tex, Plan& p);
    // The part of tex that shows when drawn at dst under the command's clip.
    void planVisible(const DrawCommand& c, int texW, int texH, const SDL_FRect& dst, int flip,
                     Plan& p) const;
    void planText(const DrawList& list, const DrawCommand& c, Plan& p);
    // Draws the planned commands [from, to); with a region, only inside it.
    void run(const DrawList& list, std::size_t from, std::size_t to, const SDL_Rect* region);
    void flush(const SDL_Rect* region);
    // The gathered textured triangles filled on the processor, within the renderer's clip.
    void fillBatch();
    // A mirrored copy (its pixels at the drawn size) filled as a quad.
    void mirroredQuad(const Plan& p);
    // A copy blended here (false: left to the renderer, the output's format being one the
    // blend does not write).
    bool blendedCopy(const Plan& p);
    // The output's pixels in the box (inside it), read out in format, drawn into by draw
    // (given them as a PixelBox) and copied back.
    template <class Draw>
    void inPlace(const SDL_Rect& box, Uint32 format, Draw&& draw);
    // A draw that a clip would resample, made whole in a picture aside; only its part inside
    // the region comes back to the kept frame.
    bool beginAside(const SDL_Rect& extent, const SDL_Rect& clip, const SDL_Rect& region);
    void endAside(const SDL_Rect& extent, const SDL_Rect& region);
    void setClip(const DrawCommand& c, const SDL_Rect* region);
    void evictTexts();
    std::size_t firstVisible(const DrawList& list) const;
    bool covers(const DrawList& list, const DrawCommand& c) const;
    // The frame kept between draws: whether this one can reuse it, and what changed.
    bool findChanges(const DrawList& list, std::size_t first);
    void addDirty(const SDL_Rect& r);
    // rounded: vertices compared as the software renderer's corners, rounded to whole pixels.
    bool sameCommand(const DrawList& list, const DrawCommand& c, const Kept& k,
                     bool rounded = false) const;
    // Triangles whose pixels depend only on their corners rounded to whole pixels (filled
    // here, or plain, on the software renderer).
    bool filledFromRounded(const Plan& p) const;
    // A copy the renderer places by whole pixels (or one placed here the same way): its
    // pixels depend on its rectangles cut to whole pixels, not on the fractions planned.
    static bool placedWhole(const Plan& p);
    // Whether the command, planned as p, draws the pixels the kept one drew.
    // rounded: triangles filled from corners rounded to whole pixels count as the same when
    // those corners are.
    bool samePixels(const DrawList& list, const DrawCommand& c, const Plan& p, const Kept& k,
                    bool rounded = false) const;
    void keep(const DrawList& list, std::size_t first);
    // The changed rectangles drawn again (commands [first, split)) into what is drawn into
    // now; clearFirst: each cleared to bg before (else the first command covers it anyway).
    void redrawChanged(const DrawList& list, std::size_t first, std::size_t split, SDL_Color bg,
                       bool clearFirst);
    // Whether commands [first, split) can be drawn again in part straight into the output,
    // with no draw made aside from the kept picture.
    bool drawableInOutput(std::size_t first, std::size_t split) const;
    // The kept picture brought up to the output where it is behind it (frameBehind_); false:
    // it could not be, and is to be drawn whole.
    bool catchUp();

    SDL_Renderer* renderer_;  // not owned
    SDL_Surface* output_;     // not owned; may be null
    bool ttf_ = false;
    bool software_ = false;  // SDL's own rasteriser: upright pictures go as copies
    bool warnedFont_ = false;
    std::unordered_map<std::string, Picture> textures_;       // by asset path
    std::unordered_map<std::uint32_t, const Picture*> byId_;  // by SpriteInfo::id
    std::unordered_map<std::uint64_t, Scaled> scaled_;        // by picture id and size
    // A copy of the picture at w x h pixels (and its pixels, when asked), or null.
    SDL_Texture* scaledTexture(const SpriteInfo* info, int w, int h,
                               const PictureLevels** pixels = nullptr,
                               const OpaqueRows** rows = nullptr);
    static void findOpaqueRows(const SDL_Surface& s, OpaqueRows& rows);
    // Opaque rectangles of this frame's copies, each with its command: what is under one
    // (drawn before it) cannot show there. Found after planning, a few at most.
    struct Cover {
        std::size_t command = 0;
        SDL_Rect rect{0, 0, 0, 0};
    };
    void findCovers(const DrawList& list, std::size_t first);
    // Command i's opaque upright pieces among its textured triangles, as covers.
    void findBatchCovers(const DrawList& list, std::size_t i);
    // A cover of command's, kept if among the largest few.
    void addCover(std::size_t command, const SDL_Rect& rect);
    // The rectangle of command i's extent not under a cover drawn after it (below `before`):
    // false when a cover hides all of it, else true with r set (r = extent: no cover helps).
    bool uncovered(std::size_t i, std::size_t before, SDL_Rect& r) const;
    // Drawing command i, clipped further to what no later cover (below `before`) hides;
    // false: nothing of it shows.
    bool narrowClip(std::size_t i, std::size_t before);
    // An upright copy at its picture's size (command i, planned as p) drawn in bands of rows
    // around what the opaque rows of a later cover's picture hide in each (the mat's
    // trapezoid narrowing upwards over the spotlights' lower parts); false: no cover hides
    // enough of it, nothing drawn. Such a copy comes out the same however it is cut.
    bool bandedCopy(std::size_t i, const Plan& p);
    // The copy (or the blend made here) under the renderer's present clip.
    void copyOut(const Plan& p);
    static constexpr int kMaxCovers = 8;
    std::array<Cover, kMaxCovers> covers_{};
    int coverCount_ = 0;
    // This frame's copies whose pictures' opaque rows hide much, whole rows or not (the ring
    // over the mat), the largest few, with how many pixels they hide: what bandedCopy cuts round.
    struct Shape {
        std::size_t command = 0;
        long long hides = 0;
    };
    std::array<Shape, kMaxCovers> shapes_{};
    int shapeCount_ = 0;
    std::size_t coverLimit_ = 0;  // covers from this command on are left out (run)
    // The pixel format of what is drawn into now, when the triangle fill can work in it.
    Uint32 fillFormat() const;
    // The pixel format of what is drawn into now, as it is.
    Uint32 outputFormat() const;
    std::unordered_map<std::uint64_t, Scaled> turned_;              // turned pictures drawn upright
    std::array<std::pair<std::uint64_t, int>, 1024> seenTurned_{};  // shape, sightings
    struct Font {
        sdl::FontPtr font;  // null: none could be opened
        bool tried = false;
        int pixels = 0;  // the size it is set to
    };
    std::array<Font, 2> fonts_;  // regular, bold
    std::unordered_map<std::string, TextEntry> texts_;
    // Number texts: the glyphs of each font, and textures reused from one number to the next
    // (the least recently drawn one goes to a new number; none drawn in the frame at work).
    struct NumberSlot {
        std::string key;  // as the text cache's; empty: free
        TextEntry entry;
        int roomW = 0, roomH = 0;  // the texture's size; the text uses its top left part
    };
    std::map<std::pair<int, bool>, GlyphRun> glyphs_;  // by pixel size and boldness
    std::array<NumberSlot, 32> numbers_;
    struct KeptWord {
        LeadingWord word;
        long long lastUsed = 0;  // frame
    };
    std::unordered_map<std::string, KeptWord> words_;  // by word, pixel size and boldness
    std::size_t wordBytes_ = 0;                        // their pixels' memory
    std::string wordKey_;                              // scratch for their key
    long long fontRenders_ = 0;                        // texts and words
    struct Preparing {
        std::string text;
        int next = 0, last = 0;  // pixel sizes
        bool bold = false;
    };
    std::vector<Preparing> preparing_;  // first asked, first got ready
    std::string textKey_;               // scratch for the text cache's key
    // This frame's plans, one a command.
    std::vector<Plan> plans_;
    int outW_ = 0, outH_ = 0;  // output pixels
    // The batch being gathered: its texture (null: plain), blending, clip, vertices, and the
    // output pixels its commands may touch.
    std::vector<SDL_Vertex> vertices_;
    SDL_Texture* batchTexture_ = nullptr;
    const PictureLevels* batchPixels_ = nullptr;  // the batch's picture, to fill from
    // The output's pixels under a filled batch, read out, drawn into and copied back: one
    // picture for each target drawn into (the kept frame, the window), so each keeps the
    // renderer's blit set-up to its own target (remade, with an allocation, whenever a
    // picture is copied to another target than the last).
    struct FillArea {
        SDL_Texture* target = nullptr;  // what it is copied into (null: the window)
        sdl::TexturePtr texture;
        int w = 0, h = 0;
        Uint32 format = 0;
        long long lastUsed = 0;  // frame
    };
    std::array<FillArea, 2> fills_;
    // The pixels drawn into now, when they can be written straight (the output, of four bytes
    // a pixel, the renderer's queue drawn first); else null.
    SDL_Surface* reachablePixels();
    // A picture of at least w x h pixels in format, to read the output into and copy into
    // target (null: the window); null when none can be made.
    SDL_Texture* fillArea(SDL_Texture* target, int w, int h, Uint32 format);
    bool batchBlend_ = true;
    bool batchClipped_ = false;
    float batchClip_[4] = {0, 0, 0, 0};
    SDL_Rect batchExtent_{0, 0, 0, 0};
    // The clip rectangle last given to the renderer (w < 0: none).
    SDL_Rect appliedClip_{0, 0, -1, -1};
    // The kept frame and what went into it.
    bool keepFrame_ = true;
    sdl::TexturePtr frame_;
    int frameW_ = 0, frameH_ = 0;
    bool frameValid_ = false;  // the kept frame holds last frame's kept commands
    bool listValid_ = false;   // the kept commands are last frame's
    // The output shows the kept frame and nothing over it (last frame drew nothing out): a
    // frame that draws nothing out either redraws what changed there, with no copy out.
    bool outputHoldsKept_ = false;
    bool changedOnly_ = false;  // the last draw changed only dirty_ in the output
    // Where the kept picture is behind the output (drawn there as the kept frame instead).
    SDL_Rect frameBehind_{0, 0, 0, 0};
    Color keptClear_;
    std::vector<Kept> kept_;
    std::vector<std::uint8_t> front_, back_;  // scratch: commands equal to last frame's
    std::vector<int> pairs_;                  // scratch: this frame's command -> last frame's
    std::vector<std::uint8_t> matched_;       // scratch: last frame's kept ones still there
    std::vector<SDL_Rect> changedBelow_;      // scratch: where kept commands changed
    // The commands from the first drawn that are kept in the frame (the rest are drawn out
    // over it every frame): last frame's, and this frame's.
    std::size_t keptSplit_ = 0, keptSplitNew_ = 0;
    std::vector<DrawVertex> keptVertices_;
    std::string keptChars_;
    sdl::TexturePtr scratch_;  // for draws made aside
    int scratchW_ = 0, scratchH_ = 0;
    std::vector<SDL_Vertex> aside_;
    // Rectangles to draw again this frame.
    static constexpr int kMaxDirty = 12;
    std::array<SDL_Rect, kMaxDirty + 1> dirty_{};
    int dirtyCount_ = 0;
    long long frameNo_ = 0;
    int batches_ = 0, skipped_ = 0;
    long long redrawnPixels_ = 0;
};

}  // namespace eng
