// File and folder pickers, drawn with Dear ImGui over the game window. Each
// reports "cancelled" (null) when no display can show it, so headless runs
// never wait. The boxes their callers ask with are ui/boxes.h.
#pragma once

#include "ui/boxes.h"

// "SNES ROM\0*.sfc;*.smc\0All files\0*.*\0\0"-style filter pairs.
char* picker_open_file(const char* title, const char* filter);   // caller frees
// Each picker (by its title) opens in the folder where it was last used.
// The picker of that title opens next in the folder holding path (the
// running cartridge's), as if a file there had been chosen.
void picker_start_in_folder_of(const char* title, const char* path);
char* picker_choose_folder(const char* title);                     // caller frees
