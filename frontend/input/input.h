// Input mapping and controllers: keyboard and up to two game controllers into
// two 12-bit console pads and four assist hotkey bits.
#pragma once

#include <SDL.h>

#include <cstdint>

uint32_t host_read_input();
void controllers_open_new();
void controller_close_removed(SDL_JoystickID instance_id);
uint32_t controller_buttons_now();
// Controller slot 0..1, or null (slot 0 is the one that rumbles).
SDL_GameController* controller_slot(int slot);
void controllers_close_all();
