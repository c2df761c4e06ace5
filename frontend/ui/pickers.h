// File and folder pickers and the small question/information boxes, drawn
// with Dear ImGui over the game window. Each reports "cancelled" (null, or
// kQuestionCancel) when no display can show it, so headless runs never wait.
#pragma once

// "SNES ROM\0*.sfc;*.smc\0All files\0*.*\0\0"-style filter pairs.
char* picker_open_file(const char* title, const char* filter);   // caller frees
// Each picker (by its title) opens in the folder where it was last used.
// The picker of that title opens next in the folder holding path (the
// running cartridge's), as if a file there had been chosen.
void picker_start_in_folder_of(const char* title, const char* path);
char* picker_choose_folder(const char* title);                     // caller frees

#include <cstddef>

#include "ui/box_name.h"

enum QuestionAnswer { kQuestionYes = 1, kQuestionNo = 2, kQuestionCancel = 0 };
int ui_question_box(const char* title, const char* text);   // Yes / No / Cancel
void ui_info_box(const char* title, const char* text);
// The information box for an error: 1 when it was shown (and answered or
// closed by a quit request, which stays queued), 0 when nothing can show it.
// names: the places of the names in text (count of them), or none.
int ui_error_box(const char* title, const char* text, const BoxName* names = nullptr, size_t count = 0);
