#pragma once
// How each kind of field is written and read. XmlValue<V> has
//   static void Write(std::string& out, int depth, std::string_view name, const V& value);
//   static void Read(const pugi::xml_node& element, V& value);
// and, for types that can be list items, kItemName: the element name of one item ("int",
// "string", or a record's own name such as "LeagueBase").
//
// Supported: int, float, double, bool, std::string, enumerations (XmlEnum.h), records
// (XmlRecord.h), std::vector of any item type, and std::optional of any of these for values that
// may be absent.
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/storage/XmlEnum.h"
#include "game/storage/XmlParseError.h"
#include "game/storage/XmlRecord.h"
#include "game/storage/XmlScalar.h"

namespace ringside {

template <class V>
struct XmlValue;

namespace xml_detail {

// The element's text (all its text and CDATA parts). Throws XmlParseError when the element holds
// child elements instead.
std::string ElementText(const pugi::xml_node& element);

// A short quotation of text for error messages.
std::string Quote(std::string_view text);

template <class Parse>
auto ParseText(const pugi::xml_node& element, Parse parse, std::string_view expected) {
    const std::string text = ElementText(element);
    const auto value = parse(text);
    if (!value) {
        throw XmlParseError::At(element, Quote(text) + " is not " + std::string(expected));
    }
    return *value;
}

// Opens `<name>` on a new line; answers the length of out after it, so CloseElement can tell
// whether anything was written inside.
std::size_t OpenElement(std::string& out, int depth, std::string_view name,
                        std::string_view attributes = {});
// Closes what OpenElement opened: `</name>` on its own line, or `<name ... />` if it is empty.
void CloseElement(std::string& out, int depth, std::string_view name, std::size_t mark);

}  // namespace xml_detail

template <>
struct XmlValue<int> {
    static constexpr std::string_view kItemName = "int";
    static void Write(std::string& out, int depth, std::string_view name, int value) {
        XmlScalar::AppendElement(out, depth, name, XmlScalar::FormatInt(value));
    }
    static void Read(const pugi::xml_node& element, int& value) {
        value = xml_detail::ParseText(element, XmlScalar::ParseInt, "a whole number");
    }
};

template <>
struct XmlValue<float> {
    static constexpr std::string_view kItemName = "float";
    static void Write(std::string& out, int depth, std::string_view name, float value) {
        XmlScalar::AppendElement(out, depth, name, XmlScalar::FormatFloat(value));
    }
    static void Read(const pugi::xml_node& element, float& value) {
        value = xml_detail::ParseText(element, XmlScalar::ParseFloat, "a number");
    }
};

template <>
struct XmlValue<double> {
    static constexpr std::string_view kItemName = "double";
    static void Write(std::string& out, int depth, std::string_view name, double value) {
        XmlScalar::AppendElement(out, depth, name, XmlScalar::FormatDouble(value));
    }
    static void Read(const pugi::xml_node& element, double& value) {
        value = xml_detail::ParseText(element, XmlScalar::ParseDouble, "a number");
    }
};

template <>
struct XmlValue<bool> {
    static constexpr std::string_view kItemName = "boolean";
    static void Write(std::string& out, int depth, std::string_view name, bool value) {
        XmlScalar::AppendElement(out, depth, name, XmlScalar::FormatBool(value));
    }
    static void Read(const pugi::xml_node& element, bool& value) {
        value = xml_detail::ParseText(element, XmlScalar::ParseBool, "true or false");
    }
};

template <>
struct XmlValue<std::string> {
    static constexpr std::string_view kItemName = "string";
    static void Write(std::string& out, int depth, std::string_view name, const std::string& v) {
        XmlScalar::AppendElement(out, depth, name, v);
    }
    static void Read(const pugi::xml_node& element, std::string& value) {
        value = xml_detail::ElementText(element);
    }
};

template <class E>
requires XmlEnum<E>
struct XmlValue<E> {
    static void Write(std::string& out, int depth, std::string_view name, E value) {
        for (const auto& member : XmlEnumNames(value)) {
            if (member.value == value) {
                XmlScalar::AppendElement(out, depth, name, member.name);
                return;
            }
        }
        throw std::invalid_argument("field '" + std::string(name) + "' holds " +
                                    std::to_string(static_cast<long long>(value)) +
                                    ", which is no member of its enumeration");
    }
    static void Read(const pugi::xml_node& element, E& value) {
        const std::string text = xml_detail::ElementText(element);
        std::string known;
        for (const auto& member : XmlEnumNames(value)) {
            if (member.name == text) {
                value = member.value;
                return;
            }
            known += known.empty() ? "" : ", ";
            known += member.name;
        }
        throw XmlParseError::At(element, xml_detail::Quote(text) + " is not one of " + known);
    }
};

template <class R>
requires XmlRecord<R>
struct XmlValue<R> {
    static constexpr std::string_view kItemName = R::kXmlName;
    static void Write(std::string& out, int depth, std::string_view name, const R& value) {
        XmlFields<R>::Get().WriteElement(out, depth, name, value);
    }
    // A nested record is read afresh: its own constructor values, then its elements.
    static void Read(const pugi::xml_node& element, R& value) {
        value = R{};
        XmlFields<R>::Get().ReadChildren(element, value);
    }
};

template <class I>
struct XmlValue<std::vector<I>> {
    static void Write(std::string& out, int depth, std::string_view name,
                      const std::vector<I>& items) {
        const std::size_t mark = xml_detail::OpenElement(out, depth, name);
        for (const auto& item : items)
            XmlValue<I>::Write(out, depth + 1, XmlValue<I>::kItemName, item);
        xml_detail::CloseElement(out, depth, name, mark);
    }
    // Items are appended to what the list already holds; other elements are skipped.
    static void Read(const pugi::xml_node& element, std::vector<I>& items) {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element || XmlValue<I>::kItemName != child.name()) {
                continue;
            }
            I item{};
            XmlValue<I>::Read(child, item);
            items.push_back(std::move(item));
        }
    }
};

template <class V>
struct XmlValue<std::optional<V>> {
    static void Write(std::string& out, int depth, std::string_view name,
                      const std::optional<V>& value) {
        if (value) XmlValue<V>::Write(out, depth, name, *value);
    }
    // A text is set, a record read afresh, a list created if absent and then appended to.
    static void Read(const pugi::xml_node& element, std::optional<V>& value) {
        if (!value) value.emplace();
        XmlValue<V>::Read(element, *value);
    }
};

template <class V>
concept XmlFieldType = requires(std::string& out, const V& cv, V& v, const pugi::xml_node& n) {
    XmlValue<V>::Write(out, 0, std::string_view{}, cv);
    XmlValue<V>::Read(n, v);
};

}  // namespace ringside
