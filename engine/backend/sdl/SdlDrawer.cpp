#include "engine/backend/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/backend/sdl/SystemFont.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {

constexpr long long kTextIdleFrames = 300;  // a text unused this long is freed (5 s at 60 fps)
constexpr long long kEvictEvery = 60;       // frames between sweeps
constexpr int kTurnedHabit = 30;            // sightings before a turned picture gets a copy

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

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) logWarning(std::string("text output unavailable: ") + TTF_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlDrawer::~SdlDrawer() {
    texts_.clear();
    fonts_.clear();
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
            if (surface && software_)
                pic.pixels.reset(
                    SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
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

TTF_Font* SdlDrawer::font(int pixels, bool bold) {
    if (!ttf_) return nullptr;
    const auto key = std::make_pair(pixels, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    sdl::FontPtr f;
    std::string file = findSystemFont(bold);
    if (file.empty() && bold) file = findSystemFont(false);  // regular weight beats no text
    if (!file.empty()) f.reset(TTF_OpenFont(file.c_str(), pixels));
    if (!f && !warnedFont_) {
        warnedFont_ = true;
        logWarning(file.empty() ? "no text font found: install fonts-dejavu-core"
                                : "font '" + file + "' cannot be opened: " + TTF_GetError());
    }
    return fonts_.emplace(key, std::move(f)).first->second.get();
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

void SdlDrawer::draw(const DrawList& list) {
    ++frame_;
    batches_ = 0;
    hasClip_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color bg = toSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    const auto commands = list.commands();
    // Pictures are loaded before the search for a covering one, which asks whether they are
    // opaque.
    for (const DrawCommand& c : commands)
        if (c.kind == DrawCommand::Kind::Triangles && c.texture) picture(c.texture);
    const std::size_t first = firstVisible(list);
    skipped_ = static_cast<int>(first);
    vertices_.clear();
    for (std::size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawCommand::Kind::Triangles) {
            addTriangles(list, c);
        } else {
            flush();
            setClip(c);
            drawText(list, c);
        }
    }
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame_ % kEvictEvery == 0) evictTexts();
}

void SdlDrawer::setClip(const DrawCommand& c) {
    const bool want = c.clipW > 0 && c.clipH > 0;
    if (!want && !hasClip_) return;
    if (want && hasClip_ && clip_[0] == c.clipX && clip_[1] == c.clipY && clip_[2] == c.clipW &&
        clip_[3] == c.clipH)
        return;
    hasClip_ = want;
    if (!want) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    clip_[0] = c.clipX;
    clip_[1] = c.clipY;
    clip_[2] = c.clipW;
    clip_[3] = c.clipH;
    const SDL_Rect r{static_cast<int>(std::floor(c.clipX)), static_cast<int>(std::floor(c.clipY)),
                     static_cast<int>(std::ceil(c.clipW)), static_cast<int>(std::ceil(c.clipH))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlDrawer::addTriangles(const DrawList& list, const DrawCommand& c) {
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
    const bool clipChanges = (c.clipW > 0 && c.clipH > 0) != hasClip_ ||
                             (hasClip_ && (clip_[0] != c.clipX || clip_[1] != c.clipY ||
                                           clip_[2] != c.clipW || clip_[3] != c.clipH));
    if (software_ && tex && count == 6) {
        // Kept in order: what was gathered goes first.
        flush();
        setClip(c);
        if (copyQuad(list, c, tex, blend)) return;
    }
    if (!vertices_.empty() && (tex != batchTexture_ || blend != batchBlend_ || clipChanges))
        flush();
    setClip(c);
    batchTexture_ = tex;
    batchBlend_ = blend;
    for (std::size_t i = 0; i < count; ++i)
        vertices_.push_back(SDL_Vertex{
            {v[i].position.x, v[i].position.y}, toSdl(v[i].color), {v[i].uv.x, v[i].uv.y}});
}

bool SdlDrawer::copyQuad(const DrawList& list, const DrawCommand& c, SDL_Texture* tex, bool blend) {
    // The quad as DrawList::addQuad lays it out: top-left, top-right, bottom-right, top-left,
    // bottom-right, bottom-left, the whole picture, one colour.
    const auto v = list.vertices(c);
    const DrawVertex &tl = v[0], &tr = v[1], &br = v[2], &bl = v[5];
    if (!(v[3].position == tl.position) || !(v[4].position == br.position)) return false;
    for (const DrawVertex& p : v)
        if (!(p.color == tl.color)) return false;
    if (!(tl.uv == Vec2{0, 0}) || !(tr.uv == Vec2{1, 0}) || !(br.uv == Vec2{1, 1}) ||
        !(bl.uv == Vec2{0, 1}))
        return false;
    if (tl.position.y != tr.position.y || tr.position.x != br.position.x ||
        br.position.y != bl.position.y || bl.position.x != tl.position.x)
        return copyTurned(list, c, tex, blend);
    const float x0 = std::min(tl.position.x, tr.position.x),
                x1 = std::max(tl.position.x, tr.position.x);
    const float y0 = std::min(tl.position.y, bl.position.y),
                y1 = std::max(tl.position.y, bl.position.y);
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return true;  // nothing to see
    int flip = SDL_FLIP_NONE;
    if (tl.position.x > tr.position.x) flip |= SDL_FLIP_HORIZONTAL;
    if (tl.position.y > bl.position.y) flip |= SDL_FLIP_VERTICAL;
    // Drawn at the picture's own size, or at a copy scaled once to the drawn size.
    const int w = static_cast<int>(std::lround(x1 - x0)),
              h = static_cast<int>(std::lround(y1 - y0));
    int texW = 0, texH = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
    if ((w != texW || h != texH) && w > 0 && h > 0) {
        if (SDL_Texture* scaled = scaledTexture(c.texture, w, h)) {
            tex = scaled;
            texW = w;
            texH = h;
        }
    }
    const SDL_Color col = toSdl(tl.color);
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    copyVisible(tex, texW, texH, SDL_FRect{x0, y0, x1 - x0, y1 - y0}, flip);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    ++batches_;
    return true;
}

bool SdlDrawer::copyTurned(const DrawList& list, const DrawCommand& c, SDL_Texture* tex,
                           bool blend) {
    // A turned picture that keeps its turn and size from frame to frame (scenery) is drawn
    // once, upright, into a picture of its own and copied from then on. Its shape relative to
    // its bounding box, to an eighth of a pixel, is the key; a shape is drawn as triangles
    // until it has been seen half a second's worth of frames (a limb that moves never gets a
    // copy). Sightings are counted in a small table of fixed size, so counting allocates
    // nothing.
    const auto v = list.vertices(c);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const DrawVertex& p : v) {
        minX = std::min(minX, p.position.x);
        minY = std::min(minY, p.position.y);
        maxX = std::max(maxX, p.position.x);
        maxY = std::max(maxY, p.position.y);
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
        SDL_SetRenderTarget(renderer_, before);
        if (clipped) SDL_RenderSetClipRect(renderer_, &oldClip);
        it = turned_.emplace(key, std::move(sc)).first;
    }
    it->second.lastUsed = frame_;
    SDL_Texture* copy = it->second.texture.get();
    const SDL_Color col = toSdl(v[0].color);
    SDL_SetTextureColorMod(copy, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(copy, col.a);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    (void)blend;
    copyVisible(
        copy, w, h,
        SDL_FRect{std::round(minX), std::round(minY), static_cast<float>(w), static_cast<float>(h)},
        SDL_FLIP_NONE);
    ++batches_;
    return true;
}

SDL_Texture* SdlDrawer::scaledTexture(const SpriteInfo* info, int w, int h) {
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
        it = scaled_.emplace(key, std::move(sc)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture.get();
}

void SdlDrawer::copyVisible(SDL_Texture* tex, int texW, int texH, const SDL_FRect& dst, int flip) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    float cx0 = 0, cy0 = 0, cx1 = static_cast<float>(outW), cy1 = static_cast<float>(outH);
    if (hasClip_) {
        cx0 = std::max(cx0, std::floor(clip_[0]));
        cy0 = std::max(cy0, std::floor(clip_[1]));
        cx1 = std::min(cx1, std::floor(clip_[0]) + std::ceil(clip_[2]));
        cy1 = std::min(cy1, std::floor(clip_[1]) + std::ceil(clip_[3]));
    }
    // The visible part in texels, widened to whole ones, and where those land.
    const float sx = static_cast<float>(texW) / dst.w, sy = static_cast<float>(texH) / dst.h;
    const float u0 = std::max(0.0f, std::floor((cx0 - dst.x) * sx));
    const float v0 = std::max(0.0f, std::floor((cy0 - dst.y) * sy));
    const float u1 = std::min(static_cast<float>(texW), std::ceil((cx1 - dst.x) * sx));
    const float v1 = std::min(static_cast<float>(texH), std::ceil((cy1 - dst.y) * sy));
    if (u1 <= u0 || v1 <= v0) return;
    if (flip != SDL_FLIP_NONE) {  // mirrored: whole, rather than work out the mirrored part
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const SDL_Rect src{static_cast<int>(u0), static_cast<int>(v0), static_cast<int>(u1 - u0),
                       static_cast<int>(v1 - v0)};
    const SDL_FRect part{dst.x + u0 / sx, dst.y + v0 / sy, (u1 - u0) / sx, (v1 - v0) / sy};
    SDL_RenderCopyF(renderer_, tex, &src, &part);
}

void SdlDrawer::flush() {
    if (vertices_.empty()) return;
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_,
                                batchBlend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                       static_cast<int>(vertices_.size()), nullptr, 0);
    ++batches_;
    vertices_.clear();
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
        TextEntry e;
        e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
        e.width = surface->w;
        e.height = surface->h;
        it = texts_.emplace(textKey_, std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void SdlDrawer::drawText(const DrawList& list, const DrawCommand& c) {
    if (c.textSize == 0 || c.color.a <= 0) return;
    const int pixels = std::clamp(static_cast<int>(std::lround(c.fontSize)), 4, 512);
    const TextEntry* e = text(list, c, pixels);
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
    const SDL_Color col = toSdl(c.color);
    SDL_SetTextureColorMod(e->texture.get(), col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(e->texture.get(), col.a);
    const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(e->width),
                        static_cast<float>(e->height)};
    SDL_RenderCopyF(renderer_, e->texture.get(), nullptr, &dst);
}

void SdlDrawer::evictTexts() {
    std::erase_if(texts_,
                  [this](const auto& kv) { return frame_ - kv.second.lastUsed > kTextIdleFrames; });
    std::erase_if(scaled_,
                  [this](const auto& kv) { return frame_ - kv.second.lastUsed > kTextIdleFrames; });
    std::erase_if(turned_,
                  [this](const auto& kv) { return frame_ - kv.second.lastUsed > kTextIdleFrames; });
}

}  // namespace eng
