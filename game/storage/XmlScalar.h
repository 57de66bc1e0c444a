#pragma once
// The text forms of single values in a saved record, and the small pieces of XML text the writer
// is made of.
//
// Numbers:
// - int: plain decimal digits, "-" for negatives. Reading accepts surrounding XML white space and
//   a leading "+".
// - float and double: the shortest decimal text that reads back to the same value, "." as the
//   decimal point. With the digits d1d2...dn of that shortest form and the value written as
//   0.d1d2...dn x 10^s, the exponent form "d1.d2...dnE+XX" (or "E-XX", at least two exponent
//   digits) is used when s > max(n, P) or s < -3, where P is 15 for double and 7 for float; so
//   1e15 is "1E+15" but 1e14 is "100000000000000", 0.0001 is "0.0001" and 0.00001 is "1E-05".
//   Whole values have no decimal part ("100"). Negative zero is "-0"; the special values are the
//   XML Schema forms "INF", "-INF" and "NaN".
// - bool: "true" / "false"; reading also accepts "1" / "0".
//
// The Parse functions answer nothing when the text is not such a value.
#include <optional>
#include <string>
#include <string_view>

namespace ringside {

class XmlScalar {
  public:
    static std::string FormatInt(int value);
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);
    static std::string_view FormatBool(bool value) { return value ? "true" : "false"; }

    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);

    // Appends text as element content: "&", "<" and ">" as entities, a carriage return as "&#xD;"
    // so it survives line-end normalisation. Throws std::invalid_argument for a control character
    // that XML 1.0 cannot hold at all.
    static void AppendEscaped(std::string& out, std::string_view text);

    // A line feed and two spaces per nesting level: the start of every element but the root.
    static void AppendNewLine(std::string& out, int depth);

    // `<name>text</name>`, or `<name />` when text is empty, on a line of its own; text is
    // escaped.
    static void AppendElement(std::string& out, int depth, std::string_view name,
                              std::string_view text);
};

}  // namespace ringside
