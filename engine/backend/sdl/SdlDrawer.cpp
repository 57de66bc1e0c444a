#include "engine/backend/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/backend/sdl/SystemFont.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {

constexpr long long kTextIdleFrames = 300;  // a text unused this long is freed (5 s at 60 fps)
constexpr long long kEvictEvery = 60;       // frames between sweeps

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

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) logWarning(std::string("text output unavailable: ") + TTF_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlDrawer::~SdlDrawer() {
    texts_.clear();
    fonts_.clear();
    textures_.clear();
    if (ttf_) TTF_Quit();
}

SDL_Texture* SdlDrawer::texture(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second.get();
    sdl::TexturePtr tex;
    if (path.find("..") == std::string::npos) {
        const std::string file = assets().root() + "/" + path + ".png";
        tex.reset(IMG_LoadTexture(renderer_, file.c_str()));
        if (tex) {
            SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
        } else {
            logWarning("picture '" + path + "' cannot be drawn: " + IMG_GetError());
        }
    }
    return textures_.emplace(path, std::move(tex)).first->second.get();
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

void SdlDrawer::draw(const DrawList& list) {
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color bg = toSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    for (const DrawCommand& c : list.commands()) {
        setClip(c);
        if (c.kind == DrawCommand::Kind::Triangles)
            drawTriangles(c);
        else
            drawText(c);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame_ % kEvictEvery == 0) evictTexts();
}

void SdlDrawer::setClip(const DrawCommand& c) {
    if (c.clipW <= 0 || c.clipH <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r{static_cast<int>(std::floor(c.clipX)), static_cast<int>(std::floor(c.clipY)),
                     static_cast<int>(std::ceil(c.clipW)), static_cast<int>(std::ceil(c.clipH))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlDrawer::drawTriangles(const DrawCommand& c) {
    if (c.vertices.size() < 3) return;
    SDL_Texture* tex = nullptr;
    if (!c.texture.empty()) {
        tex = texture(c.texture);
        if (!tex) return;  // a missing picture draws nothing rather than a plain block
    }
    vertices_.clear();
    vertices_.reserve(c.vertices.size());
    for (const DrawVertex& v : c.vertices)
        vertices_.push_back(
            SDL_Vertex{{v.position.x, v.position.y}, toSdl(v.color), {v.uv.x, v.uv.y}});
    const int count = static_cast<int>(vertices_.size() - vertices_.size() % 3);
    SDL_RenderGeometry(renderer_, tex, vertices_.data(), count, nullptr, 0);
}

const SdlDrawer::TextEntry* SdlDrawer::text(const DrawCommand& c, int pixels) {
    TTF_Font* f = font(pixels, c.bold);
    if (!f) return nullptr;
    int naturalW = 0, naturalH = 0;
    TTF_SizeUTF8(f, c.text.c_str(), &naturalW, &naturalH);
    const bool wrap = c.rectW > 0 && (naturalW > c.rectW || c.text.find('\n') != std::string::npos);
    const int wrapWidth = wrap ? std::max(1, static_cast<int>(c.rectW)) : 0;
    const HAlign h = horizontal(c.align);
    std::string key = c.text;
    key += '\x1f';
    key += std::to_string(pixels) + (c.bold ? "b" : "r") + std::to_string(wrapWidth) + "/" +
           std::to_string(static_cast<int>(h));
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        const SDL_Color white{255, 255, 255, 255};
        sdl::SurfacePtr surface;
        if (wrap) {
            TTF_SetFontWrappedAlign(f, h == HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                       : h == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
            surface.reset(TTF_RenderUTF8_Blended_Wrapped(f, c.text.c_str(), white,
                                                         static_cast<Uint32>(wrapWidth)));
        } else {
            surface.reset(TTF_RenderUTF8_Blended(f, c.text.c_str(), white));
        }
        if (!surface) return nullptr;
        TextEntry e;
        e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
        e.width = surface->w;
        e.height = surface->h;
        it = texts_.emplace(std::move(key), std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void SdlDrawer::drawText(const DrawCommand& c) {
    if (c.text.empty() || c.color.a <= 0) return;
    const int pixels = std::clamp(static_cast<int>(std::lround(c.fontSize)), 4, 512);
    const TextEntry* e = text(c, pixels);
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
}

}  // namespace eng
