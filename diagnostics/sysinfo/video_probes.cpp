/*
 * Identifies the display adapter, its VESA extension and a Sound Blaster by asking the video BIOS
 * and touching I/O ports. GetVideoAdapterClass goes from the newest BIOS call down to bare port
 * tests, so an older card is tested for after the newer ones have failed to answer. The port tests
 * judge hardware by how it reacts to writes and reads.
 */
#include "diagnostics/sysinfo/video_probes.h"

#include <array>

namespace diagnostics {
namespace {

using platform::InPort;
using platform::kVideoBios;
using platform::OutPort;

// BL carries the subfunction number 0x10 in, and still holding 0x10 on return means that no EGA
// BIOS answered.
Registers AskEgaInformation() { return CallInterrupt(kVideoBios, {.ax = 0x1200, .bx = 0x0010}); }

// A CRT controller is there if its cursor register keeps what is written to it.
bool HasCrtController(int index_port) {
  constexpr int kCursorLocationLow = 0x0F;
  constexpr int kPattern = 0x99;
  const int data_port = index_port + 1;
  OutPort(index_port, kCursorLocationLow);
  // Read before the pattern goes in, so that the cursor position can be put back afterwards.
  const uint8_t kept = InPort(data_port);
  OutPort(data_port, kPattern);
  // Lets a bus with nothing on it forget the pattern.
  for (volatile int turn = 0; turn < 512;) turn = turn + 1;
  const bool answers = InPort(data_port) == kPattern;
  OutPort(data_port, kept);
  return answers;
}

// Of the monochrome cards only the Hercules shows the vertical retrace in its status.
bool ShowsRetrace() {
  constexpr int kStatusPort = 0x3BA;
  const int first = InPort(kStatusPort) & 0x80;
  // Counts readings that differ from the first one, not transitions. Ten are enough, and a bit
  // that stays still costs the full 32768 readings.
  int changes = 0;
  for (int reading = 0; reading < 32768 && changes < 10; ++reading) {
    if ((InPort(kStatusPort) & 0x80) != first) ++changes;
  }
  return changes == 10;
}

// Writes 1 and then 0 to the reset port, with four reads between them as a pause, and then waits
// for the DSP's ready byte 0xAA. Base 0x220 gives ports 0x226, 0x22A and 0x22E.
bool AnswersDspReset(int base_port) {
  const int reset_port = base_port + 0x06;
  const int data_port = base_port + 0x0A;
  const int status_port = base_port + 0x0E;
  OutPort(reset_port, 1);
  for (int pause = 0; pause < 4; ++pause) InPort(reset_port);
  OutPort(reset_port, 0);
  for (int poll = 0; poll < 100; ++poll) {
    // The data port is read only once bit 7 of the status says that a byte is waiting.
    if ((InPort(status_port) & 0x80) != 0 && InPort(data_port) == 0xAA) return true;
  }
  return false;
}

}  // namespace

VideoAdapterClass GetVideoAdapterClass() {
  using enum VideoAdapterClass;
  const Registers display = CallInterrupt(kVideoBios, {.ax = 0x1A00});
  // AL comes back as 0x1A if the BIOS knows this call. BL is then the code of the active display.
  if (Low(display.ax) == 0x1A) {
    if (Low(display.bx) >= 9) return kMcga;
    // A BIOS without this call leaves AX as it was, which here means a plain VGA.
    return CallInterrupt(kVideoBios, {.ax = 0x1F00}).ax != 0x1F00 ? kXga : kVga;
  }
  if (Low(AskEgaInformation().bx) != 0x10) return kEga;
  if (HasCrtController(0x3D4)) return kCga;
  if (ShowsRetrace()) return kHercules;
  return HasCrtController(0x3B4) ? kMda : kUnknown;
}

// BH goes in as 0, so a BIOS that does not answer counts as colour.
bool GetDisplayMonoFlag() { return High(AskEgaInformation().bx) != 0; }

std::optional<VesaInfo> GetVesaInfo() {
  std::array<uint8_t, 256> block{};
  const FarPointer address = platform::FarAddressOf(block);
  const Registers in = {.ax = 0x4F00, .di = address.offset, .es = address.segment};
  if (CallInterrupt(kVideoBios, in).ax != 0x004F) return std::nullopt;
  // The block stores words low byte first. Bytes 0x12 and 0x13 count 64 KB units: 0x10 and 0x00
  // give 16, or 1024 KB.
  return VesaInfo{.version = {block[0x05], block[0x04]},
                  .kilobytes = 64 * Word(block[0x13], block[0x12])};
}

bool IsSoundBlasterPresent() { return AnswersDspReset(0x220) || AnswersDspReset(0x240); }

}  // namespace diagnostics
