/*
 * Writes optional session logs chosen by environment variables (a WRAM hash per frame, input
 * masks, sprite memory snapshots, and actor and prefetch events as JSON lines) and saves named
 * WRAM checkpoints with an index. Streams, tracker state and bound memory all live in g_logs. The
 * frame, input, prefetch and checkpoint calls run session_logs_init first, so the logs open on
 * first use and stay open until session_logs_close. Machine state is read through diag_wram and
 * diag_ppu, which prefer the pointers given to session_logs_bind over the running machine. A log
 * that did not open has a null stream, and its records are skipped.
 */
#include "session_logs.h"

#include "util/file_sync.h"
#include "util/output_file.h"
#include "util/path_text.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "util/digest.h"
#include "util/env.h"
#include "input_script.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "runtime.h"
#include "runtime_state.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr uint32_t kWramBytes = 0x20000;
// The shadow copy spans 0x0200 to 0x041F, the range wram_domain_of reports as the oam domain. Keep
// the two in step.
constexpr uint32_t kOamShadow = 0x0200;
constexpr uint32_t kOamShadowBytes = 544;
constexpr uint32_t kBookmarks = 0x192B;

// Sprite slot field bases (the actor index is added).
constexpr uint32_t kSlotId = 0x0D45, kSlotSource = 0x15FD, kSlotX = 0x0B19, kSlotY = 0x0BC1, kSlotXs = 0x0E89,
                   kSlotYs = 0x0EF1, kSlotState = 0x1029, kSlotAnim = 0x10D1, kSlotPose = 0x0AE5,
                   kSlotGfx = 0x0C69;

// Each base starts a table of 16-bit entries indexed by the actor index. Neighbouring bases lie at
// least 52 bytes apart, so the range from base + 2 to base + 51 tested in wram_domain_of never
// matches two tables.
constexpr uint32_t kSlotBases[] = {
    0x0A7D, 0x0AB1, 0x0AE5, 0x0B19, 0x0B8D, 0x0BC1, 0x0C35, 0x0C69, 0x0CDD, 0x0D11, 0x0D45, 0x0DB9, 0x0DED,
    0x0E21, 0x0E55, 0x0E89, 0x0EBD, 0x0EF1, 0x0F25, 0x0F59, 0x0F8D, 0x0FC1, 0x0FF5, 0x1029, 0x109D, 0x10D1,
    0x1105, 0x1139, 0x116D, 0x11A1, 0x11D5, 0x1209, 0x123D, 0x1271, 0x12A5, 0x12D9, 0x130D, 0x1341, 0x1375,
    0x13E9, 0x145D, 0x1491, 0x14C5, 0x14F9, 0x152D, 0x1561, 0x1595, 0x15C9, 0x15FD, 0x1631, 0x1665};

// Owns its streams and only borrows the bound memory. Assigning a fresh value over it would lose
// open streams, which is why session_logs_reset closes them first.
struct SessionLogs {
    bool initialised;
    FILE* hash;
    FILE* input;
    FILE* oam_bin;
    FILE* oam_json;
    FILE* lifecycle;
    FILE* checkpoints;
    bool checkpoints_stopped;  // the index failed a write: no checkpoint after it
    bool checkpoints_own_file; // the index is a regular file of its own (no
                               // standard stream's): a torn line is taken back
    bool sample;
    std::string session_dir;
    // When this process first wrote a checkpoint (nanoseconds since the
    // epoch; 0 before): the folder is swept of stale temporary files then.
    int64_t checkpoint_sweep_ns;
    // Null here means that the running machine's memory is read instead.
    const uint8_t* wram;
    const PpuState* ppu;
    // Lifecycle tracker, kept for the process.
    bool gameplay;
    // What lifecycle_frame saw last. A record is written where the current memory differs from
    // these copies, so they may be updated only after the comparison.
    ActorTrack tracks[kLifecycleSlots];
    uint8_t bookmarks[256];
    uint16_t scanner[5];
    uint16_t section[5];
    int32_t last_keyframe;
};

SessionLogs g_logs;

const uint8_t* wram() { return diag_wram(); }
const PpuState* ppu() { return diag_ppu(); }

// Words are stored low byte first. Without WRAM, or where the second byte would lie past the end,
// the result is 0, so callers need no check of their own.
uint16_t word_at(uint32_t offset) {
    const uint8_t* w = wram();
    if (!w || offset + 1 >= kWramBytes) return 0;
    return static_cast<uint16_t>(w[offset] | (w[offset + 1] << 8));
}

