#include "sram_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "util/file_sync.h"
#include "util/path_text.h"
#include "util/runtime_util.h"

namespace {

constexpr const char* kSaveDir = "saves";
constexpr const char* kSavePath = "saves/save.srm";

} // namespace

bool sram_error_text(char* error, size_t capacity, const char* word) {
    if (error && capacity > 0)
        std::snprintf(error, capacity,
                      "Cannot %s %s. Check the save folder and available disk space. Your previous file has not "
                      "been replaced.",
                      word, kSavePath);
    return false;
}

uint16_t le16_at(const uint8_t* bytes, size_t offset) {
    return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

bool sram_load(SramTracker* t, uint8_t* sram, size_t sram_size, char* error, size_t capacity) {
    std::memset(t, 0, sizeof *t);
    if (!sram || sram_size != kSramFileBytes)
        return sram_error_text(error, capacity, "load (unexpected cartridge RAM size)");
    FileOpenStatus status;
    FILE* f = fopen_regular_file(kSavePath, UINT64_MAX, nullptr, &status);
    const int reason = f ? 0 : errno;
    if (!f && status != FileOpenStatus::kMissing && status != FileOpenStatus::kError) {
        // A directory, FIFO or device in place of the save file.
        if (error && capacity > 0)
            std::snprintf(error, capacity, "Cannot load %s: it %s, not a save file.", kSavePath,
                          file_open_status_text(status, reason).c_str());
        return false;
    }
    if (!f) {
        if (status != FileOpenStatus::kMissing) return sram_error_text(error, capacity, "read");
        std::memcpy(t->last_saved, sram, kSramFileBytes);
        t->valid = 1;
        return true;
    }
    uint8_t buffer[kSramFileBytes];
    bool good = std::fread(buffer, 1, sizeof buffer, f) == sizeof buffer;
    // Exactly 2048 bytes: the next read must meet the end of the file.
    if (good) {
        uint8_t extra;
        good = std::fread(&extra, 1, 1, f) == 0 && std::feof(f) && !std::ferror(f);
    }
    if (std::fclose(f) != 0) good = false;
    if (!good) return sram_error_text(error, capacity, "load (expected exactly 2048 bytes)");
    std::memcpy(sram, buffer, kSramFileBytes);
    std::memcpy(t->last_saved, buffer, kSramFileBytes);
    t->valid = 1;
    std::fprintf(stderr, "[sram] loaded %s (%zu bytes)\n", kSavePath, kSramFileBytes);
    return true;
}

void sram_keep_backup_once(SramTracker* t) {
    if (!t->backup_kept) t->keep_backup = 1;
}

namespace {

// Keeps the save file about to be replaced as the backup, once. False when
// there is a file and it could not be kept (the backup's path is not a
// regular file, or the copy failed): the save must not replace it.
// replaces: a regular file (or a link's target) is there; a device or a pipe
// has no previous content to keep.
bool keep_backup_before_replace(SramTracker* t, bool replaces, char* why, size_t capacity) {
    if (!t->keep_backup) return true;
    if (!replaces) {
        // Nothing to keep: the file the loaded state's RAM goes into is new.
        t->keep_backup = 0;
        t->backup_kept = 1;
        return true;
    }
    if (!keep_file_copy(kSavePath, kSramBackupPath, why, capacity)) {
        std::fprintf(stderr, "[sram] unable to keep %s as %s: %s\n", kSavePath, kSramBackupPath, why);
        return false;
    }
    t->keep_backup = 0;
    t->backup_kept = 1;
    std::fprintf(stderr, "[sram] kept the previous %s as %s (a state without a digest was loaded)\n", kSavePath,
                 kSramBackupPath);
    return true;
}

// The box of a save that failed, saying what is so: which step failed, and
// whether a previous file was kept. Where the text does not fit, its names
// are cut at their places, never the words, so the reason's sentence and
// what happens next always reach the box: first the folder the save's
// relative names were looked for in (to its mark if it must), then the
// names the step's words give (what a link names before the link), then
// the save's own short name, each path keeping its own file name where it
// can, so the box still says which link and where it leads. names
// (optional) gets those places where the text is whole.
void save_failure_text(char* error, size_t capacity, const FileWriter& w, bool backup_failed, const char* why,
                       TextNames* names) {
    if (names) names->count = 0;
    if (!error || capacity == 0) return;
    std::string text;
    TextNames places = {};
    std::string tail;
    // The ranks, the lowest cut first: the relative note's folder
    // (text_rank_folder(0)) below every name of the writer, whose own
    // (its path and what a link of that name names) are raised to
    // kWriterRank, and the save's own name above them all.
    constexpr int kFolderOf = 0;
    constexpr int kWriterRank = kTextRankStep;
    constexpr int kSaveRank = 2 * kTextRankStep;
    const auto add_save = [&] {
        text_names_add(&places, text.size(), std::strlen(kSavePath), kSaveRank, true);
        text += kSavePath;
    };
    if (backup_failed) {
        text = "Cannot keep ";
        add_save();
        text += std::string(" as ") + kSramBackupPath;
        relative_note_add(&text, &places, kSavePath, kFolderOf);
        text += std::string(" (") + why;
        tail = std::string("), so the game was not saved: ") + kSavePath + " still holds your previous save.";
    } else {
        text = "Cannot write ";
        add_save();
        relative_note_add(&text, &places, kSavePath, kFolderOf);
        text += " (";
        if (w.message[0]) {
            text_names_take(&places, &w.message_names, text.size(), SIZE_MAX, kWriterRank);
            text += w.message;
        } else {
            text += why;
        }
        if (w.step == FileWriteStep::kOpen && w.replaces &&
            (w.error_number == EACCES || w.error_number == EPERM || w.error_number == EROFS)) {
            // A read-only save file: left as it is, and no disk space would help.
            tail = "). The game is not saved while the file cannot be written; your previous file has not been "
                   "replaced.";
        } else if (w.step == FileWriteStep::kRefused || w.step == FileWriteStep::kFollow) {
            tail = "). The game is not saved until it names a file.";
        } else {
            tail = std::string("). Check the save folder and available disk space.") +
                   (w.replaces ? " Your previous file has not been replaced." : "");
        }
    }
    text += tail;
    if (text_cut_places(error, capacity, text.c_str(), &places) && names) *names = places;
}

} // namespace

bool sram_save(SramTracker* t, const uint8_t* sram, size_t sram_size, bool force, char* error, size_t capacity,
               TextNames* error_names) {
    if (error_names) error_names->count = 0;
    if (!t->valid) return true;
    if (!sram || sram_size != kSramFileBytes)
        return sram_error_text(error, capacity, "save (unexpected cartridge RAM size)");
    if (std::memcmp(sram, t->last_saved, kSramFileBytes) == 0) return true;
    if (!force && t->retry_countdown > 0) {
        t->retry_countdown--;
        return true;
    }
    // The one file writer: a temporary file of this writer's own beside the
    // save (or its link's target), renamed over it once complete; the backup
    // asked for is made before that rename.
    FileWriter w;
    char why[sizeof(FileWriter::message)] = "";
    bool good = false, backup_failed = false;
    if (::mkdir(kSaveDir, 0777) == 0 || errno == EEXIST) {
        good = file_writer_open(&w, kSavePath) && file_writer_write(&w, sram, kSramFileBytes);
        if (good && !keep_backup_before_replace(t, w.replaces && !w.in_place, why, sizeof why)) {
            good = false;
            backup_failed = true;
            file_writer_discard(&w);
        }
        if (good) good = file_writer_commit(&w);
        else file_writer_discard(&w);
    } else {
        std::snprintf(why, sizeof why, "cannot make the folder %s: %s", kSaveDir, std::strerror(errno));
        w.step = FileWriteStep::kCreateTemp;
        w.replaces = false;
    }
    if (good) {
        std::memcpy(t->last_saved, sram, kSramFileBytes);
        t->retry_countdown = 0;
        std::fprintf(stderr, "[sram] saved %s (%zu bytes)\n", kSavePath, kSramFileBytes);
        return true;
    }
    t->retry_countdown = kSramRetryFrames;
    if (!backup_failed) std::fprintf(stderr, "[sram] %s\n", w.message[0] ? w.message : why);
    std::fprintf(stderr, "[sram] unable to save %s; %s\n", kSavePath,
                 backup_failed || w.replaces ? "keeping previous file" : "no file was written");
    save_failure_text(error, capacity, w, backup_failed, why, error_names);
    return false;
}

bool mirror_scene_active(const uint8_t* w) {
    if (!w) return false;
    return le16_at(w, 0x3E) == 0x47 && le16_at(w, 0x30) == 0x2D && le16_at(w, 0x32) == 1 && w[0xD5] == 0xDA &&
           le16_at(w, 0xD3) == 0 && le16_at(w, 0x1B11) == 0xBF00 && le16_at(w, 0x1B23) == 0xB000 &&
           le16_at(w, 0x1B25) == 0xB000;
}
