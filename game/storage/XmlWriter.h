#pragma once
// Writes a record as an XML document:
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <AudioData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
//   xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <isSound>true</isSound>
//     ...
//   </AudioData>
//
// One element per line, two spaces per level, "\n" line ends, `<x />` for an empty element, and
// no line end after the closing root tag. Files name "utf-8" in the declaration and preference
// values "utf-16"; both come out as UTF-8 bytes (the preference store keeps plain strings, and the
// reader goes by the bytes, not by the declaration).
#include <string>
#include <string_view>

#include "game/storage/XmlFields.h"

namespace ringside {

enum class XmlEncoding { Utf8, Utf16 };

class XmlWriter {
  public:
    static constexpr std::string_view kRootNamespaces =
        " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
        " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

    // Throws std::invalid_argument when a value cannot be written (a text with a control
    // character XML cannot hold, an enumeration value that is no member).
    template <XmlRecord T>
    static std::string Write(const T& record, XmlEncoding encoding) {
        std::string out;
        out.reserve(256 + 48 * XmlFields<T>::Get().size());
        out += Declaration(encoding);
        XmlFields<T>::Get().WriteElement(out, 0, T::kXmlName, record, kRootNamespaces);
        return out;
    }

    // The same into out, replacing what it held; allocates nothing once out's capacity has
    // grown to the record's size.
    template <XmlRecord T>
    static void WriteInto(std::string& out, const T& record, XmlEncoding encoding) {
        out.clear();
        out += Declaration(encoding);
        XmlFields<T>::Get().WriteElement(out, 0, T::kXmlName, record, kRootNamespaces);
    }

    static std::string_view Declaration(XmlEncoding encoding);
};

}  // namespace ringside
