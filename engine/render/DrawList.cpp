#include "engine/render/DrawList.h"

#include "engine/core/Node.h"

namespace eng {

bool DrawList::recordSources = false;

std::string DrawList::sourceName(const Node* node) {
    return recordSources && node ? node->path() : std::string();
}

DrawCommand& DrawList::addQuad(const std::string& texture, const Vec2 corners[4], Color color,
                               float u0, float v0, float u1, float v1, std::string debugName) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Triangles;
    c.texture = texture;
    c.color = color;
    c.debugName = std::move(debugName);
    const DrawVertex tl{corners[0], {u0, v0}, color};
    const DrawVertex tr{corners[1], {u1, v0}, color};
    const DrawVertex br{corners[2], {u1, v1}, color};
    const DrawVertex bl{corners[3], {u0, v1}, color};
    c.vertices = {tl, tr, br, tl, br, bl};
    return add(std::move(c));
}

}  // namespace eng
