// Stand-ins for the frame loop, input and presenter functions the UI calls,
// so the UI's tests link without them (the settings model and file are the
// real ones).
#include <SDL.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <string>

#include "app/host_session.h"
#include "input/controls_config.h"
#include "present/d3d11_overlay.h"
#include "present/presenter.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "ui/ui_app.h"
#include "ui/ui_host.h"
#include "ui_test_support.h"

// The app: nothing to do here but keep the commands, each with whether it
// came while the UI was drawn (inside the present). Installed before any
// test runs; the status line is the session record's.
std::vector<UiFakeCommand> g_ui_fake_commands;
namespace {
void fake_command(void*, int command) { g_ui_fake_commands.push_back({command, ui_host_drawing()}); }
const char* fake_status_text(void*) { return g_host.status_text; }
[[maybe_unused]] const bool g_fake_app_installed = [] {
    ui_fake_app_install();
    return true;
}();
}  // namespace

void ui_fake_app_install() {
    const UiAppLink link = {nullptr, fake_command, nullptr, nullptr, nullptr, fake_status_text};
    ui_app_set(&link);
}

// Input and presenter.
uint32_t controller_buttons_now() { return 0; }
void presenter_set_overlay(PresenterOverlayFn, void*) {}
void presenter_set_vulkan_overlay(PresenterOverlayFn, void*) {}
int presenter_is_d3d11() { return 0; }
int d3d_overlay_ready() { return 0; }
void d3d_overlay_render(ImDrawData*) {}
void presenter_set_top_reserve(PresenterTopReserveFn) {}
