#pragma once

#include <cstdint>

namespace scorvane::results {

// part / whole, and 1 for an empty whole: a rate over nothing has nothing wrong in it.
inline double ratioOrOne(std::int64_t part, std::int64_t whole)
{
    return whole == 0 ? 1.0 : static_cast<double>(part) / static_cast<double>(whole);
}

} // namespace scorvane::results
