#pragma once
// The program's title, as the message boxes show it in their caption.

namespace Startup {
inline constexpr char kProgramTitle[] = "Pexara";
}
