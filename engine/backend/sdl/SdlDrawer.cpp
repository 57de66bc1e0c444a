#include "engine/backend/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/AssetStore.h"
#include "engine/backend/sdl/LeadingWord.h"
#include "engine/backend/sdl/SystemFont.h"
#include "engine/backend/sdl/TriangleFill.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {

constexpr long long kTextIdleFrames = 300;  // a text unused this long is freed (5 s at 60 fps)
constexpr long long kEvictEvery = 60;       // frames between sweeps
constexpr int kTurnedHabit = 30;            // sightings before a turned picture gets a copy
// Words kept to put texts together from (LeadingWord.h), kept by memory rather than by time:
// a hit word grows in through some fifty sizes, and the next hit's may come minutes later.
// About 4 MB at full HD for a critical hit's word at every size it passes through.
constexpr std::size_t kWordBytes = std::size_t{16} << 20;

// Each draw spends at most this long getting asked-for texts ready (a size takes about a
// millisecond at full HD), so a frame that asks for many stays within a frame's time.
constexpr double kPrepareSeconds = 0.004;

// The whole pixel size a text of that font size is rendered at.
int textPixels(float fontSize) {
    return std::clamp(static_cast<int>(std::lround(fontSize)), 4, 512);
}

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

HAlign horizontal(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            return HAlign::Left;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return HAlign::Right;
        default:
            return HAlign::Center;
    }
}

VAlign vertical(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::UpperCenter:
        case TextAlign::UpperRight:
            return VAlign::Top;
        case TextAlign::LowerLeft:
        case TextAlign::LowerCenter:
        case TextAlign::LowerRight:
            return VAlign::Bottom;
        default:
            return VAlign::Middle;
    }
}

// Whether no pixel lets anything behind it show.
bool fullyOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint32 px = 0;
            switch (s->format->BytesPerPixel) {
                case 4:
                    px = reinterpret_cast<const Uint32*>(row)[x];
                    break;
                case 2:
                    px = reinterpret_cast<const Uint16*>(row)[x];
                    break;
                default:
                    opaque = false;  // palettes and odd layouts: assume it blends
                    break;
            }
            if (!opaque || (px & s->format->Amask) != s->format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

}  // namespace

// The picture's pixels halved again and again, smoothly, down to a few texels.
void SdlDrawer::halve(Picture& pic) {
    pic.levels = PictureLevels{};
    if (!pic.pixels) return;
    pic.levels.level[0] = pic.pixels.get();
    pic.levels.count = 1;
    SDL_Surface* last = pic.pixels.get();
    while (pic.levels.count < PictureLevels::kMax && (last->w > 4 || last->h > 4)) {
        sdl::SurfacePtr next(SDL_CreateRGBSurfaceWithFormat(
            0, std::max(1, last->w / 2), std::max(1, last->h / 2), 32, SDL_PIXELFORMAT_ARGB8888));
        if (!next || SDL_SoftStretchLinear(last, nullptr, next.get(), nullptr) != 0) break;
        last = next.get();
        pic.levels.level[pic.levels.count++] = last;
        pic.halved.push_back(std::move(next));
    }
}

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SDL_Surface* output)
    : renderer_(renderer), output_(output) {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) logWarning(std::string("text output unavailable: ") + TTF_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlDrawer::~SdlDrawer() {
    texts_.clear();
    for (NumberSlot& slot : numbers_) slot.entry.texture.reset();
    glyphs_.clear();
    words_.clear();
    for (Font& f : fonts_) f.font.reset();
    textures_.clear();
    if (ttf_) TTF_Quit();
}

const SdlDrawer::Picture* SdlDrawer::picture(const SpriteInfo* info) {
    if (auto it = byId_.find(info->id); it != byId_.end()) return it->second;
    // Kept by path as well: a picture found again after the sprite cache was cleared is the
    // same file, and stays loaded.
    auto it = textures_.find(info->path);
    if (it == textures_.end()) {
        Picture pic;
        if (info->path.find("..") == std::string::npos) {
            const std::string file = assets().root() + "/" + info->path + ".png";
            sdl::SurfacePtr surface(IMG_Load(file.c_str()));
            if (surface) pic.opaque = fullyOpaque(surface.get());
            if (surface) pic.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            if (surface && software_) {
                pic.pixels.reset(
                    SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
                halve(pic);
                if (pic.pixels) findOpaqueRows(*pic.pixels, pic.rows);
            }
            if (pic.texture) {
                SDL_SetTextureBlendMode(pic.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(pic.texture.get(), SDL_ScaleModeLinear);
            } else {
                logWarning("picture '" + info->path + "' cannot be drawn: " + IMG_GetError());
            }
        }
        it = textures_.emplace(info->path, std::move(pic)).first;
    }
    byId_.emplace(info->id, &it->second);
    return &it->second;
}

// One font a weight, set to the size asked for: a text that grows or shrinks passes through
// dozens of sizes, and opening the file anew for each costs hundreds of allocations where
// changing the size costs a few (the same call opening does, so the glyphs are the same).
TTF_Font* SdlDrawer::font(int pixels, bool bold) {
    if (!ttf_) return nullptr;
    Font& font = fonts_[bold ? 1 : 0];
    if (!font.tried) {
        font.tried = true;
        std::string file = findSystemFont(bold);
        if (file.empty() && bold) file = findSystemFont(false);  // regular weight beats no text
        if (!file.empty()) font.font.reset(TTF_OpenFont(file.c_str(), pixels));
        if (font.font) font.pixels = pixels;
        if (!font.font && !warnedFont_) {
            warnedFont_ = true;
            logWarning(file.empty() ? "no text font found: install fonts-dejavu-core"
                                    : "font '" + file + "' cannot be opened: " + TTF_GetError());
        }
    }
    if (!font.font) return nullptr;
    if (font.pixels != pixels) {
        if (TTF_SetFontSize(font.font.get(), pixels) != 0) return nullptr;
        font.pixels = pixels;
    }
    return font.font.get();
}

bool SdlDrawer::covers(const DrawList& list, const DrawCommand& c) const {
    if (c.kind != DrawCommand::Kind::Triangles || c.vertexCount != 6) return false;
    if (c.clipW > 0 && c.clipH > 0) return false;
    if (c.texture) {
        auto it = byId_.find(c.texture->id);
        if (it == byId_.end() || !it->second->texture || !it->second->opaque) return false;
    }
    const auto v = list.vertices(c);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (const DrawVertex& p : v) {
        if (p.color.a < 1) return false;
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        minY = std::min(minY, p.position.y);
        maxY = std::max(maxY, p.position.y);
    }
    // An axis-aligned rectangle: every corner on the bounding box's corners.
    for (const DrawVertex& p : v)
        if ((p.position.x != minX && p.position.x != maxX) ||
            (p.position.y != minY && p.position.y != maxY))
            return false;
    return minX <= 0 && minY <= 0 && maxX >= static_cast<float>(w) && maxY >= static_cast<float>(h);
}

std::size_t SdlDrawer::firstVisible(const DrawList& list) const {
    const auto commands = list.commands();
    for (std::size_t i = commands.size(); i-- > 0;)
        if (covers(list, commands[i])) return i;
    return 0;
}

namespace {

bool isEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}
bool meets(const SDL_Rect& a, const SDL_Rect& b) {
    return !isEmpty(a) && !isEmpty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}
bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}
long long area(const SDL_Rect& r) {
    return isEmpty(r) ? 0 : static_cast<long long>(r.w) * r.h;
}
bool hasClip(const DrawCommand& c) {
    return c.clipW > 0 && c.clipH > 0;
}
// The clip rectangle as the renderer gets it: whole pixels, widened outwards.
SDL_Rect clipRect(float x, float y, float w, float h) {
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
            static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h))};
}
SDL_Rect clipRect(const DrawCommand& c) {
    return clipRect(c.clipX, c.clipY, c.clipW, c.clipH);
}

// Pixels a draw at the float rectangle may touch: the renderer cuts positions and sizes to
// whole pixels towards zero, so a margin of `pad` pixels round it keeps every touched one.
SDL_Rect touched(float x0, float y0, float x1, float y1, int pad) {
    const int ix0 = static_cast<int>(std::floor(x0)) - pad;
    const int iy0 = static_cast<int>(std::floor(y0)) - pad;
    const int ix1 = static_cast<int>(std::ceil(x1)) + pad;
    const int iy1 = static_cast<int>(std::ceil(y1)) + pad;
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

constexpr long long kDirtySlack = 4096;  // pixels two rectangles may waste when joined
constexpr double kMostRedrawn = 0.6;     // of the output: beyond it, the frame is drawn whole
// What a changed pixel of the kept part costs to draw again, against drawing it straight out
// once (the layers under it; 2 measured best of 1.2, 2 and 4 on a bot match).
constexpr long long kRedrawWeight = 2;
// Pixels a copy's opaque rows must hide for what is under it to be cut round them.
constexpr long long kShapeArea = 32768;

}  // namespace

bool SdlDrawer::Plan::operator==(const Plan& o) const {
    return how == o.how && flushBefore == o.flushBefore && blend == o.blend &&
           visible == o.visible && resetMods == o.resetMods && rigid == o.rigid &&
           texture == o.texture && color.r == o.color.r && color.g == o.color.g &&
           color.b == o.color.b && color.a == o.color.a && src.x == o.src.x && src.y == o.src.y &&
           src.w == o.src.w && src.h == o.src.h && dst.x == o.dst.x && dst.y == o.dst.y &&
           dst.w == o.dst.w && dst.h == o.dst.h && flip == o.flip && blendHere == o.blendHere &&
           extent.x == o.extent.x && extent.y == o.extent.y && extent.w == o.extent.w &&
           extent.h == o.extent.h;
}

void SdlDrawer::setKeepFrame(bool on) {
    keepFrame_ = on;
    frameValid_ = false;
    listValid_ = false;
    outputHoldsKept_ = false;
    frameBehind_ = {0, 0, 0, 0};
}

