#pragma once
// The entry module's globals, set once by Main and alive for the whole run.

#include <cstdint>
#include <memory>
#include <string>

class logic;

namespace Startup {

extern std::string sPath;       // the program's directory, ending in '/'
extern std::int16_t iTwipsX;    // twips per pixel across (15 on the only display we accept)
extern std::int16_t iTwipsY;    // twips per pixel down
extern std::unique_ptr<logic> oLogic;  // the one game object

// Ends the program at once: no event handler runs after it, and no
// half-finished tick resumes. Files must be closed before.
[[noreturn]] void EndProgram();

}  // namespace Startup
