#include "forms.h"

namespace Startup {

PlayFormLoader loadPlayForm;
std::unique_ptr<black> oBlack;
PlayForm oVisual;

void DropForms() {
    oVisual.widget.reset();  // before the services it plays on
    oVisual = PlayForm{};
    oBlack.reset();
    loadPlayForm = nullptr;
}

}  // namespace Startup
