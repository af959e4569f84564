#include "forms.h"

namespace Startup {

PlayFormLoader loadPlayForm;
std::unique_ptr<black> oBlack;
PlayForm oVisual;

void DropForms() {
    oVisual = PlayForm{};
    oBlack.reset();
    loadPlayForm = nullptr;
}

}  // namespace Startup
