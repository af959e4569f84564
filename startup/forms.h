#pragma once
// The one instance of each form. The game object keeps no reference to the
// backdrop: it reaches it here, the way the forms' own code does. Created by
// the game object's constructor, alive until the program ends.

#include <functional>
#include <memory>

#include <QSize>
#include <QWidget>

#include "black.h"
#include "services.h"

class PlayWindow;

namespace Startup {

// A loaded play window: the services it plays on, the widget, and what the
// game object calls on it. The services come first: they outlive the widget.
struct PlayForm {
    std::unique_ptr<Services> services;
    std::unique_ptr<QWidget> widget;
    PlayWindow* window = nullptr;
};

// Loads the play window for a screen of this size: its load handler has run,
// it is sized and centred, and it stays hidden.
using PlayFormLoader = std::function<PlayForm(QSize screen)>;

extern PlayFormLoader loadPlayForm;  // what the game object's constructor loads
extern std::unique_ptr<black> oBlack;  // the backdrop
extern PlayForm oVisual;             // the play window

// Closes both forms and forgets the loader, for a test that brings the program up again.
void DropForms();

}  // namespace Startup