uint8_t byte_at(uint32_t offset) {
    const uint8_t* w = wram();
    return w && offset < kWramBytes ? w[offset] : 0;
}

// A log named by the variable, emptied when it opens. A path the writer's
// rules refuse (a pipe no program reads, a dangling link, a folder) leaves
// the log off with its reason on stderr, at once.
FILE* open_output(const char* name) {
    return output_log_open("session", name, env_value(name), OutputFileMode::kTruncate);
}

// The compact dump has no line breaks, so each record takes exactly one line, with its keys in the
// order they were added. Write errors stay in the stream's error flag; session_checkpoint_write
// looks there.
void write_json(FILE* stream, const Json& record) {
    std::string line = record.dump();
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
}

Json pair(uint16_t a, uint16_t b) { return Json::array({a, b}); }

// Starts each lifecycle record with the same three members. Callers append theirs, and the ordered
// JSON type keeps these in front.
Json lifecycle_head(const char* event, int32_t frame) {
    Json r;
    r["schema"] = "qvr1.lifecycle.v1";
    r["event"] = event;
    r["frame"] = frame;
    return r;
}

// A folder that already exists counts as success, also through a symbolic link, because stat
// follows it. Missing parent folders are not created.
bool ensure_directory(const std::string& path) {
    if (mkdir(path.c_str(), 0777) == 0) return true;
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Wall-clock time is needed because the sweep compares it with the files' modification times; a
// monotonic clock has no relation to those.
int64_t now_ns() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Removes, once per process, the temporary files of checkpoints that a kill
// cut short before their rename: the writer's temporary files of
// "<name>.wram.bin" files in the folder, last changed before this process's
// first checkpoint and held by no running writer (another process's).
void sweep_checkpoint_temps(const std::string& dir) {
    // Zero means not yet swept. The time is stored before the sweep and is also its age limit, so
    // temporary files made from now on are not candidates.
    if (g_logs.checkpoint_sweep_ns != 0) return;
    g_logs.checkpoint_sweep_ns = now_ns();
    static const char* const kEndings[] = {".wram.bin"};
    remove_stale_temp_files_ending(dir.c_str(), kEndings, 1, g_logs.checkpoint_sweep_ns);
}

// The name of one of the OAM log's files, base and suffix whole in at most
// 511 bytes; a longer one leaves the log off, and says so.
bool suffixed_name(char (&path)[512], const char* base, const char* suffix) {
    if (name_copy_whole(path, sizeof path, base, suffix)) return true;
    std::fprintf(stderr, "[session] QVR1_OAM_LOG is off: cannot open %s%s: the name is longer than %zu bytes\n", base,
                 suffix, sizeof path - 1);
    return false;
}

// Opens the OAM log's two files, or neither: records go to both or to none,
// so a log that is off leaves both files as they were. Both names are
// checked first; each file is then opened without emptying it, and only
// once both are open are they emptied (a file of their own; a device, a pipe
// or a standard stream's file is never emptied). Where one is refused or
// cannot be opened, the other is closed again, and removed when this open
// made it.
void open_oam_files(const char* base) {
    char names[2][512];
    // Both names are tested before either result is acted on, so when both are too long each gets
    // its own message.
    const bool bin_fits = suffixed_name(names[0], base, ".bin");
    const bool json_fits = suffixed_name(names[1], base, ".jsonl");
    if (!bin_fits || !json_fits) return;
    OutputFile out[2];
    bool made[2] = {false, false};
    int opened = 0;
    for (; opened < 2; ++opened) {
        struct stat st;
        // Noted before opening, because afterwards a new file looks like an old one. lstat does
        // not follow links, so an existing link counts as present and is not removed in the
        // cleanup.
        made[opened] = ::lstat(names[opened], &st) != 0;
        if (!output_log_open_file(&out[opened], "session", "QVR1_OAM_LOG", names[opened], OutputFileMode::kAppend)) {
            if (out[opened].refused) std::fprintf(stderr, "[session] QVR1_OAM_LOG is off: %s\n", out[opened].message);
            break;
        }
    }
    if (opened < 2) {
        // On a failure, opened is the index of the file that failed, so only the streams before it
        // exist and need closing. If the first one fails, nothing is left to undo.
        for (int i = 0; i < opened; ++i) {
            std::fclose(out[i].stream);
            if (made[i]) ::unlink(names[i]);
        }
        return;
    }
    for (int i = 0; i < 2; ++i)
        if (output_file_own_regular(out[i])) ::truncate(names[i], 0);
    g_logs.oam_bin = out[0].stream;
    g_logs.oam_json = out[1].stream;
}

} // namespace

