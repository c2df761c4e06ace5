// The UI's link to the app: one record of entry points, copied at start-up.
#include "ui/ui_app.h"

namespace {

// One per process; all null until the app installs its link.
struct UiAppState {
    UiAppLink link;
};
UiAppState s_app;

}  // namespace

void ui_app_set(const UiAppLink* link) { s_app.link = link ? *link : UiAppLink{}; }

void ui_app_command(int command) {
    if (s_app.link.command) s_app.link.command(s_app.link.context, command);
}

void ui_app_apply_settings(HostSettings* edited) {
    if (s_app.link.apply_settings) s_app.link.apply_settings(s_app.link.context, edited);
}

void ui_app_set_assist(int flag) {
    if (s_app.link.set_assist) s_app.link.set_assist(s_app.link.context, flag);
}

void ui_app_show_frame() {
    if (s_app.link.show_frame) s_app.link.show_frame(s_app.link.context);
}

const char* ui_app_status_text() {
    const char* text = s_app.link.status_text ? s_app.link.status_text(s_app.link.context) : nullptr;
    return text ? text : "";
}
