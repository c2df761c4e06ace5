/*
 * Keeps a rolling history of input masks and periodic machine snapshots in memory, and writes it
 * out on request as a bundle from which the last stretch of play can be replayed. The start takes
 * a snapshot for frame 0 before it enables the recorder; each noted frame then fills a ring entry
 * and, at a fixed interval, a new anchor. An export picks the oldest anchor whose following inputs
 * are still in the ring, then saves that anchor, those inputs and the machine's present state.
 * Anchors, ring and settings all live in g_rec, so a jump in the machine's state has to be
 * followed by a re-anchor.
 */
#include "flight_recorder.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "util/digest.h"
#include "util/env.h"
#include "util/file_sync.h"
#include "util/path_text.h"
#include "util/runtime_util.h"
#include "snes/ppu/ppu.h"
#include "rom_identity.h"
#include "runtime_state.h"
#include "savestate.h"
#include "session_logs.h"

namespace {

constexpr char kSeparator = '/';
// Longest manifest accepted, without its terminator. The buffer is two bytes larger, so a text
// that passes the length check was not cut.
constexpr size_t kManifestMax = 3071;

// initialised marks that the start was tried, enabled that it succeeded. A ring entry sits at
// frame % kFlightRingFrames and carries its own frame number, which tells a current entry from one
// a lap old.
struct Recorder {
    bool initialised;
    bool enabled;
    char root[768];
    char build[192];
    InputRingEntry ring[kFlightRingFrames];
    FlightAnchor anchors[kFlightAnchorSlots];
    // Slot the next anchor overwrites; it advances only after a complete capture.
    int next_slot;
    FlightSnapshotWriter writer;
    FlightAllocFn alloc;   // the export's buffers (null: malloc)
};

Recorder g_rec = {false, false, "flight-recorder", "unset", {}, {}, 0, nullptr, nullptr};

// The export releases these buffers with std::free, so a replacement allocator must return memory
// that free accepts.
void* export_alloc(size_t size) { return g_rec.alloc ? g_rec.alloc(size) : std::malloc(size); }

// Called twice per capture: with a null buffer to learn the size, then with a buffer of that size.
// A first answer of 0 counts as failure.
size_t take_snapshot(uint8_t* buffer, size_t capacity) {
    return g_rec.writer ? g_rec.writer(buffer, capacity) : savestate_write_mem(buffer, capacity);
}

bool fail(char* error, size_t capacity, const char* message) {
    recorder_error_text(error, capacity, message);
    return false;
}

// "<head><path>[ (relative to <folder>)]<tail>" into error: where it does
// not fit, the folder is cut first, then the path (its file's own name kept
// where it can be), never the words. names (optional) gets the places of
// the path and its folder where the text is whole (none where it was cut:
// its marks are in it). False, for the caller to return.
bool fail_naming(char* error, size_t capacity, TextNames* names, const char* head, const char* path,
                 const std::string& tail) {
    if (!error || !capacity) return false;
    std::string text = head;
    TextNames places = {};
    path_text_add(&text, &places, path, 0);
    text += tail;
    if (text_cut_places(error, capacity, text.c_str(), &places) && names) *names = places;
    return false;
}

std::string hex_digest(const uint8_t* bytes, size_t length) {
    uint8_t digest[32];
    char hex[65];
    sha256(bytes, length, digest);
    sha256_hex(digest, hex);
    return hex;
}

// Frame -1 is never noted, so a cleared entry fails the frame comparison in both exports.
void clear_ring() {
    for (InputRingEntry& e : g_rec.ring) e = InputRingEntry{-1, 0};
}

// Static initialisation leaves zeros in the ring; this marks its entries empty before main runs.
struct RingInit {
    RingInit() { clear_ring(); }
} g_ring_init;

std::string file_in(const char* folder, const char* name) {
    return std::string(folder) + kSeparator + name;
}

} // namespace

void recorder_error_text(char* error, size_t capacity, const char* message) {
    if (error && capacity) std::snprintf(error, capacity, "%s", message ? message : "unknown error");
}

// Through the one writer: a temporary file renamed into place (a diagnostic
// file, not flushed to the disk), a link followed, a pipe no program reads
// refused at once. A failure's reason is the system's for the step that
// failed ("No space left on device"), or the writer's words for a refusal.
bool write_whole_file(const char* path, const uint8_t* bytes, size_t length, char* reason, size_t capacity) {
    FileWriter w;
    const bool ok = file_writer_write_whole(&w, path, bytes, length, kFileWriteNoSync);
    if (!ok && reason && capacity)
        std::snprintf(reason, capacity, "%s", w.error_number ? file_write_error_words(w.error_number) : w.message);
    return ok;
}

