/*
 * Checks the conversions between numbers and text in both directions: free-form printing, printing
 * through a mask, parsing, and rounding to integers. Tables of chosen values pin down the limits,
 * and a long pseudo-random run compares the results with the host's C library. Failures show in
 * two ways: parsers return an empty optional, while Digits raises a numbered error.
 */
#include "common/number_form.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <random>

#include "common/random.h"
#include "tests/fake_pc/fixture.h"

namespace test {
namespace {

using NumberForm = FakePcTest;

TEST_F(NumberForm, PrintsSevenDigitsFixedOrWithAnExponent) {
  // Fixed form is used while seven digits suffice: .0000001 has seven decimals, but .01234567
  // would need eight and gets an exponent. The literal .99999996F is stored as about .99999994, so
  // its seven digits stay below 1.
  const std::pair<float, const char*> cases[] = {{0, " 0"},
                                                 {-0.0F, " 0"},
                                                 {.5F, " .5"},
                                                 {-.075F, "-.075"},
                                                 {1.15F, " 1.15"},
                                                 {100, " 100"},
                                                 {9999999, " 9999999"},
                                                 {1E7F, " 1E+07"},
                                                 {12345678, " 1.234568E+07"},
                                                 {1E-7F, " .0000001"},
                                                 {1E-8F, " 1E-08"},
                                                 {.01234567F, " 1.234567E-02"},
                                                 {.99999996F, " .9999999"},
                                                 {999999.96F, " 999999.9"},
                                                 {3.4028235E38F, " 3.402823E+38"},
                                                 {1E-45F, " 1.401298E-45"}};
  for (const auto& [value, text] : cases) EXPECT_STREQ(NumericPrintForm(value).c_str(), text);
  EXPECT_STREQ(NumericPrintForm(INT32_MIN).c_str(), "-2147483648");
  EXPECT_EQ(ErrorTrap([] { Digits(INFINITY); }), ErrorNumber::kOverflow);
}

TEST_F(NumberForm, MasksRoundAndNeverCutDigitsOff) {
  // An underscore makes the next mask character literal. A number too wide for its mask widens the
  // result, and a negative value that rounds to zero loses its sign. Halves move away from zero,
  // as -18.125 shows.
  const std::tuple<const char*, float, const char*> cases[] = {
      {"##", 7, " 7"},
      {"##,###_M", 2097, " 2,097M"},
      {"##,###_M", 0, "     0M"},
      {"##,###_M", 1234567, "1,234,567M"},
      {"######.##", 0, "     0.00"},
      {"######.##", -.004F, "     0.00"},
      {"######.##", 99.999F, "   100.00"},
      {"######.##", -18.125F, "   -18.13"},
      {"#####.##", 123456.78F, "123456.78"}};
  for (const auto& [mask, value, text] : cases) EXPECT_STREQ(Masked(mask, value).c_str(), text);
}

TEST_F(NumberForm, ParsesNumbersAndNothingElse) {
  // 16777217 lies halfway between two floats and goes to the even one, 16777216. A single nonzero
  // digit far behind the point breaks the tie upwards, so the parser may not drop a long tail.
  const std::pair<const char*, float> numbers[] = {
      {"", 0},
      {" -.5 ", -.5F},
      {"+1.e2", 100},
      {"1E-999999999", 0},
      {"16777217", 16777216},
      {"16777217.00000000000000000000000000000000000000000000000001", 16777218}};
  for (const auto& [text, value] : numbers) EXPECT_EQ(ParseNumber(text), value) << text;
  for (const char* text :
       {"x", "-", ".", "1,2", "1 2", "1..2", "1E", "1E+", "3.5E38", "1E999999999"}) {
    EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
  }
  // Rounding comes before the range check: -32768.5 rounds to the even -32768 and fits, while
  // 32767.5 rounds to 32768 and does not.
  EXPECT_EQ(ParseInteger("-32768.5"), -32768);
  EXPECT_EQ(ParseInteger("32767.5"), std::nullopt);
}

TEST_F(NumberForm, ConvertsAsExactlyAsTheHostLibrary) {
  std::mt19937 random(2);
  for (int i = 0; i < 20'000; ++i) {
    // Patterns below 7F000000h are zero, the denormals and normal values under 2^127, about
    // 1.7E38. Infinity and NaN cannot occur, and even rounding to one digit gives at most 2E38,
    // which still fits a float.
    const auto value = std::bit_cast<float>(static_cast<uint32_t>(random() % 0x7F00'0000));
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", static_cast<int>(random() % 12), value);
    ASSERT_EQ(ParseNumber(text), std::strtof(text, nullptr)) << text;
    // Nudged, because the library rounds a half to even, and we round it up.
    std::snprintf(text, sizeof text, "%.6e", std::nextafter(double{value}, INFINITY));
    // Both texts are read back before comparing, because their layout may differ although the
    // digits agree.
    ASSERT_EQ(std::strtod(Digits(value).c_str(), nullptr), std::strtod(text, nullptr)) << text;
  }
}

TEST_F(NumberForm, RoundsHalvesToEven) {
  const std::pair<float, int> cases[] = {{.5F, 0}, {1.5F, 2}, {2.5F, 2}, {2.51F, 3}, {-3.5F, -4}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(IntegerRounding(value), rounded);
  // The quotients are 550.5 and 551.5; both go to the even neighbor.
  EXPECT_EQ(RoundedQuotient(563712, 1024), 550);
  EXPECT_EQ(RoundedQuotient(564736, 1024), 552);
}

TEST(RandomSequence, IsTheSameInEveryRun) {
  // The sequence gets no seed here, so a new one must begin with these very draws.
  RandomSequence random;
  for (const float draw : {.7055475F, .533424F, .5795186F}) EXPECT_NEAR(random.Next(), draw, 1E-7);
}

}  // namespace
}  // namespace test
