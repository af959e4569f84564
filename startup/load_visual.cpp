#include "load_visual.h"

#include "visual.h"

namespace Startup {

PlayForm LoadVisual(QSize screen) {
    auto form = std::make_unique<visual>(screen);
    PlayForm loaded;
    loaded.window = form.get();
    loaded.services = form.get();
    loaded.widget = std::move(form);
    return loaded;
}

}  // namespace Startup
