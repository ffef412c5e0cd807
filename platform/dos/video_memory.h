// Block stores into another segment. Compiled code needs ES = DS, so each puts ES back.
#pragma once

#include <cstdint>

namespace platform {

// Fills `size` bytes with a repeating pattern of four.
[[gnu::always_inline]] inline void FillFar(uint16_t segment, int offset, int size,
                                           uint32_t pattern) {
  int double_words = size >> 2;
  asm volatile(
      "pushw %%es\n"
      "movw %w[segment], %%es\n"
      "rep stosl\n"
      "btl $1, %[size]\n"
      "jnc 1f\n"
      "stosw\n"
      "1: btl $0, %[size]\n"
      "jnc 2f\n"
      "stosb\n"
      "2: popw %%es"
      : "+&D"(offset), "+&c"(double_words)
      : "a"(pattern), [size] "r"(size), [segment] "r"(segment)
      : "cc");
}

// Stores `count` bytes, at least one, with `stride` bytes from each to the next.
[[gnu::always_inline]] inline void ScatterFar(uint16_t segment, int offset, int stride,
                                              const uint8_t* bytes, int count) {
  asm volatile(
      "pushw %%es\n"
      "movw %w[segment], %%es\n"
      "1: movsb\n"
      "addw %w[gap], %%di\n"
      "loop 1b\n"
      "popw %%es"
      : "+&D"(offset), "+&S"(bytes), "+&c"(count)
      : [gap] "r"(stride - 1), [segment] "r"(segment)
      : "cc", "memory");
}

}  // namespace platform
