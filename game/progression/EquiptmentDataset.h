#pragma once
// The equipment catalogue, "Dataset/Equiptment Dataset": one list per category. Entry 0 of
// every list is the free starter item. Sprites are sprite asset paths; an empty record (an
// index outside a list) has no sprites and zero numbers.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ringside {

struct Skin {
    eng::Color color{0, 0, 0, 0};  // tint of the skin parts
    int price = 0;                 // coins
};
struct Face {
    std::optional<std::string> name;
    std::optional<std::string> spr;
    int price = 0;
};
struct Hair {
    std::optional<std::string> name;
    std::optional<std::string> spr;
    int power = 0;  // power bonus
    int price = 0;
};
struct Shirt {
    std::optional<std::string> name;
    std::optional<std::string> sprBody;
    std::optional<std::string> sprUpper;
    std::optional<std::string> sprLower;
    int hp = 0;  // hit-point bonus
    int price = 0;
};
struct Glove {
    std::optional<std::string> name;
    std::optional<std::string> spr;
    int power = 0;
    int price = 0;
};
struct Pant {
    std::optional<std::string> name;
    std::optional<std::string> sprBody;
    std::optional<std::string> sprUpper;
    std::optional<std::string> sprLower;
    int hp = 0;
    int price = 0;
};
struct Shoe {
    std::optional<std::string> name;
    std::optional<std::string> spr;
    int power = 0;
    int price = 0;
};

class EquiptmentDataset {
  public:
    std::vector<Skin> skins;
    std::vector<Face> faces;
    std::vector<Hair> hairs;
    std::vector<Shirt> shirts;
    std::vector<Glove> gloves;
    std::vector<Pant> pants;
    std::vector<Shoe> shoes;

    static constexpr const char* kPath = "Dataset/Equiptment Dataset";
    // The bundled catalogue; nothing when it is missing or malformed (one log line says why).
    static std::optional<EquiptmentDataset> Load(const std::string& path = kPath);

    Skin GetSkin(int index) const { return At(skins, index); }
    Face GetFace(int index) const { return At(faces, index); }
    Hair GetHair(int index) const { return At(hairs, index); }
    Shirt GetShirt(int index) const { return At(shirts, index); }
    Glove GetGlove(int index) const { return At(gloves, index); }
    Pant GetPant(int index) const { return At(pants, index); }
    Shoe GetShoe(int index) const { return At(shoes, index); }
    int GetSkin() const { return static_cast<int>(skins.size()); }
    int GetFace() const { return static_cast<int>(faces.size()); }
    int GetHair() const { return static_cast<int>(hairs.size()); }
    int GetShirt() const { return static_cast<int>(shirts.size()); }
    int GetGlove() const { return static_cast<int>(gloves.size()); }
    int GetPant() const { return static_cast<int>(pants.size()); }
    int GetShoe() const { return static_cast<int>(shoes.size()); }

  private:
    template <class T>
    static T At(const std::vector<T>& list, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < list.size()
                   ? list[static_cast<std::size_t>(index)]
                   : T{};
    }
};

}  // namespace ringside
