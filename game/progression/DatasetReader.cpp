/*
 * Reads typed values from one JSON object and builds its place text as it descends, so an error
 * can name the exact entry.
 */
#include "game/progression/DatasetReader.h"

namespace ringside {

void DatasetReader::fail(const char* key, const char* expected) const {
    // An empty key means the element itself, so no slash is added.
    throw eng::AssetError(where_ + (*key ? std::string("/") + key : std::string()) + ": expected " +
                          expected);
}

int DatasetReader::Int(const char* key, int fallback) const {
    if (!has(key)) return fallback;
    const eng::Json& v = json_[key];
    if (!v.is_number_integer()) fail(key, "a whole number");
    return v.get<int>();
}

float DatasetReader::Float(const char* key, float fallback) const {
    if (!has(key)) return fallback;
    const eng::Json& v = json_[key];
    if (!v.is_number()) fail(key, "a number");
    return v.get<float>();
}

std::optional<std::string> DatasetReader::Text(const char* key) const {
    // An explicit null counts as missing here, whereas Int and Float reject it.
    if (!has(key) || json_[key].is_null()) return std::nullopt;
    if (!json_[key].is_string()) fail(key, "text");
    return json_[key].get<std::string>();
}

eng::Color DatasetReader::Colour(const char* key) const {
    // A missing colour is fully transparent black.
    if (!has(key)) return eng::Color{0, 0, 0, 0};
    eng::BuildContext ctx;
    // Passing the place on lets errors from the engine's colour reader name this key.
    ctx.where = where_ + "/" + key;
    eng::Color c;
    eng::fields::read(json_[key], c, ctx);
    return c;
}

}  // namespace ringside
