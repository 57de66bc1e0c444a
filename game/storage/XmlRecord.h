#pragma once
// What makes a type a saved record.
//
// A record is a plain struct with public fields, a parameterless constructor, its XML element
// name and a list of the fields that are saved, given once:
//
//   struct AudioData {
//       bool isSound = true;
//       ...
//       static constexpr std::string_view kXmlName = "AudioData";
//       static void Describe(XmlFields<AudioData>& f);  // f.Add("isSound", &AudioData::isSound);
//       ...
//   };
//
// The fields are written in the order Describe adds them, which is the order they are declared.
// One writer and one reader serve every record (XmlWriter, XmlReader).
//
// Absent values. A text, nested record or list that a record's constructor leaves unset is held
// in a std::optional: std::optional<std::string>, std::optional<EquiptmentData>,
// std::optional<std::vector<QuestSaved>>. An empty optional writes no element and stays empty
// when its element is missing on reading. A plain member (std::string, a record, std::vector) is
// a value the constructor creates: it is always written (an empty text or list as `<x />`), and
// a list read from XML has its items appended to what the constructor put there.
#include <concepts>
#include <string>
#include <string_view>

namespace ringside {

template <class T>
class XmlFields;

template <class T>
concept XmlRecord = std::default_initializable<T> && requires(XmlFields<T>& fields) {
    { T::kXmlName } -> std::convertible_to<std::string_view>;
    T::Describe(fields);
};

// A record that knows which values the game itself can write declares
//   static std::string Problem(const T& record);
// answering "" for a record the game could have written, or what is wrong with it ("coin is
// negative"). The reader refuses a record with a problem like a malformed one, so an owner never
// plays on with a value its own rules would not allow.
template <class T>
concept XmlCheckedRecord = XmlRecord<T> && requires(const T& record) {
    { T::Problem(record) } -> std::convertible_to<std::string>;
};

}  // namespace ringside
