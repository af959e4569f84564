#pragma once
// Keeps a top-level window out of the task bar and the pager. Call it before
// the window is first shown. On X11 the window asks the window manager
// through _NET_WM_STATE; on other platforms (offscreen, Wayland) it does nothing.

class QWidget;

void KeepOutOfTaskBar(QWidget& window);