void SdlDrawer::draw(const DrawList& list) {
    ++frameNo_;
    changedOnly_ = false;
    prepare(list);
    batches_ = 0;
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
    const auto commands = list.commands();
    // Pictures are loaded before the search for a covering one, which asks whether they are
    // opaque.
    for (const DrawCommand& c : commands)
        if (c.kind == DrawCommand::Kind::Triangles && c.texture) picture(c.texture);
    const std::size_t first = firstVisible(list);
    skipped_ = static_cast<int>(first);
    if (plans_.size() < commands.size()) plans_.resize(commands.size());
    for (std::size_t i = first; i < commands.size(); ++i) plan(list, commands[i], plans_[i]);
    coverCount_ = 0;
    shapeCount_ = 0;
    if (software_) findCovers(list, first);

    const SDL_Color bg = toSdl(list.clearColor);
    const long long whole = static_cast<long long>(outW_) * outH_;
    bool kept = software_ && keepFrame_ && outW_ > 0 && outH_ > 0;
    if (kept && (!frame_ || frameW_ != outW_ || frameH_ != outH_)) {
        // Of the output's own format, so drawing into it blends exactly as drawing out does.
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        Uint32 format = window    ? SDL_GetWindowPixelFormat(window)
                        : output_ ? output_->format->format
                                  : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
        if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
        frame_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, outW_, outH_));
        frameW_ = outW_;
        frameH_ = outH_;
        frameValid_ = false;
        outputHoldsKept_ = false;
        frameBehind_ = {0, 0, 0, 0};
        if (frame_) SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    }
    kept = kept && frame_;
    const std::size_t n = commands.size();
    if (!kept) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer_);
        coverLimit_ = n;
        run(list, first, n, nullptr);
        redrawnPixels_ = whole;
        outputHoldsKept_ = false;
    } else {
        bool partial = findChanges(list, first);
        const std::size_t split = first + keptSplitNew_;
        if (split == first) {
            // Nothing stays (the camera moves): drawn straight out, and the kept frame is
            // stale until drawn whole again.
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
            SDL_RenderClear(renderer_);
            coverLimit_ = n;
            run(list, first, n, nullptr);
            redrawnPixels_ = whole;
            keep(list, first);
            frameValid_ = false;
            outputHoldsKept_ = false;
            frameBehind_ = {0, 0, 0, 0};
            SDL_RenderSetClipRect(renderer_, nullptr);
            if (frameNo_ % kEvictEvery == 0) evictTexts();
            return;
        }
        const bool clearFirst = !covers(list, commands[first]);
        if (partial && split == n && outputHoldsKept_ && drawableInOutput(first, split)) {
            // The output still shows last frame's kept frame and nothing else: what changed
            // is drawn again there, and the kept picture, left behind, catches up later.
            redrawChanged(list, first, split, bg, clearFirst);
            changedOnly_ = true;
            for (int d = 0; d < dirtyCount_; ++d) {
                const SDL_Rect& r = dirty_[static_cast<std::size_t>(d)];
                frameBehind_ = isEmpty(frameBehind_) ? r : unite(frameBehind_, r);
            }
            keep(list, first);
            SDL_RenderSetClipRect(renderer_, nullptr);
            if (frameNo_ % kEvictEvery == 0) evictTexts();
            return;
        }
        if (partial && !isEmpty(frameBehind_) && !catchUp()) partial = false;
        frameBehind_ = {0, 0, 0, 0};
        SDL_SetRenderTarget(renderer_, frame_.get());
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        if (!partial) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_RenderClear(renderer_);
            coverLimit_ = split;
            run(list, first, split, nullptr);
            redrawnPixels_ = whole;
        } else {
            redrawChanged(list, first, split, bg, clearFirst);
        }
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
        ++batches_;
        // What changes from frame to frame is drawn straight out, over the kept part.
        coverLimit_ = n;
        run(list, split, n, nullptr);
        keep(list, first);
        outputHoldsKept_ = split == n;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frameNo_ % kEvictEvery == 0) evictTexts();
}

void SdlDrawer::redrawChanged(const DrawList& list, std::size_t first, std::size_t split,
                              SDL_Color bg, bool clearFirst) {
    redrawnPixels_ = 0;
    for (int d = 0; d < dirtyCount_; ++d) {
        const SDL_Rect& r = dirty_[static_cast<std::size_t>(d)];
        SDL_RenderSetClipRect(renderer_, &r);
        if (clearFirst) {
            // A clear does not heed the clip: the rectangle is filled, unblended. (Under an
            // opaque picture over the whole output, every pixel is drawn anew anyway.)
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
            SDL_RenderFillRect(renderer_, &r);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        coverLimit_ = split;
        run(list, first, split, &r);
        redrawnPixels_ += area(r);
    }
}

bool SdlDrawer::drawableInOutput(std::size_t first, std::size_t split) const {
    // A draw made aside copies what is under it from the kept picture: the output cannot
    // stand in for it there.
    for (std::size_t i = first; i < split; ++i) {
        const Plan& p = plans_[i];
        if (p.rigid && (p.how == Plan::How::Copy || p.how == Plan::How::Text)) return false;
        if (p.how == Plan::How::Batch && p.texture && !p.pixels) return false;
    }
    return true;
}

bool SdlDrawer::catchUp() {
    // The part of the output drawn as the kept frame since the kept picture was last drawn
    // into, copied into it.
    const SDL_Rect box = intersect(frameBehind_, SDL_Rect{0, 0, outW_, outH_});
    if (isEmpty(box)) return true;
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(frame_.get(), &format, nullptr, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Texture* texture = fillArea(frame_.get(), box.w, box.h, format);
    bool copied = false;
    if (texture) {
        const SDL_Rect part{0, 0, box.w, box.h};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, &part, &pixels, &pitch) == 0) {
            copied = SDL_RenderReadPixels(renderer_, &box, format, pixels, pitch) == 0;
            SDL_UnlockTexture(texture);
        }
        if (copied) {
            SDL_SetRenderTarget(renderer_, frame_.get());
            SDL_RenderCopy(renderer_, texture, &part, &box);
            SDL_SetRenderTarget(renderer_, nullptr);
        }
    }
    return copied;
}

void SdlDrawer::outputLost() {
    // The output's pixels may be new (a resized or shown window): the kept picture is the
    // kept frame again, and if it was behind, it is drawn whole.
    if (!isEmpty(frameBehind_)) frameValid_ = false;
    frameBehind_ = {0, 0, 0, 0};
    outputHoldsKept_ = false;
}

bool SdlDrawer::filledFromRounded(const Plan& p) const {
    return software_ && p.how == Plan::How::Batch && (p.pixels || !p.texture);
}

bool SdlDrawer::sameCommand(const DrawList& list, const DrawCommand& c, const Kept& k,
                            bool rounded) const {
    const DrawCommand& o = k.command;
    if (c.kind != o.kind || c.texture != o.texture || c.vertexCount != o.vertexCount ||
        c.textSize != o.textSize)
        return false;
    if (c.texture && c.texture->id != k.textureId) return false;
    if (!(c.color == o.color) || c.fontSize != o.fontSize || c.align != o.align ||
        c.rectX != o.rectX || c.rectY != o.rectY || c.rectW != o.rectW || c.rectH != o.rectH ||
        c.bold != o.bold || c.clipX != o.clipX || c.clipY != o.clipY || c.clipW != o.clipW ||
        c.clipH != o.clipH)
        return false;
    const auto v = list.vertices(c);
    if (rounded) {
        const DrawVertex* was = keptVertices_.data() + k.firstVertex;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (std::round(v[i].position.x) != std::round(was[i].position.x) ||
                std::round(v[i].position.y) != std::round(was[i].position.y) ||
                !(v[i].uv == was[i].uv) || !(v[i].color == was[i].color))
                return false;
    } else if (!v.empty() &&
               std::memcmp(v.data(), keptVertices_.data() + k.firstVertex, v.size_bytes()) != 0) {
        return false;
    }
    const std::string_view t = list.text(c);
    return t.empty() || std::memcmp(t.data(), keptChars_.data() + k.firstChar, t.size()) == 0;
}

bool SdlDrawer::placedWhole(const Plan& p) {
    return (p.how == Plan::How::Copy && !p.rigid) || p.how == Plan::How::Text ||
           (p.how == Plan::How::Flipped && p.pixels);
}

bool SdlDrawer::samePixels(const DrawList& list, const DrawCommand& c, const Plan& p, const Kept& k,
                           bool rounded) const {
    if (rounded && filledFromRounded(p) && filledFromRounded(k.plan)) {
        // Its corners are rounded to whole pixels before it is filled: moved by less than
        // takes one to another pixel (a fighter's limb settling), it fills what it filled.
        const Plan& q = k.plan;
        return p.texture == q.texture && p.pixels == q.pixels && p.blend == q.blend &&
               p.flushBefore == q.flushBefore && sameCommand(list, c, k, true);
    }
    if (!placedWhole(p) || !placedWhole(k.plan)) return sameCommand(list, c, k) && p == k.plan;
    // Moved by less than takes it to another pixel (a crowd bobbing slowly, a camera
    // drifting), such a copy draws what it drew: the same picture in the same colour, cut by
    // the same clip, to the same whole pixels.
    const DrawCommand& o = k.command;
    if (c.kind != o.kind || c.texture != o.texture || (c.texture && c.texture->id != k.textureId))
        return false;
    // A text's picture may be a kept texture that now holds other digits: its words count.
    if (c.textSize != o.textSize || c.fontSize != o.fontSize || c.bold != o.bold) return false;
    if (const std::string_view t = list.text(c);
        !t.empty() && std::memcmp(t.data(), keptChars_.data() + k.firstChar, t.size()) != 0)
        return false;
    if (hasClip(c) != hasClip(o)) return false;
    if (hasClip(c)) {
        const SDL_Rect a = clipRect(c), b = clipRect(o);
        if (a.x != b.x || a.y != b.y || a.w != b.w || a.h != b.h) return false;
    }
    const Plan& q = k.plan;
    const auto cut = [](float v) { return static_cast<int>(v); };
    return p.how == q.how && p.flushBefore == q.flushBefore && p.blend == q.blend &&
           p.visible == q.visible && p.resetMods == q.resetMods && p.rigid == q.rigid &&
           p.texture == q.texture && p.pixels == q.pixels && p.blendHere == q.blendHere &&
           p.color.r == q.color.r && p.color.g == q.color.g && p.color.b == q.color.b &&
           p.color.a == q.color.a && p.src.x == q.src.x && p.src.y == q.src.y &&
           p.src.w == q.src.w && p.src.h == q.src.h && p.flip == q.flip &&
           cut(p.dst.x) == cut(q.dst.x) && cut(p.dst.y) == cut(q.dst.y) &&
           cut(p.dst.w) == cut(q.dst.w) && cut(p.dst.h) == cut(q.dst.h);
}

