// Texts of fixed capacity. What does not fit is cut off.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

template <int Capacity>
class FixedText {
 public:
  static constexpr int kCapacity = Capacity;

  FixedText() { Resize(0); }
  explicit FixedText(std::string_view text) { *this = text; }

  FixedText& operator=(std::string_view text) {
    size_ = 0;
    *this += text;
    return *this;
  }

  FixedText& operator+=(std::string_view text) {
    const int count = std::min<int>(text.size(), Capacity - size_);
    if (count > 0) __builtin_memmove(end(), text.data(), count);
    Resize(size_ + count);
    return *this;
  }

  FixedText& operator+=(char c) { return *this += std::string_view(&c, 1); }

  operator std::string_view() const { return {chars_.data(), size_}; }
  bool operator==(std::string_view text) const { return text == std::string_view(*this); }

  // Only shortens, unless the characters up to `size` have been stored.
  void Resize(int size) {
    size_ = size;
    chars_[size] = '\0';
  }

  const char* c_str() const { return chars_.data(); }
  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  char* begin() { return chars_.data(); }
  char* end() { return chars_.data() + size_; }

 private:
  static_assert(Capacity <= UINT8_MAX);

  uint8_t size_;
  std::array<char, Capacity + 1> chars_;
};

// Any line that can be typed, and any item of a text file.
using Text = FixedText<255>;

// A number, a date, a file name.
using ShortText = FixedText<62>;

template <typename Result = ShortText, typename... Pieces>
Result Join(const Pieces&... pieces) {
  Result text;
  ((text += pieces), ...);
  return text;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsControl(char c) { return static_cast<uint8_t>(c) < ' ' || c == '\x7F'; }

// Only the letters a to z change.
constexpr char ToCapital(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
constexpr char ToSmall(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
Text ToCapitals(std::string_view text);

// Both take as much as there is.
constexpr std::string_view First(std::string_view text, size_t count) {
  return {text.data(), std::min(count, text.size())};
}
constexpr std::string_view After(std::string_view text, size_t count) {
  text.remove_prefix(std::min(count, text.size()));
  return text;
}

std::string_view TrimBlanks(std::string_view text);

// Takes `c` off the front of `text`, if it stands there.
bool Skip(std::string_view& text, char c);

// Takes an optional sign off the front of `text`: -1 for a minus, else 1.
int TakeSign(std::string_view& text);

// Takes the digits off the front of `text`. Their value stops growing beyond 99,999.
int TakeDigits(std::string_view& text);

// Fills `field` with `text`, cut or padded with blanks.
void StorePadded(std::span<char> field, std::string_view text);
