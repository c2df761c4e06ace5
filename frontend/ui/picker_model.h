// The file and folder browser behind the pickers, apart from its drawing:
// filter pairs, the directory listing, navigation and the remembered
// directory of each picker (kept in memory for the life of the process).
#pragma once

#include <string>
#include <vector>

struct PickerFilter {
    std::string name;                   // "SNES ROM"
    std::vector<std::string> patterns;  // "*.sfc", "*.smc"
};

// A name as the list orders it and compares a typed letter with it: its
// NFKC_Casefold form as code points (folded 1), or, for a name that has
// none (not UTF-8), its characters each with its case folded and every
// byte that is not UTF-8 as 0x110000 plus the byte (folded 0).
struct NameKey {
    std::u32string codes;
    int folded = 0;
};

struct PickerEntry {
    std::string name;
    int is_dir;
    NameKey key;   // of name, made as the folder is read
};

struct PickerModel {
    int folder_mode;
    std::string title;
    std::vector<PickerFilter> filters;
    int filter_index;
    std::string dir;                    // absolute, the directory shown
    std::vector<PickerEntry> entries;   // directories first, then files
    int selected;                       // entry index, -1 none
    char name[4096];                    // the name field
    int done;                           // 1 accepted, -1 cancelled, 0 open
    std::string result;                 // absolute path when accepted
    std::string error;                  // shown under the list
};

// "Name\0*.a;*.b\0Name 2\0*.*\0\0" pairs; an empty or null filter gives none.
std::vector<PickerFilter> picker_filter_parse(const char* filter);
// '*' and '?' wildcards, letters compared without regard to case.
int picker_pattern_match(const char* pattern, const char* name);
// Starts a browser in its title's remembered directory (else the working
// directory).
void picker_model_begin(PickerModel* m, const char* title, const char* filter, int folder_mode);
// Lists dir: directories first, then the files that match the current
// filter (none in folder mode), each group sorted by name
// (picker_name_less); hidden entries (a leading '.') are left out.
void picker_model_list(PickerModel* m);
// The list's order of names: by their NFKC_Casefold form (upper and lower
// case, composed and decomposed forms alike in every script), a name that is
// not UTF-8 character by character with its case folded, names that fold
// alike by their bytes; a strict weak order whatever bytes the names hold.
bool picker_name_less(const std::string& a, const std::string& b);
// Shows another directory (relative names are taken from the shown one)
// and empties the name field; 0 when it is not a readable directory, with
// "Cannot read this folder: reason" in error and the shown one kept.
int picker_model_enter(PickerModel* m, const std::string& dir);
void picker_model_up(PickerModel* m);
// Double click: a directory is entered (0); anything else that is still
// there (a named pipe, a device, a socket, a link that cannot be followed
// too) is accepted (1), for the caller's opener to judge; a name that is gone
// is refused with "The file no longer exists".
int picker_model_activate(PickerModel* m, int index);
// The name field or the current folder: accepts (1) or explains why not (0).
// A folder's name enters it; one that cannot be read leaves the name as it is.
// In a file picker a typed name that is not there is "File not found";
// anything else under it is accepted as a double click accepts it.
int picker_model_accept(PickerModel* m);
void picker_model_cancel(PickerModel* m);

// The remembered directory of the picker of that title; null before
// anything was chosen there.
const char* picker_last_directory(const char* title);
void picker_reset_for_test();
