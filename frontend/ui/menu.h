// Menu bar and commands (drawn with Dear ImGui in the game window).
#pragma once

#include <SDL.h>

void menu_platform_init(SDL_Window* window);
void menu_platform_shutdown();
void menu_bar_create();
void menu_bar_show(int show);
void menu_run_pending_command();
void menu_queue_command(int command);
// Feeds one SDL event to the UI; returns 1 when the UI consumed it.
int menu_handle_event(const SDL_Event* event);
void menu_check_item(int command, int on);
void menu_sync_rumble(int on);
void menu_sync_pixels(int framegen_on, int square_pixels);
void menu_sync_picture(int display, int upscaler, int screen);
void menu_sync_session(int paused, int fullscreen, int aspect, int edge, int layer_mask,
                       int provenance_on, int music_open, int mod_on);
