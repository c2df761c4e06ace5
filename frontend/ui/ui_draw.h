// Drawing entry points of the UI layers, called by the overlay inside one
// ImGui frame, bottom to top.
#pragma once

#include <imgui.h>

#include <string>

// blocked: a modal window or dialog is up, so the bar does not react.
void menu_bar_draw(int blocked);    // ui/menu.cpp
void settings_window_draw();        // ui/settings_window.cpp
void pickers_draw();                // ui/pickers.cpp
int settings_window_is_open();      // ui/settings_window.cpp: the window is up
int pickers_active();               // ui/pickers.cpp: a picker or message box is up
// ui/menu.cpp: 1 while the keys moved the open menu's highlight last; the
// pointer is then kept from the menus until it moves or a button is pressed.
int menu_keys_lead();

// The characters the interface font carries, those of the program's own
// texts among them: pairs of first and last code point, ended by 0 (ImGui's
// glyph-range form); ui/ui_host.cpp.
const ImWchar* ui_host_font_ranges();
// What the interface font draws for a character it does not carry: a white
// square, which no name contains by mistake.
constexpr ImWchar kUiMissingGlyphChar = 0x25A1;

// The text as the interface font is to draw it, by the rule of
// ui/shown_text.h: valid UTF-8 in which each maximal subpart of bytes that
// are not UTF-8 and each control character is one U+FFFD, and each character
// above U+FFFF (a valid four-byte sequence, such as an emoji in a file name)
// is the missing-glyph box, which the font carries, since ImGui's 16-bit
// characters would make it U+FFFD; a letter and the accents after it are
// the character they compose. Only for drawing: names that are opened or
// compared keep their own bytes.
// ui_font_text is for the program's own texts (a line feed stays a line
// break); ui_font_name for names, paths and lines that hold them (the status
// line), where a line feed or a carriage return is a sign within its row.
std::string ui_font_text(const char* text);
std::string ui_font_name(const char* text);
