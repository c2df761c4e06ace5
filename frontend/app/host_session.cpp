// The front end's process-wide record.
#include "app/host_session.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "util/env.h"
#include "util/runtime_util.h"
#include "runtime.h"

// Holds the one session record and the pixel buffer, resets the record, hands picture drawing to
// the game's post_frame hook and writes the status line. The status functions fill status_text and
// then set the tick until which it counts as news. Failures and joined parts both go through
// host_status_places.
HostSession g_host;
uint32_t g_frame_buffer[kFrameMaxWidth * kFrameHeight];

void host_session_reset() {
    // Clears pointers without releasing what they refer to.
    std::memset(&g_host, 0, sizeof g_host);
    g_host.running = 1;
    g_host.haptics_enabled = 1;
    g_host.frame_width = 256;
    std::strcpy(g_host.status_text, "ready");
}

void host_render_frame() {
    const GameHooks* hooks = runtime_game_hooks();
    if (hooks && hooks->post_frame) hooks->post_frame();
}

void host_status(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The arguments must not point into status_text, since vsnprintf may not read its own output
    // buffer.
    std::vsnprintf(g_host.status_text, sizeof g_host.status_text, format, args);
    va_end(args);
    text_cut_to_whole_characters(g_host.status_text);
    g_host.status_news_until_ms = SDL_GetTicks64() + kStatusNewsMs;
}

void host_status_places(const char* text, const TextNames* names) {
    text_cut_places(g_host.status_text, sizeof g_host.status_text, text, names);
    g_host.status_news_until_ms = SDL_GetTicks64() + kStatusNewsMs;
}

void host_status_failure(const char* head, const char* text, const TextNames* names) {
    const std::string line = std::string(head) + text;
    std::fprintf(stderr, "%s\n", line.c_str());
    TextNames at = {};
    // Shifts the name places past head: with a 6-byte head, offset 10 in text becomes 16 in line.
    text_names_take(&at, names, std::strlen(head));
    host_status_places(line.c_str(), &at);
}

void host_status_parts(const TextPart* parts, size_t count) {
    std::string text;
    TextNames names = {};
    text_parts_join(parts, count, &text, &names);
    host_status_places(text.c_str(), &names);
}
