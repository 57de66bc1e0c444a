#pragma once
// What gets drawn this frame, in screen pixels, back to front. The sprite renderer and the
// screen toolkit fill it; a backend turns it into pixels (the SDL backend) or keeps it for
// tests to inspect (the headless backend).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Node;

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

struct DrawVertex {
    Vec2 position;  // screen pixels, y down
    Vec2 uv;        // 0..1 across the texture
    Color color;
};

struct DrawCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    // Triangles: a texture (empty: untextured, plain colour) and triangle-list vertices.
    std::string texture;  // sprite asset path, e.g. "Sprite/Ring/floor"
    std::vector<DrawVertex> vertices;
    // Text: drawn inside rect (screen pixels, x, y = top left, z = width, w = height).
    std::string text;
    float fontSize = 32;  // pixels
    Color color;
    TextAlign align = TextAlign::MiddleCenter;
    float rectX = 0, rectY = 0, rectW = 0, rectH = 0;
    bool bold = false;
    // Clip rectangle in screen pixels; w <= 0 means none.
    float clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    std::string debugName;  // the node that drew it (tests look things up by it)
};

class DrawList {
public:
    // Whether draw commands carry the path of the node that drew them. Building those paths
    // costs a string per command per frame, so only tests that look drawings up by node ask
    // for them (the test driver switches it on).
    static bool recordSources;
    static std::string sourceName(const Node* node);

    void clear() { commands_.clear(); }
    DrawCommand& add(DrawCommand c) {
        commands_.push_back(std::move(c));
        return commands_.back();
    }
    // A textured (or plain) quad from four corners in screen pixels: top-left, top-right,
    // bottom-right, bottom-left, with the texture's uv rectangle u0..u1, v0..v1.
    DrawCommand& addQuad(const std::string& texture, const Vec2 corners[4], Color color,
                         float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1,
                         std::string debugName = {});
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::vector<DrawCommand>& commands() { return commands_; }
    // Background colour of the whole frame (letterbox bars are black).
    Color clearColor{0.08f, 0.09f, 0.12f, 1};

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace eng
