#include "game/storage/XmlReader.h"

#include <algorithm>

namespace ringside {
namespace {

// Whitespace-only text is kept when it is an element's only content, so a text field of spaces
// reads back as written. Fragment mode keeps text outside the root element in the tree (the
// document mode would drop it silently), so that it can be refused below.
// A document type declaration is kept in the tree only to be refused: the game never writes
// one, and its entities are never expanded.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment | pugi::parse_doctype;

std::string lineAndColumn(std::string_view text, std::ptrdiff_t offset) {
    const auto end = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size())));
    const std::string_view before = text.substr(0, end);
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const auto lastBreak = before.find_last_of('\n');
    const auto column = lastBreak == std::string_view::npos ? end + 1 : end - lastBreak;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

bool isBlank(const char* text) {
    return std::string_view(text).find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

pugi::xml_node XmlReader::ParseRoot(pugi::xml_document& doc, std::string_view text,
                                    std::string_view source, std::string_view rootName) {
    const std::string where(source);
    const pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
    if (!result) {
        throw XmlParseError(where + ": malformed XML at " + lineAndColumn(text, result.offset) +
                            ": " + result.description());
    }
    pugi::xml_node root;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element) {
            if (root) {
                throw XmlParseError(where + ": malformed XML: a second root element <" + n.name() +
                                    "> after <" + root.name() + ">");
            }
            root = n;
        } else if (n.type() == pugi::node_doctype) {
            throw XmlParseError(where + ": holds a document type declaration, which no record has");
        } else if ((n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) &&
                   !isBlank(n.value())) {
            throw XmlParseError(where + ": malformed XML: text outside the root element");
        }
    }
    if (!root) throw XmlParseError(where + ": malformed XML: no root element");
    if (rootName != root.name()) {
        throw XmlParseError(where + ": the root element is <" + root.name() + ">, expected <" +
                            std::string(rootName) + ">");
    }
    const pugi::xml_attribute ns = root.attribute("xmlns");
    if (ns && *ns.value() != '\0') {
        throw XmlParseError(where + ": the root element <" + std::string(rootName) +
                            "> is in the namespace '" + ns.value() + "', expected none");
    }
    return root;
}

}  // namespace ringside
