// Main as the program runs it: the primary screen, a real modal box, visual.
#include <QGuiApplication>
#include <QScreen>

#include "entry.h"
#include "load_visual.h"

namespace Startup {

void Main() { Main(MetricOf(*QGuiApplication::primaryScreen()), ExecBox, LoadVisual); }

}  // namespace Startup
