/*
 * Holds the run's shared state and forwards the program's end to EndProgramNow.
 */
#include "globals.h"

#include "logic.h"
#include "program_end.h"

namespace Startup {

std::string sPath;
std::int16_t iTwipsX = 15;
std::int16_t iTwipsY = 15;
std::unique_ptr<logic> oLogic;

void EndProgram() { EndProgramNow(); }

}  // namespace Startup
