// Code page 437, and literals that let screens be written in the source as they look.
// All conversion happens in the compiler; a character that the PC lacks is a compile error.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

constexpr std::u16string_view kCodePage437 =
    u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    u" !\"#$%&'()*+,-./0123456789:;<=>?"
    u"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    u"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
static_assert(kCodePage437.size() == 256);

// A rectangle of glyphs.
struct Picture {
  const char* glyphs;  // a line end follows each row
  int width;
  int height;

  // Rows count from 1, as on the screen.
  constexpr std::string_view Row(int row) const {
    return {glyphs + (row - 1) * (width + 1), static_cast<size_t>(width)};
  }
};

namespace code_page_detail {

// Not constexpr, so that calling one stops the compiler with its name as the message.
void NoSuchGlyph();
void RowsOfPictureDifferInWidth();

consteval char Encode(char16_t character) {
  if (character <= u'~') return static_cast<char>(character);
  const size_t code = kCodePage437.find(character);
  if (code == std::u16string_view::npos) NoSuchGlyph();
  return static_cast<char>(code);
}

template <size_t Size>
struct Literal {
  std::array<char, Size - 1> glyphs{};

  consteval Literal(const char16_t (&source)[Size]) {
    for (size_t i = 0; i < glyphs.size(); ++i) glyphs[i] = Encode(source[i]);
  }
};

template <Literal Source>
inline constexpr auto kGlyphs = Source.glyphs;

}  // namespace code_page_detail

consteval char operator""_pc(char16_t character) { return code_page_detail::Encode(character); }

template <code_page_detail::Literal Source>
consteval std::string_view operator""_pc() {
  return {code_page_detail::kGlyphs<Source>.data(), Source.glyphs.size()};
}

// For a raw string that opens with a line end and has one after every row.
template <code_page_detail::Literal Source>
consteval Picture operator""_picture() {
  const auto& glyphs = code_page_detail::kGlyphs<Source>;
  size_t pitch = 1;
  while (glyphs[pitch] != '\n') ++pitch;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if ((glyphs[i] == '\n') != (i % pitch == 0)) code_page_detail::RowsOfPictureDifferInWidth();
  }
  return {glyphs.data() + 1, static_cast<int>(pitch - 1), static_cast<int>(glyphs.size() / pitch)};
}