const uint8_t* diag_wram() { return g_logs.wram ? g_logs.wram : runtime_wram(); }

const PpuState* diag_ppu() {
    if (g_logs.ppu) return g_logs.ppu;
    ConsoleState* console = runtime_console();
    return console ? console->ppu : nullptr;
}

// Produces the 544-byte form of sprite memory: 256 words low byte first, then the 32 bytes of the
// high table. A word 0x1234 becomes 0x34 0x12. Without a PPU the result is all zeros.
void ppu_oam_bytes(uint8_t out[544]) {
    const PpuState* p = ppu();
    if (!p) {
        std::memset(out, 0, 544);
        return;
    }
    for (int i = 0; i < 256; ++i) {
        out[2 * i] = static_cast<uint8_t>(p->mem.oam[i]);
        out[2 * i + 1] = static_cast<uint8_t>(p->mem.oam[i] >> 8);
    }
    std::memcpy(out + 512, p->mem.oam_high, 32);
}

void session_logs_init() {
    if (g_logs.initialised) return;
    // Set before the opens, so a log that fails to open is not tried again on each frame.
    // session_logs_close clears it, after which the next logging call opens the logs anew.
    g_logs.initialised = true;
    g_logs.hash = open_output("QVR1_WRAM_HASH_LOG");
    g_logs.input = open_output("QVR1_INPUT_RECORD");
    const char* oam = env_value("QVR1_OAM_LOG");
    // The OAM log's two files are named from its base path: beside a path
    // written in place (a standard stream's name, a device) there is no
    // folder of its own for them, so the log stays off and says why.
    const char* in_place = nullptr;
    if (oam && oam[0] && output_path_in_place(oam, &in_place)) {
        std::fprintf(stderr,
                     "[session] QVR1_OAM_LOG is off: %s %s, and the log's two files would be made beside it (%s.bin, "
                     "%s.jsonl)\n",
                     oam, in_place, oam, oam);
    } else if (oam && oam[0]) {
        open_oam_files(oam);
    }
    g_logs.lifecycle = open_output("QVR1_LIFECYCLE_TRACE");
    const char* sample = env_value("QVR1_LIFECYCLE_SAMPLE_EVERY_FRAME");
    // Sampling is on for a non-empty value other than the exact text 0, so a word such as off also
    // turns it on.
    g_logs.sample = sample && sample[0] && std::strcmp(sample, "0") != 0;
    const char* dir = env_value("QVR1_SESSION_DIR");
    g_logs.session_dir = dir && dir[0] ? dir : "session";
}

// Only a mode starting with the letter a appends; other modes, and null, empty the file. The
// caller owns the stream and gets null when the joined name does not fit.
FILE* open_suffixed(const char* base, const char* suffix, const char* mode) {
    char path[512];
    if (!suffixed_name(path, base, suffix)) return nullptr;
    const OutputFileMode how = mode && mode[0] == 'a' ? OutputFileMode::kAppend : OutputFileMode::kTruncate;
    return output_log_open("session", "QVR1_OAM_LOG", path, how);
}

// Closed pointers are set to null, so a second call does nothing more. Bound memory, tracker state
// and the stopped mark of the checkpoints survive; only session_logs_reset clears the tracker and
// that mark. Logs that open in truncating mode start empty when reopened.
void session_logs_close() {
    for (FILE** f : {&g_logs.hash, &g_logs.input, &g_logs.oam_bin, &g_logs.oam_json, &g_logs.lifecycle,
                     &g_logs.checkpoints}) {
        if (*f) std::fclose(*f);
        *f = nullptr;
    }
    g_logs.initialised = false;
}

// The pointers are kept, not copied from, so the memory must stay valid until it is bound anew.
// Passing null returns to the running machine.
void session_logs_bind(const uint8_t* wram_image, const PpuState* ppu_state) {
    g_logs.wram = wram_image;
    g_logs.ppu = ppu_state;
}

