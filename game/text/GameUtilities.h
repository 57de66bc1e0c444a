#pragma once
// Small text helpers shared by the screens: the short number form of coin amounts, compact
// durations, offline seconds since a stored date, a byte parser and a label setter.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ringside {

class GameUtilities {
  public:
    GameUtilities() = delete;

    class Currencies {
      public:
        Currencies() = delete;

        // Suffixes for 1000 raised to the powers 1 to 30: K, M, B, T, then aa to az.
        static constexpr std::array<std::string_view, 30> format{
            "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af",
            "ag", "ah", "ai", "aj", "ak", "al", "am", "an", "ao", "ap",
            "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};

        // The short number form: whole numbers below 10000 (halves to even; negative amounts in
        // full digits), then the value in the first unit that brings it below 10000, with one
        // decimal while below 100 ("12.3K", "123K", "1235K", "10M"). The decimal separator is
        // always '.', whatever the device's language.
        static std::string Convert(double input);
    };

    class DateTime {
      public:
        DateTime() = delete;

        // A compact duration: "1d5h", "2h30m", "5m20s", "45s". Only the two largest units are
        // shown. A negative count gives a negative seconds text ("-5s").
        static std::string Convert(std::int32_t second);

        // Seconds from the given local date and time to now (services clock), rounded with
        // halves to even and clamped to the 32-bit range; 0 for the empty text. Accepted texts:
        //     "M/d/yyyy h:mm:ss tt"   e.g. "3/14/2024 5:07:09 PM"
        //     "yyyy-MM-dd HH:mm:ss"   e.g. "2024-03-14 17:07:09" (a 'T' may replace the blank)
        // Any other text throws std::invalid_argument naming the text.
        static std::int32_t Offline(std::string_view dateTime);
    };

    class String {
      public:
        String() = delete;

        // Sets the label's text to content when both are present; otherwise does nothing.
        // Works with the screen toolkit's label (setText) and any label with SetText.
        template <class Label>
        static void ToText(Label* label, std::optional<std::string_view> content) {
            if (label == nullptr || !content) return;
            if constexpr (requires { label->setText(std::string()); })
                label->setText(std::string(*content));
            else
                label->SetText(std::string(*content));
        }
    };

    // The text as a decimal number 0 to 255 (blanks around it and a leading '+' allowed);
    // 0 for empty text or text that does not parse.
    static std::uint8_t OnStringToByte(std::string_view str);
};

}  // namespace ringside
