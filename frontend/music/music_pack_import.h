// Music-pack chooser and archive import.
//
// A pack is chosen as a folder of track files or as a ZIP archive (".msu1"
// or ".zip"); an archive's track members are extracted into a new private
// folder "<user dir>/music-packs/<guid>", which then becomes the pack. The
// choice is remembered in the settings file (Paths/MSU1) and used at the
// next start.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "util/file_sync.h"
#include "util/runtime_util.h"

constexpr uint64_t kMusicMemberMaxBytes = 1ull << 30;   // one track, uncompressed
constexpr uint64_t kMusicArchiveMaxBytes = 8ull << 30;  // all accepted tracks together

// The longest name a member of an archive can have as the reader gives it:
// 65,535 bytes as stored, each of which may become up to three bytes of
// UTF-8 (a name stored in code page 437).
constexpr size_t kMusicMemberNameMaxBytes = 3 * 65535;
// Room for the longest message of an import, whole: the writer's message
// about a track (which can name it and what a link names), the packs
// folder named twice (a rename) or with what a link of that name names,
// each a path of up to 4096 bytes, or the reader's words about a member,
// which quote its name whole, and the words around them.
constexpr size_t kMusicImportMessageBytes =
    std::max({sizeof(FileWriter::message), size_t{2 * 4096}, kMusicMemberNameMaxBytes}) + 1024;

char* music_pack_choose();   // caller frees; null when cancelled or failed
// The status line once a pack was chosen: a restart applies it, unless the
// start-up choice of the pack takes none (disabled: QVR1_MSU1_DISABLE is
// set) or another (pack_named: QVR1_MSU1_PACK's value, null or empty when
// unset), which the words then name (its place in names, optional).
std::string music_pack_installed_text(bool disabled, const char* pack_named, TextNames* names = nullptr);
// The status line once the remembered pack was forgotten (Disable
// replacement music), with the same words for QVR1_MSU1_PACK's pack, which
// the next start still plays.
std::string music_pack_disabled_text(bool disabled, const char* pack_named, TextNames* names = nullptr);
// Extracts the archive's tracks into a new folder under user_dir; returns
// the folder (caller frees) or null with the reason in message. When the
// private folder cannot be made, the message names the folder and why
// ("Cannot create private music directory <path>: it is a regular file").
// Every name is used whole: one longer than the system takes (the packs
// folder, the import's folder in it, a track's file) is refused, the
// message naming it whole ("...: the name is too long"), and nothing is
// left. message_names (optional) gets the places of the names the message
// gives (the folder or a track's file, rank 0, keeping its own name; what
// a link there names, or where its chain ends, below it) where it is whole
// (none where it was cut to fit: its marks are in it), for a box that cuts
// names to fit.
char* music_pack_import_archive(const char* archive, const char* user_dir, char* message,
                                size_t capacity, TextNames* message_names = nullptr);
// Whether the file system of dir has room for bytes more, with a margin
// (kMusicFreeSpaceMargin); an import checks it for the declared total of
// its tracks before extracting. True when the free space cannot be read
// (the extraction then finds out). free_bytes, when given, gets the space
// that is free. The margin is room kept free beside the tracks (directory
// entries, other files).
constexpr uint64_t kMusicFreeSpaceMargin = 16ull << 20;
bool music_pack_free_space_ok(const char* dir, uint64_t bytes, uint64_t* free_bytes = nullptr);
// The refusal of an import that does not fit: the space it wants (the
// tracks and the margin) and the space that is free.
std::string music_pack_no_space_text(uint64_t tracks, uint64_t free_bytes);
// Removes the temporary folders "music-packs/.import-*" under user_dir that
// were last changed before started_ns (CLOCK_REALTIME nanoseconds: the
// start of this process), which imports that were killed left behind.
// Returns how many were removed.
int music_pack_remove_stale_imports(const char* user_dir, int64_t started_ns);
// 1..32 for "track-N.pcm" / "qvr_msu-N.pcm" (after the last '/' or '\'), else 0.
int music_pack_track_number(const char* member_name);
