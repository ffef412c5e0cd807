#pragma once

#include <cstdint>

// A character in the low byte; or, for an extended key, 0 there and the scan code in the high one.
enum class KeyCode : uint16_t {
  kNone = 0,
  kControlC = 3,
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kEscape = 27,
  kSpace = 32,

  kAltT = 20 << 8,
  kAltX = 45 << 8,
  kF1 = 59 << 8,
  kF2 = 60 << 8,
  kF3 = 61 << 8,
  kF4 = 62 << 8,
  kF5 = 63 << 8,
  kF6 = 64 << 8,
  kF7 = 65 << 8,
  kF8 = 66 << 8,
  kF9 = 67 << 8,
  kF10 = 68 << 8,
  kHome = 71 << 8,
  kUp = 72 << 8,
  kPageUp = 73 << 8,
  kLeft = 75 << 8,
  kRight = 77 << 8,
  kEnd = 79 << 8,
  kDown = 80 << 8,
  kPageDown = 81 << 8,
  kInsert = 82 << 8,
  kDelete = 83 << 8,
  kF11 = 133 << 8,
  kF12 = 134 << 8,
};

constexpr KeyCode KeyOf(char character) { return KeyCode{static_cast<uint8_t>(character)}; }

// 0 for an extended key.
constexpr char CharacterOf(KeyCode key) { return static_cast<char>(key); }

// 0 for a plain character.
constexpr char ScanCodeOf(KeyCode key) { return static_cast<char>(static_cast<int>(key) >> 8); }
