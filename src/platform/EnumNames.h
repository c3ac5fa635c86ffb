#pragma once

#include <type_traits>
#include <utility>

namespace Engine {

/// Names of an enumeration's values, for reading and writing records. Specialise it:
///   template <> struct EnumNames<GameMode> {
///       static constexpr std::pair<GameMode, const char*> values[] = {{GameMode::Classic,
///       "Classic"}, ...};
///   };
/// A member of such a type is read from its name or from its integer value and written as
/// its name.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

}  // namespace Engine
