#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace kyrenite::fuzz {

// Reads typed values off the fuzzer's bytes; runs dry into zeros.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  bool flag() { return (byte() & 1) != 0; }

  int integer(int low, int high) {
    const unsigned span = static_cast<unsigned>(high - low) + 1;
    const unsigned raw = static_cast<unsigned>(byte()) << 8 | byte();
    return low + static_cast<int>(raw % span);
  }

  // Mostly plausible user values, sometimes the awkward ones: zero, negatives, huge, tiny, the
  // boundaries and raw bit patterns (NaN and infinity included).
  double number(double low, double high) {
    switch (byte() % 8) {
      case 0: return 0;
      case 1: return raw_double();
      case 2: return -integer(0, 1000) / 8.0;
      case 3: return integer(-200, 200);
      default: return low + (high - low) * integer(0, 65535) / 65535.0;
    }
  }

  double raw_double() {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = bits << 8 | byte();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  std::string rest() {
    std::string text(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_);
    pos_ = size_;
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace kyrenite::fuzz
