/*
 * Reads the equipment catalogue from one JSON asset into seven typed lists. Each callback appends
 * one record, and its position in the list becomes the index that outfits and owned items refer
 * to, so reordering the asset changes what they mean. The lists belong to a local object returned
 * only at the end; an AssetError on the way drops all that was read.
 */
#include "game/progression/EquiptmentDataset.h"

#include "engine/assets/AssetStore.h"
#include "engine/platform/Log.h"
#include "game/progression/DatasetReader.h"

namespace ringside {

std::optional<EquiptmentDataset> EquiptmentDataset::Load(const std::string& path) {
    try {
        const eng::Json json = eng::assets().loadJson(path);
        const DatasetReader r(json, path);
        EquiptmentDataset d;
        r.List("skins", [&](const DatasetReader& i) {
            // Fields are filled by position here and below, so the arguments must follow the order
            // of the struct; swapping two ints such as power and price would still compile.
            d.skins.push_back({i.Colour("color"), i.Int("price")});
        });
        r.List("faces", [&](const DatasetReader& i) {
            d.faces.push_back({i.Text("name"), i.Text("spr"), i.Int("price")});
        });
        r.List("hairs", [&](const DatasetReader& i) {
            d.hairs.push_back({i.Text("name"), i.Text("spr"), i.Int("power"), i.Int("price")});
        });
        r.List("shirts", [&](const DatasetReader& i) {
            d.shirts.push_back({i.Text("name"), i.Text("sprBody"), i.Text("sprUpper"),
                                i.Text("sprLower"), i.Int("hp"), i.Int("price")});
        });
        r.List("gloves", [&](const DatasetReader& i) {
            d.gloves.push_back({i.Text("name"), i.Text("spr"), i.Int("power"), i.Int("price")});
        });
        r.List("pants", [&](const DatasetReader& i) {
            d.pants.push_back({i.Text("name"), i.Text("sprBody"), i.Text("sprUpper"),
                               i.Text("sprLower"), i.Int("hp"), i.Int("price")});
        });
        r.List("shoes", [&](const DatasetReader& i) {
            d.shoes.push_back({i.Text("name"), i.Text("spr"), i.Int("power"), i.Int("price")});
        });
        return d;
    } catch (const eng::AssetError& e) {
        eng::logError(std::string("equipment catalogue not loaded: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace ringside