// A null writer goes back to savestate_write_mem.
void flight_recorder_set_snapshot_writer(FlightSnapshotWriter writer) { g_rec.writer = writer; }

void flight_recorder_set_allocator(FlightAllocFn alloc) { g_rec.alloc = alloc; }

// Null or empty text keeps the build name already set; longer text is cut to fit the field.
void flight_recorder_set_build(const char* text) {
    if (text && text[0]) std::snprintf(g_rec.build, sizeof g_rec.build, "%s", text);
}

bool flight_recorder_enabled() { return g_rec.enabled; }
const char* flight_recorder_folder() { return g_rec.root; }

namespace {

// A bundle is written into "<bundle>.partial" and renamed once its manifest
// is there, so a bundle folder is always whole.
constexpr const char* kPartialSuffix = ".partial";

void remove_tree(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

// The process id a bundle folder name ends with ("...-p<pid>"), or 0.
long bundle_pid(const std::string& name) {
    // The last "-p" counts, so one earlier in the name does no harm: a name ending in "-p4321"
    // gives 4321.
    const size_t p = name.rfind("-p");
    if (p == std::string::npos || p + 2 >= name.size()) return 0;
    long pid = 0;
    for (size_t i = p + 2; i < name.size(); ++i) {
        // The bound is tested before the multiplication, so pid stays at or below 1000000009 and
        // fits a 32-bit long.
        if (name[i] < '0' || name[i] > '9' || pid > 100000000) return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

// Removes the partial bundles that exports cut short by a crash, a kill or
// a full disk left in the root: every "capture-*.partial" folder whose
// process is no longer running.
void remove_stale_partial_bundles(const char* root) {
    DIR* d = ::opendir(root);
    if (!d) return;
    // Names are collected first and removed after the directory is closed, so the listing does not
    // change while it is read.
    std::vector<std::string> stale;
    const size_t suffix = std::strlen(kPartialSuffix);
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.rfind("capture-", 0) != 0 || name.size() <= suffix ||
            name.compare(name.size() - suffix, suffix, kPartialSuffix) != 0)
            continue;
        const long pid = bundle_pid(name.substr(0, name.size() - suffix));
        // Signal 0 delivers nothing and only tests whether the process exists; EPERM means that it
        // does but belongs to another user. A name without a readable process id gives 0 and is
        // treated as stale.
        if (pid > 0 && pid != static_cast<long>(::getpid()) &&
            (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM))
            continue;  // a running process's export
        stale.push_back(std::string(root) + kSeparator + name);
    }
    ::closedir(d);
    for (const std::string& path : stale) {
        // lstat does not follow links, so a link with a matching name is left alone and its target
        // is not emptied.
        struct stat st{};
        if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) remove_tree(path);
    }
}

} // namespace

int flight_recorder_init(char* error, size_t capacity) {
    // A repeated call does no work and reports the present state. After a start that returned -1
    // it answers 0, until flight_recorder_free allows another try.
    if (g_rec.initialised) return g_rec.enabled ? 1 : 0;
    g_rec.initialised = true;
    const char* on = env_value("QVR1_FLIGHT_RECORDER");
    if (!on || !on[0] || std::strcmp(on, "0") == 0) return 0;
    const char* root = env_value("QVR1_FLIGHT_RECORDER_DIR");
    if (root && root[0]) {
        // root holds 768 bytes with the terminator, so a path of 767 characters still fits whole.
        if (std::strlen(root) > 767) {
            recorder_error_text(error, capacity, "flight-recorder root path is too long");
            return -1;
        }
        std::snprintf(g_rec.root, sizeof g_rec.root, "%s", root);
    }
    // Made when missing; one that cannot be made is named with the reason
    // by the export, which tries again.
    mkdir(g_rec.root, 0777);
    // Done before this process can export, so a partial folder bearing its own process id comes
    // from an earlier process that had the same number.
    remove_stale_partial_bundles(g_rec.root);
    // Frame 0 gives the first exports an anchor before the first periodic one is due. enabled is
    // set only after it succeeds.
    if (!flight_recorder_capture_anchor(0, error, capacity)) return -1;
    g_rec.enabled = true;
    return 1;
}

