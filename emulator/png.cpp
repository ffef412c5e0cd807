/*
 * Packs an image into a PNG in memory, as compressed rows of three-byte pixels within checksummed
 * chunks, and then writes it in one go. If compression fails, the file is not touched.
 */
#include "emulator/png.h"

#include <zlib.h>

#include <stdexcept>

namespace emulator {
namespace {

// The highest byte comes first. A size of 3 drops the unused top byte of a colour: 0x00AA5500
// becomes AA 55 00.
std::string BigEndian(uint32_t number, int size = 4) {
  std::string bytes;
  while (size-- > 0) bytes += static_cast<char>(number >> 8 * size);
  return bytes;
}

const Bytef* BytesOf(const std::string& text) {
  return reinterpret_cast<const Bytef*>(text.data());
}

std::string Chunk(const char* type, const std::string& data) {
  const std::string body = type + data;
  // The length counts the data alone, but the checksum covers the type too.
  return BigEndian(data.size()) + body + BigEndian(crc32(0, BytesOf(body), body.size()));
}

std::string Compress(const std::string& data) {
  // Room for the worst case; compress2 then sets the true size.
  uLongf size = compressBound(data.size());
  std::string packed(size, 0);
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, BytesOf(data), data.size(),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("cannot compress a picture");
  }
  return packed.substr(0, size);
}

}  // namespace

void WritePng(const Path& file, const Image& image) {
  std::string rows;
  for (int y = 0; y < image.height; ++y) {
    rows += '\0';  // no filter
    for (int x = 0; x < image.width; ++x) rows += BigEndian(image.At(x, y), 3);
  }
  const std::string eight_bit_rgb = {8, 2, 0, 0, 0};
  WriteBytes(file,
             "\x89PNG\r\n\x1A\n" +
                 Chunk("IHDR", BigEndian(image.width) + BigEndian(image.height) + eight_bit_rgb) +
                 Chunk("IDAT", Compress(rows)) + Chunk("IEND", ""));
}

}  // namespace emulator
