// Settings window (modal, drawn with Dear ImGui in the game window).
#pragma once

struct HostSettings;
struct ControlsConfig;

int settings_window_run(void* parent, HostSettings* settings, ControlsConfig* controls, int page);
int settings_window_is_open();