void SdlDrawer::findCovers(const DrawList& list, std::size_t first) {
    coverCount_ = 0;
    shapeCount_ = 0;
    const auto commands = list.commands();
    for (std::size_t i = first; i < commands.size(); ++i) {
        const Plan& p = plans_[i];
        if (p.how == Plan::How::Batch && p.texture && p.pixels && !hasClip(commands[i]) &&
            commands[i].texture) {
            findBatchCovers(list, i);
            continue;
        }
        if (p.how != Plan::How::Copy || !p.visible || p.rigid || !p.rows || p.color.a != 255 ||
            hasClip(commands[i]))
            continue;
        // Where the renderer puts the part: its corner cut to whole pixels, at the part's size.
        const int dx = static_cast<int>(p.dst.x), dy = static_cast<int>(p.dst.y);
        const int x0 = std::max(0, dx), x1 = std::min(outW_, dx + p.src.w);
        const int y0 = std::max(0, dy), y1 = std::min(outH_, dy + p.src.h);
        if (x1 - x0 < 16 || y1 - y0 < 16) continue;
        // The longest run of output rows whose texels are opaque all across the part shown.
        const int from = p.src.x + x0 - dx, to = p.src.x + x1 - dx;
        long long hides = 0;  // pixels of opaque runs, whole rows or not
        for (int y = y0; y < y1; ++y) {
            const auto ty = static_cast<std::size_t>(p.src.y + y - dy);
            if (ty < p.rows->from.size())
                hides +=
                    std::max(0, std::min(p.rows->to[ty], to) - std::max(p.rows->from[ty], from));
        }
        if (hides >= kShapeArea) {
            int slot = shapeCount_;
            if (shapeCount_ == kMaxCovers) {
                slot = 0;
                for (int k = 1; k < kMaxCovers; ++k)
                    if (shapes_[static_cast<std::size_t>(k)].hides <
                        shapes_[static_cast<std::size_t>(slot)].hides)
                        slot = k;
                if (shapes_[static_cast<std::size_t>(slot)].hides >= hides) slot = -1;
            } else {
                ++shapeCount_;
            }
            if (slot >= 0) shapes_[static_cast<std::size_t>(slot)] = Shape{i, hides};
        }
        int bestY = 0, bestH = 0;
        for (int y = y0; y < y1;) {
            const auto row = [&](int at) {
                const auto ty = static_cast<std::size_t>(p.src.y + at - dy);
                return ty < p.rows->from.size() && p.rows->from[ty] <= from && p.rows->to[ty] >= to;
            };
            if (!row(y)) {
                ++y;
                continue;
            }
            const int start = y;
            while (y < y1 && row(y)) ++y;
            if (y - start > bestH) {
                bestY = start;
                bestH = y - start;
            }
        }
        addCover(i, SDL_Rect{x0, bestY, x1 - x0, bestH});
    }
}

void SdlDrawer::addCover(std::size_t command, const SDL_Rect& rect) {
    if (area(rect) < 4096) return;
    // The largest few are kept.
    int slot = coverCount_;
    if (coverCount_ == kMaxCovers) {
        slot = 0;
        for (int k = 1; k < kMaxCovers; ++k)
            if (area(covers_[static_cast<std::size_t>(k)].rect) <
                area(covers_[static_cast<std::size_t>(slot)].rect))
                slot = k;
        if (area(covers_[static_cast<std::size_t>(slot)].rect) >= area(rect)) return;
    } else {
        ++coverCount_;
    }
    covers_[static_cast<std::size_t>(slot)] = Cover{command, rect};
}

