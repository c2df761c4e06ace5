// The few desktop services the runtime asks of the platform layer: an
// open-file dialog and a message box. The front end installs its own; the
// default is headless: the dialog reports "cancelled" at once and messages
// go to standard error.
#pragma once

#include <cstddef>

enum PlatformMessageKind : int { kPlatformInfo = 0, kPlatformWarning = 1, kPlatformError = 2 };

// One filter of an open-file dialog: its label and its ';'-separated patterns.
struct PlatformFileFilter {
    const char* label;
    const char* patterns;
};

struct PlatformUi {
    // True with the chosen path in out; false when cancelled.
    bool (*open_file)(const char* title, const PlatformFileFilter* filters, int filter_count, char* out,
                      size_t capacity);
    void (*message_box)(const char* title, const char* text, PlatformMessageKind kind);
};

// Installs the platform's services (null restores the headless ones).
void platform_set_ui(const PlatformUi* ui);
bool platform_open_file(const char* title, const PlatformFileFilter* filters, int filter_count, char* out,
                        size_t capacity);
void platform_message_box(const char* title, const char* text, PlatformMessageKind kind);
