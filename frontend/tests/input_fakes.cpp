// Stand-ins for other areas of the front end that the input objects reference.
#include "app/host_session.h"
#include "input/controls_config.h"

ControlsConfig g_controls;

void settings_window_open(int) {}

int g_input_fake_menu_open = 0;
int menu_holds_keyboard() { return g_input_fake_menu_open; }
