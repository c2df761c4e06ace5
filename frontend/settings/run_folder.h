// The folder a run keeps its files in (windows.ini, mod_registry.ini,
// music-packs, saves, states, the lock), resolved once at start to its full
// name: the user folder (QVR1_USER_DIR, else the per-user data folder
// under XDG_DATA_HOME or HOME/.local/share), or the folder the program was
// started in when there is no user folder or it cannot be used. A relative name is
// taken from the folder of the moment of the first use, which the program
// makes its start, before it changes directory, as the system resolves it
// (links followed, ".." after a link meaning its target's parent); every
// file of the run is named from the result, never again from the
// variable's text; a name the system cannot follow (a folder on the way
// that may not be searched, a loop of links) is refused with the system's
// reason. The folders made to hold the user folder are made with mode 0700
// (less the umask); a folder that exists keeps its own. A user folder
// refused, at start or later, leaves none of the folders this run made for
// it (those still empty).
#pragma once

#include <string>

#include "util/text_names.h"

struct RunFolder {
    std::string dir;         // the folder the run keeps its files in, by its full name
    std::string start;       // the folder the program was started in, by its full name
    std::string user_named;  // the user folder as named (the variable's text or the preference path); "" without one
    std::string user_full;   // that name made whole from the start folder ("" without one)
    bool user = false;       // dir is the user folder
    std::string refused;     // why the user folder cannot be used ("" when it is, or without one)
    // The places of the names refused gives (a folder on the way to the
    // user folder, rank 0, and what a link there names, below it), for a
    // box that cuts names to fit.
    TextNames refused_names = {};
};

// The run's folder, resolved on the first call (creating the user folder
// when it is missing).
const RunFolder& run_folder();
// The user folder cannot be used after all (its lock cannot be taken): the
// start folder takes its place, for every file, with the reason.
void run_folder_refuse(const char* reason);
// A file of the run's folder by its full name.
std::string run_folder_file(const char* name);
// Forgets the resolution, so the next call resolves again. For tests.
void run_folder_reset_for_test();
