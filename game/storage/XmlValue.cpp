#include "game/storage/XmlValue.h"

namespace ringside::xml_detail {

std::string ElementText(const pugi::xml_node& element) {
    std::string text;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata:
                text += child.value();
                break;
            case pugi::node_element:
                throw XmlParseError::At(
                    element, std::string("expected text, found element <") + child.name() + ">");
            default:
                break;  // comments and processing instructions
        }
    }
    // The writer cannot put these back into a file (XML 1.0 has no form for them), so a record
    // holding one could never be saved again: such a text is refused here, as a bad file.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            throw XmlParseError::At(element, "holds the control character " + std::to_string(byte) +
                                                 ", which a saved text cannot hold");
        }
    }
    return text;
}

std::string Quote(std::string_view text) {
    constexpr std::size_t kMax = 40;
    std::string quoted = "'";
    quoted += text.substr(0, kMax);
    if (text.size() > kMax) quoted += "...";
    quoted += '\'';
    return quoted;
}

std::size_t OpenElement(std::string& out, int depth, std::string_view name,
                        std::string_view attributes) {
    XmlScalar::AppendNewLine(out, depth);
    out += '<';
    out += name;
    out += attributes;
    out += '>';
    return out.size();
}

void CloseElement(std::string& out, int depth, std::string_view name, std::size_t mark) {
    if (out.size() == mark) {
        out.pop_back();  // the '>' of the opening tag
        out += " />";
        return;
    }
    XmlScalar::AppendNewLine(out, depth);
    out += "</";
    out += name;
    out += '>';
}

}  // namespace ringside::xml_detail
