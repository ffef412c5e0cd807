// What the files of the DOS side share among themselves.
#pragma once

#include <cstdint>

#include "platform/display.h"
#include "platform/machine.h"

namespace platform {

constexpr int kBiosData = 0x40;

struct CriticalError {
  uint16_t code;
  uint8_t origin;  // bit 7 is clear for a disk
  bool happened;
  uint16_t extended_code;  // from DOS 3 on
};

// Shared with handlers.S and gateway.S.
extern "C" {

extern uint8_t dos_major_version;
extern volatile bool break_requested;
extern CriticalError critical_error;

void DivideErrorHandler();
void OverflowHandler();
void BreakHandler();
void IgnoreHandler();
void CriticalErrorHandler();
void TimerHandler();
void ChainTimerTo(FarPointer next);

Registers CallDosExecute(const Registers& in);

}  // extern "C"

inline uint16_t DataSegment() {
  uint16_t segment;
  asm("movw %%ds, %0" : "=r"(segment));
  return segment;
}

inline uint16_t OffsetOf(const void* data) { return reinterpret_cast<uintptr_t>(data); }

// Points an interrupt at one of our handlers and returns where it pointed before.
FarPointer HookVector(int number, void (*handler)());
void SetVector(int number, FarPointer handler);

// Stops the speaker, and returns the timer's rate and vector if they were taken.
void GiveBackTimer();

void ChooseFloatingPoint(bool allow_coprocessor);
void ResetCoprocessor();

// Tells the pixel routines which graphics mode has just been set.
void PrepareRaster(VideoMode mode);

}  // namespace platform
