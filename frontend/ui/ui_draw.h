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

// The characters the interface font carries, those of the program's own
// texts among them: pairs of first and last code point, ended by 0 (ImGui's
// glyph-range form); ui/ui_host.cpp.
const ImWchar* ui_host_font_ranges();
// What the interface font draws for a character it does not carry: a white
// square, which no name contains by mistake.
constexpr ImWchar kUiMissingGlyphChar = 0x25A1;

// The text as the interface font is to draw it, as valid UTF-8: each
// character above U+FFFF (a valid four-byte sequence, such as an emoji in a
// file name) becomes the missing-glyph box, which the font carries, since
// ImGui's 16-bit characters would turn it into U+FFFD, the sign of bytes that
// are not UTF-8. Those bytes become U+FFFD here, one for each maximal subpart
// of an ill-formed sequence (a sequence cut short is one, each other stray
// byte one), and every character after them stays as it is: ImGui's own
// decoder would take a lead byte's declared length whatever follows it. Only
// for drawing: names that are opened or compared keep their own bytes.
std::string ui_font_text(const char* text);