// Returns to the state before first use but keeps the binding. The next logging call therefore
// reads the environment again, and the next checkpoint sweeps its folder again.
void session_logs_reset() {
    session_logs_close();
    const uint8_t* w = g_logs.wram;
    const PpuState* p = g_logs.ppu;
    g_logs = SessionLogs{};
    g_logs.wram = w;
    g_logs.ppu = p;
}

// FNV-1a steps: xor a byte in, then multiply by the 64-bit FNV prime, modulo 2^64. The start value
// is part of the log's format, since changing it would make new hashes incomparable with recorded
// ones. A length of 0 returns it unchanged.
uint64_t wram_hash64(const uint8_t* bytes, size_t length) {
    uint64_t h = 0x14650fb0739d0383ull;
    for (size_t i = 0; i < length; ++i) {
        h ^= bytes[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

// The text is 64 hexadecimal digits and a terminating zero, hence the 65 bytes the caller
// supplies.
void sha256_hex_of(const uint8_t* bytes, size_t length, char out[65]) {
    uint8_t digest[32];
    sha256(bytes, length, digest);
    sha256_hex(digest, out);
}

// True when the word at 0x3E is below 230 and the first bound is below the second. Without WRAM
// the words read as 0, and 0 < 0 makes the result false.
bool gameplay_running() { return word_at(0x3E) < 230 && word_at(0x1B23) < word_at(0x1B25); }

// Lays out the shadow copy first and the PPU's own sprite memory from byte 544 on.
// session_logs_frame hashes the two halves by the same offsets. A missing source leaves zeros in
// its half.
void oam_snapshot_collect(uint8_t out[kOamSnapshotBytes]) {
    const uint8_t* w = wram();
    if (w)
        std::memcpy(out, w + kOamShadow, kOamShadowBytes);
    else
        std::memset(out, 0, kOamShadowBytes);
    ppu_oam_bytes(out + kOamShadowBytes);
}

// Classifies a WRAM offset by the data kept there; the result indexes wram_domain_name and the
// counters in prefetch_log_write_set. The fixed ranges are tested before the actor tables, and
// what matches none is 5, global.
int wram_domain_of(uint32_t offset, int actor_index) {
    if (offset <= 0x01FF || offset == 0x08AB || offset == 0x08AC) return 4;
    if (offset >= 0x0200 && offset <= 0x041F) return 2;
    if (offset >= 0x192B && offset <= 0x1A2A) return 3;
    for (uint32_t base : kSlotBases) {
        if (offset >= base + 2 && offset <= base + 51) {
            // Clearing the lowest bit maps both bytes of an entry to its actor index. For offset
            // 0x0D4A and base 0x0D45 the distance is 5, which becomes 4, so the byte belongs to
            // actor 4. The first two bytes of a table belong to no actor.
            uint32_t slot = (offset - base) & ~1u;
            return static_cast<int>(slot) == actor_index ? 0 : 1;
        }
    }
    return 5;
}

const char* wram_domain_name(int domain) {
    // The order must match the numbers wram_domain_of returns. A number outside the table reads as
    // global.
    static const char* const kNames[] = {"own_actor", "other_actor", "oam", "bookkeeping", "scratch", "global"};
    return domain >= 0 && domain <= 5 ? kNames[domain] : "global";
}

void lifecycle_actor_event(FILE* stream, const char* event, int32_t frame, int pool_ordinal) {
    if (!stream) return;
    // Converts a pool position to the game's actor index, which runs in steps of two from 2:
    // position 0 is index 2 and position 3 is index 8.
    uint32_t a = static_cast<uint32_t>(pool_ordinal * 2 + 2);
    Json r = lifecycle_head(event, frame);
    r["actor_index"] = a;
    r["pool_ordinal"] = pool_ordinal;
    r["id"] = word_at(kSlotId + a);
    // Source and the two speed fields are logged as signed, so a stored 0xFFFF appears as -1.
    // Positions and the remaining fields stay unsigned.
    r["source"] = static_cast<int16_t>(word_at(kSlotSource + a));
    r["x"] = word_at(kSlotX + a);
    r["y"] = word_at(kSlotY + a);
    r["xs"] = static_cast<int16_t>(word_at(kSlotXs + a));
    r["ys"] = static_cast<int16_t>(word_at(kSlotYs + a));
    r["state"] = word_at(kSlotState + a);
    r["anim"] = word_at(kSlotAnim + a);
    r["pose"] = word_at(kSlotPose + a);
    r["gfx"] = word_at(kSlotGfx + a);
    r["camera"] = pair(word_at(0x088B), word_at(0x0895));
    write_json(stream, r);
}

// Compares this frame's WRAM with the copies in g_logs and writes a record for each difference. It
// opens no log itself, so it does nothing until session_logs_init has opened the lifecycle stream.
void lifecycle_frame(int32_t f) {
    FILE* out = g_logs.lifecycle;
    if (!out || !wram()) return;
    if (!gameplay_running()) {
        // The exit record is written once, on the first frame after gameplay stops. The frames
        // after that return without output.
        if (g_logs.gameplay) {
            write_json(out, lifecycle_head("gameplay_exit", f));
            g_logs.gameplay = false;
        }
        return;
    }
    if (!g_logs.gameplay) {
        Json r = lifecycle_head("gameplay_enter", f);
        r["entrance"] = word_at(0x3E);
        r["bounds"] = pair(word_at(0x1B23), word_at(0x1B25));
        write_json(out, r);
        // Cleared tracks make each actor already present count as newly allocated in this same
        // frame. Bookmarks take the current memory instead, so only changes after entry are
        // logged.
        std::memset(g_logs.tracks, 0, sizeof g_logs.tracks);
        std::memcpy(g_logs.bookmarks, wram() + kBookmarks, sizeof g_logs.bookmarks);
        // The scanner's cursors are bytes widened to words and can never equal 0xFFFF, so this
        // fill forces a scanner record on the entry frame.
        std::memset(g_logs.scanner, 0xFF, sizeof g_logs.scanner);
        std::memset(g_logs.section, 0xFF, sizeof g_logs.section);
        g_logs.gameplay = true;
        // Far enough back that the 64-frame test below passes at once, which puts a keyframe into
        // the entry frame.
        g_logs.last_keyframe = -1000000;
    }
    for (int k = 0; k < kLifecycleSlots; ++k) {
        uint32_t a = static_cast<uint32_t>(2 * k + 2);
        ActorTrack now = {word_at(kSlotId + a), word_at(kSlotSource + a), word_at(kSlotState + a),
                          word_at(kSlotAnim + a)};
        ActorTrack& was = g_logs.tracks[k];
        // A change of id or source takes priority over a state change, so one slot yields at most
        // one of these four events per frame.
        if (now.id != was.id || now.source != was.source) {
            if (was.id == 0 && now.id != 0) {
                lifecycle_actor_event(out, "actor_alloc", f, k);
            } else if (was.id != 0 && now.id == 0) {
                // The slot is already empty here, so the record carries the previous id and
                // source. lifecycle_actor_event would read the cleared memory.
                Json r = lifecycle_head("actor_free", f);
                r["actor_index"] = a;
                r["pool_ordinal"] = k;
                r["prev_id"] = was.id;
                r["prev_source"] = static_cast<int16_t>(was.source);
                write_json(out, r);
            } else {
                lifecycle_actor_event(out, "actor_retype", f, k);
            }
        } else if (now.id != 0 && now.state != was.state) {
            lifecycle_actor_event(out, "actor_state", f, k);
        }
        was = now;
    }
    // Runs after the tracks were updated, so it lists the actors present now, including those
    // allocated in this frame.
    if (g_logs.sample)
        for (int k = 0; k < kLifecycleSlots; ++k)
            if (g_logs.tracks[k].id != 0) lifecycle_actor_event(out, "actor_sample", f, k);
    for (int i = 0; i < 256; ++i) {
        uint8_t now = byte_at(kBookmarks + static_cast<uint32_t>(i));
        if (now != g_logs.bookmarks[i]) {
            Json r = lifecycle_head("bookmark", f);
            r["record"] = i;
            r["from"] = g_logs.bookmarks[i];
            r["to"] = now;
            write_json(out, r);
            g_logs.bookmarks[i] = now;
        }
    }
    uint16_t scanner[5] = {word_at(0xEF), word_at(0xF1), byte_at(0xA0), byte_at(0xA2), byte_at(0xA4)};
    // One changed word writes the whole group, so a reader gets a complete set of values from each
    // record.
    if (std::memcmp(scanner, g_logs.scanner, sizeof scanner) != 0) {
        Json r = lifecycle_head("scanner", f);
        r["window"] = pair(scanner[0], scanner[1]);
        r["cursors"] = Json::array({scanner[2], scanner[3], scanner[4]});
        write_json(out, r);
        std::memcpy(g_logs.scanner, scanner, sizeof scanner);
    }
    uint16_t section[5] = {word_at(0x1E03), word_at(0x1E05), word_at(0x1E07), word_at(0x1E09), word_at(0x1E0B)};
    if (std::memcmp(section, g_logs.section, sizeof section) != 0) {
        Json r = lifecycle_head("section", f);
        r["state"] = section[0];
        r["pointer"] = section[1];
        r["current"] = section[2];
        r["pending"] = section[3];
        r["limit"] = section[4];
        write_json(out, r);
        std::memcpy(g_logs.section, section, sizeof section);
    }
    // Keyframes are at least 64 frames apart: after one at frame 100 the next is due at 164. The
    // 64-bit subtraction cannot overflow even when a high frame number meets the large negative
    // start value.
    if (static_cast<int64_t>(f) - g_logs.last_keyframe >= 64) {
        g_logs.last_keyframe = f;
        Json r = lifecycle_head("keyframe", f);
        r["camera"] = pair(word_at(0x088B), word_at(0x0895));
        r["bounds"] = pair(word_at(0x1B23), word_at(0x1B25));
        Json actors = Json::array();
        // Empty slots are listed too, with whatever their fields hold, so the array has the same
        // length in each keyframe and can be indexed by pool position.
        for (int k = 0; k < kLifecycleSlots; ++k) {
            uint32_t a = static_cast<uint32_t>(2 * k + 2);
            Json actor;
            actor["actor_index"] = a;
            actor["pool_ordinal"] = k;
            actor["id"] = word_at(kSlotId + a);
            actor["source"] = static_cast<int16_t>(word_at(kSlotSource + a));
            actor["x"] = word_at(kSlotX + a);
            actor["y"] = word_at(kSlotY + a);
            actors.push_back(actor);
        }
        r["actors"] = actors;
        write_json(out, r);
    }
}

// Call once per frame with the machine in the state to be logged. Each log is written
// independently of the others, so one that is off does not hold back the rest.
void session_logs_frame(int32_t f) {
    session_logs_init();
    const uint8_t* w = wram();
    if (g_logs.hash && w)
        std::fprintf(g_logs.hash, "%d %016llx\n", f, static_cast<unsigned long long>(wram_hash64(w, kWramBytes)));
    // Both streams are required, which keeps the two files parallel: each binary record has one
    // JSON line describing it.
    if (g_logs.oam_bin && g_logs.oam_json) {
        uint8_t snapshot[kOamSnapshotBytes];
        oam_snapshot_collect(snapshot);
        uint32_t frame = static_cast<uint32_t>(f);
        // The frame number is written low byte first whatever the host's byte order, and the
        // snapshot follows. Records therefore have a fixed length and can be found by position.
        uint8_t head[4] = {static_cast<uint8_t>(frame), static_cast<uint8_t>(frame >> 8),
                           static_cast<uint8_t>(frame >> 16), static_cast<uint8_t>(frame >> 24)};
        std::fwrite(head, 1, 4, g_logs.oam_bin);
        std::fwrite(snapshot, 1, sizeof snapshot, g_logs.oam_bin);
        const PpuState* p = ppu();
        uint8_t inidisp = p ? p->inidisp : 0;
        char shadow[65], ppu_hex[65];
        sha256_hex_of(snapshot, kOamShadowBytes, shadow);
        sha256_hex_of(snapshot + kOamShadowBytes, 544, ppu_hex);
        Json r;
        r["schema"] = "qvr1.oam.frame.v1";
        r["frame"] = f;
        r["inidisp"] = inidisp;
        // Bit 7 of this register blanks the screen: 0x8F is blanked at full brightness setting,
        // 0x0F is not.
        r["forced_blank"] = (inidisp & 0x80) != 0;
        r["gameplay"] = w ? gameplay_running() : false;
        r["obj_range_over"] = p ? p->range_over != 0 : false;
        r["obj_time_over"] = p ? p->time_over != 0 : false;
        r["shadow"] = shadow;
        r["ppu"] = ppu_hex;
        write_json(g_logs.oam_json, r);
    }
    lifecycle_frame(f);
}

// Writes the mask in hexadecimal without a frame number, so a line's position is its only index
// and a skipped call shifts the lines after it.
void input_record_frame(uint32_t mask) {
    session_logs_init();
    if (g_logs.input) std::fprintf(g_logs.input, "%X\n", mask);
}

// Prefetch records share the lifecycle stream and are told apart by their schema member. Their
// frame number comes from the runtime's counter, not from an argument.
void prefetch_log_context_reset(uint16_t scene_mode, uint16_t level, uint16_t entrance) {
    session_logs_init();
    if (!g_logs.lifecycle) return;
    Json r;
    r["schema"] = "qvr1.prefetch-phase.v1";
    r["event"] = "context_reset";
    r["frame"] = static_cast<uint32_t>(runtime_frame_counter());
    r["mode"] = scene_mode;
    r["level"] = level;
    r["entrance"] = entrance;
    write_json(g_logs.lifecycle, r);
}

void prefetch_log_event(const char* event, int actor_index, uint16_t id, uint16_t source, uint16_t source_x,
                        uint16_t current_start, uint16_t current_end, uint16_t stock_start, uint16_t stock_end,
                        bool terrain_ready) {
    session_logs_init();
    if (!g_logs.lifecycle || !event) return;
    Json r;
    r["schema"] = "qvr1.prefetch-phase.v1";
    r["event"] = event;
    r["frame"] = static_cast<uint32_t>(runtime_frame_counter());
    r["actor_index"] = actor_index;
    // The inverse of the 2k + 2 rule in lifecycle_actor_event: index 6 gives position 2. The
    // source member is logged unsigned here, so 0xFFFF appears as 65535, while lifecycle records
    // show it as -1.
    r["pool_ordinal"] = (actor_index - 2) / 2;
    r["id"] = id;
    r["source"] = source;
    r["source_x"] = source_x;
    r["terrain_ready"] = terrain_ready;
    r["current_window"] = pair(current_start, current_end);
    r["stock_window"] = pair(stock_start, stock_end);
    write_json(g_logs.lifecycle, r);
}

// Compares two images of WRAM byte by byte and logs what changed, sorted by owner. Both must start
// at WRAM offset 0, because the loop index is used as the WRAM offset, and must hold length bytes.
void prefetch_log_write_set(int actor_index, uint16_t id, uint16_t source, const uint8_t* before,
                            const uint8_t* after, size_t length) {
    session_logs_init();
    if (!g_logs.lifecycle || !before || !after) return;
    if (length > kWramBytes) length = kWramBytes;
    uint64_t domains[6] = {};
    uint64_t changed = 0;
    Json changes = Json::array();
    for (size_t i = 0; i < length; ++i) {
        if (before[i] == after[i]) continue;
        int d = wram_domain_of(static_cast<uint32_t>(i), actor_index);
        ++domains[d];
        // The total and the domain counts cover every change, but only the first 256 are listed.
        // With 300 changed bytes, changed_bytes is 300, the list has 256 entries and
        // offsets_truncated is true.
        if (++changed <= 256) {
            Json c;
            c["offset"] = i;
            c["before"] = before[i];
            c["after"] = after[i];
            c["domain"] = wram_domain_name(d);
            changes.push_back(c);
        }
    }
    Json r;
    r["schema"] = "qvr1.prefetch-transaction.v1";
    r["event"] = "write_set";
    r["frame"] = static_cast<uint32_t>(runtime_frame_counter());
    r["mode"] = word_at(0x32);
    r["level"] = word_at(0x30);
    r["entrance"] = word_at(0x3E);
    r["actor_index"] = actor_index;
    // An index below 2 names no pool slot and would give a negative position for 0, so it is
    // reported as 0.
    r["pool_ordinal"] = actor_index < 2 ? 0 : (actor_index - 2) / 2;
    r["id"] = id;
    r["source"] = source;
    r["changed_bytes"] = changed;
    Json counts;
    for (int d = 0; d < 6; ++d) counts[wram_domain_name(d)] = domains[d];
    r["domains"] = counts;
    r["changes"] = changes;
    r["offsets_truncated"] = changed > 256;
    write_json(g_logs.lifecycle, r);
    // Hands the record to the system at once, so it does not wait in the stream's buffer if the
    // process ends abruptly.
    std::fflush(g_logs.lifecycle);
}

// Saves WRAM under the name, then appends a line of hashes to the index. True means that both
// steps succeeded. After a failed index write it refuses further checkpoints until
// session_logs_reset.
bool session_checkpoint_write(const char* name, int32_t frame) {
    session_logs_init();
    const uint8_t* w = wram();
    // The name is checked before it becomes part of a path, and before anything is created on
    // disk.
    if (!w || !safe_file_name(name) || g_logs.checkpoints_stopped) return false;
    if (!ensure_directory(g_logs.session_dir)) return false;
    sweep_checkpoint_temps(g_logs.session_dir);
    // A temporary file renamed over the old one: a kill leaves the old
    // checkpoint or the new one, never a torn one. The index is opened only
    // once the checkpoint is there, so a full disk leaves no empty index.
    std::string path = g_logs.session_dir + "/" + name + ".wram.bin";
    if (!write_file_bytes(path.c_str(), w, kWramBytes, nullptr, 0)) return false;
    const std::string index = g_logs.session_dir + "/checkpoints.jsonl";
    // The index is opened in append mode and kept open for later checkpoints. If this open fails,
    // nothing is marked as stopped, so the next checkpoint tries again.
    if (!g_logs.checkpoints) {
        OutputFile out;
        if (!output_file_open(&out, index.c_str(), OutputFileMode::kAppend)) {
            if (out.refused) std::fprintf(stderr, "[session] checkpoint index: %s\n", out.message);
            return false;
        }
        g_logs.checkpoints = out.stream;
        g_logs.checkpoints_own_file = output_file_own_regular(out);
    }
    const PpuState* p = ppu();
    // Starts as zeros, so without a PPU the hash is that of empty video memory. Words are stored
    // low byte first, so the hash does not depend on the host's byte order.
    uint8_t vram[65536] = {};
    if (p)
        for (int i = 0; i < 32768; ++i) {
            vram[2 * i] = static_cast<uint8_t>(p->mem.vram[i]);
            vram[2 * i + 1] = static_cast<uint8_t>(p->mem.vram[i] >> 8);
        }
    uint8_t oam[544];
    ppu_oam_bytes(oam);
    char wram_hex[65], vram_hex[65], shadow_hex[65], oam_hex[65];
    sha256_hex_of(w, kWramBytes, wram_hex);
    sha256_hex_of(vram, sizeof vram, vram_hex);
    sha256_hex_of(w + kOamShadow, kOamShadowBytes, shadow_hex);
    sha256_hex_of(oam, sizeof oam, oam_hex);
    Json r;
    r["name"] = name;
    r["frame"] = frame;
    r["wram"] = wram_hex;
    r["vram"] = vram_hex;
    r["oam_shadow"] = shadow_hex;
    r["oam_ppu"] = oam_hex;
    r["obj_range_over"] = p ? p->range_over != 0 : false;
    r["obj_time_over"] = p ? p->time_over != 0 : false;
    // A line that does not reach the disk whole is taken back: the index
    // stays as it was (and a new, still empty one goes). The file of a
    // standard stream holds the stream's lines too: nothing is cut there.
    struct stat before;
    // The size before the write is the length to return to. It is -1, meaning that nothing is cut,
    // when the file is not the index's own or its size cannot be read.
    const off_t kept = g_logs.checkpoints_own_file && ::fstat(::fileno(g_logs.checkpoints), &before) == 0
                           ? before.st_size
                           : -1;
    // Cleared so that a value found after the failure comes from this write and not from an
    // earlier call. If the failure sets none, EIO is reported.
    errno = 0;
    write_json(g_logs.checkpoints, r);
    // write_json ignores the result of fwrite, so the flush and the error flag together decide
    // whether the line got out.
    if (std::fflush(g_logs.checkpoints) == 0 && !std::ferror(g_logs.checkpoints)) return true;
    // The index stops at its first failed write, with one line, and the
    // checkpoints with it: a checkpoint is only found through its line.
    output_log_report_stop("session", "QVR1_SESSION_DIR", index.c_str(), errno ? errno : EIO);
    g_logs.checkpoints_stopped = true;
    // Closing comes before the cut because fclose may still push out buffered bytes, and the
    // truncation then removes those too.
    std::fclose(g_logs.checkpoints);
    g_logs.checkpoints = nullptr;
    if (kept == 0)
        std::remove(index.c_str());
    else if (kept > 0 && ::truncate(index.c_str(), kept) != 0)
        std::fprintf(stderr, "[session] could not take back a torn line of %s\n", index.c_str());
    return false;
}
