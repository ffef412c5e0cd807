// Files in the program's home: the drive and directory in which it started, wherever its children
// have gone since. A program has at most one open at a time, for one operation; every failure is
// raised as a numbered error.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/function_ref.h"
#include "platform/files.h"

using platform::Access;

// Takes the current drive and directory for the home.
void AdoptDirectory();

// Makes them current again, for the sake of a child.
void ReturnHome();

void OpenOrCreateFile(const char* name, Access access);

// DOS writes its buffers out here, so this can fail like a write. Does nothing if none is open.
void CloseFile();

// Closes after an error, when a second one has nothing to add.
void AbandonFile();

int32_t FileLength();
void SeekFile(int32_t position);

// Returns how much there was to read.
int ReadFile(std::span<char> into);

// A short write is "Disk full".
void WriteFile(std::string_view bytes);

// Writes at `position` of the open file, which is `name`, and closes it. If either fails, the file
// is cut back to the length it had, as far as the drive still answers.
void WriteAndCloseFile(const char* name, int32_t position, std::string_view bytes);

bool FileExists(const char* name);
void CreateEmptyFile(const char* name);

// Gives a file the content that `write` writes. Whatever fails, and even if the power goes,
// `OpenSavedFile` afterwards finds either all of the old content or all of the new.
void SaveFile(const char* name, FunctionRef<void()> write);
void OpenSavedFile(const char* name);
