// Headless platform services and the switch to the front end's.
#include "platform.h"

#include <cstdio>

namespace {

bool headless_open_file(const char*, const PlatformFileFilter*, int, char* out, size_t capacity) {
    // Leaves an empty string for callers that read the buffer despite the false result.
    if (out && capacity) out[0] = 0;
    return false;
}

void headless_message_box(const char* title, const char* text, PlatformMessageKind) {
    std::fprintf(stderr, "[%s] %s\n", title ? title : "", text ? text : "");
}

const PlatformUi kHeadless = {headless_open_file, headless_message_box};

struct PlatformState {
    // Never null, so the calls below go through it unchecked. The record is not copied: it must
    // stay alive while installed, with both functions set.
    const PlatformUi* ui;
};
// Starting with the headless record makes both services usable before any front end is installed.
PlatformState g_platform = {&kHeadless};

} // namespace

void platform_set_ui(const PlatformUi* ui) { g_platform.ui = ui ? ui : &kHeadless; }

bool platform_open_file(const char* title, const PlatformFileFilter* filters, int filter_count, char* out,
                        size_t capacity) {
    return g_platform.ui->open_file(title, filters, filter_count, out, capacity);
}

void platform_message_box(const char* title, const char* text, PlatformMessageKind kind) {
    g_platform.ui->message_box(title, text, kind);
}
