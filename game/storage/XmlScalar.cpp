/*
 * Turns single values into XML text and back, and appends escaped elements to a string the caller
 * owns. Float and double share one template per direction: formatting takes the shortest digits
 * and exponent and lays them out again, while parsing trims, filters the characters and then
 * requires the conversion to use the whole text. A failed parse gives an empty optional, whereas
 * text that XML cannot hold makes the append functions throw. Nothing is kept between calls.
 */
#include "game/storage/XmlScalar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/compat/FloatChars.h"

namespace ringside {
namespace {

std::string_view trimXmlSpace(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Drops one leading "+" (from_chars takes only "-"); false when a second sign follows it.
bool stripPlus(std::string_view& text) {
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    // Once the plus is gone, "+-5" would otherwise parse as -5. A lone "+" passes here as empty
    // text and is refused later by the callers.
    return text.empty() || (text.front() != '+' && text.front() != '-');
}

// Shortest round-trip text; plainDigits is how many digits may stand before the point before the
// exponent form is used (15 for double, 7 for float).
template <class F>
std::string formatShortest(F value, int plainDigits) {
    // NaN and the infinities have no digits or exponent to split, so they must leave before the
    // layout below. Negative zero compares equal to 0, hence the signbit test.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    // Scientific to_chars gives the shortest digits and the exponent: "-1.2345e+17".
    char buf[64];
    const auto res =
        eng::compat::toChars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    const auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c != '.') digits += c;
    }
    std::string_view expText = sci.substr(e + 1);
    const bool expNegative = expText.front() == '-';
    // The sign has to go because from_chars does not accept a leading "+"; it is applied again
    // below.
    expText.remove_prefix(1);  // to_chars always writes the exponent's sign
    int exp10 = 0;
    std::from_chars(expText.data(), expText.data() + expText.size(), exp10);
    if (expNegative) exp10 = -exp10;

    const int n = static_cast<int>(digits.size());
    const int scale = exp10 + 1;  // value = 0.digits x 10^scale
    std::string out;
    if (negative) out += '-';
    // Taking the larger of n and plainDigits keeps a whole number plain when all its digits are
    // significant: the float 16777216 has n = 8 and scale = 8, so it is written in full although
    // plainDigits is 7. The double 1.5e16 has n = 2 and scale = 17, above 15, and becomes
    // "1.5E+16".
    if (scale > std::max(n, plainDigits) || scale < -3) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'E';
        out += exp10 < 0 ? '-' : '+';
        const int magnitude = exp10 < 0 ? -exp10 : exp10;
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (scale <= 0) {
        // 0.00123 has digits "123" and scale -2, so two zeros go between the point and the digits.
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
    } else if (scale >= n) {
        // 1200 has digits "12" and scale 4, so two zeros fill the places up to the units.
        out += digits;
        out.append(static_cast<std::size_t>(scale - n), '0');
    } else {
        // 12.5 has digits "125" and scale 2, so the point falls after the second digit.
        out.append(digits, 0, static_cast<std::size_t>(scale));
        out += '.';
        out.append(digits, static_cast<std::size_t>(scale));
    }
    return out;
}

template <class F>
std::optional<F> parseFloating(std::string_view text) {
    text = trimXmlSpace(text);
    // The special words are matched before the character filter, which would refuse their letters.
    // Case matters: "inf" is not accepted.
    if (text == "INF" || text == "+INF") return std::numeric_limits<F>::infinity();
    if (text == "-INF") return -std::numeric_limits<F>::infinity();
    if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
    if (!stripPlus(text)) return std::nullopt;
    // Only decimal numbers here; from_chars alone would also take "inf" and "nan" spellings.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
        return std::nullopt;
    }
    F value{};
    const auto res = eng::compat::fromChars(text.data(), text.data() + text.size(), value);
    // The filter checks characters, not their order: "1.5-2" gets through it, but conversion stops
    // at the second sign and the leftover text makes the value refused.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string XmlScalar::FormatInt(int value) {
    return std::to_string(value);
}
std::string XmlScalar::FormatFloat(float value) {
    return formatShortest(value, 7);
}
std::string XmlScalar::FormatDouble(double value) {
    return formatShortest(value, 15);
}

std::optional<int> XmlScalar::ParseInt(std::string_view text) {
    text = trimXmlSpace(text);
    if (!stripPlus(text)) return std::nullopt;
    int value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int sets ec, and "12.0" stops at the point with text left over; both
    // give nothing rather than a clipped or shortened value.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> XmlScalar::ParseFloat(std::string_view text) {
    return parseFloating<float>(text);
}

std::optional<double> XmlScalar::ParseDouble(std::string_view text) {
    return parseFloating<double>(text);
}

std::optional<bool> XmlScalar::ParseBool(std::string_view text) {
    // Only the surrounding space is forgiven: " 1 " is true, but "True" is refused.
    text = trimXmlSpace(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

void XmlScalar::AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\r':
                out += "&#xD;";
                break;
            case '\t':
            case '\n':
                out += c;
                break;
            default:
                // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8
                // text, would be negative and wrongly count as control characters. When this
                // throws, the part already appended stays in out.
                if (static_cast<unsigned char>(c) < 0x20) {
                    throw std::invalid_argument("text holds the control character " +
                                                std::to_string(static_cast<int>(c)) +
                                                ", which XML cannot store");
                }
                out += c;
        }
    }
}

void XmlScalar::AppendNewLine(std::string& out, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

// Only text is escaped; name is copied as it stands, so it must already be a valid element name.
void XmlScalar::AppendElement(std::string& out, int depth, std::string_view name,
                              std::string_view text) {
    AppendNewLine(out, depth);
    out += '<';
    out += name;
    if (text.empty()) {
        out += " />";
        return;
    }
    // No padding goes around the text, because a string field would read it back as part of its
    // value.
    out += '>';
    AppendEscaped(out, text);
    out += "</";
    out += name;
    out += '>';
}

}  // namespace ringside
