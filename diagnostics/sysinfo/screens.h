// The six information screens. Each reads the machine afresh, and waits for a key.
#pragma once

namespace diagnostics {

void ComputerScreen();
void MemoryScreen();
void VideoScreen();
void DrivesScreen();
void DosScreen();
void NetworkScreen();

}  // namespace diagnostics
