// A running hash of everything a frame would draw, gathered without drawing: equal digests of two frames mean
// the second would put the same pixels on screen, so a window can skip it. Painters add what they read, in
// the order they read it; anything left out would be a change that is never shown, so when in doubt, add it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

// One thing drawn: a digest of everything its pixels depend on (where it is among them), and the pixels of
// the view it may touch (SDL coordinates, y down).
struct PaintItem {
  uint64_t hash = 0;
  SDL_Rect bounds{0, 0, 0, 0};
};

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

  // What is added from here to endItem also makes up one item's own digest.
  void beginItem() {
    itemOpen_ = true;
    item_ = kStart;
  }
  // An item that touches no pixel is left out.
  void endItem(const SDL_Rect& bounds) {
    if (itemOpen_ && bounds.w > 0 && bounds.h > 0) {
      // The same thing drawn elsewhere is another item.
      mixInto(item_, (uint64_t(uint32_t(bounds.x)) << 32) | uint32_t(bounds.y));
      mixInto(item_, (uint64_t(uint32_t(bounds.w)) << 32) | uint32_t(bounds.h));
      items_.push_back({item_, bounds});
    }
    itemOpen_ = false;
  }
  const std::vector<PaintItem>& items() const { return items_; }
  std::vector<PaintItem> takeItems() { return std::move(items_); }

 private:
  static constexpr uint64_t kStart = 0xcbf29ce484222325ull;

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
  static void mixInto(uint64_t& hash, uint64_t word) {
    hash ^= word;
    hash *= 0x100000001b3ull;
    hash ^= hash >> 29;
  }
  void mix(uint64_t word) {
    mixInto(hash_, word);
    if (itemOpen_) mixInto(item_, word);
  }
  uint64_t hash_ = kStart;
  uint64_t item_ = kStart;
  bool itemOpen_ = false;
  std::vector<PaintItem> items_;
};

}  // namespace platform