void SdlDrawer::findBatchCovers(const DrawList& list, std::size_t i) {
    // Textured triangles filled here (a stretched panel's nine pieces): a piece that is an
    // upright rectangle of two triangles, at least its texels' size on screen (so filled from
    // the picture itself), whose texels are all opaque and whose corners are too, hides what
    // is under it: the fill puts its texels there, whatever was there.
    const DrawCommand& c = list.commands()[i];
    const auto found = byId_.find(c.texture->id);
    if (found == byId_.end() || !found->second->pixels) return;
    const Picture& pic = *found->second;
    const int texW = pic.pixels->w, texH = pic.pixels->h;
    if (static_cast<int>(pic.rows.from.size()) != texH) return;
    const auto v = list.vertices(c);
    for (std::size_t q = 0; q + 6 <= v.size(); q += 6) {
        float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
        for (std::size_t k = q; k < q + 6; ++k) {
            if (toSdl(v[k].color).a != 255) return;
            const float x = std::round(v[k].position.x), y = std::round(v[k].position.y);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        // Every corner on the box's corners, with one texel place to each corner, the two
        // triangles each leaving out another of two opposite corners: the box, tiled once.
        Vec2 uv[4];
        bool seen[4] = {false, false, false, false};
        int missing[2] = {0, 0};
        bool upright = maxX > minX && maxY > minY;
        for (int t = 0; t < 2 && upright; ++t) {
            bool has[4] = {false, false, false, false};
            for (std::size_t k = q + 3 * static_cast<std::size_t>(t);
                 k < q + 3 * static_cast<std::size_t>(t) + 3; ++k) {
                const float x = std::round(v[k].position.x), y = std::round(v[k].position.y);
                if ((x != minX && x != maxX) || (y != minY && y != maxY)) {
                    upright = false;
                    break;
                }
                const int corner = (x == maxX ? 1 : 0) + (y == maxY ? 2 : 0);
                if (seen[corner] && !(uv[corner] == v[k].uv)) upright = false;
                seen[corner] = true;
                uv[corner] = v[k].uv;
                has[corner] = true;
            }
            int left = 0, out = -1;
            for (int k = 0; k < 4; ++k)
                if (!has[k]) {
                    ++left;
                    out = k;
                }
            if (left != 1) upright = false;
            missing[t] = out;
        }
        if (!upright || missing[0] + missing[1] != 3) continue;
        // Across, u changes alone; down, v alone.
        if (uv[0].y != uv[1].y || uv[2].y != uv[3].y || uv[0].x != uv[2].x || uv[1].x != uv[3].x)
            continue;
        const float u0 = std::min(uv[0].x, uv[1].x) * static_cast<float>(texW),
                    u1 = std::max(uv[0].x, uv[1].x) * static_cast<float>(texW);
        const float v0 = std::min(uv[0].y, uv[2].y) * static_cast<float>(texH),
                    v1 = std::max(uv[0].y, uv[2].y) * static_cast<float>(texH);
        if (maxX - minX < u1 - u0 || maxY - minY < v1 - v0) continue;  // shrunk: a smaller copy
        // The texels its pixels may take, with one more on each side for the sums' rounding.
        const int tx0 = std::max(0, static_cast<int>(std::floor(u0)) - 1),
                  tx1 = std::min(texW, static_cast<int>(std::ceil(u1)) + 1);
        const int ty0 = std::max(0, static_cast<int>(std::floor(v0)) - 1),
                  ty1 = std::min(texH, static_cast<int>(std::ceil(v1)) + 1);
        bool opaque = tx0 < tx1 && ty0 < ty1;
        for (int ty = ty0; ty < ty1 && opaque; ++ty)
            opaque = pic.rows.from[static_cast<std::size_t>(ty)] <= tx0 &&
                     pic.rows.to[static_cast<std::size_t>(ty)] >= tx1;
        if (!opaque) continue;
        const SDL_Rect rect =
            intersect(SDL_Rect{static_cast<int>(minX), static_cast<int>(minY),
                               static_cast<int>(maxX - minX), static_cast<int>(maxY - minY)},
                      SDL_Rect{0, 0, outW_, outH_});
        addCover(i, rect);
    }
}

namespace {

// What of r lies outside c: up to four rectangles (above, below, left, right of it), into out.
int outside(const SDL_Rect& r, const SDL_Rect& c, SDL_Rect* out) {
    if (!meets(r, c)) {
        out[0] = r;
        return 1;
    }
    int n = 0;
    const int top = std::max(r.y, c.y), bottom = std::min(r.y + r.h, c.y + c.h);
    if (c.y > r.y) out[n++] = {r.x, r.y, r.w, c.y - r.y};
    if (c.y + c.h < r.y + r.h) out[n++] = {r.x, c.y + c.h, r.w, r.y + r.h - (c.y + c.h)};
    if (c.x > r.x) out[n++] = {r.x, top, c.x - r.x, bottom - top};
    if (c.x + c.w < r.x + r.w) out[n++] = {c.x + c.w, top, r.x + r.w - (c.x + c.w), bottom - top};
    return n;
}

}  // namespace

bool SdlDrawer::uncovered(std::size_t i, std::size_t before, SDL_Rect& r) const {
    // Of the part the clip in force lets through (a changed rectangle, say).
    r = appliedClip_.w < 0 ? plans_[i].extent : intersect(plans_[i].extent, appliedClip_);
    if (isEmpty(r)) return false;
    for (int k = 0; k < coverCount_; ++k) {
        const Cover& c = covers_[static_cast<std::size_t>(k)];
        if (c.command <= i || c.command >= before || !meets(r, c.rect)) continue;
        if (contains(c.rect, r)) return false;
        // Only a cover across the whole of one side leaves a rectangle.
        SDL_Rect part[4];
        if (outside(r, c.rect, part) == 1) r = part[0];
    }
    return true;
}

bool SdlDrawer::narrowClip(std::size_t i, std::size_t before) {
    SDL_Rect r;
    if (!uncovered(i, before, r)) return false;
    const SDL_Rect e =
        appliedClip_.w < 0 ? plans_[i].extent : intersect(plans_[i].extent, appliedClip_);
    if (r.x == e.x && r.y == e.y && r.w == e.w && r.h == e.h) return true;
    const SDL_Rect want = appliedClip_.w < 0 ? r : intersect(appliedClip_, r);
    if (isEmpty(want)) return false;
    appliedClip_ = want;
    SDL_RenderSetClipRect(renderer_, &want);
    return true;
}

bool SdlDrawer::findChanges(const DrawList& list, std::size_t first) {
    const auto commands = list.commands();
    const long long n = static_cast<long long>(commands.size() - first);
    const long long m = static_cast<long long>(kept_.size());
    const long long d = n - m;
    // This frame's commands are paired with last frame's from the front and from the back,
    // split where the most pairs are equal (a command added in the middle shifts the ones
    // after it). pairs_[k]: the equal command of last frame, or -1.
    pairs_.assign(static_cast<std::size_t>(n), -1);
    const bool valid = listValid_ && list.clearColor == keptClear_;
    long long frontUpTo = 0, backFrom0 = n;  // commands paired by place from the front, back
    if (valid) {
        auto equal = [&](long long k, long long j) {
            const std::size_t i = first + static_cast<std::size_t>(k);
            return samePixels(list, commands[i], plans_[i], kept_[static_cast<std::size_t>(j)]);
        };
        front_.assign(static_cast<std::size_t>(n), 0);
        back_.assign(static_cast<std::size_t>(n), 0);
        for (long long k = 0; k < std::min(n, m); ++k)
            front_[static_cast<std::size_t>(k)] = equal(k, k);
        for (long long k = std::max(0LL, d); k < n; ++k)
            back_[static_cast<std::size_t>(k)] =
                d == 0 ? front_[static_cast<std::size_t>(k)] : equal(k, k - d);
        long long backSum = 0;
        for (long long k = std::max(0LL, d); k < n; ++k)
            backSum += back_[static_cast<std::size_t>(k)];
        // Pairs: new [0, s) with old [0, s); new [s + max(d, 0), n) with old from s + max(-d, 0).
        long long best = -1, split = 0, frontSum = 0, backFrom = std::max(0LL, d);
        for (long long s = 0; s <= std::min(n, m); ++s) {
            if (s > 0) frontSum += front_[static_cast<std::size_t>(s - 1)];
            const long long t = s + std::max(0LL, d);
            while (backFrom < t && backFrom < n)
                backSum -= back_[static_cast<std::size_t>(backFrom++)];
            if (frontSum + backSum > best) {
                best = frontSum + backSum;
                split = s;
            }
        }
        const long long t = split + std::max(0LL, d);
        frontUpTo = split;
        backFrom0 = t;
        for (long long k = 0; k < n; ++k) {
            if (k < split && front_[static_cast<std::size_t>(k)])
                pairs_[static_cast<std::size_t>(k)] = static_cast<int>(k);
            else if (k >= t && back_[static_cast<std::size_t>(k)])
                pairs_[static_cast<std::size_t>(k)] = static_cast<int>(k - d);
        }
    }
    // Where the kept part ends: redrawing a changed pixel there costs every layer under it,
    // drawing a command straight out costs it alone, so the kept part is the run from the
    // back, that costs least when commands still are kept and the rest drawn out.
    long long cost = 0;
    for (long long k = 0; k < n; ++k)
        cost += area(plans_[first + static_cast<std::size_t>(k)].extent);
    // A command that cannot be drawn in part, under one that changed, is drawn whole again.
    long long bestCost = cost, split = 0;
    changedBelow_.clear();
    for (long long k = 0; k < n; ++k) {
        const Plan& p = plans_[first + static_cast<std::size_t>(k)];
        const long long a = area(p.extent);
        cost -= a;
        bool changed = pairs_[static_cast<std::size_t>(k)] < 0;
        if (!changed && p.rigid)
            for (const SDL_Rect& r : changedBelow_)
                if (meets(r, p.extent)) {
                    changed = true;
                    break;
                }
        if (changed) {
            cost += kRedrawWeight * a;
            changedBelow_.push_back(p.extent);
        }
        if (cost < bestCost) {
            bestCost = cost;
            split = k + 1;
        }
    }
    keptSplitNew_ = static_cast<std::size_t>(split);
    if (!valid || !frameValid_) return false;
    // Where the kept part ends was found from commands that are the same to the bit (so a
    // fighter settling under a screen over the match does not move it); what is drawn again
    // in the kept part leaves out triangles that fill the same pixels as their twin did.
    for (long long k = 0; k < split; ++k) {
        if (pairs_[static_cast<std::size_t>(k)] >= 0) continue;
        const long long j = k < frontUpTo ? k : k >= backFrom0 ? k - d : -1;
        if (j < 0 || j >= m) continue;
        const std::size_t i = first + static_cast<std::size_t>(k);
        if (samePixels(list, commands[i], plans_[i], kept_[static_cast<std::size_t>(j)], true))
            pairs_[static_cast<std::size_t>(k)] = static_cast<int>(j);
    }
    // What changed in the kept part: this frame's commands there without an equal one in last
    // frame's kept part, and last frame's kept ones without an equal one in this frame's.
    dirtyCount_ = 0;
    matched_.assign(static_cast<std::size_t>(m), 0);
    for (long long k = 0; k < split; ++k) {
        const int j = pairs_[static_cast<std::size_t>(k)];
        if (j >= 0 && static_cast<std::size_t>(j) < keptSplit_)
            matched_[static_cast<std::size_t>(j)] = 1;
    }
    // A change under a cover that stays (kept, and the same as last frame) does not show:
    // only what it changed outside the cover is drawn again. `above` says whether a cover's
    // command lies over the change, this frame (new) or last (old).
    const auto dirtyOutside = [&](const SDL_Rect& extent, auto above) {
        SDL_Rect pieces[16];
        int count = 1;
        pieces[0] = extent;
        for (int c = 0; c < coverCount_; ++c) {
            const Cover& cover = covers_[static_cast<std::size_t>(c)];
            const long long b = static_cast<long long>(cover.command - first);
            if (b >= split) continue;
            const int twin = pairs_[static_cast<std::size_t>(b)];
            if (twin < 0 || static_cast<std::size_t>(twin) >= keptSplit_ || !above(b, twin))
                continue;
            SDL_Rect next[16];
            int made = 0;
            for (int q = 0; q < count; ++q) {
                SDL_Rect part[4];
                const int got = outside(pieces[q], cover.rect, part);
                if (made + got > 16) {
                    made = -1;
                    break;
                }
                for (int g = 0; g < got; ++g) next[made++] = part[g];
            }
            if (made < 0) break;  // too many pieces: the rest stay whole
            std::copy(next, next + made, pieces);
            count = made;
        }
        for (int q = 0; q < count; ++q) addDirty(pieces[q]);
    };
    for (long long k = 0; k < split; ++k) {
        const int j = pairs_[static_cast<std::size_t>(k)];
        if (j >= 0 && static_cast<std::size_t>(j) < keptSplit_) continue;
        dirtyOutside(plans_[first + static_cast<std::size_t>(k)].extent,
                     [k](long long b, int) { return b > k; });
    }
    for (std::size_t j = 0; j < keptSplit_ && j < kept_.size(); ++j)
        if (!matched_[j])
            dirtyOutside(kept_[j].plan.extent,
                         [j](long long, int twin) { return static_cast<std::size_t>(twin) > j; });
    long long total = 0;
    for (int r = 0; r < dirtyCount_; ++r) total += area(dirty_[static_cast<std::size_t>(r)]);
    return static_cast<double>(total) <=
           kMostRedrawn * static_cast<double>(outW_) * static_cast<double>(outH_);
}

void SdlDrawer::addDirty(const SDL_Rect& in) {
    SDL_Rect r = intersect(in, SDL_Rect{0, 0, outW_, outH_});
    if (isEmpty(r)) return;
    // Joined with one it overlaps or nearly touches, then tried again against the rest.
    for (int i = 0; i < dirtyCount_;) {
        const SDL_Rect& o = dirty_[static_cast<std::size_t>(i)];
        const SDL_Rect u = unite(o, r);
        if (contains(o, r)) return;
        if (area(u) <= area(o) + area(r) + kDirtySlack) {
            r = u;
            dirty_[static_cast<std::size_t>(i)] = dirty_[static_cast<std::size_t>(--dirtyCount_)];
            i = 0;
            continue;
        }
        ++i;
    }
    dirty_[static_cast<std::size_t>(dirtyCount_++)] = r;
    if (dirtyCount_ <= kMaxDirty) return;
    // Too many: the two that waste least together become one.
    int ba = 0, bb = 1;
    long long waste = -1;
    for (int a = 0; a < dirtyCount_; ++a)
        for (int b = a + 1; b < dirtyCount_; ++b) {
            const SDL_Rect& ra = dirty_[static_cast<std::size_t>(a)];
            const SDL_Rect& rb = dirty_[static_cast<std::size_t>(b)];
            const long long w = area(unite(ra, rb)) - area(ra) - area(rb);
            if (waste < 0 || w < waste) {
                waste = w;
                ba = a;
                bb = b;
            }
        }
    const SDL_Rect u =
        unite(dirty_[static_cast<std::size_t>(ba)], dirty_[static_cast<std::size_t>(bb)]);
    dirty_[static_cast<std::size_t>(bb)] = dirty_[static_cast<std::size_t>(--dirtyCount_)];
    dirty_[static_cast<std::size_t>(ba)] = dirty_[static_cast<std::size_t>(--dirtyCount_)];
    addDirty(u);
}

void SdlDrawer::keep(const DrawList& list, std::size_t first) {
    const auto commands = list.commands();
    kept_.resize(commands.size() - first);
    keptVertices_.clear();
    keptChars_.clear();
    for (std::size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        Kept& k = kept_[i - first];
        k.command = c;
        k.textureId = c.texture ? c.texture->id : 0;
        k.firstVertex = static_cast<std::uint32_t>(keptVertices_.size());
        const auto v = list.vertices(c);
        keptVertices_.insert(keptVertices_.end(), v.begin(), v.end());
        k.firstChar = static_cast<std::uint32_t>(keptChars_.size());
        keptChars_ += list.text(c);
        k.plan = plans_[i];
    }
    keptClear_ = list.clearColor;
    keptSplit_ = keptSplitNew_;
    listValid_ = true;
    frameValid_ = true;
}

void SdlDrawer::plan(const DrawList& list, const DrawCommand& c, Plan& p) {
    p = Plan{};
    if (c.kind == DrawCommand::Kind::Text) {
        planText(list, c, p);
        return;
    }
    const auto v = list.vertices(c);
    const std::size_t count = v.size() - v.size() % 3;
    if (count < 3) return;
    SDL_Texture* tex = nullptr;
    bool blend = true;
    if (c.texture) {
        const Picture* pic = picture(c.texture);
        if (!pic->texture) return;  // a missing picture draws nothing rather than a plain block
        tex = pic->texture.get();
        blend = !pic->opaque;
    }
    // An opaque picture in fully opaque colours looks the same without blending, which the
    // software renderer does much faster.
    if (!blend)
        for (std::size_t i = 0; i < count && !blend; ++i) blend = v[i].color.a < 1;
    if (software_ && tex && count == 6) {
        // Kept in order: what was gathered goes first.
        p.flushBefore = true;
        if (planQuad(list, c, tex, blend, p)) return;
    }
    p.how = Plan::How::Batch;
    p.texture = tex;
    p.blend = blend;
    if (software_ && c.texture && picture(c.texture)->levels.count > 0)
        p.pixels = &picture(c.texture)->levels;
    // A textured run may reach the renderer as a scaled copy, which a clip would resample;
    // triangles filled here come out the same pixel for pixel however they are cut.
    p.rigid = tex != nullptr && !p.pixels;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (std::size_t i = 0; i < count; ++i) {
        minX = std::min(minX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxX = std::max(maxX, v[i].position.x);
        maxY = std::max(maxY, v[i].position.y);
    }
    p.extent = intersect(touched(minX, minY, maxX, maxY, 1), SDL_Rect{0, 0, outW_, outH_});
    if (hasClip(c)) p.extent = intersect(p.extent, clipRect(c));
}

bool SdlDrawer::planQuad(const DrawList& list, const DrawCommand& c, SDL_Texture* tex, bool blend,
                         Plan& p) {
    // The quad as DrawList::addQuad lays it out: top-left, top-right, bottom-right, top-left,
    // bottom-right, bottom-left, the whole picture, one colour.
    const auto v = list.vertices(c);
    const DrawVertex &tl = v[0], &tr = v[1], &br = v[2], &bl = v[5];
    if (!(v[3].position == tl.position) || !(v[4].position == br.position)) return false;
    for (const DrawVertex& q : v)
        if (!(q.color == tl.color)) return false;
    if (!(tl.uv == Vec2{0, 0}) || !(tr.uv == Vec2{1, 0}) || !(br.uv == Vec2{1, 1}) ||
        !(bl.uv == Vec2{0, 1}))
        return false;
    if (tl.position.y != tr.position.y || tr.position.x != br.position.x ||
        br.position.y != bl.position.y || bl.position.x != tl.position.x)
        return planTurned(list, c, tex, p);
    const float x0 = std::min(tl.position.x, tr.position.x),
                x1 = std::max(tl.position.x, tr.position.x);
    const float y0 = std::min(tl.position.y, bl.position.y),
                y1 = std::max(tl.position.y, bl.position.y);
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return true;  // nothing to see
    int flip = SDL_FLIP_NONE;
    if (tl.position.x > tr.position.x) flip |= SDL_FLIP_HORIZONTAL;
    if (tl.position.y > bl.position.y) flip |= SDL_FLIP_VERTICAL;
    // Drawn at the picture's own size, or at a copy scaled once to the drawn size. That size
    // is the whole pixels the renderer keeps of the rectangle (it cuts rather than rounds): a
    // copy a pixel wider would be squeezed again, resampled, every frame.
    const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
    int texW = 0, texH = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
    const PictureLevels* pixels = &picture(c.texture)->levels;
    const OpaqueRows* rows = &picture(c.texture)->rows;
    if ((w != texW || h != texH) && w > 0 && h > 0) {
        if (SDL_Texture* scaled = scaledTexture(c.texture, w, h, &pixels, &rows)) {
            tex = scaled;
            texW = w;
            texH = h;
        }
    }
    // Mirrored copies are filled here from the pixels at their drawn size: the renderer
    // mirrors through temporary pictures, several allocations a copy.
    if (flip != SDL_FLIP_NONE && texW == w && texH == h && pixels->count > 0) p.pixels = pixels;
    p.how = flip == SDL_FLIP_NONE ? Plan::How::Copy : Plan::How::Flipped;
    p.texture = tex;
    p.color = toSdl(tl.color);
    p.blend = blend;
    planVisible(c, texW, texH, SDL_FRect{x0, y0, x1 - x0, y1 - y0}, flip, p);
    // A blended copy in a colour or alpha of its own, at the picture's size: the renderer
    // blends it through its general path, a pixel at a time and several times slower than
    // the same sums done here four at a time. (White ones stay with the renderer, whose own
    // blend skips clear texels and copies opaque ones: as fast as this, with no read-out.)
    const bool white = p.color.r == 255 && p.color.g == 255 && p.color.b == 255 && p.color.a == 255;
    if (flip == SDL_FLIP_NONE && blend && !white && !p.rigid && texW == w && texH == h &&
        pixels->count > 0 && pixels->level[0]->w == texW && pixels->level[0]->h == texH) {
        p.blendHere = true;
        p.pixels = pixels;
    }
    if (flip == SDL_FLIP_NONE && !p.rigid && texW == w && texH == h && pixels->count > 0 &&
        static_cast<int>(rows->from.size()) == texH)
        p.rows = rows;
    return true;
}

bool SdlDrawer::planTurned(const DrawList& list, const DrawCommand& c, SDL_Texture* tex, Plan& p) {
    // A turned picture that keeps its turn and size from frame to frame (scenery) is drawn
    // once, upright, into a picture of its own and copied from then on. Its shape relative to
    // its bounding box, to an eighth of a pixel, is the key; a shape is drawn as triangles
    // until it has been seen half a second's worth of frames (a limb that moves never gets a
    // copy). Sightings are counted in a small table of fixed size, so counting allocates
    // nothing.
    const auto v = list.vertices(c);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const DrawVertex& q : v) {
        minX = std::min(minX, q.position.x);
        minY = std::min(minY, q.position.y);
        maxX = std::max(maxX, q.position.x);
        maxY = std::max(maxY, q.position.y);
    }
    const int w = static_cast<int>(std::ceil(maxX - minX)),
              h = static_cast<int>(std::ceil(maxY - minY));
    if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > 4LL << 20) return false;
    std::uint64_t key = c.texture->id;
    for (int i : {0, 1, 2, 5}) {
        const auto qx = static_cast<std::uint64_t>(std::lround((v[i].position.x - minX) * 8));
        const auto qy = static_cast<std::uint64_t>(std::lround((v[i].position.y - minY) * 8));
        key = key * 1000003u ^ (qx * 65599u + qy);
    }
    auto it = turned_.find(key);
    if (it == turned_.end()) {
        auto& seen = seenTurned_[key % seenTurned_.size()];
        if (seen.first != key) seen = {key, 0};
        if (++seen.second < kTurnedHabit) return false;
        Scaled sc;
        sc.texture.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
        if (!sc.texture) return false;
        SDL_Texture* before = SDL_GetRenderTarget(renderer_);
        SDL_Rect oldClip;
        const bool clipped = SDL_RenderIsClipEnabled(renderer_);
        SDL_RenderGetClipRect(renderer_, &oldClip);
        SDL_SetRenderTarget(renderer_, sc.texture.get());
        SDL_SetTextureBlendMode(sc.texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_Vertex quad[6];
        for (int i = 0; i < 6; ++i)
            quad[i] = SDL_Vertex{
                {v[static_cast<std::size_t>(i)].position.x - minX,
                 v[static_cast<std::size_t>(i)].position.y - minY},
                {255, 255, 255, 255},
                {v[static_cast<std::size_t>(i)].uv.x, v[static_cast<std::size_t>(i)].uv.y}};
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);  // the picture's own alpha, as it is
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_RenderGeometry(renderer_, tex, quad, 6, nullptr, 0);
        if (software_) {
            // Its pixels too, to blend it here when it is drawn in a colour of its own.
            sc.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
            if (sc.pixels && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                  sc.pixels->pixels, sc.pixels->pitch) == 0) {
                sc.levels.level[0] = sc.pixels.get();
                sc.levels.count = 1;
            } else {
                sc.pixels.reset();
            }
        }
        SDL_SetRenderTarget(renderer_, before);
        if (clipped) SDL_RenderSetClipRect(renderer_, &oldClip);
        it = turned_.emplace(key, std::move(sc)).first;
    }
    it->second.lastUsed = frameNo_;
    p.how = Plan::How::Copy;
    p.texture = it->second.texture.get();
    p.color = toSdl(v[0].color);
    p.blend = true;
    p.resetMods = false;
    planVisible(
        c, w, h,
        SDL_FRect{std::round(minX), std::round(minY), static_cast<float>(w), static_cast<float>(h)},
        SDL_FLIP_NONE, p);
    // In a colour of its own, blended here (see planQuad).
    const bool white = p.color.r == 255 && p.color.g == 255 && p.color.b == 255 && p.color.a == 255;
    if (!white && !p.rigid && it->second.levels.count > 0) {
        p.blendHere = true;
        p.pixels = &it->second.levels;
    }
    return true;
}

