/*
 * Checks how raw terminal bytes become keys, against the same keys spelled as scripts.
 */
#include "emulator/terminal.h"

#include <gtest/gtest.h>

#include "emulator/keys.h"

namespace emulator {
namespace {

TEST(Terminal, DecodesWhatTerminalsSend) {
  // In the fifth case both the unsupported sequence and the one cut off at the end vanish, leaving
  // only the q.
  const std::pair<const char*, const char*> cases[] = {
      {"a\r\x7F\t\x03", "a{Enter}{Backspace}{Tab}{Ctrl+C}"},
      {"\x1B[A\x1BOB\x1B[5~x", "{Up}{Down}{PgUp}x"},
      {"\x1BOP\x1B[[B\x1B[24~", "{F1}{F2}{F12}"},
      {"\x1Bx\x1B\x1B", "{Alt+X}{Esc}{Esc}"},
      {"\x1B[1;5Cq\x1B[12", "q"},
      {"Zoë ░£\u00A0", "Zo\x89 \xB0\x9C\xFF"}};
  for (const auto& [bytes, keys] : cases) {
    EXPECT_EQ(DecodeTerminalInput(bytes).keys, ParseKeys(keys)) << keys;
    EXPECT_FALSE(DecodeTerminalInput(bytes).has_foreign_character) << keys;
  }
  // Characters without a key and a stray lead byte are dropped, and their neighbours survive.
  EXPECT_EQ(DecodeTerminalInput("a€♥\xC3z").keys, ParseKeys("az"));
}

}  // namespace
}  // namespace emulator
