#pragma once

#include <cstdint>

// A linear congruential generator of 24 bits. Every run draws the same sequence.
class RandomSequence {
 public:
  // In [0, 1).
  float Next() {
    state_ = (state_ * 16'598'013 + 12'820'163) % kModulus;
    return static_cast<float>(static_cast<int>(state_)) * (1.0F / kModulus);
  }

  // The integer part of Next() * count + 1: from 1 to `count`.
  int OneTo(int count) { return static_cast<int>(Next() * static_cast<float>(count) + 1); }

 private:
  static constexpr uint32_t kModulus = 1 << 24;

  uint32_t state_ = 327'680;
};
