// The game's battery-backed cartridge RAM kept in "saves/save.srm" (relative
// to the working directory, which the front end has made the user
// directory): read once at start-up, written after every frame in which it
// changed and once more at shutdown. Writes go to a temporary file that
// replaces the old one only when the whole new content is on disk.
// Also the WRAM test of the one scene the widescreen composer widens by
// mirroring.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/file_sync.h"
#include "util/text_names.h"

constexpr size_t kSramFileBytes = 2048;
// Room for the whole text of any failure of this unit: the file writer's
// message (its step and the paths it names) and the sentences around it.
constexpr size_t kSramErrorTextBytes = sizeof(FileWriter::message) + 512;
// Unforced saves skipped after a failed one.
constexpr uint32_t kSramRetryFrames = 60;

struct SramTracker {
    uint8_t last_saved[kSramFileBytes]; // the file content as last read or written
    uint8_t valid;                      // a load succeeded (also: no file)
    uint32_t retry_countdown;
    uint8_t keep_backup; // the next save that replaces the file first keeps it as the backup
    uint8_t backup_kept; // that happened in this run: the backup is not replaced again
};

// The copy of the save file kept when a state without a digest was loaded.
constexpr const char* kSramBackupPath = "saves/save.srm.bak";

// Loads the file into the SRAM and the tracker. No file: the current SRAM
// becomes the baseline. False with the error text for a wrong SRAM size, an
// unreadable file or a file of any size but 2048 bytes (the SRAM is untouched).
bool sram_load(SramTracker* tracker, uint8_t* sram, size_t sram_size, char* error, size_t capacity);

// Writes the SRAM when it differs from the last saved copy; true also when
// nothing had to be written (not loaded, unchanged, or waiting out the retry
// countdown when not forced). False with the error text when the write failed
// (or the backup asked for could not be kept); the previous file is then left
// as it was. error_names (optional) gets the places of the names a failed
// write's text gives, for a box that cuts names to fit.
bool sram_save(SramTracker* tracker, const uint8_t* sram, size_t sram_size, bool force, char* error,
               size_t capacity, TextNames* error_names = nullptr);

// After a state without a digest was loaded (its SRAM unchecked): the next
// save that replaces saves/save.srm first keeps the file it replaces as
// saves/save.srm.bak. Only once per run, so a later such load does not
// replace that copy.
void sram_keep_backup_once(SramTracker* tracker);

// "Cannot <word> saves/save.srm. Check the save folder and available disk
// space. Your previous file has not been replaced." (the text of a load that
// fails, or a wrong RAM size); returns false. A failed write says instead
// what failed: the writer's step and path, the previous-file sentence only
// when there was a file, and, when the backup could not be kept, that the
// game was not saved for that reason.
bool sram_error_text(char* error, size_t capacity, const char* word);

// Little-endian 16-bit value at the offset.
uint16_t le16_at(const uint8_t* bytes, size_t offset);

// The fixed scene that the composer widens by mirroring its layers; false for
// null WRAM.
bool mirror_scene_active(const uint8_t* wram);