bool flight_recorder_capture_anchor(int32_t frame, char* error, size_t capacity) {
    size_t size = take_snapshot(nullptr, 0);
    if (size == 0) return fail(error, capacity, "unable to size native snapshot");
    FlightAnchor& a = g_rec.anchors[g_rec.next_slot];
    // Buffers only grow and are reused from lap to lap. If realloc fails, the slot keeps its old
    // buffer and its old anchor stays usable.
    if (a.capacity < size) {
        void* grown = std::realloc(a.bytes, size);
        if (!grown) return fail(error, capacity, "out of memory allocating snapshot anchor");
        a.bytes = static_cast<uint8_t*>(grown);
        a.capacity = size;
    }
    // The buffer has been written over by now, so the old anchor is lost too and the slot is
    // marked invalid. next_slot stays put, and the next capture retries the same slot.
    if (take_snapshot(a.bytes, a.capacity) != size) {
        a.valid = false;
        return fail(error, capacity, "native snapshot size changed during capture");
    }
    a.frame = frame;
    a.size = size;
    a.valid = true;
    g_rec.next_slot = (g_rec.next_slot + 1) % kFlightAnchorSlots;
    return true;
}

void flight_recorder_note_input(int32_t frame, uint32_t mask) {
    // Frame 0 belongs to the starting anchor, and a negative frame would give a negative ring
    // index.
    if (!g_rec.enabled || frame <= 0) return;
    g_rec.ring[frame % kFlightRingFrames] = InputRingEntry{frame, mask};
    // The input is stored first because exports begin at the frame after the anchor: the snapshot
    // counts as the state with this frame's input already applied. A failed capture is not
    // reported here; the remaining valid anchors go on serving.
    if (frame % kFlightAnchorEvery == 0) flight_recorder_capture_anchor(frame, nullptr, 0);
}

// Drops the history before a jump in state. Otherwise, after a jump at frame 500, an export at 510
// could pick an anchor from 480 and find inputs 481 to 510 all present, though replaying them
// would not lead to the state saved. Buffers are kept for reuse, and a disabled recorder counts as
// success.
bool flight_recorder_reanchor(int32_t frame, char* error, size_t capacity) {
    if (!g_rec.enabled) return true;
    clear_ring();
    for (FlightAnchor& a : g_rec.anchors) {
        a.valid = false;
        a.frame = 0;
    }
    g_rec.next_slot = 0;
    return flight_recorder_capture_anchor(frame, error, capacity);
}

const FlightAnchor* flight_recorder_find_anchor(int32_t frame) {
    // With R ring frames, an anchor at frame - R needs inputs frame - R + 1 to frame, which is
    // exactly R entries. One frame older and its first input has been overwritten.
    int32_t low = frame - kFlightRingFrames > 0 ? frame - kFlightRingFrames : 0;
    const FlightAnchor* best = nullptr;
    // The smallest frame in the window wins, for the longest replay. The result points into g_rec,
    // and a later capture may refill it.
    for (const FlightAnchor& a : g_rec.anchors)
        if (a.valid && a.frame >= low && a.frame <= frame && (!best || a.frame < best->frame)) best = &a;
    return best;
}

bool flight_recorder_bundle_path(int32_t frame, char* out, size_t capacity) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[32];
    if (!localtime_r(&now, &local) || std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local) == 0)
        return false;
    // The process id comes last because bundle_pid reads it from there. The stamp counts whole
    // seconds, so two exports of one frame by one process within a second get the same name, and
    // the second is refused.
    int n = std::snprintf(out, capacity, "%s%ccapture-f%08ld-%s-p%d", g_rec.root, kSeparator,
                          static_cast<long>(frame), stamp, static_cast<int>(getpid()));
    // A name that was cut counts as failure, since it could point to another folder.
    return n >= 0 && static_cast<size_t>(n) < capacity;
}

