#include "common/number_form.h"

#include <bit>

#include "common/decimal.h"
#include "common/errors.h"
#include "platform/soft_float.h"

namespace {

constexpr int kSignificantDigits = 7;

Decimal FiniteMagnitude(float value) {
  using platform::soft_float::kInfinity;
  if ((std::bit_cast<uint32_t>(value) & kInfinity) == kInfinity) {
    Raise(ErrorNumber::kOverflow);
  }
  return Decimal::Of(value);
}

// The digits from one place down to another, with the point where it belongs.
void AppendPlaces(ShortText& text, const Decimal& number, int highest, int lowest,
                  bool group_thousands = false) {
  for (int place = highest; place >= lowest; --place) {
    if (place == -1) text += '.';
    text += static_cast<char>('0' + number.DigitAt(place));
    if (group_thousands && place > 0 && place % 3 == 0) text += ',';
  }
}

ShortText InBase(unsigned value, unsigned base, int least_digits, std::string_view prefix = {}) {
  std::array<char, 10> digits;
  char* first = digits.end();
  for (; value != 0 || digits.end() - first < least_digits; value /= base) {
    *--first = "0123456789ABCDEF"[value % base];
  }
  return Join(prefix, std::string_view(first, digits.end()));
}

ShortText WithSign(int value, std::string_view plus) {
  const auto bits = static_cast<unsigned>(value);
  return value < 0 ? InBase(0 - bits, 10, 1, "-") : InBase(bits, 10, 1, plus);
}

}  // namespace

ShortText Digits(int value) { return WithSign(value, ""); }

ShortText Digits(float value) {
  Decimal number = FiniteMagnitude(value);
  if (number.IsZero()) return Digits(0);
  number.RoundAt(number.HighestPlace() - kSignificantDigits + 1);

  ShortText text(value < 0 ? "-" : "");
  const int exponent = number.HighestPlace();
  if (exponent < kSignificantDigits && number.LowestPlace() >= -kSignificantDigits) {
    AppendPlaces(text, number, std::max(exponent, -1), std::min(number.LowestPlace(), 0));
    return text;
  }
  number.ScaleByPowerOfTen(-exponent);
  AppendPlaces(text, number, 0, number.LowestPlace());
  return text += exponent < 0 ? InBase(-exponent, 10, 2, "E-") : InBase(exponent, 10, 2, "E+");
}

ShortText NumericPrintForm(int value) { return WithSign(value, " "); }

ShortText NumericPrintForm(float value) { return Join(value < 0 ? "" : " ", Digits(value)); }

ShortText TwoDigits(int value) { return InBase(value % 100, 10, 2); }

ShortText Hexadecimal(unsigned value, int least_digits) { return InBase(value, 16, least_digits); }

ShortText Masked(std::string_view mask, float value) {
  const std::string_view field = First(mask, mask.find('_'));
  const std::string_view literal = After(mask, field.size() + 1);
  const size_t point = field.find('.');
  const int decimals = point == std::string_view::npos ? 0 : field.size() - point - 1;

  Decimal number = FiniteMagnitude(value);
  number.RoundAt(-decimals);
  ShortText digits(value < 0 && !number.IsZero() ? "-" : "");
  AppendPlaces(digits, number, std::max(number.HighestPlace(), 0), -decimals,
               field.find(',') != std::string_view::npos);

  ShortText text;
  while (text.size() + digits.size() < std::ssize(field)) text += ' ';
  text += digits;
  return text += literal;
}

std::optional<float> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return 0.0F;

  const bool is_negative = TakeSign(text) < 0;
  std::optional<Decimal> number = Decimal::Take(text);
  if (!number) return std::nullopt;
  if (Skip(text, 'E') || Skip(text, 'e')) {
    const int sign = TakeSign(text);
    if (text.empty()) return std::nullopt;
    number->ScaleByPowerOfTen(sign * TakeDigits(text));
  }
  if (!text.empty()) return std::nullopt;

  const std::optional<float> magnitude = number->ToFloat();
  if (!magnitude) return std::nullopt;
  return is_negative ? -*magnitude : *magnitude;
}

std::optional<int16_t> ParseInteger(std::string_view text) {
  const std::optional<float> value = ParseNumber(text);
  if (!value || *value < -32768.5F || *value >= 32767.5F) return std::nullopt;
  return IntegerRounding(*value);
}

int IntegerRounding(float value) {
  // At this size a float has no fraction left, so the addition does the rounding.
  constexpr float kNoFraction = 8'388'608;
  if (value < 0) return -IntegerRounding(-value);
  return static_cast<int>(value < kNoFraction ? value + kNoFraction - kNoFraction : value);
}

int RoundedQuotient(uint64_t dividend, uint32_t divisor) {
  // Long division by hand, since a 386 divides no more than 32 bits without a library.
  uint32_t quotient = 0;
  uint32_t remainder = 0;
  for (int bit = 0; bit < 64; ++bit, dividend <<= 1) {
    remainder = remainder << 1 | dividend >> 63;
    quotient = quotient << 1 | remainder / divisor;
    remainder %= divisor;
  }
  const bool rounds_up = 2 * remainder + quotient % 2 > divisor;
  return static_cast<int>(rounds_up ? quotient + 1 : quotient);
}
