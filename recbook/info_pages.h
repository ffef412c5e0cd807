#pragma once

#include "recbook/edition.h"

namespace recbook {

// Two pages; each takes a key.
void ShowInfoPages(const Edition& edition);

}  // namespace recbook
