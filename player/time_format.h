#pragma once
// The texts of the position and length labels, and the whole seconds of a millisecond value.

#include <cstdint>
#include <string>

namespace zelto {

// Minutes, "' ", two digits of seconds and a double quote: 185 gives 3' 05".
std::string FormattaTempo(std::int32_t seconds);

// Milliseconds to whole seconds, halves to the even neighbour (1500 -> 2, 2500 -> 2).
std::int32_t SecondsFromMs(std::int32_t ms);

}  // namespace zelto
