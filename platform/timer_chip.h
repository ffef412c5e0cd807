// The ports of the 8253 timer. Channel 0 drives the clock, channel 2 the speaker.
#pragma once

#include "platform/machine.h"

namespace platform {

constexpr int kTimerHertz = 1'193'182;

constexpr int kClockChannelPort = 0x40;
constexpr int kSpeakerChannelPort = 0x42;
constexpr int kTimerControlPort = 0x43;

constexpr int kSpeakerPort = 0x61;
constexpr int kSpeakerGateBit = 0x01;  // channel 2 counts
constexpr int kSpeakerDataBit = 0x02;  // its output reaches the speaker

enum class TimerMode { kCountDown = 0, kSquareWave = 3 };

inline void LoadTimer(int channel_port, TimerMode mode, int count) {
  constexpr int kLowThenHighByte = 0x30;
  const int channel = channel_port - kClockChannelPort;
  OutPort(kTimerControlPort, channel << 6 | kLowThenHighByte | static_cast<int>(mode) << 1);
  OutPort(channel_port, Low(count));
  OutPort(channel_port, High(count));
}

}  // namespace platform