// Expects f to be the frame the machine has just finished, with its input noted: the inputs run up
// to f, while the final state is read from the machine as it stands. path_out is written only on
// success. If f is the anchor's own frame, the input text is empty and the replay is 0 frames
// long.
bool flight_recorder_export(int32_t f, char* path_out, size_t path_capacity, char* error, size_t capacity,
                            TextNames* error_names) {
    if (error_names) error_names->count = 0;
    if (!g_rec.enabled) return fail(error, capacity, "flight recorder is disabled (set QVR1_FLIGHT_RECORDER=1)");
    const FlightAnchor* anchor = flight_recorder_find_anchor(f);
    if (!anchor) return fail(error, capacity, "no covered snapshot anchor is available");
    // The recorder's folder, made here when it is missing (the start may
    // not have been able to make it), and named with the reason when it
    // cannot be.
    if (mkdir(g_rec.root, 0777) != 0 && errno != EEXIST)
        return fail_naming(error, capacity, error_names, "unable to create the flight recorder folder ", g_rec.root,
                           std::string(": ") + std::strerror(errno));
    char bundle[1024];
    struct stat existing{};
    if (!flight_recorder_bundle_path(f, bundle, sizeof bundle))
        return fail(error, capacity, "unable to create repro bundle directory");
    // The folder and why it could not be made: the reason stays whole when
    // the folder's name is long.
    auto no_folder = [&](const char* reason) {
        return fail_naming(error, capacity, error_names, "unable to create repro bundle directory ", bundle,
                           std::string(": ") + reason);
    };
    // Checked up front because renaming onto an existing empty folder would succeed and silently
    // replace it. lstat also sees a link whose target is gone.
    if (::lstat(bundle, &existing) == 0) return no_folder("it already exists");
    const std::string partial = std::string(bundle) + kPartialSuffix;
    if (mkdir(partial.c_str(), 0777) != 0) return no_folder(std::strerror(errno));
    const char* const folder = partial.c_str();
    // Every failure from here removes the partial folder.
    auto abandon = [&](const char* message) {
        remove_tree(partial);
        return fail(error, capacity, message);
    };
    // A file of the bundle that could not be written: its name and why (the
    // folder's name cut first when the message is long).
    char reason[sizeof FileWriter{}.message];
    auto unwritten = [&](const std::string& path) {
        remove_tree(partial);
        return fail_naming(error, capacity, error_names, "unable to write repro bundle file ", path.c_str(),
                           std::string(": ") + reason);
    };

    // The input text: seven bytes a frame, in a buffer of eight a frame and
    // one more. A buffer that cannot be had fails the export (the program
    // goes on).
    const size_t input_capacity = static_cast<size_t>(f - anchor->frame) * 8 + 1;
    std::unique_ptr<char, void (*)(void*)> inputs(static_cast<char*>(export_alloc(input_capacity)), std::free);
    if (!inputs) return abandon("out of memory exporting input history");
    size_t input_length = 0;
    for (int32_t k = anchor->frame + 1; k <= f; ++k) {
        const InputRingEntry& e = g_rec.ring[k % kFlightRingFrames];
        // An entry with another frame number was never noted or belongs to another lap. A replay
        // with one input missing would drift, so the whole export fails.
        if (e.frame != k) return abandon("rolling input history has a gap");
        // A mask of 0x80 becomes "000080". Bits above the low 24 are dropped, as they would widen
        // the line beyond the seven bytes allowed for.
        const int n = std::snprintf(inputs.get() + input_length, input_capacity - input_length, "%06X\n",
                                    e.mask & 0xFFFFFFu);
        input_length += static_cast<size_t>(n);
    }
    size_t size = take_snapshot(nullptr, 0);
    // Held by a plain pointer, so each way out below has to free it, and only after the digests
    // are taken.
    uint8_t* current = size ? static_cast<uint8_t*>(export_alloc(size)) : nullptr;
    if (!current || take_snapshot(current, size) != size) {
        std::free(current);
        return abandon("unable to capture final native snapshot");
    }

    const uint8_t* wram = diag_wram();
    const PpuState* ppu = diag_ppu();
    // Zeros stand in when there is no WRAM to read, which keeps the files at full length. Static,
    // to keep 128 KB off the stack.
    static uint8_t zero_wram[0x20000];
    if (!wram) wram = zero_wram;
    uint8_t vram[65536] = {}, cgram[512] = {}, ppu_oam[544];
    if (ppu)
        for (int i = 0; i < 32768; ++i) {
            // Words are stored low byte first: 0x1234 becomes 34 12. CGRAM has only 256 words,
            // hence the inner test.
            vram[2 * i] = static_cast<uint8_t>(ppu->mem.vram[i]);
            vram[2 * i + 1] = static_cast<uint8_t>(ppu->mem.vram[i] >> 8);
            if (i < 256) {
                cgram[2 * i] = static_cast<uint8_t>(ppu->mem.cgram[i]);
                cgram[2 * i + 1] = static_cast<uint8_t>(ppu->mem.cgram[i] >> 8);
            }
        }
    ppu_oam_bytes(ppu_oam);

    // One table drives both the files written and the digests in the manifest, so a new entry
    // appears in both and adds to the manifest's length. The parts only borrow their bytes. The
    // two OAM files set the game's shadow copy at WRAM $0200 (512 bytes of entries, 32 of high
    // table) beside the PPU's own.
    struct Part {
        const char* name;
        const uint8_t* bytes;
        size_t length;
    } parts[] = {
        {"anchor.snapshot", anchor->bytes, static_cast<size_t>(anchor->size)},
        {"current.snapshot", current, size},
        {"inputs.txt", reinterpret_cast<const uint8_t*>(inputs.get()), input_length},
        {"final.wram.bin", wram, 0x20000},
        {"final.vram.bin", vram, sizeof vram},
        {"final.cgram.bin", cgram, sizeof cgram},
        {"final.wram-oam.bin", wram + 0x200, 544},
        {"final.ppu-oam.bin", ppu_oam, sizeof ppu_oam},
    };
    // The ordered type keeps the keys in the order they are set here. Without a PPU the keys are
    // still written, with 0 as their value.
    nlohmann::ordered_json regs;
    regs["schema"] = "qvr1.ppu-regs.v1";
    regs["inidisp"] = ppu ? ppu->inidisp : 0;
    regs["bgmode"] = ppu ? ppu->bgmode : 0;
    regs["mosaic"] = ppu ? ppu->mosaic : 0;
    regs["bgxsc"] = nlohmann::ordered_json::array();
    regs["hscroll"] = nlohmann::ordered_json::array();
    regs["vscroll"] = nlohmann::ordered_json::array();
    for (int i = 0; i < 4; ++i) {
        regs["bgxsc"].push_back(ppu ? ppu->bgsc[i] : 0);
        regs["hscroll"].push_back(ppu ? ppu->hofs[i] : 0);
        regs["vscroll"].push_back(ppu ? ppu->vofs[i] : 0);
    }
    regs["main_screen"] = ppu ? ppu->tm : 0;
    regs["sub_screen"] = ppu ? ppu->ts : 0;
    std::string regs_text = regs.dump() + "\n";

    for (const Part& p : parts) {
        const std::string path = file_in(folder, p.name);
        if (!write_whole_file(path.c_str(), p.bytes, p.length, reason, sizeof reason)) {
            // Freed before unwritten, which removes the folder but knows nothing of this buffer.
            std::free(current);
            return unwritten(path);
        }
    }
    const std::string regs_path = file_in(folder, "final.ppu-regs.json");
    if (!write_whole_file(regs_path.c_str(), reinterpret_cast<const uint8_t*>(regs_text.data()), regs_text.size(),
                          reason, sizeof reason)) {
        std::free(current);
        return unwritten(regs_path);
    }

    char rom_hex[65];
    sha256_hex(rom_supported_digest(), rom_hex);
    // The digests are computed from the buffers in memory, not from the files read back, so the
    // final snapshot has to live until this loop is done.
    std::string files;
    for (size_t i = 0; i < std::size(parts); ++i)
        files += std::string("    \"") + parts[i].name + "\": \"" + hex_digest(parts[i].bytes, parts[i].length) +
                 "\"" + (i + 1 < std::size(parts) ? ",\n" : "\n");
    std::free(current);
    char manifest[kManifestMax + 2];
    // The build text goes through the JSON library for its quotes and escapes, since it is free
    // text; the other values are numbers, fixed words or hex. The scene words are read low byte
    // first: $32 = 05 and $33 = 01 give mode 261.
    int n = std::snprintf(
        manifest, sizeof manifest,
        "{\n  \"schema\": \"qvr1.flight-recorder.v1\",\n  \"build\": %s,\n  \"anchor_frame\": %ld,\n"
        "  \"current_frame\": %ld,\n  \"snes_frame\": %lu,\n  \"replay_frames\": %ld,\n"
        "  \"scene\": {\"mode\": %u, \"level\": %u, \"entrance\": %u},\n"
        "  \"ppu\": {\"obj_range_over\": %s, \"obj_time_over\": %s},\n  \"rom_sha256\": \"%s\",\n"
        "  \"files\": {\n%s  }\n}\n",
        nlohmann::json(std::string(g_rec.build)).dump().c_str(), static_cast<long>(anchor->frame),
        static_cast<long>(f), static_cast<unsigned long>(runtime_frame_counter()),
        static_cast<long>(f - anchor->frame), static_cast<unsigned>(wram[0x32] | (wram[0x33] << 8)),
        static_cast<unsigned>(wram[0x30] | (wram[0x31] << 8)), static_cast<unsigned>(wram[0x3E] | (wram[0x3F] << 8)),
        ppu && ppu->range_over ? "true" : "false", ppu && ppu->time_over ? "true" : "false", rom_hex,
        files.c_str());
    // snprintf returns the length the whole text would have had, so a cut manifest is caught here
    // instead of being written as broken JSON.
    if (n < 0 || static_cast<size_t>(n) > kManifestMax) return abandon("flight recorder manifest overflow");
    const std::string manifest_path = file_in(folder, "manifest.json");
    if (!write_whole_file(manifest_path.c_str(), reinterpret_cast<const uint8_t*>(manifest), static_cast<size_t>(n),
                          reason, sizeof reason))
        return unwritten(manifest_path);
    // Both names lie in the same root, so this is a plain rename with no copying, and the bundle
    // appears under its final name in one step.
    if (std::rename(folder, bundle) != 0) {
        // The reason is copied before remove_tree, whose own system calls may change errno.
        std::snprintf(reason, sizeof reason, "%s", std::strerror(errno));
        remove_tree(partial);
        return fail_naming(error, capacity, error_names, "unable to rename repro bundle folder ", folder,
                           std::string(" to its final name: ") + reason);
    }
    if (path_out && path_capacity) std::snprintf(path_out, path_capacity, "%s", bundle);
    return true;
}

