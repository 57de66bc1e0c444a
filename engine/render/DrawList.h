#pragma once
// What gets drawn this frame, in screen pixels, back to front. The sprite renderer and the
// screen toolkit fill it; a backend turns it into pixels (the SDL backend) or keeps it for
// tests to inspect (the headless backend).
//
// The list is flat: commands are small records, and their vertices, texts and (for tests)
// node names live in three buffers of the list. clear() empties them but keeps their
// capacity, so a frame like the last one allocates nothing.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Node;
struct SpriteInfo;

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct DrawVertex {
    Vec2 position;  // screen pixels, y down
    Vec2 uv;        // 0..1 across the texture
    Color color;
};

struct DrawCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    // Triangles: the picture (nullptr: untextured, plain colour) and a triangle list of
    // vertexCount vertices from firstVertex in the list's vertex buffer.
    const SpriteInfo* texture = nullptr;
    std::uint32_t firstVertex = 0, vertexCount = 0;
    // Text: drawn inside rect (screen pixels, x, y = top left, then width and height).
    float fontSize = 32;  // pixels
    Color color;
    TextAlign align = TextAlign::MiddleCenter;
    float rectX = 0, rectY = 0, rectW = 0, rectH = 0;
    bool bold = false;
    // Clip rectangle in screen pixels; w <= 0 means none.
    float clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    // Where the text and the name are in the list's character buffer.
    std::uint32_t textFirst = 0, textSize = 0;
    std::uint32_t nameFirst = 0, nameSize = 0;
};

// A text the backend should get ready to draw at every whole pixel size from fromPixels to
// toPixels (a text that grows in), without drawing it: the window's drawer renders what it
// puts such texts together from into its caches; a backend that keeps nothing ignores it.
struct TextPreparation {
    std::string text;
    float fromPixels = 0, toPixels = 0;
    bool bold = false;
};

class DrawList {
  public:
    // Whether draw commands carry the path of the node that drew them. Only tests that look
    // drawings up by node ask for them (the test driver switches it on).
    static bool recordSources;

    void clear();

    // A triangle list in `texture` (nullptr: plain); its vertices follow with addVertices.
    DrawCommand& addTriangles(const SpriteInfo* texture, Color color);
    // Appends n vertices to the last command (a triangle list) and returns them to fill in.
    // The pointer is good until the next add.
    DrawVertex* addVertices(std::size_t n);
    // A textured (or plain) quad from four corners in screen pixels: top-left, top-right,
    // bottom-right, bottom-left, with the texture's uv rectangle u0..u1, v0..v1.
    DrawCommand& addQuad(const SpriteInfo* texture, const Vec2 corners[4], Color color,
                         float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);
    // A text; the caller sets its font, colour, alignment and rect on the command.
    DrawCommand& addText(std::string_view text);
    // Names the last command after the node that drew it, when sources are recorded.
    void label(const Node* source);
    // Names the last command, always.
    void label(std::string_view name);

    std::span<const DrawCommand> commands() const { return commands_; }
    std::span<DrawCommand> commands() { return commands_; }
    std::span<const DrawVertex> vertices(const DrawCommand& c) const {
        return {vertices_.data() + c.firstVertex, c.vertexCount};
    }
    std::string_view text(const DrawCommand& c) const {
        return std::string_view(chars_).substr(c.textFirst, c.textSize);
    }
    // The node that drew it ("" unless sources were recorded).
    std::string_view name(const DrawCommand& c) const {
        return std::string_view(chars_).substr(c.nameFirst, c.nameSize);
    }
    std::size_t vertexCount() const { return vertices_.size(); }

    // Texts to get ready, asked for since the last frame (RenderSystem::prepareText).
    std::span<const TextPreparation> preparations() const { return preparations_; }
    // Takes the requests out of `pending` (which gets this list's old, emptied, vector back).
    void takePreparations(std::vector<TextPreparation>& pending);

    // Background colour of the whole frame (letterbox bars are black).
    Color clearColor{0.08f, 0.09f, 0.12f, 1};

  private:
    void appendPath(const Node* node);
    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::string chars_;
    std::vector<TextPreparation> preparations_;
};

}  // namespace eng