void SdlDrawer::planVisible(const DrawCommand& c, int texW, int texH, const SDL_FRect& dst,
                            int flip, Plan& p) const {
    p.flip = flip;
    float cx0 = 0, cy0 = 0, cx1 = static_cast<float>(outW_), cy1 = static_cast<float>(outH_);
    SDL_Rect bounds{0, 0, outW_, outH_};
    if (hasClip(c)) {
        cx0 = std::max(cx0, std::floor(c.clipX));
        cy0 = std::max(cy0, std::floor(c.clipY));
        cx1 = std::min(cx1, std::floor(c.clipX) + std::ceil(c.clipW));
        cy1 = std::min(cy1, std::floor(c.clipY) + std::ceil(c.clipH));
        bounds = intersect(bounds, clipRect(c));
    }
    // The visible part in texels, widened to whole ones, and where those land.
    const float sx = static_cast<float>(texW) / dst.w, sy = static_cast<float>(texH) / dst.h;
    const float u0 = std::max(0.0f, std::floor((cx0 - dst.x) * sx));
    const float v0 = std::max(0.0f, std::floor((cy0 - dst.y) * sy));
    const float u1 = std::min(static_cast<float>(texW), std::ceil((cx1 - dst.x) * sx));
    const float v1 = std::min(static_cast<float>(texH), std::ceil((cy1 - dst.y) * sy));
    if (u1 <= u0 || v1 <= v0) {
        p.visible = false;
        return;
    }
    if (flip != SDL_FLIP_NONE) {  // mirrored: whole, rather than work out the mirrored part
        p.src = {0, 0, texW, texH};
        p.dst = dst;
        // Mirrored and scaled aside first, then copied: a clip only cuts the copy.
        p.extent = intersect(touched(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, 2), bounds);
        return;
    }
    p.src = {static_cast<int>(u0), static_cast<int>(v0), static_cast<int>(u1 - u0),
             static_cast<int>(v1 - v0)};
    p.dst = {dst.x + u0 / sx, dst.y + v0 / sy, (u1 - u0) / sx, (v1 - v0) / sy};
    // The renderer cuts the rectangle to whole pixels; a size that then differs from the
    // part's is a scaled copy, which a clip would resample.
    p.rigid = static_cast<int>(p.dst.w) != p.src.w || static_cast<int>(p.dst.h) != p.src.h;
    p.extent =
        intersect(touched(p.dst.x, p.dst.y, p.dst.x + p.dst.w, p.dst.y + p.dst.h, 1), bounds);
}

