// What the pickers (ui/pickers.cpp) and the boxes (ui/boxes.cpp) share: the
// one dialog shown at a time, the modal loop it runs in, and the place and
// frame of a dialog's window. For these two files alone.
#pragma once

#include <SDL.h>
#include <imgui.h>

#include <cstddef>

#include "ui/box_name.h"

struct PickerModel;

namespace dialog_modal {

enum ModalKind { kModalNone, kModalPicker, kModalQuestion, kModalInfo };

struct ModalState {
    int kind;
    PickerModel* picker;
    const char* title;
    const char* text;
    int answer;        // question: kQuestion*; set when done
    int done;
    int quit_seen;
    int focus;         // box: the button with the keyboard focus (0 the first)
    const BoxName* names;   // box: where its text holds names (name_count of them)
    size_t name_count;
};
// The dialog shown (kind kModalNone: none).
extern ModalState s_modal;

// Runs the modal in s_modal until it is answered. 0 when nothing can show it.
int run_modal(const char* window_title);

// A dialog's place along one axis of the window (dialog_span).
struct DialogSpan {
    float start, length;
};
DialogSpan dialog_span(float length, float least, float display);
float dialog_wrap_width(const DialogSpan& x);
void centre_next_window(float width, float height, float least_height = 0.0f);
// The frame drawn inside the control that has the keys.
void focus_frame();

constexpr ImGuiWindowFlags kDialogFlags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                          ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;

// The boxes' side (ui/boxes.cpp): a key pressed on a box, its drawing, and
// its layout and scroll keys anew as a box opens.
void box_key(const SDL_Event* event);
void draw_box();
void boxes_reset();

}  // namespace dialog_modal
