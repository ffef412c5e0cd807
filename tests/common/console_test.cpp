/*
 * Checks printing, key decoding, line input and drawing on a simulated PC. Input tests follow one
 * pattern: pc.Start runs the code until it waits for a key, pc.Type feeds it, and the screen can
 * be read while the input is still open. Variables captured by the started code are therefore
 * declared before it and compared after the closing Enter.
 */
#include "common/console.h"

#include "common/keyboard.h"
#include "common/line_editor.h"
#include "common/shapes.h"
#include "tests/fake_pc/fixture.h"

namespace test {
namespace {

using Console = FakePcTest;

TEST_F(Console, AFullLastRowScrollsOnlyWhenItIsLeft) {
  PrintAt({4, 1}, "above");
  SetTextWindow(5, 6);
  // The 80 letters fill row 5 and the line end advances just one row, so the b's land on row 6,
  // the window's last, and stay there until NewLine scrolls them up.
  PrintLine(Repeat{'a', 80});
  Print(Repeat{'b', 80});
  EXPECT_EQ(pc.Read(5, 80) + pc.Read(6, 80), "ab");
  NewLine();
  EXPECT_EQ(pc.Read(4) + pc.Read(5, 80) + pc.Read(6), "aboveb");
}

TEST_F(Console, RefusesPlacesAndColorsThatCannotBe) {
  // Rows 4 and 22 lie just outside this window and are refused, while row 25 is still accepted by
  // the PrintAt below.
  SetTextWindow(5, 21);
  for (const ScreenPosition where : {ScreenPosition{4, 1}, {22, 1}, {5, 0}, {5, 81}}) {
    EXPECT_EQ(ErrorTrap([&] { MoveCursor(where); }), ErrorNumber::kIllegalFunctionCall);
  }
  for (const TextColor color : {TextColor{32, 0}, {-1, 0}, {0, 16}}) {
    EXPECT_EQ(ErrorTrap([&] { SetColor(color); }), ErrorNumber::kIllegalFunctionCall);
  }
  PrintAt({25, 1}, TextColor{30, 9}, "\f\r\n\a");
  EXPECT_EQ(pc.Read(25), "♀♪◙•");
  // Foreground 30 is 14 plus the blink bit, and background 9 keeps its low three bits, 1: 80h +
  // 10h + 0Eh = 9Eh.
  EXPECT_EQ(pc.AttributeAt(25, 1), 0x9E);
}

TEST_F(Console, GreyKeysAreTheirKeypadTwins) {
  // The high byte is the scan code and the low byte the character. E0h as a character means a grey
  // key only beside a scan code; with scan code 0 it is a typed character.
  pc.key_words = {0x48E0, 0x4800, 0xE00D, 0x00E0};
  for (const KeyCode key :
       {KeyCode::kUp, KeyCode::kUp, KeyCode::kEnter, KeyOf('\xE0'), KeyCode::kNone}) {
    EXPECT_EQ(PollKey(), key);
  }
}

TEST_F(Console, TheLineEditorShowsWhatItReturns) {
  // Typing inserts until Ins switches to overwriting: in the fourth case xy replaces ab, Right
  // steps over c, and zz is added at the end.
  const std::pair<const char*, const char*> cases[] = {{" a,b ", " a,b "},
                                                       {"abc{Backspace}{Left}x", "axb"},
                                                       {"abc{Home}{Del}{End}d{Del}", "bcd"},
                                                       {"abc{Home}{Ins}xy{Right}zz", "xyczz"},
                                                       {"long line{Esc}{Backspace}n", "n"},
                                                       {"a{Tab}{F1}{Ctrl+L}\"b", "ab"}};
  for (const auto& [keys, expected] : cases) {
    std::string line;
    PrintAt({1, 1}, "an old value");
    MoveCursor({1, 1});
    pc.Start([&] { line = WholeLineInput(12, ">", Quotes::kRefused).c_str(); });
    pc.Type(keys);
    const std::string shown = pc.Read(1);
    pc.Type("{Enter}");
    EXPECT_EQ(line, expected);
    // Reading the row drops trailing blanks, so they are cut from the expected text too. For an
    // all-blank line, npos + 1 wraps to 0 and leaves an empty string.
    EXPECT_EQ(shown, ">" + line.substr(0, line.find_last_not_of(' ') + 1));
  }
}

TEST_F(Console, AnEndlessLineScrollsAndStopsAt255Characters) {
  Text line;
  MoveCursor({24, 70});
  pc.Start([&] { line = WholeLineInput(5, ">"); });
  pc.Type(Repeated("x", 400) + "{Home}{Del}A");
  // The prompt and 255 characters take 11 + 80 + 80 + 80 + 5 cells from column 70, five rows in
  // all, which pushes the prompt from row 24 up to row 20.
  EXPECT_EQ(pc.Read(20, 70), ">Axxxxxxxxx");
  pc.Type("{Enter}");
  EXPECT_EQ(line.c_str(), "A" + Repeated("x", 254));
}

TEST_F(Console, PromptsAskAgainUntilTheyGetOneItem) {
  std::string text;
  float number = 0;
  pc.Start([&] {
    text = PromptedInput(12).c_str();
    text += PromptedInput(12).c_str();
    number = PromptedNumber(12);
  });
  // The unquoted comma makes two items, so the first answer is asked again. Quotes protect the
  // comma in the second, and 1E39 exceeds the range of a float.
  pc.Type("a,b{Enter}  \"a, b\" {Enter} c {Enter}1E39{Enter}2.5");
  EXPECT_THAT(Screen(), HasSubstr("?   \"a, b\"\n?  c\n? 1E39\nRedo from start\n? 2.5\n"));
  pc.Type("{Enter}");
  EXPECT_EQ(text, "a, bc");
  EXPECT_EQ(number, 2.5F);
}

TEST_F(Console, AnAcceptedLineLeavesNothingOutsideItsPlace) {
  // Repaints the whole screen with a different letter and color per row before running the code,
  // so a stray cell shows up and the two runs can be compared in either order.
  const auto screen_after = [&](const std::function<void()>& print) {
    for (int row = 1; row <= kScreenRows; ++row) {
      PrintAt({row, 1}, TextColor{row, 1}, Repeat{static_cast<char>('A' + row), kScreenColumns});
    }
    PrintAt({20, 72}, kPageColor);
    print();
    return pc.display.cells;
  };
  const std::pair<std::string, const char*> cases[] = {{Repeated("x{Enter}", 5) + "12", "? 12    "},
                                                       {Repeated("9", 200) + "{Esc}", "?       "},
                                                       {"12345.67", "12345.67"},
                                                       {"1099511627776", "1099511\xAF"}};
  for (const auto& [keys, shown] : cases) {
    EXPECT_TRUE(screen_after([&] { Print(shown); }) == screen_after([&] {
                  pc.Start([] { PromptedNumber(8); });
                  pc.Type(keys + "{Enter}");
                }))
        << Screen();
  }
}

TEST_F(Console, ShapesAreClippedWithoutMovingAPixel) {
  const auto draw = [](const Canvas& canvas) {
    canvas.Line({-300, 20}, {900, 310}, 2);
    canvas.Line({200, 600}, {130, -50}, 3);
    canvas.Rectangle({400, 90}, {20, 150}, 4);
    canvas.Circle({150, 130}, 120, .5F, 5);
  };
  SetScreenMode(VideoMode::kGraphics640x350);
  draw(Canvas());
  const std::vector<uint8_t> whole = pc.display.pixels;
  // These points follow from the shapes: 150 + 120 = 270 across, 130 - 120 * .5 = 70 up, and the
  // long line's midpoint at x = 300, y = 165.
  EXPECT_EQ(pc.display.PixelAt(270, 130), 5);
  EXPECT_EQ(pc.display.PixelAt(150, 70), 5);
  EXPECT_EQ(pc.display.PixelAt(300, 165), 2);

  ClearScreen();
  draw(Canvas({.left = 100, .top = 100, .right = 250, .bottom = 200}, 0));
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= 100 && x <= 250 && y >= 100 && y <= 200;
      ASSERT_EQ(pc.display.PixelAt(x, y), inside ? whole[y * 640 + x] : 0) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace test