void SdlDrawer::planText(const DrawList& list, const DrawCommand& c, Plan& p) {
    p.flushBefore = true;  // a text ends the batch before it, drawn or not
    if (c.textSize == 0 || c.color.a <= 0) return;
    const TextEntry* e = text(list, c, textPixels(c.fontSize));
    if (!e) return;
    float x = c.rectX, y = c.rectY;
    switch (horizontal(c.align)) {
        case HAlign::Left:
            break;
        case HAlign::Center:
            x += (c.rectW - static_cast<float>(e->width)) * 0.5f;
            break;
        case HAlign::Right:
            x += c.rectW - static_cast<float>(e->width);
            break;
    }
    switch (vertical(c.align)) {
        case VAlign::Top:
            break;
        case VAlign::Middle:
            y += (c.rectH - static_cast<float>(e->height)) * 0.5f;
            break;
        case VAlign::Bottom:
            y += c.rectH - static_cast<float>(e->height);
            break;
    }
    p.how = Plan::How::Text;
    p.texture = e->texture.get();
    p.color = toSdl(c.color);
    // In a colour of its own, blended here as such a picture copy is (see planQuad).
    const bool white = p.color.r == 255 && p.color.g == 255 && p.color.b == 255 && p.color.a == 255;
    if (!white && e->levels.count > 0) {
        p.blendHere = true;
        p.pixels = &e->levels;
    }
    p.src = {0, 0, e->width, e->height};
    p.dst = {std::round(x), std::round(y), static_cast<float>(e->width),
             static_cast<float>(e->height)};
    SDL_Rect bounds{0, 0, outW_, outH_};
    if (hasClip(c)) bounds = intersect(bounds, clipRect(c));
    p.extent =
        intersect(touched(p.dst.x, p.dst.y, p.dst.x + p.dst.w, p.dst.y + p.dst.h, 1), bounds);
}

void SdlDrawer::run(const DrawList& list, std::size_t from, std::size_t to,
                    const SDL_Rect* region) {
    const auto commands = list.commands();
    SDL_RenderSetClipRect(renderer_, region);
    appliedClip_ = region ? *region : SDL_Rect{0, 0, -1, -1};
    vertices_.clear();
    for (std::size_t i = from; i < to; ++i) {
        const DrawCommand& c = commands[i];
        const Plan& p = plans_[i];
        const bool shows = !region || meets(p.extent, *region);
        switch (p.how) {
            case Plan::How::Nothing:
                if (p.flushBefore) {
                    flush(region);
                    setClip(c, region);
                }
                break;
            case Plan::How::Batch: {
                if (p.flushBefore) flush(region);
                const bool clipChanges =
                    hasClip(c) != batchClipped_ ||
                    (batchClipped_ && (batchClip_[0] != c.clipX || batchClip_[1] != c.clipY ||
                                       batchClip_[2] != c.clipW || batchClip_[3] != c.clipH));
                if (!vertices_.empty() &&
                    (p.texture != batchTexture_ || p.blend != batchBlend_ || clipChanges))
                    flush(region);
                setClip(c, region);
                batchExtent_ = vertices_.empty() ? p.extent : unite(batchExtent_, p.extent);
                batchTexture_ = p.texture;
                batchPixels_ = p.pixels;
                batchBlend_ = p.blend;
                batchClipped_ = hasClip(c);
                batchClip_[0] = c.clipX;
                batchClip_[1] = c.clipY;
                batchClip_[2] = c.clipW;
                batchClip_[3] = c.clipH;
                const auto v = list.vertices(c);
                const std::size_t count = v.size() - v.size() % 3;
                // The software renderer draws an upright pair of triangles as a rectangle copy
                // and cuts its place and size to whole pixels separately, which opens a pixel's
                // gap where two pieces meet at a fraction (a stretched panel's nine parts).
                // Rounding every corner first makes neighbours share their edge exactly.
                for (std::size_t k = 0; k < count; ++k) {
                    const float x = software_ ? std::round(v[k].position.x) : v[k].position.x;
                    const float y = software_ ? std::round(v[k].position.y) : v[k].position.y;
                    vertices_.push_back(
                        SDL_Vertex{{x, y}, toSdl(v[k].color), {v[k].uv.x, v[k].uv.y}});
                }
                break;
            }
            case Plan::How::Flipped:
                if (p.pixels) {
                    flush(region);
                    setClip(c, region);
                    if (p.visible && shows && narrowClip(i, coverLimit_)) mirroredQuad(p);
                    break;
                }
                [[fallthrough]];
            case Plan::How::Copy:
            case Plan::How::Text: {
                flush(region);
                setClip(c, region);
                // Cut to what no cover over it hides: exact for what is not resampled.
                const bool open = p.how == Plan::How::Flipped ||
                                  (p.how == Plan::How::Copy && p.rigid) ||
                                  narrowClip(i, coverLimit_);
                // The texture's colour is set even where the copy is left out, so what is
                // drawn after it finds the texture as a whole frame would leave it.
                SDL_SetTextureColorMod(p.texture, p.color.r, p.color.g, p.color.b);
                SDL_SetTextureAlphaMod(p.texture, p.color.a);
                if (p.how != Plan::How::Text)
                    SDL_SetTextureBlendMode(p.texture,
                                            p.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                if (p.visible && shows && open && p.rigid && region &&
                    !contains(*region, p.extent)) {
                    // A scaled copy cut by the rectangle would be resampled: drawn whole aside,
                    // over what is under it, and the rectangle's part brought back.
                    const SDL_Rect clip = hasClip(c) ? clipRect(c) : p.extent;
                    if (beginAside(p.extent, clip, *region)) {
                        const SDL_Rect d{static_cast<int>(p.dst.x) - p.extent.x,
                                         static_cast<int>(p.dst.y) - p.extent.y,
                                         static_cast<int>(p.dst.w), static_cast<int>(p.dst.h)};
                        SDL_RenderCopy(renderer_, p.texture, &p.src, &d);
                        endAside(p.extent, *region);
                    }
                    ++batches_;
                } else if (p.visible && shows && open) {
                    if (p.how != Plan::How::Copy || p.rigid || !bandedCopy(i, p)) copyOut(p);
                    ++batches_;
                }
                if (p.how != Plan::How::Text && p.resetMods) {
                    SDL_SetTextureColorMod(p.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(p.texture, 255);
                }
                break;
            }
        }
    }
    flush(region);
}

void SdlDrawer::copyOut(const Plan& p) {
    if (p.blendHere && blendedCopy(p)) return;
    if (p.how == Plan::How::Flipped)
        SDL_RenderCopyExF(renderer_, p.texture, nullptr, &p.dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(p.flip));
    else
        SDL_RenderCopyF(renderer_, p.texture, &p.src, &p.dst);
}

bool SdlDrawer::bandedCopy(std::size_t i, const Plan& p) {
    constexpr int kBand = 8;        // rows a band
    constexpr int kMinHidden = 64;  // columns a band must hide to be cut round them
    SDL_Rect box = p.extent;
    if (appliedClip_.w >= 0) box = intersect(box, appliedClip_);
    if (isEmpty(box)) return false;
    const int bx0 = box.x, bx1 = box.x + box.w;
    // The copy whose picture hides most of the box, of those drawn after it.
    const Plan* q = nullptr;
    int dx = 0, dy = 0, cx0 = 0, cx1 = 0, y0 = 0, y1 = 0;
    // The columns of the box every row of [from, to) hides under q: its narrowest opaque run.
    const auto hidden = [&](int from, int to, int& h0, int& h1) {
        h0 = std::max(cx0, bx0);
        h1 = std::min(cx1, bx1);
        for (int y = from; y < to && h0 < h1; ++y) {
            const auto ty = static_cast<std::size_t>(q->src.y + y - dy);
            h0 = std::max(h0, dx - q->src.x + q->rows->from[ty]);
            h1 = std::min(h1, dx - q->src.x + q->rows->to[ty]);
        }
        return h1 - h0 >= kMinHidden;
    };
    const auto place = [&](const Plan& c) {
        // Where the picture lands, as findCovers places it.
        q = &c;
        dx = static_cast<int>(c.dst.x);
        dy = static_cast<int>(c.dst.y);
        cx0 = std::max(0, dx);
        cx1 = std::min(outW_, dx + c.src.w);
        y0 = std::max({0, dy, box.y});
        y1 = std::min({outH_, dy + c.src.h, box.y + box.h});
    };
    std::size_t best = 0;
    long long bestHidden = 0;
    for (int k = 0; k < shapeCount_; ++k) {
        const Shape& shape = shapes_[static_cast<std::size_t>(k)];
        if (shape.command <= i || shape.command >= coverLimit_) continue;
        place(plans_[shape.command]);
        if (y1 - y0 < kBand || cx1 <= bx0 || cx0 >= bx1) continue;
        long long sum = 0;
        for (int y = y0; y + kBand <= y1; y += kBand) {
            int h0 = 0, h1 = 0;
            if (hidden(y, y + kBand, h0, h1)) sum += static_cast<long long>(h1 - h0) * kBand;
        }
        if (sum > bestHidden) {
            bestHidden = sum;
            best = shape.command;
        }
    }
    if (bestHidden == 0) return false;
    place(plans_[best]);
    const SDL_Rect kept = appliedClip_;
    const auto piece = [&](int x0, int yy0, int x1, int yy1) {
        if (x1 <= x0 || yy1 <= yy0) return;
        appliedClip_ = {x0, yy0, x1 - x0, yy1 - yy0};
        SDL_RenderSetClipRect(renderer_, &appliedClip_);
        copyOut(p);
    };
    // Rows above and below the picture, and runs of bands it hides too little of, whole; the
    // others left and right of what is hidden.
    int open = box.y;  // the first row not yet drawn: rows from here are drawn whole
    for (int y = y0; y + kBand <= y1; y += kBand) {
        int h0 = 0, h1 = 0;
        if (!hidden(y, y + kBand, h0, h1)) continue;
        piece(bx0, open, bx1, y);
        piece(bx0, y, h0, y + kBand);
        piece(h1, y, bx1, y + kBand);
        open = y + kBand;
    }
    piece(bx0, open, bx1, box.y + box.h);
    appliedClip_ = kept;
    SDL_RenderSetClipRect(renderer_, kept.w < 0 ? nullptr : &kept);
    return true;
}

void SdlDrawer::setClip(const DrawCommand& c, const SDL_Rect* region) {
    SDL_Rect want{0, 0, -1, -1};
    if (hasClip(c)) {
        want = clipRect(c);
        if (region) {
            want = intersect(want, *region);
            // An empty clip would switch clipping off: one wholly outside the output
            // lets nothing through instead.
            if (isEmpty(want)) want = {-4, -4, 1, 1};
        }
    } else if (region) {
        want = *region;
    }
    if (want.x == appliedClip_.x && want.y == appliedClip_.y && want.w == appliedClip_.w &&
        want.h == appliedClip_.h)
        return;
    appliedClip_ = want;
    SDL_RenderSetClipRect(renderer_, want.w < 0 ? nullptr : &want);
}

bool SdlDrawer::beginAside(const SDL_Rect& extent, const SDL_Rect& clip, const SDL_Rect& region) {
    // Where the draw may land, at the origin of a picture of the kept frame's format: what
    // lies under the draw inside the region is copied in (only that part comes back), the
    // draw goes on top with its own clip, moved by whole pixels (which changes nothing of how
    // it is cut or sampled).
    if (!scratch_ || scratchW_ < extent.w || scratchH_ < extent.h) {
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        SDL_QueryTexture(frame_.get(), &format, nullptr, nullptr, nullptr);
        scratchW_ = std::max(scratchW_, extent.w);
        scratchH_ = std::max(scratchH_, extent.h);
        scratch_.reset(
            SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, scratchW_, scratchH_));
        if (!scratch_) return false;
        SDL_SetTextureBlendMode(scratch_.get(), SDL_BLENDMODE_NONE);
    }
    const SDL_Rect cut = intersect(clip, extent);
    if (isEmpty(cut)) return false;
    SDL_SetRenderTarget(renderer_, scratch_.get());
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect under = intersect(extent, region);
    const SDL_Rect at{under.x - extent.x, under.y - extent.y, under.w, under.h};
    SDL_RenderCopy(renderer_, frame_.get(), &under, &at);
    const SDL_Rect moved{cut.x - extent.x, cut.y - extent.y, cut.w, cut.h};
    SDL_RenderSetClipRect(renderer_, &moved);
    return true;
}

void SdlDrawer::endAside(const SDL_Rect& extent, const SDL_Rect& region) {
    SDL_SetRenderTarget(renderer_, frame_.get());
    const SDL_Rect part = intersect(extent, region);
    const SDL_Rect from{part.x - extent.x, part.y - extent.y, part.w, part.h};
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!isEmpty(part)) SDL_RenderCopy(renderer_, scratch_.get(), &from, &part);
    SDL_RenderSetClipRect(renderer_, appliedClip_.w < 0 ? nullptr : &appliedClip_);
}

