// Drawing entry points of the UI layers, called by the overlay inside one
// ImGui frame, bottom to top.
#pragma once

void menu_bar_draw();            // ui/menu.cpp
void settings_window_draw();     // ui/settings_window.cpp
void pickers_draw();             // ui/pickers.cpp
int pickers_active();             // a picker or message box is up
