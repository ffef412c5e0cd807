/*
 * Declares the entry to the record book, which does not return.
 */
#pragma once

#include "recbook/edition.h"

namespace recbook {

[[noreturn]] void StartDatabase(char data_file_letter, const Edition& edition);

}  // namespace recbook