void SdlDrawer::flush(const SDL_Rect* region) {
    if (vertices_.empty()) return;
    if (batchTexture_ && batchPixels_) {
        if (!region || meets(batchExtent_, *region)) {
            fillBatch();
            ++batches_;
        }
        vertices_.clear();
        return;
    }
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_,
                                batchBlend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (region && batchTexture_ && meets(batchExtent_, *region) &&
        !contains(*region, batchExtent_)) {
        // Textured triangles may reach the renderer as scaled copies, which a cut would
        // resample: drawn whole aside, and the rectangle's part brought back.
        const SDL_Rect clip =
            batchClipped_ ? clipRect(batchClip_[0], batchClip_[1], batchClip_[2], batchClip_[3])
                          : batchExtent_;
        if (beginAside(batchExtent_, clip, *region)) {
            const auto ox = static_cast<float>(batchExtent_.x),
                       oy = static_cast<float>(batchExtent_.y);
            aside_.assign(vertices_.begin(), vertices_.end());
            for (SDL_Vertex& v : aside_) {
                v.position.x -= ox;
                v.position.y -= oy;
            }
            SDL_RenderGeometry(renderer_, batchTexture_, aside_.data(),
                               static_cast<int>(aside_.size()), nullptr, 0);
            endAside(batchExtent_, *region);
        }
        ++batches_;
    } else if (!region || meets(batchExtent_, *region)) {
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), nullptr, 0);
        ++batches_;
    }
    vertices_.clear();
}

void SdlDrawer::mirroredQuad(const Plan& p) {
    // The whole picture over the rectangle the renderer would cut from dst, its corners'
    // texels swapped along the mirrored axes.
    const auto x0 = static_cast<float>(static_cast<int>(p.dst.x)),
               y0 = static_cast<float>(static_cast<int>(p.dst.y));
    const float x1 = x0 + static_cast<float>(p.src.w), y1 = y0 + static_cast<float>(p.src.h);
    const bool h = (p.flip & SDL_FLIP_HORIZONTAL) != 0, v = (p.flip & SDL_FLIP_VERTICAL) != 0;
    const float u0 = h ? 1.0f : 0.0f, u1 = h ? 0.0f : 1.0f;
    const float v0 = v ? 1.0f : 0.0f, v1 = v ? 0.0f : 1.0f;
    const SDL_Vertex tl{{x0, y0}, p.color, {u0, v0}}, tr{{x1, y0}, p.color, {u1, v0}},
        br{{x1, y1}, p.color, {u1, v1}}, bl{{x0, y1}, p.color, {u0, v1}};
    vertices_.clear();
    for (const SDL_Vertex& q : {tl, tr, br, tl, br, bl}) vertices_.push_back(q);
    batchTexture_ = p.texture;
    batchPixels_ = p.pixels;
    batchBlend_ = p.blend;
    batchExtent_ = p.extent;
    fillBatch();
    ++batches_;
    vertices_.clear();
}

Uint32 SdlDrawer::outputFormat() const {
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
        SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
    else if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
        format = SDL_GetWindowPixelFormat(window);
    else if (output_)
        format = output_->format->format;
    return format;
}

Uint32 SdlDrawer::fillFormat() const {
    const Uint32 format = outputFormat();
    // Both keep red, green and blue where the fill expects them; the fill's alpha is ignored
    // by the one without.
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) return format;
    return SDL_PIXELFORMAT_ARGB8888;  // anything else is converted on the way
}

SDL_Texture* SdlDrawer::fillArea(SDL_Texture* target, int w, int h, Uint32 format) {
    FillArea* fill = nullptr;
    for (FillArea& f : fills_)
        if (f.texture && f.target == target) fill = &f;
    if (!fill) {  // the one used least recently goes to this target
        fill = &fills_[0];
        for (FillArea& f : fills_)
            if (f.lastUsed < fill->lastUsed) fill = &f;
        fill->target = target;
    }
    fill->lastUsed = frameNo_;
    if (!fill->texture || fill->w < w || fill->h < h || fill->format != format) {
        fill->w = std::max(fill->w, w);
        fill->h = std::max(fill->h, h);
        fill->format = format;
        fill->texture.reset(
            SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, fill->w, fill->h));
        if (!fill->texture) return nullptr;
        SDL_SetTextureBlendMode(fill->texture.get(), SDL_BLENDMODE_NONE);
    }
    return fill->texture.get();
}

SDL_Surface* SdlDrawer::reachablePixels() {
    if (!software_ || SDL_GetRenderTarget(renderer_)) return nullptr;
    SDL_Surface* s = output_;
    // A software renderer on a window draws into the window's surface.
    if (!s)
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) s = SDL_GetWindowSurface(window);
    if (!s || !s->pixels || SDL_MUSTLOCK(s) || s->format->BytesPerPixel != 4 || s->w != outW_ ||
        s->h != outH_)
        return nullptr;
    SDL_RenderFlush(renderer_);
    return s;
}

template <class Draw>
void SdlDrawer::inPlace(const SDL_Rect& box, Uint32 format, Draw&& draw) {
    if (SDL_Surface* s = reachablePixels(); s && s->format->format == format) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                              static_cast<std::ptrdiff_t>(box.y) * s->pitch) +
                    box.x;
        draw(PixelBox{row, s->pitch / 4, box.x, box.y, box.w, box.h});
        return;
    }
    // Read and written back in the output's own format, the renderer copies rows as they are
    // (a conversion would cost a blit set-up, with allocations, each time).
    SDL_Texture* texture = fillArea(SDL_GetRenderTarget(renderer_), box.w, box.h, format);
    if (!texture) return;
    const SDL_Rect part{0, 0, box.w, box.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &part, &pixels, &pitch) != 0) return;
    const bool read = SDL_RenderReadPixels(renderer_, &box, format, pixels, pitch) == 0;
    if (read) draw(PixelBox{static_cast<Uint32*>(pixels), pitch / 4, box.x, box.y, box.w, box.h});
    SDL_UnlockTexture(texture);
    if (read) SDL_RenderCopy(renderer_, texture, &part, &box);
}

void SdlDrawer::fillBatch() {
    // The renderer's clip is the batch's (and the region's): only that part is read and
    // written back.
    SDL_Rect box = intersect(batchExtent_, SDL_Rect{0, 0, outW_, outH_});
    if (appliedClip_.w >= 0) box = intersect(box, appliedClip_);
    if (isEmpty(box)) return;
    inPlace(box, fillFormat(), [this](const PixelBox& out) {
        fillTexturedTriangles(vertices_.data(), static_cast<int>(vertices_.size()), *batchPixels_,
                              batchBlend_, out);
    });
}

bool SdlDrawer::blendedCopy(const Plan& p) {
    const Uint32 format = outputFormat();
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    // Where the renderer would put it: its corner cut to whole pixels, at the part's size.
    const int dx = static_cast<int>(p.dst.x), dy = static_cast<int>(p.dst.y);
    SDL_Rect box = intersect(SDL_Rect{dx, dy, p.src.w, p.src.h}, SDL_Rect{0, 0, outW_, outH_});
    if (appliedClip_.w >= 0) box = intersect(box, appliedClip_);
    if (isEmpty(box)) return true;
    const SDL_Surface& picture = *p.pixels->level[0];
    inPlace(box, format, [&](const PixelBox& out) {
        blendModulatedCopy(picture, dx - p.src.x, dy - p.src.y, p.color,
                           format == SDL_PIXELFORMAT_ARGB8888, out);
    });
    return true;
}

void SdlDrawer::findOpaqueRows(const SDL_Surface& s, OpaqueRows& rows) {
    rows.from.assign(static_cast<std::size_t>(s.h), 0);
    rows.to.assign(static_cast<std::size_t>(s.h), 0);
    for (int y = 0; y < s.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        // The longest run of opaque texels in the row.
        int bestFrom = 0, bestTo = 0;
        for (int x = 0; x < s.w;) {
            if ((row[x] >> 24) != 255) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < s.w && (row[x] >> 24) == 255) ++x;
            if (x - from > bestTo - bestFrom) {
                bestFrom = from;
                bestTo = x;
            }
        }
        rows.from[static_cast<std::size_t>(y)] = bestFrom;
        rows.to[static_cast<std::size_t>(y)] = bestTo;
    }
}

