#include "load_visual.h"

#include "game_services.h"
#include "globals.h"
#include "program_folder.h"
#include "visual.h"

namespace Startup {

PlayForm LoadVisual(QSize screen) {
    PlayForm loaded;
    // sPath holds the folder's bytes, which need not be valid text.
    loaded.services = std::make_unique<GameServices>(QString::fromStdString(ProgramFolder::TextSafe(sPath)));
    auto form = std::make_unique<visual>(screen, *loaded.services, Twips{iTwipsX, iTwipsY});
    loaded.window = form.get();
    loaded.widget = std::move(form);
    return loaded;
}

}  // namespace Startup
