#pragma once
// A picture or a plain coloured panel on a screen.
//
//   sprite       asset path of the picture ("Sprite/UI/panel"); empty, or a picture that
//                does not exist, draws a plain panel in the colour
//   imageType    Simple stretches the picture over the rect; Sliced keeps the picture's
//                border (its sidecar's "border", in pixels = canvas units) unstretched and
//                stretches the middle (9-slice)
//   fillMethod   None draws all of it; Horizontal draws fillAmount of the width from
//                horizontalOrigin; Radial360 draws a pie of fillAmount of a full turn from
//                radialOrigin, clockwise or not, as a triangle fan from the rect's centre
//   fillAmount   0..1 (values outside are clamped when drawn)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace eng {

enum class ImageType { Simple, Sliced };
enum class FillMethod { None, Horizontal, Radial360 };
enum class HorizontalOrigin { Left, Right };
enum class RadialOrigin { Bottom, Right, Top, Left };

class UiImage : public UiGraphic {
  public:
    std::string sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    HorizontalOrigin horizontalOrigin = HorizontalOrigin::Left;
    RadialOrigin radialOrigin = RadialOrigin::Top;
    bool fillClockwise = true;
    // Drawn over the whole window, letterbox bars included (a screen's dimming shade), as a
    // simple picture: the rect still decides what it catches of the pointer.
    bool coverWindow = false;

    static void describe(Fields<UiImage>& f);

    void draw(DrawList& out, const Affine2& toScreen, float alpha) const override;

    // The triangles of the image in the node's own units (y up), with texture coordinates
    // (v down); info is the picture's facts, or nullptr for a plain panel.
    std::vector<DrawVertex> localMesh(const SpriteInfo* info, Color color) const;

  private:
    void buildMesh(std::vector<DrawVertex>& out, const Rect& box, const SpriteInfo* info,
                   Color color) const;
    // Everything the mesh depends on, as of the last one made.
    struct MeshKey {
        Rect box;
        std::uint32_t picture;  // SpriteInfo::id, 0: none
        Color color;
        float fill;
        ImageType imageType;
        FillMethod fillMethod;
        HorizontalOrigin horizontalOrigin;
        RadialOrigin radialOrigin;
        bool clockwise;
        bool operator==(const MeshKey&) const = default;
    };
    SpriteHandle handle_;
    mutable std::vector<DrawVertex> mesh_;  // node units
    mutable MeshKey meshKey_{};
    mutable bool meshValid_ = false;
};

}  // namespace eng
