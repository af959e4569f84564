#include "program_end.h"

#include <cstdio>
#include <cstdlib>

void EndProgramNow() {
    std::fflush(nullptr);
    // Not exit(): destructors and atexit handlers would run Qt's teardown from
    // inside an event handler, with the tick that called us still on the stack.
    std::_Exit(0);
}
