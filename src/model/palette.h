#pragma once

#include <array>
#include <cstdint>

namespace kyrenite {

// The 16 colours a palette number names, as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

inline std::uint32_t palette_rgb(int number) {
  return kPalette[static_cast<std::size_t>(number < 0 ? 0 : (number > 15 ? 15 : number))];
}

}  // namespace kyrenite
