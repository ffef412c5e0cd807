/*
 * Offers a single call that saves an image as PNG.
 */
#pragma once

#include "emulator/host.h"
#include "emulator/screen.h"

namespace emulator {

void WritePng(const Path& file, const Image& image);

}  // namespace emulator
