#pragma once
// Reads a record from XML text (see XmlRecord.h for the rules):
// - a fresh record from its own constructor, then each child element of the root sets the field
//   of its name, in any order; unknown elements are skipped; list items are appended;
// - a UTF-8 byte-order mark (or a UTF-16 text with its mark) is accepted;
// - malformed XML, a root element other than the record's, a value that does not fit its field,
//   a text holding a control character, or a record the game could not have written (see
//   XmlCheckedRecord) throws XmlParseError, whose message starts with source (e.g. "save file
//   '/data/x.xml'").
#include <string>
#include <string_view>

#include "game/storage/XmlFields.h"
#include "game/storage/XmlParseError.h"

namespace ringside {

class XmlReader {
  public:
    template <XmlRecord T>
    static T Read(std::string_view text, std::string_view source) {
        pugi::xml_document doc;
        const pugi::xml_node root = ParseRoot(doc, text, source, T::kXmlName);
        T record{};
        try {
            XmlFields<T>::Get().ReadChildren(root, record);
        } catch (const XmlParseError& e) {
            throw XmlParseError(std::string(source) + ": " + e.what());
        }
        if constexpr (XmlCheckedRecord<T>) {
            if (const std::string problem = T::Problem(record); !problem.empty()) {
                throw XmlParseError(std::string(source) + ": " + std::string(T::kXmlName) + ": " +
                                    problem);
            }
        }
        return record;
    }

  private:
    // Parses text into doc and answers its root element, checked to be named rootName.
    static pugi::xml_node ParseRoot(pugi::xml_document& doc, std::string_view text,
                                    std::string_view source, std::string_view rootName);
};

}  // namespace ringside
