#include "sram_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "util/file_sync.h"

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
    if (!f && status != FileOpenStatus::kMissing && status != FileOpenStatus::kError) {
        // A directory, FIFO or device in place of the save file.
        if (error && capacity > 0)
            std::snprintf(error, capacity, "Cannot load %s: it %s, not a save file.", kSavePath,
                          file_open_status_text(status));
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
// there is a file and it could not be kept: the save must not replace it.
bool keep_backup_before_replace(SramTracker* t) {
    if (!t->keep_backup) return true;
    struct stat st;
    if (::stat(kSavePath, &st) != 0) {
        // Nothing to keep: the file the loaded state's RAM goes into is new.
        t->keep_backup = 0;
        t->backup_kept = 1;
        return true;
    }
    if (!keep_file_copy(kSavePath, kSramBackupPath)) {
        std::fprintf(stderr, "[sram] unable to keep %s as %s\n", kSavePath, kSramBackupPath);
        return false;
    }
    t->keep_backup = 0;
    t->backup_kept = 1;
    std::fprintf(stderr, "[sram] kept the previous %s as %s (a state without a digest was loaded)\n", kSavePath,
                 kSramBackupPath);
    return true;
}

} // namespace

bool sram_save(SramTracker* t, const uint8_t* sram, size_t sram_size, bool force, char* error, size_t capacity) {
    if (!t->valid) return true;
    if (!sram || sram_size != kSramFileBytes)
        return sram_error_text(error, capacity, "save (unexpected cartridge RAM size)");
    if (std::memcmp(sram, t->last_saved, kSramFileBytes) == 0) return true;
    if (!force && t->retry_countdown > 0) {
        t->retry_countdown--;
        return true;
    }
    bool good = false;
    bool created = false;
    char temp[96];
    if (::mkdir(kSaveDir, 0777) == 0 || errno == EEXIST) {
        // A temporary file of this writer's own, so that two writers never
        // write into one file.
        const int fd = temp_file_beside(kSavePath, temp, sizeof temp);
        if (fd >= 0) {
            created = true;
            good = fd_write_all(fd, sram, kSramFileBytes) && ::fsync(fd) == 0;
            good = ::close(fd) == 0 && good;
            if (good) good = keep_backup_before_replace(t);
            if (good) {
                good = std::rename(temp, kSavePath) == 0;
                if (good) {
                    created = false;
                    fsync_directory(kSaveDir);
                }
            }
        }
    }
    if (good) {
        std::memcpy(t->last_saved, sram, kSramFileBytes);
        t->retry_countdown = 0;
        std::fprintf(stderr, "[sram] saved %s (%zu bytes)\n", kSavePath, kSramFileBytes);
        return true;
    }
    if (created) std::remove(temp);
    t->retry_countdown = kSramRetryFrames;
    std::fprintf(stderr, "[sram] unable to save %s; keeping previous file\n", kSavePath);
    return sram_error_text(error, capacity, "write");
}

bool mirror_scene_active(const uint8_t* w) {
    if (!w) return false;
    return le16_at(w, 0x3E) == 0x47 && le16_at(w, 0x30) == 0x2D && le16_at(w, 0x32) == 1 && w[0xD5] == 0xDA &&
           le16_at(w, 0xD3) == 0 && le16_at(w, 0x1B11) == 0xBF00 && le16_at(w, 0x1B23) == 0xB000 &&
           le16_at(w, 0x1B25) == 0xB000;
}
