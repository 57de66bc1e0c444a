/*
 * Builds an error message that leads with the element's path, found by climbing from the element
 * to the root.
 */
#include "game/storage/XmlParseError.h"

#include <pugixml.hpp>
#include <vector>

namespace ringside {

XmlParseError XmlParseError::At(const pugi::xml_node& element, std::string_view problem) {
    std::vector<std::string> parts;
    // The climb ends at the document node, which is not an element. Names are gathered innermost
    // first, hence the reversed join below.
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
        std::string part = n.name();
        // Items of a list share a name; number them from 1 so the message points at one.
        int index = 1;
        int same = 0;
        for (pugi::xml_node s = n.parent().first_child(); s; s = s.next_sibling()) {
            if (s.type() != pugi::node_element || std::string_view(s.name()) != n.name()) continue;
            ++same;
            if (s == n) index = same;
        }
        // Only repeated names get a number: the second of three "item" siblings becomes "item[2]",
        // a lone one stays "item".
        if (same > 1 && n.parent().type() == pugi::node_element) {
            part += '[';
            part += std::to_string(index);
            part += ']';
        }
        parts.push_back(std::move(part));
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return XmlParseError(path + ": " + std::string(problem));
}

}  // namespace ringside
