#pragma once
// Enumerations are saved by member name. An enumeration takes part by declaring, in its own
// namespace, a function that lists its members:
//
//   enum class RoundSide { none, left, right };
//   std::span<const XmlEnumName<RoundSide>> XmlEnumNames(RoundSide);
//
// The function is found by argument-dependent lookup; the argument only selects the overload.
#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

namespace ringside {

template <class E>
struct XmlEnumName {
    E value;
    std::string_view name;
};

template <class E>
concept XmlEnum = std::is_enum_v<E> && requires(E e) {
    { XmlEnumNames(e) } -> std::convertible_to<std::span<const XmlEnumName<E>>>;
};

}  // namespace ringside
