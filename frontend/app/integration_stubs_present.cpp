// TEMPORARY stand-ins for the functions of the other front-end areas
// (settings, input, audio, rewind, frame statistics, presenter, pacing,
// frame generation, music packs, menus and settings window), so that the
// program links and runs before those areas are merged. Each does the least
// that keeps the program going: no picture is drawn, no sound is queued,
// nothing is saved. Delete this file when the real area is merged.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "app/frame_stats.h"
#include "app/host_session.h"
#include "app/rewind.h"
#include "audio/host_audio.h"
#include "input/controls_config.h"
#include "input/haptics.h"
#include "input/input.h"
#include "input/stomp.h"
#include "music/msu1_pack.h"
#include "music/music_pack_import.h"
#include "present/framegen.h"
#include "present/pacing.h"
#include "present/presenter.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "ui/menu.h"
#include "ui/platform_self_test.h"
#include "ui/settings_window.h"

// Presenter and pacing: an OpenGL context on the window, nothing drawn.
std::mutex present_lock;
namespace {
SDL_GLContext g_stub_context;
SDL_Window* g_stub_window;
} // namespace
bool presenter_select(SDL_Window* window, char* error, size_t capacity) {
    g_stub_context = SDL_GL_CreateContext(window);
    if (!g_stub_context) {
        SDL_snprintf(error, capacity, "%s", SDL_GetError());
        return false;
    }
    g_stub_window = window;
    return true;
}
void presenter_shutdown() {
    if (g_stub_context) SDL_GL_DeleteContext(g_stub_context);
    g_stub_context = nullptr;
    g_stub_window = nullptr;
}
void presenter_set_minimized(int) {}
const char* presenter_name() { return g_stub_context ? "opengl" : "none"; }
int presenter_is_d3d11() { return 0; }
void presenter_handle_device_loss() {}
void present_frame(const void*, int, int, int, const HostSettings*, int) {
    if (g_stub_window) SDL_GL_SwapWindow(g_stub_window);
}
int graphics_self_test_gl() { return 0; }
int graphics_self_test_d3d11() { return 10; }

