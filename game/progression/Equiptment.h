#pragma once
// Dresses a fighter: puts the catalogue items' sprites on its renderers, tints its skin parts
// and keeps the item records, from which the fighter's hit points and power come.
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "game/progression/Atlas.h"
#include "game/progression/EnemyDataset.h"
#include "game/progression/EquiptmentDataset.h"

namespace ringside {

struct PlayerData;
struct EnemyData;

// The catalogue index of each piece a fighter wears.
struct Outfit {
    int skin = 0, face = 0, hair = 0, shirt = 0, glove = 0, pant = 0, shoe = 0;
};
// What the player wears (an empty slot wears the first item) and what a champion wears.
Outfit OutfitOf(const PlayerData& player);
Outfit OutfitOf(const EnemyData& enemy);

using SpriteRef = eng::Ref<eng::SpriteRenderer>;

// The pieces of a shirt or of a pair of trousers.
struct ShirtRenderer {
    SpriteRef sprBody;
    std::vector<SpriteRef> sprUppers;
    std::vector<SpriteRef> sprLowers;
};
using PantRenderer = ShirtRenderer;

struct EquiptmentRenderer {
    SpriteRef face;  // its node is also the head
    SpriteRef hair;
    ShirtRenderer shirt;
    std::vector<SpriteRef> gloves;
    PantRenderer pant;
    std::vector<SpriteRef> shoes;
};

class Equiptment : public eng::Behaviour {
  public:
    eng::Color skin{0, 0, 0, 0};
    Face face;
    Hair hair;
    Shirt shirt;
    Glove glove;
    Pant pant;
    Shoe shoe;
    std::optional<std::string> sprFace;     // the normal face of the current face record
    EquiptmentRenderer equiptmentRenderer;  // set on the template
    std::vector<SpriteRef> skins;           // skin-coloured parts, set on the template
    std::string sprFaceHurt;                // the shared hurt face, set on the template

    static void describe(eng::Fields<Equiptment>& f);

    // Puts on every piece of the outfit.
    void Dress(const Outfit& outfit);
    // Puts on item `index` of the category: one of the seven below.
    void InitAtlas(Atlas atlas, int index);
    void InitSkin(int index);
    void InitFace(int index);
    void InitHair(int index);
    void InitShirt(int index);
    void InitGlove(int index);
    void InitPant(int index);
    void InitShoe(int index);
    // Shows a champion's look-only kit over the items it wears (their stats stay).
    void ShowLook(const EnemyData& e);
    // Hit points from the clothes (shirt + trousers), at most 100.
    int GetHp() const;
    // Power from hair, gloves and shoes, at most 100.
    int GetPower() const;
    void SetHurt(bool isHurt);
    eng::Node* GetHead() const;
};

}  // namespace ringside
