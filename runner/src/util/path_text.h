// Words about a path in the lines that name one.
#pragma once

#include <cstddef>
#include <string>

#include "text_names.h"

// The folder a relative name is looked for in: the working folder by its
// full name; "" for a full name, an empty one, or when the working folder
// has no name.
std::string relative_path_folder(const char* path);

// For a line that names a file or folder as the user gave it: where a
// relative name was looked for, " (relative to <relative_path_folder>)";
// "" where there is no such folder. For a line on standard error, which
// keeps every byte.
std::string relative_path_note(const char* path);

// Appends path, as the user gave it, and its note to text. names
// (optional) gets where they stand, for a line that cuts names to fit:
// the path a name of rank `rank` that keeps its file's own name, the
// note's folder a name of its own of rank text_rank_folder(rank), cut
// before it (the file is known by its name wherever the folder lies), the
// note's words no place.
void path_text_add(std::string* text, TextNames* names, const char* path, int rank);
// The note alone, for a path of rank `rank` that text holds already: its
// folder's place as path_text_add gives it.
void relative_note_add(std::string* text, TextNames* names, const char* path, int rank);

// A name made whole as the system resolves it: a relative name is taken
// from base (the working folder when base is null or empty), every symbolic
// link on the way is followed and "." and ".." count as the system counts
// them (".." after a link names the parent of the link's target). The
// longest part of the name that exists is resolved, the rest is appended as
// given. A name the system reports an error for on the way (a folder that
// may not be searched, a loop of links, a part too long) is not resolved by
// its text: it is given taken from base as it stands, so a use of it meets
// the same error, and error (optional) gets that errno (0 otherwise). No
// trailing separator; "" for an empty name.
std::string path_made_whole(const char* name, const char* base = nullptr, int* error = nullptr);

// A name for a fixed buffer of `capacity` bytes: head and tail (a suffix
// such as ".jsonl"; null for none) joined whole into out, or nothing (out
// empty) and false when they do not fit. A name is never cut: a cut one
// would open another file.
bool name_copy_whole(char* out, size_t capacity, const char* head, const char* tail = nullptr);

// The program's own file by its full name as the system gives it, read whole
// whatever its length; "" when the system gives none.
std::string program_file_path();
