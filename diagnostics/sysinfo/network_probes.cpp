/*
 * Detects IPX, NetBIOS and the NetWare shell, and asks the server about itself and the time of
 * login. The server questions share one pattern: a small request goes out through Reply::Fetch,
 * and if that succeeds, the fields are read from fixed offsets in the same object.
 */
#include "diagnostics/sysinfo/network_probes.h"

#include <array>

namespace diagnostics {
namespace {

// Each packet opens with its length, low byte first; numbers in a reply have the high byte first.
class Reply {
 public:
  // True if the server did what `request` asks.
  bool Fetch(std::span<uint8_t> request, int length) {
    // Tells the server how much room there is. Lengths stay below 256, so the high byte can remain
    // the zero it was initialised with.
    packet_[0] = length;
    const FarPointer from = platform::FarAddressOf(request);
    const FarPointer to = platform::FarAddressOf(packet_);
    const Registers in = {
        .ax = 0xE300, .si = from.offset, .di = to.offset, .ds = from.segment, .es = to.segment};
    // The completion code comes back in AL, with zero for success.
    return Low(CallInterrupt(kDos, in).ax) == 0;
  }

  // Offsets leave out the length word: offset 0 is the third byte of the packet, and 127 the last.
  uint8_t ByteAt(int offset) const { return packet_[kLengthBytes + offset]; }
  // Bytes 0x01 and 0x2C give 300.
  uint16_t WordAt(int offset) const { return Word(ByteAt(offset), ByteAt(offset + 1)); }

 private:
  static constexpr int kLengthBytes = 2;

  // Room for the longest reply asked for, 128 bytes; a greater length passed to Fetch needs a
  // larger array.
  std::array<uint8_t, kLengthBytes + 128> packet_{};
};

}  // namespace

bool IsIpxInstalled() {
  const std::optional<Registers> out = CallIfHooked(kMultiplex, {.ax = 0x7A00});
  return out && Low(out->ax) != 0;
}

bool IsNetBiosInstalled() {
  const uint16_t segment = GetVector(0x5C).segment;
  // A vector into segment 0xF000 points at the BIOS ROM and is taken as a default handler, not as
  // NetBIOS.
  return segment != 0 && segment != 0xF000;
}

std::optional<NetWareShell> GetNetWareShellInfo() {
  const auto check = CallIfHooked(kMultiplex, {.ax = 0x7AFF, .bx = 1, .cx = 0x4E65, .dx = 0x7457});
  // The changed CX is the proof: a handler that returns the registers untouched does not pass for
  // a shell.
  if (!check || check->cx != 0x8000) return std::nullopt;
  const Registers out = CallInterrupt(kDos, {.ax = 0xEA00});
  return NetWareShell{.version = VersionIn(out.bx), .revision = Low(out.cx), .type = High(out.cx)};
}

std::optional<NetWareServer> GetNetWareServerInfo() {
  // The leading length counts what follows it, here the function byte alone.
  std::array<uint8_t, 3> request = {1, 0, 0x11};
  Reply reply;
  if (!reply.Fetch(request, 128)) return std::nullopt;

  NetWareServer server = {.name = {},
                          .version = VersionIn(reply.WordAt(0x30)),
                          .connections_supported = reply.WordAt(0x32),
                          .connections_in_use = reply.WordAt(0x34),
                          .peak_connections = reply.WordAt(0x3B),
                          .maximum_volumes = reply.WordAt(0x36)};
  // Takes from the start of the reply as many characters as the name holds.
  for (int i = 0; i < server.name.kCapacity; ++i) server.name += static_cast<char>(reply.ByteAt(i));
  return server;
}

std::optional<LoginTime> GetNetWareLoginTime() {
  // AL returns our own connection number, which the request must carry to ask about this login.
  const uint8_t connection = Low(CallInterrupt(kDos, {.ax = 0xDCFF}).ax);
  std::array<uint8_t, 4> request = {2, 0, 0x16, connection};
  Reply reply;
  if (!reply.Fetch(request, 62)) return std::nullopt;
  return LoginTime{reply.ByteAt(0x36), reply.ByteAt(0x37), reply.ByteAt(0x38),
                   reply.ByteAt(0x39), reply.ByteAt(0x3A), reply.ByteAt(0x3B)};
}

}  // namespace diagnostics