SDL_Texture* SdlDrawer::scaledTexture(const SpriteInfo* info, int w, int h,
                                      const PictureLevels** pixels, const OpaqueRows** rows) {
    // Pictures drawn far larger than the screen are not worth keeping a copy of.
    if (static_cast<long long>(w) * h > 16LL << 20) return nullptr;
    const std::uint64_t key = (std::uint64_t{info->id} << 40) ^
                              (static_cast<std::uint64_t>(w) << 20) ^ static_cast<std::uint64_t>(h);
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        const Picture* pic = picture(info);
        if (!pic->pixels) return nullptr;
        sdl::SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!out || SDL_SoftStretchLinear(pic->pixels.get(), nullptr, out.get(), nullptr) != 0)
            return nullptr;
        Scaled sc;
        sc.texture.reset(SDL_CreateTextureFromSurface(renderer_, out.get()));
        if (!sc.texture) return nullptr;
        sc.pixels = std::move(out);
        sc.levels.level[0] = sc.pixels.get();
        sc.levels.count = 1;
        findOpaqueRows(*sc.pixels, sc.rows);
        it = scaled_.emplace(key, std::move(sc)).first;
    }
    it->second.lastUsed = frameNo_;
    if (pixels) *pixels = &it->second.levels;
    if (rows) *rows = &it->second.rows;
    return it->second.texture.get();
}

const SdlDrawer::TextEntry* SdlDrawer::text(const DrawList& list, const DrawCommand& c,
                                            int pixels) {
    const std::string_view str = list.text(c);
    const HAlign h = horizontal(c.align);
    // Keyed by what decides the picture: the text, size, weight, alignment and the width it
    // may wrap at (whole pixels: the text's own width is whole pixels too, so comparing it
    // with the floor of the rect's width decides the same). Built in a kept buffer, so a
    // text already made costs no allocation and no measuring.
    const int fitWidth = c.rectW > 0 ? static_cast<int>(c.rectW) : -1;
    textKey_.assign(str);
    textKey_ += '\x1f';
    const int parts[4] = {pixels, c.bold ? 1 : 0, fitWidth, static_cast<int>(h)};
    textKey_.append(reinterpret_cast<const char*>(parts), sizeof(parts));
    if (const TextEntry* number = numberText(str, c, pixels)) return number;
    auto it = texts_.find(textKey_);
    if (it == texts_.end()) {
        TTF_Font* f = font(pixels, c.bold);
        if (!f) return nullptr;
        const std::string owned(str);
        int naturalW = 0, naturalH = 0;
        TTF_SizeUTF8(f, owned.c_str(), &naturalW, &naturalH);
        const bool wrap =
            c.rectW > 0 && (naturalW > c.rectW || owned.find('\n') != std::string::npos);
        const int wrapWidth = wrap ? std::max(1, static_cast<int>(c.rectW)) : 0;
        const SDL_Color white{255, 255, 255, 255};
        sdl::SurfacePtr surface;
        if (wrap) {
            TTF_SetFontWrappedAlign(f, h == HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                       : h == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
            surface.reset(TTF_RenderUTF8_Blended_Wrapped(f, owned.c_str(), white,
                                                         static_cast<Uint32>(wrapWidth)));
        } else {
            surface.reset(TTF_RenderUTF8_Blended(f, owned.c_str(), white));
        }
        if (!surface) return nullptr;
        ++fontRenders_;
        TextEntry e;
        e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
        e.width = surface->w;
        e.height = surface->h;
        if (software_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
            e.pixels = std::move(surface);
            e.levels.level[0] = e.pixels.get();
            e.levels.count = 1;
        }
        it = texts_.emplace(textKey_, std::move(e)).first;
    }
    it->second.lastUsed = frameNo_;
    return &it->second;
}

const SdlDrawer::TextEntry* SdlDrawer::numberText(std::string_view str, const DrawCommand& c,
                                                  int pixels) {
    std::string_view word, run = str;
    const bool number = GlyphRun::covers(str);
    if (!number && !LeadingWord::split(str, word, run)) return nullptr;
    for (NumberSlot& slot : numbers_)
        if (slot.key == textKey_) {
            slot.entry.lastUsed = frameNo_;
            return &slot.entry;
        }
    const LeadingWord* lead = nullptr;
    GlyphRun* glyphs = textParts(word, run, number, pixels, c.bold, lead);
    if (!glyphs) return nullptr;
    GlyphRun& glyphRun = *glyphs;
    const SDL_Point size = number ? glyphRun.size(run) : lead->size(glyphRun, run);
    // Wider than its box, the font's renderer wraps it.
    if (size.x <= 0 || size.y <= 0 || (c.rectW > 0 && static_cast<float>(size.x) > c.rectW))
        return nullptr;
    // The least recently drawn slot with room for it, else the least recently drawn one.
    NumberSlot *slot = nullptr, *roomy = nullptr;
    for (NumberSlot& s : numbers_) {
        if (s.entry.lastUsed >= frameNo_) continue;
        if (!slot || s.entry.lastUsed < slot->entry.lastUsed) slot = &s;
        if (s.roomW >= size.x && s.roomH >= size.y &&
            (!roomy || s.entry.lastUsed < roomy->entry.lastUsed))
            roomy = &s;
    }
    if (roomy) slot = roomy;
    if (!slot) return nullptr;
    slot->key.clear();
    if (!slot->entry.texture || slot->roomW < size.x || slot->roomH < size.y) {
        // Rounded up, with room for a few more digits, so a number that grows or changes
        // finds a texture it fits.
        const int w = (std::max({size.x, slot->roomW, size.y * 3}) + 63) / 64 * 64;
        const int h = (std::max(size.y, slot->roomH) + 31) / 32 * 32;
        slot->entry.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_STREAMING, w, h));
        slot->roomW = slot->entry.texture ? w : 0;
        slot->roomH = slot->entry.texture ? h : 0;
        slot->entry.pixels.reset();
        slot->entry.levels = {};
        if (!slot->entry.texture) return nullptr;
        SDL_SetTextureBlendMode(slot->entry.texture.get(), SDL_BLENDMODE_BLEND);
        if (software_) {
            slot->entry.pixels.reset(
                SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
            if (slot->entry.pixels) {
                slot->entry.levels.level[0] = slot->entry.pixels.get();
                slot->entry.levels.count = 1;
            }
        }
    }
    const SDL_Rect part{0, 0, size.x, size.y};
    const auto write = [&](void* out, int pitch) {
        if (number)
            glyphRun.write(run, out, pitch);
        else
            lead->write(glyphRun, run, out, pitch);
    };
    if (SDL_Surface* kept = slot->entry.pixels.get()) {
        // Written into the kept pixels, which the texture then copies.
        write(kept->pixels, kept->pitch);
        if (SDL_UpdateTexture(slot->entry.texture.get(), &part, kept->pixels, kept->pitch) != 0)
            return nullptr;
    } else {
        void* out = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(slot->entry.texture.get(), &part, &out, &pitch) != 0) return nullptr;
        write(out, pitch);
        SDL_UnlockTexture(slot->entry.texture.get());
    }
    slot->key.assign(textKey_);
    slot->entry.width = size.x;
    slot->entry.height = size.y;
    slot->entry.lastUsed = frameNo_;
    return &slot->entry;
}

GlyphRun* SdlDrawer::textParts(std::string_view word, std::string_view run, bool number, int pixels,
                               bool bold, const LeadingWord*& lead) {
    // With the glyphs and the word rendered already, the font is left at whatever size it has:
    // each change of size empties its glyph cache and sets its hinting up anew.
    const std::pair<int, bool> at{pixels, bold};
    auto glyphs = glyphs_.find(at);
    lead = number ? nullptr : keptWord(word, pixels, bold);
    if (glyphs == glyphs_.end() || !glyphs->second.ready(run) || (!number && !lead)) {
        TTF_Font* f = font(pixels, bold);
        if (!f) return nullptr;
        glyphs = glyphs_.try_emplace(at, f).first;
        if (!number && !lead) lead = addWord(word, f);
    }
    return &glyphs->second;
}

void SdlDrawer::prepare(const DrawList& list) {
    std::string_view word, run;
    for (const TextPreparation& t : list.preparations())
        if (ttf_ && (GlyphRun::covers(t.text) || LeadingWord::split(t.text, word, run)))
            preparing_.push_back(
                {t.text, textPixels(t.fromPixels), textPixels(t.toPixels), t.bold});
    if (preparing_.empty()) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget =
        static_cast<Uint64>(kPrepareSeconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    while (!preparing_.empty() && SDL_GetPerformanceCounter() - start < budget) {
        Preparing& p = preparing_.front();
        const bool number = GlyphRun::covers(p.text);
        run = p.text;
        if (!number) LeadingWord::split(p.text, word, run);
        const LeadingWord* lead = nullptr;
        // Measuring renders the run's glyphs that are missing (the font is at the size when
        // any are).
        if (GlyphRun* glyphs = textParts(word, run, number, p.next, p.bold, lead)) {
            if (number)
                glyphs->size(run);
            else
                lead->size(*glyphs, run);
        }
        if (++p.next > p.last) preparing_.erase(preparing_.begin());
    }
}

const LeadingWord* SdlDrawer::keptWord(std::string_view word, int pixels, bool bold) {
    wordKey_.assign(word);
    wordKey_ += '\x1f';
    const int parts[2] = {pixels, bold ? 1 : 0};
    wordKey_.append(reinterpret_cast<const char*>(parts), sizeof(parts));
    auto it = words_.find(wordKey_);
    if (it == words_.end()) return nullptr;
    it->second.lastUsed = frameNo_;
    return &it->second.word;
}

const LeadingWord* SdlDrawer::addWord(std::string_view word, TTF_Font* font) {
    LeadingWord lead(font, word);
    ++fontRenders_;
    // Within the budget, the least recently drawn words go first.
    while (!words_.empty() && wordBytes_ + lead.bytes() > kWordBytes) {
        auto oldest = words_.begin();
        for (auto it = words_.begin(); it != words_.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        wordBytes_ -= oldest->second.word.bytes();
        words_.erase(oldest);
    }
    wordBytes_ += lead.bytes();
    auto it = words_.emplace(wordKey_, KeptWord{std::move(lead), frameNo_}).first;
    return &it->second.word;
}

long long SdlDrawer::fontRenders() const {
    long long n = fontRenders_;
    for (const auto& kv : glyphs_) n += kv.second.rendered();
    return n;
}

void SdlDrawer::evictTexts() {
    std::erase_if(
        texts_, [this](const auto& kv) { return frameNo_ - kv.second.lastUsed > kTextIdleFrames; });
    std::erase_if(scaled_, [this](const auto& kv) {
        return frameNo_ - kv.second.lastUsed > kTextIdleFrames;
    });
    std::erase_if(turned_, [this](const auto& kv) {
        return frameNo_ - kv.second.lastUsed > kTextIdleFrames;
    });
}

}  // namespace eng
