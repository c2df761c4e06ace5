// What the program's writers leave in the user folder when they are killed
// between creating their temporary file and renaming it into place.
#pragma once

#include <cstdint>
#include <string>

#include "app/box_text.h"
#include "settings/run_folder.h"

// Removes the temporary files of the user folder's writers (the settings
// file, the edition switch's key file, the quick-save slots, the in-game
// save and its backup) found in dir and in its "saves" folder, last changed
// before before_ns (nanoseconds since the epoch), and, for a file that is a
// symbolic link, beside the link's target, where its writer put them
// (each reached from the folder it is in, whatever the length of its full
// name). Only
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

// The text that tells the player the user folder cannot be used and which
// folder the run keeps its files in instead (empty when it is used, or when
// there is none), each folder by its full name and drawn in the box as a
// name is.
void user_folder_notice(const RunFolder& folder, HostBoxText* notice);
// Enters the run's folder when it is the user folder. False when the user
// folder cannot be used: the run then stays in the folder it was started
// in, and *notice (optional) holds the text that tells the player so.
bool user_folder_enter(HostBoxText* notice);
