#pragma once
// A saved record that could not be read: malformed XML, a root element of another record, or a
// value that does not fit its field. The message names the source (file path or preference key),
// the place and the problem, e.g.
//   "file '/data/player_data.xml': PlayerData/critRate: 'ten' is not a whole number".
#include <stdexcept>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace ringside {

class XmlParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;

    // A problem with one element: the message starts with the element's path from the root.
    static XmlParseError At(const pugi::xml_node& element, std::string_view problem);
};

}  // namespace ringside