// Adds the frames played after an export to the given folder, which must already exist. from is
// excluded and to included: 100 and 103 write the inputs of 101, 102 and 103. The state is read
// from the machine as it stands, so the call belongs right after frame to.
bool flight_recorder_export_tail(const char* folder, int32_t from, int32_t to, char* error, size_t capacity) {
    if (!g_rec.enabled) return fail(error, capacity, "flight recorder is disabled");
    // At most one full lap of the ring; a longer window would need entries already overwritten.
    if (!(from < to) || to - from > kFlightRingFrames)
        return fail(error, capacity, "tail window empty or beyond input ring");
    FileWriter inputs;
    if (!file_writer_open(&inputs, file_in(folder, "post.inputs.txt").c_str(), kFileWriteNoSync))
        return fail(error, capacity, "unable to write post.inputs.txt");
    for (int32_t k = from + 1; k <= to; ++k) {
        const InputRingEntry& e = g_rec.ring[k % kFlightRingFrames];
        // Discarding the writer abandons the unfinished text, so a tail with a gap is not
        // committed under the file's name.
        if (e.frame != k) {
            file_writer_discard(&inputs);
            return fail(error, capacity, "tail input history has a gap");
        }
        char line[16];
        const int n = std::snprintf(line, sizeof line, "%06X\n", e.mask & 0xFFFFFFu);
        file_writer_write(&inputs, line, static_cast<size_t>(n));
    }
    if (!file_writer_commit(&inputs)) return fail(error, capacity, "unable to finish post.inputs.txt");
    size_t size = take_snapshot(nullptr, 0);
    // Uses plain malloc: the replaceable allocator serves flight_recorder_export alone.
    uint8_t* state = size ? static_cast<uint8_t*>(std::malloc(size)) : nullptr;
    if (!state || take_snapshot(state, size) != size) {
        std::free(state);
        return fail(error, capacity, "unable to capture post-tail snapshot");
    }
    bool ok = write_whole_file(file_in(folder, "post.state").c_str(), state, size);
    std::free(state);
    if (!ok) return fail(error, capacity, "unable to write post.state");
    nlohmann::ordered_json r;
    r["schema"] = "qvr1.post-tail.v1";
    r["from_frame"] = from;
    r["to_frame"] = to;
    // Equals the number of lines in post.inputs.txt, because from itself is left out.
    r["tail_frames"] = to - from;
    const std::string line = r.dump() + "\n";
    write_whole_file(file_in(folder, "post.json").c_str(), reinterpret_cast<const uint8_t*>(line.data()), line.size());
    return true;
}

// Returns to the state before the start, so flight_recorder_init can run again and read the
// environment afresh. The snapshot writer, allocator and build text are kept.
void flight_recorder_free() {
    for (FlightAnchor& a : g_rec.anchors) {
        std::free(a.bytes);
        // Clearing the pointer and capacity along with the memory makes the next capture allocate
        // anew instead of writing to the freed buffer.
        a = FlightAnchor{};
    }
    clear_ring();
    g_rec.initialised = false;
    g_rec.enabled = false;
    g_rec.next_slot = 0;
    // The default name has to be put back, since the start leaves root as it is when no folder is
    // set in the environment.
    std::snprintf(g_rec.root, sizeof g_rec.root, "%s", "flight-recorder");
}
