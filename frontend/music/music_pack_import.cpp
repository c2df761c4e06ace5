// Archive import of music packs: a ZIP archive's track members are checked as
// a whole, then extracted into a temporary folder under "music-packs" that is
// renamed to its GUID name once every track is on disk, so a failed import
// leaves no folder behind. Files are named by track number, never by a
// member's own path.
#include "music/music_pack_import.h"

#include <fcntl.h>
#include <sys/random.h>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "music/msu1_pack.h"
#include "util/file_sync.h"
#include "util/runtime_util.h"

namespace {

constexpr const char* kNotArchive = "Not a supported ZIP/MSU1 archive";
constexpr const char* kRejected =
    "Archive has no supported tracks, unsafe entries, duplicates, or exceeds size limits";
constexpr const char* kNoFolder = "Cannot create private music directory";
constexpr const char* kExtractFailed = "Music extraction failed; partial folder was not selected";
constexpr const char* kNoSpace = "Not enough free disk space to extract the music pack";

constexpr uint32_t kUnixTypeMask = 0170000;
constexpr uint32_t kUnixSymlink = 0120000;
constexpr uint32_t kUnixDirectory = 0040000;
constexpr uint32_t kDosDirectory = 0x10;

void set_message(char* out, size_t capacity, const char* text) {
    if (!out || capacity == 0) return;
    snprintf(out, capacity, "%s", text ? text : "unknown error");
}

// The message into out (capacity bytes), its names cut at their places
// where it does not fit; their places into out_names (optional) where it
// is whole.
void named_message(char* out, size_t capacity, const std::string& text, const TextNames& names,
                   TextNames* out_names) {
    if (!out || capacity == 0) return;
    if (text_cut_places(out, capacity, text.c_str(), &names) && out_names) *out_names = names;
}

// A name the system takes whole: shorter than its limit (kMsu1PathMax
// bytes with the end of the text). A longer one is refused, never cut.
bool name_fits(const std::string& name) { return name.size() < (size_t)kMsu1PathMax; }

// kNoFolder, followed by the folder and why it could not be made: that its
// name is too long (too_long), what stands at folder when it is not a
// folder (a file, a link that leads nowhere or cannot be followed, said as
// every writer says where the chain ends or why: a loop of links, a folder
// on its way that may not be searched), else the error of making it or the
// import folder inside it (make_errno). The folder (rank 0, its own name
// kept) and what a link there names (below it, cut first) are names at
// their places; the words are never cut.
void no_folder_message(char* out, size_t capacity, const std::string& folder, bool too_long, int make_errno,
                       TextNames* out_names) {
    if (!out || capacity == 0) return;
    const char* path = folder.c_str();
    // "./music-packs" reads as the folder the user knows.
    const char* shown = strncmp(path, "./", 2) == 0 && path[2] ? path + 2 : path;
    std::string text = std::string(kNoFolder) + " ";
    TextNames names = {};
    text_names_add(&names, text.size(), strlen(shown), 0, true);
    text += shown;
    text += ": ";
    struct stat st;
    if (too_long) {
        text += "the name is too long";
    } else if (lstat(path, &st) != 0) {
        text += strerror(errno);
    } else if (S_ISLNK(st.st_mode)) {
        struct stat target;
        const bool there = stat(path, &target) == 0;
        const int why = errno;
        if (there && S_ISDIR(target.st_mode)) {
            text += strerror(make_errno);
        } else if (!there) {
            // Where the chain ends or why it cannot be followed, as every
            // writer says it.
            text += "it is ";
            unfollowed_link_words(&text, &names, path, why, 0);
        } else {
            char held[kMsu1PathMax];
            const ssize_t n = readlink(path, held, sizeof held - 1);
            held[n > 0 ? n : 0] = '\0';
            text += "it is a link to ";
            text_names_add(&names, text.size(), strlen(held), text_rank_target(0), true);
            text += held;
            text += ", which is not a folder";
        }
    } else if (S_ISREG(st.st_mode)) {
        text += "it is a regular file";
    } else if (!S_ISDIR(st.st_mode)) {
        text += "it is not a folder";
    } else {
        text += strerror(make_errno);
    }
    named_message(out, capacity, text, names, out_names);
}

// A random (version 4) GUID in its usual text form.
bool make_guid_text(char* out, size_t capacity) {
    uint8_t b[16];
    size_t got = 0;
    while (got < sizeof b) {
        ssize_t r = getrandom(b + got, sizeof b - got, 0);
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        got += (size_t)r;
    }
    b[6] = (uint8_t)((b[6] & 0x0F) | 0x40);
    b[8] = (uint8_t)((b[8] & 0x3F) | 0x80);
    unsigned long data1 = (unsigned long)b[0] << 24 | (unsigned long)b[1] << 16 |
                          (unsigned long)b[2] << 8 | b[3];
    unsigned data2 = (unsigned)(b[4] << 8 | b[5]);
    unsigned data3 = (unsigned)(b[6] << 8 | b[7]);
    int n = snprintf(out, capacity, "%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", data1,
                     data2, data3, b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return n > 0 && (size_t)n < capacity;
}

// What stopped the writer of path, naming the track, not its temporary file
// (the place of the file it names in names).
std::string writer_failure(const FileWriter& w, const char* path, TextNames* names) {
    char words[sizeof w.message];
    if (names) names->count = 0;
    file_writer_failure_words(&w, path, words, sizeof words, names);
    return words;
}

// Inflates one member into a new file of the import's own folder through the
// one file writer (the track is complete and on the disk before it takes its
// name); the inflated data must be exactly the size the archive declared
// (never more is read than one byte past it). False with why: the writer's
// step, file and reason (the file's place in why_names), or what was wrong
// with the member.
bool extract_member(zip_t* za, zip_uint64_t index, uint64_t declared, const char* path, std::string* why,
                    TextNames* why_names) {
    const char* named = zip_get_name(za, index, 0);
    // The member's name is the archive's own text, no file of the user's:
    // the reader's words quote it whole (an import's message has room for
    // the longest name the format holds), and a box shows it uncut.
    const std::string member = std::string("the member ") + (named ? named : "?");
    zip_file_t* zf = zip_fopen_index(za, index, 0);
    if (!zf) {
        *why = "cannot read " + member + " of the archive: " + zip_strerror(za);
        return false;
    }
    FileWriter w;
    if (!file_writer_open(&w, path)) {
        zip_fclose(zf);
        *why = writer_failure(w, path, why_names);
        return false;
    }
    constexpr size_t kChunk = 64 * 1024;
    uint8_t* buffer = static_cast<uint8_t*>(malloc(kChunk));
    bool ok = buffer != nullptr;
    if (!ok) *why = "out of memory";
    uint64_t total = 0;
    while (ok) {
        uint64_t want = declared - total + 1;
        if (want > kChunk) want = kChunk;
        zip_int64_t r = zip_fread(zf, buffer, want);
        if (r < 0) {
            *why = "cannot read " + member + " of the archive: " + zip_file_strerror(zf);
            ok = false;
        } else if (r == 0) {
            break;
        } else if ((uint64_t)r > declared - total) {
            *why = member + " holds more than the " + std::to_string(declared) + " bytes the archive declares";
            ok = false;
        } else {
            ok = file_writer_write(&w, buffer, (size_t)r);
            if (!ok) *why = writer_failure(w, path, why_names);
            total += (uint64_t)r;
        }
    }
    free(buffer);
    if (ok && total != declared) {
        *why = member + " holds " + std::to_string(total) + " bytes, not the " + std::to_string(declared) +
               " the archive declares";
        ok = false;
    }
    const int closed = zip_fclose(zf);
    if (ok && closed != 0) {
        zip_error_t error;
        zip_error_init_with_code(&error, closed);
        *why = "cannot read " + member + " of the archive: " + zip_error_strerror(&error);
        zip_error_fini(&error);
        ok = false;
    }
    if (ok) {
        if (file_writer_commit(&w)) return true;
        *why = writer_failure(w, path, why_names);
        return false;
    }
    file_writer_discard(&w);
    return false;
}

// Removes what an unfinished import wrote into its temporary folder.
void remove_partial(const std::string& folder, const int64_t* member_of) {
    for (int n = 1; n <= kMsu1Slots; ++n) {
        if (member_of[n] >= 0) unlink((folder + "/track-" + std::to_string(n) + ".pcm").c_str());
    }
    rmdir(folder.c_str());
}

}  // namespace

bool music_pack_free_space_ok(const char* dir, uint64_t bytes, uint64_t* free_bytes) {
    struct statvfs fs;
    if (statvfs(dir, &fs) != 0) return true;
    const uint64_t unit = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
    const uint64_t blocks = (uint64_t)fs.f_bavail;
    if (unit != 0 && blocks > UINT64_MAX / unit) return true;
    if (free_bytes) *free_bytes = blocks * unit;
    return blocks * unit >= bytes + kMusicFreeSpaceMargin;
}

std::string music_pack_no_space_text(uint64_t tracks, uint64_t free_bytes) {
    constexpr uint64_t kMiB = 1ull << 20;
    // What is wanted rounded up, what is free rounded down: the two never
    // read as the same number.
    const auto up = [](uint64_t bytes) { return (unsigned long long)(bytes / kMiB + (bytes % kMiB != 0)); };
    char text[256];
    snprintf(text, sizeof text,
             "%s: it needs %llu MiB (%llu MiB of tracks and a margin of %llu MiB), and %llu MiB is free", kNoSpace,
             up(tracks + kMusicFreeSpaceMargin), up(tracks), (unsigned long long)(kMusicFreeSpaceMargin / kMiB),
             (unsigned long long)(free_bytes / kMiB));
    return text;
}

int music_pack_remove_stale_imports(const char* user_dir, int64_t started_ns) {
    if (!user_dir || !*user_dir) user_dir = ".";
    const std::string packs = std::string(user_dir) + "/music-packs";
    DIR* d = opendir(packs.c_str());
    if (!d) return 0;
    int removed = 0;
    while (dirent* e = readdir(d)) {
        if (strncmp(e->d_name, ".import-", 8) != 0) continue;
        const std::string path = packs + "/" + e->d_name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        const int64_t changed = (int64_t)st.st_mtim.tv_sec * 1000000000 + st.st_mtim.tv_nsec;
        if (changed >= started_ns) continue;  // an import of this run
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        if (!ec) ++removed;
    }
    closedir(d);
    return removed;
}

int music_pack_track_number(const char* member_name) {
    if (!member_name) return 0;
    const char* base = member_name;
    for (const char* p = member_name; *p; ++p)
        if (*p == '/' || *p == '\\') base = p + 1;
    const char* rest;
    if (strncmp(base, "track-", 6) == 0) {
        rest = base + 6;
    } else if (strncmp(base, "qvr_msu-", 8) == 0) {
        rest = base + 8;
    } else {
        return 0;
    }
    if (*rest < '0' || *rest > '9') return 0;
    unsigned value = 0;
    while (*rest >= '0' && *rest <= '9') {
        if (value <= 1000) value = value * 10 + (unsigned)(*rest - '0');
        ++rest;
    }
    if (value < 1 || value > kMsu1Slots || strcmp(rest, ".pcm") != 0) return 0;
    return (int)value;
}

char* music_pack_import_archive(const char* archive, const char* user_dir, char* message,
                                size_t capacity, TextNames* message_names) {
    if (message_names) message_names->count = 0;
    if (!archive || !*archive) {
        set_message(message, capacity, kNotArchive);
        return nullptr;
    }
    if (!user_dir || !*user_dir) user_dir = ".";
    int error = 0;
    zip_t* za = zip_open(archive, ZIP_RDONLY, &error);
    if (!za) {
        set_message(message, capacity, kNotArchive);
        return nullptr;
    }

    // Check every member before anything is written.
    int64_t member_of[kMsu1Slots + 1];
    uint64_t size_of[kMsu1Slots + 1] = {};
    for (int64_t& m : member_of) m = -1;
    uint64_t total = 0;
    bool rejected = false;
    zip_int64_t count = zip_get_num_entries(za, 0);
    if (count < 0) rejected = true;
    for (zip_int64_t i = 0; !rejected && i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, (zip_uint64_t)i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            rejected = true;
            break;
        }
        int number = music_pack_track_number(st.name);
        if (number == 0) continue;
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(za, (zip_uint64_t)i, 0, &opsys, &attributes) != 0 ||
            !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_ENCRYPTION_METHOD)) {
            rejected = true;
            break;
        }
        uint32_t unix_type = (attributes >> 16) & kUnixTypeMask;
        bool directory = (attributes & kDosDirectory) != 0 || unix_type == kUnixDirectory;
        bool symlink = unix_type == kUnixSymlink;
        bool encrypted = st.encryption_method != ZIP_EM_NONE;
        if (directory || symlink || encrypted || st.size < kMsu1MinTrackBytes ||
            st.size > kMusicMemberMaxBytes || member_of[number] >= 0 ||
            st.size > kMusicArchiveMaxBytes - total) {
            rejected = true;
            break;
        }
        member_of[number] = i;
        size_of[number] = st.size;
        total += st.size;
    }
    char guid[40];
    if (!rejected && total == 0) rejected = true;  // no track recorded
    if (!rejected && !make_guid_text(guid, sizeof guid)) rejected = true;
    if (rejected) {
        zip_discard(za);
        set_message(message, capacity, kRejected);
        return nullptr;
    }

    // Each folder is named whole or refused as too long, the first that is,
    // before anything is made.
    const std::string packs = std::string(user_dir) + "/music-packs";
    const std::string final_path = packs + "/" + guid;
    const std::string temp_path = packs + "/.import-" + guid;
    const std::string* too_long = !name_fits(packs) ? &packs : !name_fits(temp_path) ? &temp_path : nullptr;
    // The folder may exist already (it keeps its mode); one made here is the
    // user's alone, as the user folder is, and goes again when the import is
    // refused (rmdir removes it only while it is empty).
    const bool made_packs = !too_long && mkdir(packs.c_str(), 0700) == 0;
    int make_errno = !too_long && !made_packs && errno != EEXIST ? errno : 0;
    auto drop_made_packs = [&] {
        if (made_packs) rmdir(packs.c_str());
    };
    uint64_t free_bytes = 0;
    if (!too_long && !music_pack_free_space_ok(packs.c_str(), total, &free_bytes)) {
        zip_discard(za);
        drop_made_packs();
        set_message(message, capacity, music_pack_no_space_text(total, free_bytes).c_str());
        return nullptr;
    }
    if (too_long || mkdir(temp_path.c_str(), 0700) != 0) {
        if (!too_long && make_errno == 0) make_errno = errno;
        zip_discard(za);
        drop_made_packs();
        no_folder_message(message, capacity, too_long ? *too_long : packs, too_long != nullptr, make_errno,
                          message_names);
        return nullptr;
    }

    bool ok = true;
    // Why, and the places of the names in it: the packs folder where the
    // words give the import's folders (made in it), a file's path where the
    // writer names one.
    std::string why;
    TextNames why_names = {};
    const size_t packs_length = packs.size();
    for (int n = 1; ok && n <= kMsu1Slots; ++n) {
        if (member_of[n] < 0) continue;
        const std::string track_path = temp_path + "/track-" + std::to_string(n) + ".pcm";
        ok = name_fits(track_path);
        if (!ok) {
            const TextPart parts[] = {{"cannot write ", kTextWords, false}, {track_path.c_str(), 0, true},
                                      {": the name is too long", kTextWords, false}};
            text_parts_join(parts, 3, &why, &why_names);
        }
        ok = ok && extract_member(za, (zip_uint64_t)member_of[n], size_of[n], track_path.c_str(), &why, &why_names);
    }
    if (ok) {
        fsync_directory(temp_path.c_str());
        ok = rename(temp_path.c_str(), final_path.c_str()) == 0;
        if (!ok) {
            const std::string reason = std::string(": ") + strerror(errno);
            const TextPart parts[] = {{"cannot rename ", kTextWords, false}, {packs.c_str(), 0, false},
                                      {temp_path.c_str() + packs_length, kTextWords, false},
                                      {" onto ", kTextWords, false}, {packs.c_str(), 0, false},
                                      {final_path.c_str() + packs_length, kTextWords, false},
                                      {reason.c_str(), kTextWords, false}};
            text_parts_join(parts, 7, &why, &why_names);
        }
    }
    zip_discard(za);
    if (!ok) {
        remove_partial(temp_path, member_of);
        drop_made_packs();
        // The words the player has always seen first, then the file and
        // why; a long folder name is cut, not the reason.
        const std::string head = std::string(kExtractFailed) + ": ";
        TextNames names = {};
        text_names_take(&names, &why_names, head.size());
        named_message(message, capacity, head + why, names, message_names);
        return nullptr;
    }
    fsync_directory(packs.c_str());
    char* result = strdup(final_path.c_str());
    if (!result) {
        set_message(message, capacity, "out of memory");
        return nullptr;
    }
    set_message(message, capacity, "");
    return result;
}
