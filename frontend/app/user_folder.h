// What the program's writers leave in the user folder when they are killed
// between creating their temporary file and renaming it into place.
#pragma once

#include <cstdint>
#include <string>

#include "app/box_text.h"

// Removes the temporary files of the user folder's writers (the settings
// file, the edition switch's key file, the quick-save slots, the in-game
// save and its backup) found in dir and in its "saves" folder, last changed
// before before_ns (nanoseconds since the epoch), and, for a file that is a
// symbolic link, beside the link's target, where its writer put them. Only
// files with the writer's temporary name go, and only those no running
// writer holds (a link's target may be another copy's). Run at start-up
// once the folder's lock is held. Returns how many were removed.
int user_folder_remove_temp_files(const char* dir, int64_t before_ns);

// The same for the one file QVR1_SAVESTATE_OUTPUT names (relative to the
// user folder, as the final snapshot is written): its writer's temporary
// files beside it and beside a link's target, last changed before before_ns
// and held by no running writer (another copy of the program may be writing
// the same file). Returns how many were removed.
int state_output_remove_temp_files(const char* path, int64_t before_ns);

// Makes the user folder (when missing) and enters it. False when it cannot
// be entered: the run then stays in the working directory, and *notice
// (optional) holds the text that tells the player so, which quotes both
// folders (each drawn in the box as a name is).
bool user_folder_enter(const char* dir, HostBoxText* notice);
