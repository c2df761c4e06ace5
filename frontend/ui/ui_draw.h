// Drawing entry points of the UI layers, called by the overlay inside one
// ImGui frame, bottom to top.
#pragma once

// blocked: a modal window or dialog is up, so the bar does not react.
void menu_bar_draw(int blocked);    // ui/menu.cpp
void settings_window_draw();        // ui/settings_window.cpp
void pickers_draw();                // ui/pickers.cpp
int settings_window_is_open();      // ui/settings_window.cpp: the window is up
int pickers_active();               // ui/pickers.cpp: a picker or message box is up
