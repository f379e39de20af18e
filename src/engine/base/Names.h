#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Types and enumerators are known to content by their names in the code. The compiler spells those
// out in a function's signature, so there is no second list to keep in step.

namespace detail {

/// The last identifier of "... [with T = Outer::Name]".
constexpr std::string_view LastName(std::string_view signature) {
    signature.remove_suffix(1);
    return signature.substr(signature.find_last_of(": )") + 1);
}

template <class T>
constexpr const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}

template <auto value>
constexpr const char* ValueSignature() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int index = 0>
constexpr int CountEnumerators() {
    // A value without a name is spelt as a number.
    constexpr char first = LastName(ValueSignature<static_cast<Enum>(index)>()).front();
    if constexpr (first >= '0' && first <= '9') {
        return index;
    } else {
        return CountEnumerators<Enum, index + 1>();
    }
}

template <class Enum, int... indices>
constexpr auto ListEnumerators(std::integer_sequence<int, indices...>) {
    return std::array{LastName(ValueSignature<static_cast<Enum>(indices)>())...};
}

}  // namespace detail

/// A class's name without its scope.
template <class T>
inline constexpr std::string_view typeName = detail::LastName(detail::TypeSignature<T>());

/// These work for an `enum class` whose values count up from 0 without a gap.
template <class Enum>
inline constexpr int enumCount = detail::CountEnumerators<Enum>();

template <class Enum>
inline constexpr auto enumNames =
    detail::ListEnumerators<Enum>(std::make_integer_sequence<int, enumCount<Enum>>());

template <class Enum>
constexpr std::optional<Enum> EnumFromInt(int number) {
    return number >= 0 && number < enumCount<Enum> ? std::optional(static_cast<Enum>(number)) : std::nullopt;
}

/// Empty for a value without a name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value);
    return EnumFromInt<Enum>(index) ? enumNames<Enum>[index] : std::string_view();
}
