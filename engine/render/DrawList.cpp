/*
 * Records a frame as commands that refer to shared vertex and character buffers by offset, so
 * those buffers may grow and move without breaking earlier commands. Vertices and names attach to
 * the last command, so a caller adds a command, then its vertices and label, before starting the
 * next.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Node.h"

namespace eng {

bool DrawList::recordSources = false;

void DrawList::clear() {
    commands_.clear();
    vertices_.clear();
    chars_.clear();
    preparations_.clear();
}

// With nothing pending, the previous frame's requests are still dropped.
void DrawList::takePreparations(std::vector<TextPreparation>& pending) {
    preparations_.clear();
    if (!pending.empty()) preparations_.swap(pending);
}

DrawCommand& DrawList::addTriangles(const SpriteInfo* texture, Color color) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawCommand::Kind::Triangles;
    c.texture = texture;
    c.color = color;
    c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    return c;
}

// Needs a command to exist already. The count adds up over calls: two calls of 6 on a command
// starting at vertex 12 give it 12 to 23.
DrawVertex* DrawList::addVertices(std::size_t n) {
    const std::size_t at = vertices_.size();
    vertices_.resize(at + n);
    commands_.back().vertexCount += static_cast<std::uint32_t>(n);
    return vertices_.data() + at;
}

DrawCommand& DrawList::addQuad(const SpriteInfo* texture, const Vec2 corners[4], Color color,
                               float u0, float v0, float u1, float v1) {
    DrawCommand& c = addTriangles(texture, color);
    const DrawVertex tl{corners[0], {u0, v0}, color};
    const DrawVertex tr{corners[1], {u1, v0}, color};
    const DrawVertex br{corners[2], {u1, v1}, color};
    const DrawVertex bl{corners[3], {u0, v1}, color};
    DrawVertex* v = addVertices(6);
    v[0] = tl;
    v[1] = tr;
    v[2] = br;
    v[3] = tl;
    v[4] = br;
    v[5] = bl;
    return c;
}

DrawCommand& DrawList::addText(std::string_view text) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawCommand::Kind::Text;
    c.textFirst = static_cast<std::uint32_t>(chars_.size());
    c.textSize = static_cast<std::uint32_t>(text.size());
    chars_.append(text);
    return c;
}

// Recurses to the root before writing, so the names come out root first, as in "Root/Panel/Icon".
void DrawList::appendPath(const Node* node) {
    if (const Node* p = node->parent()) {
        appendPath(p);
        chars_ += '/';
    }
    chars_ += node->name();
}

void DrawList::label(const Node* source) {
    if (!recordSources || !source || commands_.empty()) return;
    DrawCommand& c = commands_.back();
    c.nameFirst = static_cast<std::uint32_t>(chars_.size());
    appendPath(source);
    // The path's length isn't known beforehand; it is how far the buffer grew.
    c.nameSize = static_cast<std::uint32_t>(chars_.size()) - c.nameFirst;
}

void DrawList::label(std::string_view name) {
    if (commands_.empty()) return;
    DrawCommand& c = commands_.back();
    c.nameFirst = static_cast<std::uint32_t>(chars_.size());
    c.nameSize = static_cast<std::uint32_t>(name.size());
    chars_.append(name);
}

}  // namespace eng
