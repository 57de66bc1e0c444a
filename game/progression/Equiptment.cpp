/*
 * Turns catalogue indices into what a fighter looks like and how strong it is. While a template is
 * read, describe turns node paths into renderer references that are filled in once the nodes
 * exist. Later an Outfit goes through Dress, whose Init methods fetch each item from the scene's
 * EquiptmentManger, keep a copy of its record and put its sprites on those renderers. GetHp and
 * GetPower read only the kept records, so ShowLook can change sprites without touching the
 * numbers. Without a manager the Init methods leave both records and sprites as they were.
 */
#include "game/progression/Equiptment.h"

#include <iterator>

#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/progression/EnemyDataset.h"
#include "game/progression/EquiptmentManger.h"
#include "game/progression/PlayerData.h"

namespace ringside {
namespace {

// Reads one renderer reference (a node path) into a slot, resolved once the template is built.
void ReadRef(const eng::Json& j, SpriteRef* slot, eng::Node* from, eng::BuildContext& ctx,
             const eng::Ref<Equiptment>& self) {
    // A null path is allowed and leaves the slot as it was, an empty reference that Show later
    // skips.
    if (j.is_null()) return;
    if (!j.is_string()) eng::fields::fail(ctx, "a node path (text)");
    // The lookup waits because the target node may not be built yet. The callback holds a raw
    // pointer into the component, so it checks self before writing through slot. It carries its
    // own copy of where, since ctx.where will have moved on by the time an error is reported.
    ctx.later(from, j.get<std::string>(), ctx.where, [slot, self, where = ctx.where](eng::Node* n) {
        if (!self) return;
        auto* r = n->get<eng::SpriteRenderer>();
        if (!r) eng::fields::failAt(where, "a node with a SpriteRenderer");
        *slot = SpriteRef(r);
    });
}

void ReadRefs(const eng::Json& j, std::vector<SpriteRef>* list, eng::Node* from,
              eng::BuildContext& ctx, const eng::Ref<Equiptment>& self) {
    if (!j.is_array()) eng::fields::fail(ctx, "a list of node paths");
    // The list gets its full size before any element address is handed out. ReadRef keeps
    // &(*list)[i] until the nodes are resolved, so growing or reassigning the list before then
    // would leave those pointers dangling.
    list->assign(j.size(), SpriteRef{});
    const std::string base = ctx.where;
    for (std::size_t i = 0; i < j.size(); ++i) {
        ctx.where = base + "/" + std::to_string(i);
        ReadRef(j[i], &(*list)[i], from, ctx, self);
    }
    ctx.where = base;
}

// Trousers use this too, as PantRenderer is the same type as ShirtRenderer. An unknown key is an
// error rather than ignored, so a misspelt piece shows up at load.
void ReadPieces(const eng::Json& j, ShirtRenderer* r, eng::Node* from, eng::BuildContext& ctx,
                const eng::Ref<Equiptment>& self) {
    if (!j.is_object()) eng::fields::fail(ctx, "{\"sprBody\", \"sprUppers\", \"sprLowers\"}");
    const std::string base = ctx.where;
    for (auto& [key, value] : j.items()) {
        ctx.where = base + "/" + key;
        if (key == "sprBody")
            ReadRef(value, &r->sprBody, from, ctx, self);
        else if (key == "sprUppers")
            ReadRefs(value, &r->sprUppers, from, ctx, self);
        else if (key == "sprLowers")
            ReadRefs(value, &r->sprLowers, from, ctx, self);
        else
            eng::fields::fail(ctx, "one of sprBody, sprUppers, sprLowers");
    }
    // The caller goes on using the same context, so its place is put back; otherwise later
    // messages would name a path inside this object.
    ctx.where = base;
}

// An item without a sprite clears the renderer's sprite, so the previous item's picture does not
// stay on. An unresolved reference is skipped.
void Show(const SpriteRef& r, const std::optional<std::string>& spr) {
    if (auto* renderer = r.get()) renderer->sprite = spr.value_or("");
}

void ShowAll(const std::vector<SpriteRef>& list, const std::optional<std::string>& spr) {
    for (const SpriteRef& r : list) Show(r, spr);
}

// Limits only the top: with a maximum of 100, a sum of 130 gives 100 and a sum of 80 stays 80.
int Capped(int sum) {
    return GameConfig::maxValue < static_cast<float>(sum) ? static_cast<int>(GameConfig::maxValue)
                                                          : sum;
}

}  // namespace

void Equiptment::describe(eng::Fields<Equiptment>& f) {
    f.add("skins", &Equiptment::skins);
    f.add("sprFaceHurt", &Equiptment::sprFaceHurt);
    f.custom("equiptmentRenderer", [](Equiptment& e, const eng::Json& j, eng::BuildContext& ctx) {
        if (!j.is_object()) eng::fields::fail(ctx, "an object of renderer paths");
        // A reference instead of the bare address, so the delayed callbacks can tell whether the
        // component still exists.
        const eng::Ref<Equiptment> self(&e);
        EquiptmentRenderer& r = e.equiptmentRenderer;
        const std::string base = ctx.where;
        for (auto& [key, value] : j.items()) {
            ctx.where = base + "/" + key;
            if (key == "face")
                ReadRef(value, &r.face, e.node(), ctx, self);
            else if (key == "hair")
                ReadRef(value, &r.hair, e.node(), ctx, self);
            else if (key == "shirt")
                ReadPieces(value, &r.shirt, e.node(), ctx, self);
            else if (key == "gloves")
                ReadRefs(value, &r.gloves, e.node(), ctx, self);
            else if (key == "pant")
                ReadPieces(value, &r.pant, e.node(), ctx, self);
            else if (key == "shoes")
                ReadRefs(value, &r.shoes, e.node(), ctx, self);
            else
                eng::fields::fail(ctx, "one of face, hair, shirt, gloves, pant, shoes");
        }
        ctx.where = base;
    });
}
ENG_REGISTER_COMPONENT(Equiptment);

// Skin and face are plain indices, while the other five are optional slots whose worn index is
// used; an empty slot gives 0, the starter item.
Outfit OutfitOf(const PlayerData& p) {
    auto worn = [](const std::optional<EquiptmentData>& slot) { return slot ? slot->equipted : 0; };
    return Outfit{p.skin,        p.face,       worn(p.hair), worn(p.shirt),
                  worn(p.glove), worn(p.pant), worn(p.shoe)};
}

Outfit OutfitOf(const EnemyData& e) {
    return Outfit{e.skin, e.face, e.hair, e.shirt, e.glove, e.pant, e.shoe};
}

// Overwrites the sprites of shirt, gloves and trousers, so a look-only kit has to be applied with
// ShowLook after this, not before.
void Equiptment::Dress(const Outfit& o) {
    InitSkin(o.skin);
    InitFace(o.face);
    InitHair(o.hair);
    InitShirt(o.shirt);
    InitGlove(o.glove);
    InitPant(o.pant);
    InitShoe(o.shoe);
}

// The table is indexed by the enum's value, so a new or reordered category must change both
// together. A value outside the table does nothing; a negative one becomes a huge std::size_t and
// fails the same single comparison.
void Equiptment::InitAtlas(Atlas atlas, int index) {
    // In the order of Atlas.
    static constexpr void (Equiptment::*kInit[])(int) = {
        &Equiptment::InitSkin,  &Equiptment::InitFace,  &Equiptment::InitHair,
        &Equiptment::InitShirt, &Equiptment::InitGlove, &Equiptment::InitPant,
        &Equiptment::InitShoe};
    const auto at = static_cast<std::size_t>(atlas);
    if (at < std::size(kInit)) (this->*kInit[at])(index);
}

// An index outside the list gives the empty Skin, so the skin parts are tinted with its all-zero
// colour.
void Equiptment::InitSkin(int index) {
    EquiptmentManger* mng = Singleton<EquiptmentManger>::Instance();
    if (!mng) return;
    skin = mng->GetSkin(index).color;
    for (const SpriteRef& r : skins)
        if (auto* renderer = r.get()) renderer->color = skin;
}

void Equiptment::InitFace(int index) {
    EquiptmentManger* mng = Singleton<EquiptmentManger>::Instance();
    if (!mng) return;
    face = mng->GetFace(index);
    Show(equiptmentRenderer.face, face.spr);
    // Kept apart from the renderer, which SetHurt may switch to the hurt face, so that the normal
    // face can be restored.
    sprFace = face.spr;
}

void Equiptment::InitHair(int index) {
    EquiptmentManger* mng = Singleton<EquiptmentManger>::Instance();
    if (!mng) return;
    hair = mng->GetHair(index);
    Show(equiptmentRenderer.hair, hair.spr);
}

void Equiptment::InitShirt(int index) {
    EquiptmentManger* mng = Singleton<EquiptmentManger>::Instance();
    if (!mng) return;
    shirt = mng->GetShirt(index);
    Show(equiptmentRenderer.shirt.sprBody, shirt.sprBody);
    ShowAll(equiptmentRenderer.shirt.sprUppers, shirt.sprUpper);
    ShowAll(equiptmentRenderer.shirt.sprLowers, shirt.sprLower);
}

void Equiptment::InitGlove(int index) {
    EquiptmentManger* mng = Singleton<EquiptmentManger>::Instance();
    if (!mng) return;
    glove = mng->GetGlove(index);
    ShowAll(equiptmentRenderer.gloves, glove.spr);
}

void Equiptment::InitPant(int index) {
    EquiptmentManger* mng = Singleton<EquiptmentManger>::Instance();
    if (!mng) return;
    pant = mng->GetPant(index);
    Show(equiptmentRenderer.pant.sprBody, pant.sprBody);
    ShowAll(equiptmentRenderer.pant.sprUppers, pant.sprUpper);
    ShowAll(equiptmentRenderer.pant.sprLowers, pant.sprLower);
}

void Equiptment::InitShoe(int index) {
    EquiptmentManger* mng = Singleton<EquiptmentManger>::Instance();
    if (!mng) return;
    shoe = mng->GetShoe(index);
    ShowAll(equiptmentRenderer.shoes, shoe.spr);
}

// Works on local copies of the items and never writes shirt, glove or pant. A champion with shirt
// 2 and lookShirt 5 is drawn in shirt 5 but keeps the hit points of shirt 2. The tests are >= 0
// because index 0 is a real item and -1 means no override.
void Equiptment::ShowLook(const EnemyData& e) {
    EquiptmentManger* mng = Singleton<EquiptmentManger>::Instance();
    if (!mng) return;
    if (e.lookShirt >= 0) {
        const Shirt s = mng->GetShirt(e.lookShirt);
        Show(equiptmentRenderer.shirt.sprBody, s.sprBody);
        ShowAll(equiptmentRenderer.shirt.sprUppers, s.sprUpper);
        ShowAll(equiptmentRenderer.shirt.sprLowers, s.sprLower);
    }
    if (e.lookGlove >= 0) ShowAll(equiptmentRenderer.gloves, mng->GetGlove(e.lookGlove).spr);
    if (e.lookPant >= 0) {
        const Pant p = mng->GetPant(e.lookPant);
        Show(equiptmentRenderer.pant.sprBody, p.sprBody);
        ShowAll(equiptmentRenderer.pant.sprUppers, p.sprUpper);
        ShowAll(equiptmentRenderer.pant.sprLowers, p.sprLower);
    }
}

// The cap applies to the sum, not to each item: 60 from the shirt and 55 from the trousers make
// 115, returned as 100.
int Equiptment::GetHp() const {
    return Capped(shirt.hp + pant.hp);
}
int Equiptment::GetPower() const {
    return Capped(hair.power + glove.power + shoe.power);
}

void Equiptment::SetHurt(bool isHurt) {
    auto* r = equiptmentRenderer.face.get();
    if (!r) return;
    // Asked every frame: a copy only when the face really changes.
    static const std::string none;
    // Each branch is an existing string, so the reference binds without a temporary; the static
    // empty string stands in when the face record has no sprite.
    const std::string& face = isHurt ? sprFaceHurt : (sprFace ? *sprFace : none);
    if (r->sprite != face) r->sprite = face;
}

// The head is the node carrying the face renderer; nullptr when that reference is unset or its
// target is gone.
eng::Node* Equiptment::GetHead() const {
    auto* r = equiptmentRenderer.face.get();
    return r ? r->node() : nullptr;
}

}  // namespace ringside
