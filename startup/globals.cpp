#include "globals.h"

#include <cstdio>
#include <cstdlib>

#include "logic.h"

namespace Startup {

std::string sPath;
std::int16_t iTwipsX = 15;
std::int16_t iTwipsY = 15;
std::unique_ptr<logic> oLogic;

void EndProgram() {
    std::fflush(nullptr);
    // Not exit(): destructors and atexit handlers would run Qt's teardown from
    // inside an event handler, with the tick that called us still on the stack.
    std::_Exit(0);
}

}  // namespace Startup
