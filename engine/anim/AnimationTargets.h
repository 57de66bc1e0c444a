#pragma once
// Who shows an animated colour or sprite on a node. Sprite renderers are built in; other
// components that can be tinted or show a picture (the screen toolkit's images and labels)
// register a setter at start-up. Setters are tried in registration order until one accepts.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Node;

using AnimatedColorSetter = std::function<bool(Node&, Color)>;
using AnimatedSpriteSetter = std::function<bool(Node&, const std::string&)>;

// Returns true so it can initialise a static: `static const bool k = addAnimatedColorSetter(...)`.
bool addAnimatedColorSetter(AnimatedColorSetter setter);
bool addAnimatedSpriteSetter(AnimatedSpriteSetter setter);

// Applies to the first component that accepts; false when none did.
bool setAnimatedColor(Node& node, Color c);
bool setAnimatedSprite(Node& node, const std::string& sprite);

}  // namespace eng
