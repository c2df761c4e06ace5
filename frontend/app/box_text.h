// The text of a message box, built in the two forms a box is given: the line
// on standard error, which keeps every byte, and the box's own text, in
// which whatever came from outside the program (a name or a path from the
// file system or a variable, a reader's message that quotes one) is drawn by
// the one rule for names (ui/shown_text.h): one run of characters in its
// row, a sign for each character that would break the row, show nothing or
// turn the text around. Only the program's own words keep their line breaks,
// so a box has the rows its paragraphs give it, whatever the names hold.
#pragma once

#include <string>
#include <vector>

#include "ui/box_name.h"
#include "util/text_names.h"

struct HostBoxText {
    std::string line;   // standard error's line: every byte as it is
    std::string shown;  // the box: the names by the rule, the paragraphs as written
    // Where shown holds the names added by host_box_add_name, in their
    // order: what the box may shorten to fit the screen.
    std::vector<BoxName> names;
};

// A name or a path as a box shows it inside the program's text: each control
// character (a line feed too), each line or paragraph separator and format
// character, and each maximal subpart of bytes that are not UTF-8 as one
// U+FFFD, a letter and the accents after it as the character they compose.
std::string host_shown_name(const char* name);
// Appends the program's own words: the same in both forms.
void host_box_add_text(HostBoxText* box, const char* own);
// Appends a name or a path: its bytes on standard error, one run of
// characters in the box, which may shorten it to fit the screen.
void host_box_add_name(HostBoxText* box, const char* name);
// Appends a path as the user gave it (host_box_add_name), with the folder a
// relative name was looked for in, " (relative to <folder>)": the folder a
// name of its own, cut before the path.
void host_box_add_path(HostBoxText* box, const char* path);
// Appends a message that may quote a name (a reader's "cannot open <path>:
// <reason>", the system's words): as a name is shown, but never shortened,
// since its words say why.
void host_box_add_message(HostBoxText* box, const char* message);
// Appends a message that gives the places of its names (names, may be
// null: none) after what the box holds: its words as host_box_add_message
// adds them, never shortened, each name as a name of its rank raised by
// `rank` (the rank of the name the message speaks of, say, so that what a
// link names is cut before it), which the box may shorten.
void host_box_add_named(HostBoxText* box, const char* message, const TextNames* names, int rank);
// A box whose whole text is such a message.
HostBoxText host_box_message(const char* message);
// A box whose whole text is a message that gives the places of its names
// (names, may be null: none): the words as host_box_add_message adds them,
// never shortened, each name as a name of its rank, which the box may
// shorten (the lowest rank first).
HostBoxText host_box_named_message(const char* message, const TextNames* names);
// A box of the program's own words alone.
HostBoxText host_box_own(const char* own);

// The box of an input file a variable names that its reader refused: the
// reader's message, then on a line of its own which variable named which
// path (a path may be longer than any reader's message holds).
HostBoxText host_box_named_input(const char* message, const char* variable, const char* path);
// The box of a state file QVR1_SAVESTATE_INPUT names that was not loaded,
// with the reader's words for why.
HostBoxText host_box_state_input(const char* path, const char* reason);
