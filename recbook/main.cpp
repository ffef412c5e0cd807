// The one object in which the builds differ.
#include "platform/process.h"
#include "recbook/start_up.h"

void ProgramMain() { recbook::StartDatabase(DATA_FILE_LETTER, recbook::EDITION); }
