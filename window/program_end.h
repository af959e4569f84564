#pragma once
// Ends the program at once, with status 0: no event handler runs after it,
// and no half-finished tick resumes. Files must be closed before.

[[noreturn]] void EndProgramNow();
