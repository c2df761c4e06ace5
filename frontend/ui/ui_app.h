// What the UI asks of the program it runs in. The app hands the UI one
// record of entry points at start-up (commands in, state out); the menu bar,
// the settings window and the modal loops reach the app only through it, so
// nothing of the UI includes the app.
#pragma once

struct HostSettings;

struct UiAppLink {
    void* context;   // handed back to every entry point
    // A numbered command of the menu bar or the settings window (MenuCommand, ui/menu.h).
    void (*command)(void* context, int command);
    // The settings window's edited record: applied, and the applied record
    // written back into it.
    void (*apply_settings)(void* context, HostSettings* edited);
    // The assist switch of the controls page.
    void (*set_assist)(void* context, int flag);
    // Draws the game's current frame again (modal loops over the game window).
    void (*show_frame)(void* context);
    // The status line the settings window shows.
    const char* (*status_text)(void* context);
};

// Keeps a copy of the record; null (or a null entry) makes that call do nothing.
void ui_app_set(const UiAppLink* link);
void ui_app_command(int command);
void ui_app_apply_settings(HostSettings* edited);
void ui_app_set_assist(int flag);
void ui_app_show_frame();
const char* ui_app_status_text();   // "" without an app
