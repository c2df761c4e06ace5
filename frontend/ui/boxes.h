// The small question and information boxes, drawn with Dear ImGui over the
// game window (or in a window of their own before it exists). Each reports
// "cancelled" (kQuestionCancel, or 0 from ui_error_box) when no display can
// show it, so headless runs never wait.
#pragma once

#include <cstddef>

#include "ui/box_name.h"

enum QuestionAnswer { kQuestionYes = 1, kQuestionNo = 2, kQuestionCancel = 0 };
int ui_question_box(const char* title, const char* text);   // Yes / No / Cancel
void ui_info_box(const char* title, const char* text);
// The information box for an error: 1 when it was shown (and answered or
// closed by a quit request, which stays queued), 0 when nothing can show it.
// names: the places of the names in text (count of them), or none.
int ui_error_box(const char* title, const char* text, const BoxName* names = nullptr, size_t count = 0);
