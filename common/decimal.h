// Decimal numbers long enough to hold any float exactly. Converting through them is correctly
// rounded in both directions, and needs neither a wider float nor a 64-bit division.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class Decimal {
 public:
  // The magnitude of a finite value.
  static Decimal Of(float value);

  // Takes digits, with at most one point among them, off the front of `text`.
  static std::optional<Decimal> Take(std::string_view& text);

  // Nothing if the number is too large for a float.
  std::optional<float> ToFloat() const;

  bool IsZero() const { return count_ == 0; }

  // The powers of ten of the first and the last digit that is not 0.
  int HighestPlace() const { return lowest_place_ + count_ - 1; }
  int LowestPlace() const { return lowest_place_; }

  int DigitAt(int place) const;

  void ScaleByPowerOfTen(int exponent) { lowest_place_ += exponent; }

  // Drops the digits below `place`; a half rounds up.
  void RoundAt(int place);

 private:
  void MultiplyAdd(uint32_t factor, uint32_t addend);
  void ScaleByPowerOfTwo(int exponent);
  void DropDigitsBelow(int place);
  void DropTrailingZeros();
  uint32_t IntegerPart() const;

  // Typed digits beyond these only say that the number is a little more.
  static constexpr int kMaxTakenDigits = 48;

  std::array<uint8_t, 176> digits_;  // the lowest first
  int count_ = 0;
  int lowest_place_ = 0;
};
