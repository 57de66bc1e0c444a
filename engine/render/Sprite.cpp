/*
 * Turns an asset path into picture facts: findSprite normalises the path into a key, looks in a
 * shared map, and on a miss reads the PNG header and then the optional JSON beside it. Failures
 * are stored as null entries, so they cost one file check and not one per call. SpriteHandle sits
 * on top and compares spriteCacheVersion() to know when the pointer it kept must be looked up
 * again.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "engine/assets/AssetStore.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {

// Keyed by the full file path, so a change of content root never serves a stale answer.
// A null entry remembers a missing picture (warned about once).
std::unordered_map<std::string, std::unique_ptr<SpriteInfo>>& cache() {
    static std::unordered_map<std::string, std::unique_ptr<SpriteInfo>> c;
    return c;
}

std::uint64_t gClears = 0;
std::uint32_t gNextId = 1;

std::uint32_t bigEndian32(const unsigned char* p) {
    // Each byte is widened before the shift, because a plain unsigned char would promote to signed
    // int and a high top byte would not fit. Bytes 00 00 07 80 give 7 * 256 + 128 = 1920.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// The picture's size from the IHDR chunk, which a valid PNG has right after its signature.
bool readPngSize(const std::string& file, int& width, int& height, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot be opened";
        return false;
    }
    // 24 bytes reach just far enough: signature 0-7, chunk length 8-11, chunk type 12-15, width
    // 16-19, height 20-23. A shorter file fails the gcount check below.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (in.gcount() < static_cast<std::streamsize>(head.size()) ||
        !std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) {
        problem = "is not a PNG file";
        return false;
    }
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') {
        problem = "has no IHDR header";
        return false;
    }
    const std::uint32_t w = bigEndian32(&head[16]);
    const std::uint32_t h = bigEndian32(&head[20]);
    // Sides of 1 to 32768 pass, so the casts to int below cannot overflow.
    if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) {
        problem = "has an implausible size";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Optional facts next to the picture. A malformed sidecar is reported and ignored: the
// picture still draws with the defaults.
void readSidecar(const std::string& file, SpriteInfo& info) {
    std::ifstream in(file, std::ios::binary);
    // The sidecar is optional, so its absence is not logged.
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const auto j = nlohmann::json::parse(text.str());
        if (!j.is_object()) throw std::runtime_error("expected an object");
        if (j.contains("pivot")) {
            const auto& p = j["pivot"];
            if (!p.is_array() || p.size() != 2) throw std::runtime_error("pivot: expected [x, y]");
            info.pivot = {p[0].get<float>(), p[1].get<float>()};
        }
        if (j.contains("pixelsPerUnit")) {
            const float ppu = j["pixelsPerUnit"].get<float>();
            // worldSize() divides by this value, so zero must not get through.
            if (!(ppu > 0)) throw std::runtime_error("pixelsPerUnit: expected a positive number");
            info.pixelsPerUnit = ppu;
        }
        if (j.contains("border")) {
            const auto& b = j["border"];
            if (!b.is_array() || b.size() != 4)
                throw std::runtime_error("border: expected [left, bottom, right, top]");
            for (std::size_t i = 0; i < 4; ++i) info.border[i] = b[i].get<float>();
        }
    } catch (const std::exception& e) {
        logWarning(file + ": sprite facts ignored (" + e.what() + ")");
        // Fields read before the error may already be set, such as a good pivot followed by a bad
        // border, so all three go back to the defaults declared in SpriteInfo.
        info.pivot = {0.5f, 0.5f};
        info.pixelsPerUnit = 100;
        for (float& v : info.border) v = 0;
    }
}

}  // namespace

const SpriteInfo* findSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string_view asset = path;
    // "floor.png" and "floor" thus share one entry and one id.
    if (asset.size() > 4 && asset.compare(asset.size() - 4, 4, ".png") == 0) asset.remove_suffix(4);
    // The key is built in a buffer kept between calls, so a picture already known costs no
    // allocation.
    static std::string key;
    const std::string& root = assets().root();
    key.assign(root);
    key += '/';
    key.append(asset);
    auto& c = cache();
    if (auto it = c.find(key); it != c.end()) return it->second.get();

    const std::string base = key;
    std::unique_ptr<SpriteInfo> info;
    // Any ".." in the name is refused, even inside a word as in "a..b". The refusal is cached as
    // null like a missing file.
    if (asset.find("..") != std::string_view::npos) {
        logWarning("sprite '" + path + "': the path leaves the content folder");
    } else {
        int w = 0, h = 0;
        std::string problem;
        if (readPngSize(base + ".png", w, h, problem)) {
            info = std::make_unique<SpriteInfo>();
            info->path = std::string(asset);
            info->id = gNextId++;
            info->width = w;
            info->height = h;
            readSidecar(base + ".json", *info);
        } else {
            logWarning("sprite '" + path + "': " + base + ".png " + problem);
        }
    }
    // The map owns the SpriteInfo through a pointer, so the address returned here survives later
    // insertions and rehashing.
    return c.emplace(base, std::move(info)).first->second.get();
}

void clearSpriteCache() {
    // This frees every SpriteInfo, so raw pointers from findSprite die here. Raising gClears makes
    // handles look up again; gNextId keeps counting so that old ids are not reused.
    cache().clear();
    ++gClears;
}

std::uint64_t spriteCacheVersion() {
    // Clears count in the upper 32 bits: 2 clears and root version 3 give 2 * 4294967296 + 3 =
    // 8589934595.
    return (gClears << 32) + assets().rootVersion();
}

void SpriteHandle::refresh(const std::string& path) const {
    path_ = path;
    // A null result is kept too, so a missing picture is not searched for every frame.
    info_ = findSprite(path);
    version_ = spriteCacheVersion();
}

}  // namespace eng
