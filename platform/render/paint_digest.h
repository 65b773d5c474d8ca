// A running hash of everything a frame would draw, gathered without drawing: equal digests of two frames mean
// the second would put the same pixels on screen, so a window can skip it. Painters add what they read, in
// the order they read it; anything left out would be a change that is never shown, so when in doubt, add it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace platform {

class PaintDigest {
 public:
  // Plain values (numbers, Vec2, Color, Rect, ScreenFrame, pointers) by their bytes.
  template <class T>
  requires std::is_trivially_copyable_v<T> PaintDigest& add(const T& value) {
    bytes(&value, sizeof value);
    return *this;
  }
  PaintDigest& add(std::string_view text) {
    add(text.size());
    bytes(text.data(), text.size());
    return *this;
  }
  uint64_t value() const { return hash_; }

 private:
  void bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (size >= 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      mix(word);
      p += 8;
      size -= 8;
    }
    uint64_t tail = 0;
    if (size > 0) {
      std::memcpy(&tail, p, size);
      mix(tail ^ (uint64_t(size) << 56));
    }
  }
  void mix(uint64_t word) {
    hash_ ^= word;
    hash_ *= 0x100000001b3ull;
    hash_ ^= hash_ >> 29;
  }
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace platform
