// The two forms of a box's text: the names in it drawn by the one rule.
#include "app/box_text.h"

#include "ui/shown_text.h"
#include "util/path_text.h"

std::string host_shown_name(const char* name) { return shown_text(name, 0); }

void host_box_add_text(HostBoxText* box, const char* own) {
    if (!own) return;
    box->line += own;
    box->shown += own;
}

void host_box_add_name(HostBoxText* box, const char* name) {
    if (!name) return;
    const size_t start = box->shown.size();
    host_box_add_message(box, name);
    if (box->shown.size() > start) box->names.push_back({start, box->shown.size() - start});
}

void host_box_add_message(HostBoxText* box, const char* message) {
    if (!message) return;
    box->line += message;
    box->shown += host_shown_name(message);
}

HostBoxText host_box_message(const char* message) {
    HostBoxText box;
    host_box_add_message(&box, message);
    return box;
}

HostBoxText host_box_own(const char* own) {
    HostBoxText box;
    host_box_add_text(&box, own);
    return box;
}

HostBoxText host_box_named_input(const char* message, const char* variable, const char* path) {
    HostBoxText box = host_box_message(message);
    host_box_add_text(&box, "\n\n");
    host_box_add_text(&box, variable);
    host_box_add_text(&box, "=");
    host_box_add_name(&box, path ? path : "");
    host_box_add_message(&box, relative_path_note(path).c_str());
    return box;
}

HostBoxText host_box_state_input(const char* path, const char* reason) {
    HostBoxText box = host_box_own("Unable to load QVR1_SAVESTATE_INPUT. State file ");
    host_box_add_name(&box, path);
    host_box_add_message(&box, relative_path_note(path).c_str());
    host_box_add_text(&box, " ");
    host_box_add_message(&box, reason);
    host_box_add_text(&box, ".");
    return box;
}
