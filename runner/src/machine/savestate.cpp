// Snapshot entry points, state files and the saves directory. Their lines
// for the user go out through host_user_line: on their stream at once, and
// lost without ending anything when the stream's reader has left.
#include "savestate.h"

#include "util/digest.h"
#include "util/file_sync.h"
#include "util/le_bytes.h"
#include "util/path_text.h"

#include "snes/apu/apu_sync.h"
#include "generic_hooks.h"
#include "host_services.h"
#include "recomp_cpu.h"
#include "runtime.h"
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"
#include "snes/apu/apu.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "snes/system/system_bus.h"
#include "snes/apu/dsp.h"
#include "snes/ppu/ppu.h"
#include "snes/apu/spc700.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The section sizes agree with the components' own serialisers.
static_assert(kSnapApuBytes == kApuStateBytes + kDspStateBytes + kSpcStateBytes);
static_assert(kSnapApuBytes == 65536 + 40 + 33664 + 15);
static_assert(kSnapDmaBytes == 8 * 26 + 4 + 1 + 3);
static_assert(kSnapPpuBytes == 8 + 64 + sizeof(PpuMemory));
static_assert(kSnapPpuLatchBytes == 8 + 38);
static_assert(kSnapTimingBytes == kTimingBlockBytes);
static_assert(kSnapWramBytes == kWramSize);

namespace {

constexpr size_t kSavesDirMax = 96;

struct SavesState {
    char dir[kSavesDirMax + 1];
    uint32_t unchecked_loads; // images without a digest loaded in this run
};
SavesState g_saves = {"saves", 0};

// Why an image is refused, in words that follow "is" in a user's message.
constexpr const char* kWhyShortHeader = "cut short before the end of its header";
constexpr const char* kWhyTooLarge = "too large for a state";
constexpr const char* kWhyDigest = "damaged: its digest does not match";
constexpr const char* kWhyMagic = "not a state of this program";
constexpr const char* kWhyVersion = "of a layout version this program does not read";
constexpr const char* kWhyNoMachine = "not loadable: no game is running";
constexpr const char* kWhyNoMemory = "not loadable: out of memory";
constexpr const char* kWhyCutConsole = "cut short";
constexpr const char* kWhyCutHost = "cut short in its host section";
constexpr const char* kWhyCutWidescreen = "cut short in its widescreen section";
constexpr const char* kWhyPpuHeader = "damaged: its picture unit section header is wrong";
constexpr const char* kWhyLatchHeader = "damaged: its picture unit latch section header is wrong";
constexpr const char* kWhyVersionWord = "damaged: its version word does not match its layout";
constexpr const char* kWhyWramPort = "damaged: its work RAM port address is out of range";
constexpr const char* kWhyJoypad = "damaged: its controller state is out of range";
constexpr const char* kWhyWsHeader = "damaged: its widescreen section header is wrong";
constexpr const char* kWhyWsSize = "damaged: its widescreen section sizes are out of range";
constexpr const char* kWhyTrailing = "damaged: bytes follow its last section";
constexpr const char* kWhyLength = "damaged: its length does not match its layout version";
constexpr const char* kWhySectionValues = "damaged: a section holds values out of range";


const GameHooks* hooks() { return runtime_game_hooks(); }

// Cartridge section size of the loaded cartridge: what its serialiser
// transfers, counted without storing anything.
size_t cart_section_bytes(CartState* cart) {
    if (!cart) return 0;
    return static_cast<size_t>(state_stream_count([cart](StateStream* s) { cart_save_state(cart, s); }));
}

bool fail(const char** why, const char* reason) {
    if (why) *why = reason;
    return false;
}

// Where an image's digest trailer says its body ends. kNone: the image
// has no trailer and all of it is the body; kBad: the trailer's byte count
// or digest does not match the bytes before it.
enum class Trailer { kNone, kGood, kBad };

Trailer image_trailer(const uint8_t* image, size_t length, size_t* body) {
    *body = length;
    if (length < kSnapshotHeaderBytes + kSnapshotTrailerBytes ||
        get_u32(image + length - 4) != kSnapshotTrailerMagic)
        return Trailer::kNone;
    const size_t at = length - kSnapshotTrailerBytes;
    if (get_u64(image + at + 32) != at) return Trailer::kBad;
    uint8_t digest[32];
    sha256(image, at, digest);
    if (std::memcmp(digest, image + at, sizeof digest) != 0) return Trailer::kBad;
    *body = at;
    return Trailer::kGood;
}

// The trailer of an image whose first body bytes are in buffer.
void put_trailer(uint8_t* buffer, size_t body) {
    sha256(buffer, body, buffer + body);
    put_u64(buffer + body + 32, body);
    put_u32(buffer + body + 40, kSnapshotTrailerMagic);
}

bool validate_layout(const uint8_t* image, size_t length, const char** why);

// The whole check of savestate_validate; *body: the bytes before the
// trailer, *checked: whether the image had a trailer that matched.
bool validate_image(const uint8_t* image, size_t length, const char** why, size_t* body, bool* checked) {
    *body = length;
    *checked = false;
    if (!image || length < kSnapshotHeaderBytes) return fail(why, kWhyShortHeader);
    if (length > kSnapshotMaxBytes) return fail(why, kWhyTooLarge);
    const Trailer trailer = image_trailer(image, length, body);
    if (trailer == Trailer::kBad) return fail(why, kWhyDigest);
    *checked = trailer == Trailer::kGood;
    return validate_layout(image, *body, why);
}

// The header, the console part and the host section, written into a stream.
void write_image(StateStream* s) {
    uint8_t header[kSnapshotHeaderBytes];
    put_u32(header, kSnapshotMagic);
    put_u32(header + 4, kSnapshotVersion);
    state_transfer(s, header, sizeof header);
    host_runtime_lock();
    savestate_set_version(kSnapshotVersion);
    bus_address_to_cart();
    console_save_state(runtime_console(), s);
    if (hooks() && hooks()->snapshot_save) hooks()->snapshot_save(s);
    host_runtime_unlock();
}

// Loads an image that savestate_validate accepted. False when a section's
// own checks refused it (the caller then restores the machine).
bool load_image(const uint8_t* image, size_t length) {
    const uint32_t version = get_u32(image + 4);
    StateStreamMem in;
    state_stream_mem_init(&in, const_cast<uint8_t*>(image), length, false);
    in.position = kSnapshotHeaderBytes;
    savestate_set_version(version);
    console_save_state(runtime_console(), &in.base);
    bus_address_from_cart();
    if (version >= 5 && hooks() && hooks()->snapshot_load && in.position < length && !in.base.failed)
        hooks()->snapshot_load(&in.base, version);
    savestate_set_version(kSnapshotVersion);
    return !in.base.failed;
}

// A whole image into a memory buffer (none: only counted), with its
// trailer or without; 0 when it fails or does not fit.
size_t write_mem(uint8_t* buffer, size_t capacity, bool trailer) {
    if (!runtime_console()) return 0;
    StateStreamMem out;
    state_stream_mem_init(&out, buffer, capacity, true);
    write_image(&out.base);
    if (out.base.failed) return 0;
    const size_t body = static_cast<size_t>(out.position);
    if (!trailer) return body;
    if (buffer) {
        if (capacity - body < kSnapshotTrailerBytes) return 0;
        put_trailer(buffer, body);
    }
    return body + kSnapshotTrailerBytes;
}

// Whole-image write into a new buffer; null when it fails. The copy a load
// keeps of the running machine needs no trailer.
uint8_t* snapshot_image(size_t* size, bool trailer = true) {
    *size = write_mem(nullptr, 0, trailer);
    if (*size == 0) return nullptr;
    uint8_t* buffer = static_cast<uint8_t*>(std::malloc(*size));
    if (buffer && write_mem(buffer, *size, trailer) != *size) {
        std::free(buffer);
        buffer = nullptr;
    }
    return buffer;
}

enum class ReadResult { kOk, kBadHeader, kFailed };

// The shared load path of memory and files: validates the whole image, keeps
// a copy of the running machine, loads, and on any failure puts the copy
// back, so a refused image changes nothing. *why: the reason of a failure;
// *checked: whether a loaded image had its digest.
ReadResult read_image(const uint8_t* image, size_t length, const char** why, bool* checked) {
    *why = nullptr;
    *checked = false;
    const bool header_ok = image && length >= kSnapshotHeaderBytes && get_u32(image) == kSnapshotMagic &&
                           get_u32(image + 4) >= kSnapshotMinVersion && get_u32(image + 4) <= kSnapshotVersion;
    if (!header_ok) {
        // The header alone refuses the image; the whole check still gives
        // the reason, so a damaged image (its digest trailer no longer
        // matches) is told from one of another layout or another program.
        size_t body = 0;
        validate_image(image, length, why, &body, checked);
        *checked = false;
        return ReadResult::kBadHeader;
    }
    const uint32_t version = get_u32(image + 4);
    ConsoleState* con = runtime_console();
    if (!con) {
        *why = kWhyNoMachine;
        return ReadResult::kFailed;
    }
    if (!validate_image(image, length, why, &length, checked)) return ReadResult::kFailed;

    // The copy is written like any save; writing clears E of the core CPU
    // record, which the running machine keeps as it was.
    const uint8_t e = con->cpu->flag_e;
    size_t backup_size = 0;
    uint8_t* backup = snapshot_image(&backup_size, false);
    con->cpu->flag_e = e;
    if (!backup) {
        *why = kWhyNoMemory;
        return ReadResult::kFailed;
    }

    host_runtime_lock();
    bool ok = load_image(image, length);
    if (ok) {
        audio_timing_reset();
    } else {
        load_image(backup, backup_size);
        con->cpu->flag_e = e;
    }
    host_runtime_unlock();
    std::free(backup);
    if (!ok) {
        *why = kWhySectionValues;
        return ReadResult::kFailed;
    }
    if (!*checked) g_saves.unchecked_loads += 1;
    con->clock_anchor = g_cpu.master_clock;
    if (hooks() && hooks()->after_state_load) hooks()->after_state_load(version);
    return ReadResult::kOk;
}

// Reads a whole state file of at most max bytes. *status: what the path
// named; a missing path, a directory, FIFO, device, a larger file or one
// that does not open is refused with it (and *open_errno, the open's error
// number), before anything is read.
uint8_t* read_file_bounded(const char* path, size_t max, size_t* length, FileOpenStatus* status, int* open_errno) {
    *length = 0;
    *open_errno = 0;
    uint64_t size = 0;
    FILE* f = fopen_regular_file(path, max, &size, status);
    if (!f) {
        *open_errno = errno;
        return nullptr;
    }
    uint8_t* buffer = static_cast<uint8_t*>(std::malloc(size ? static_cast<size_t>(size) : 1));
    bool ok = buffer != nullptr;
    if (ok) {
        // Exactly the size seen when opening: the file must end there.
        uint8_t extra;
        ok = std::fread(buffer, 1, static_cast<size_t>(size), f) == size && std::fread(&extra, 1, 1, f) == 0 &&
             !std::ferror(f);
    }
    std::fclose(f);
    if (!ok) {
        std::free(buffer);
        return nullptr;
    }
    *length = static_cast<size_t>(size);
    return buffer;
}

} // namespace

size_t savestate_console_bytes(uint32_t version) {
    ConsoleState* con = runtime_console();
    if (!con) return 0;
    size_t n = kSnapshotHeaderBytes + kSnapCoreCpuBytes + kSnapApuBytes + kSnapDmaBytes + kSnapPpuBytes;
    if (version >= 9) n += kSnapPpuLatchBytes;
    n += cart_section_bytes(con->cart);
    n += version >= 6 ? kSnapTimingBytes : kSnapOldTimingBytes;
    n += kSnapWramBytes + 4;
    if (version >= 7) n += kSnapJoypadBytes;
    return n;
}

bool savestate_validate(const uint8_t* image, size_t length, const char** why) {
    size_t body = 0;
    bool checked = false;
    return validate_image(image, length, why, &body, &checked);
}

uint32_t savestate_unchecked_loads() { return g_saves.unchecked_loads; }

namespace {

// The layout checks of an image without its trailer.
bool validate_layout(const uint8_t* image, size_t length, const char** why) {
    if (get_u32(image) != kSnapshotMagic) return fail(why, kWhyMagic);
    const uint32_t version = get_u32(image + 4);
    if (version < kSnapshotMinVersion || version > kSnapshotVersion) return fail(why, kWhyVersion);
    const size_t console_end = savestate_console_bytes(version);
    if (console_end == 0) return fail(why, kWhyNoMachine);
    if (length < console_end) return fail(why, kWhyCutConsole);

    const size_t ppu = kSnapshotHeaderBytes + kSnapCoreCpuBytes + kSnapApuBytes + kSnapDmaBytes;
    if (get_u32(image + ppu) != kPpuStateTag || get_u32(image + ppu + 4) != kSnapPpuBytes - 8)
        return fail(why, kWhyPpuHeader);
    const size_t latches = ppu + kSnapPpuBytes;
    const bool latch_header =
        get_u32(image + latches) == kPpuLatchesTag && get_u32(image + latches + 4) == kSnapPpuLatchBytes - 8;
    if (version >= 9 && !latch_header) return fail(why, kWhyLatchHeader);
    // Layouts before 9 have no latch section there: an image that holds one
    // is a newer image whose version word was damaged, and read as the older
    // layout every later section would come from the wrong place.
    if (version < 9 && latch_header) return fail(why, kWhyVersionWord);
    // The WRAM port address addresses WRAM.
    const size_t port = console_end - (version >= 7 ? kSnapJoypadBytes : 0) - 4;
    if (get_u32(image + port) >= kWramSize) return fail(why, kWhyWramPort);
    if (version >= 7) {
        const uint8_t* pads = image + port + 4;
        if (pads[1] > 16 || pads[2] > 16) return fail(why, kWhyJoypad);
    }

    // Version 4 has no host section; whatever follows is ignored.
    if (version < 5 || !(hooks() && hooks()->snapshot_load)) return true;
    const size_t rest = length - console_end;
    if (rest == 0 && version < kSnapshotVersion) return true; // absent host sections of versions 5-8
    if (rest < kHostBlockBytes) return fail(why, kWhyCutHost);
    if (version < 8) {
        // Versions 5 to 7 end with the host block.
        if (rest > kHostBlockBytes) return fail(why, kWhyLength);
        return true;
    }
    if (rest < kHostBlockBytes + kWsHeaderBytes) return fail(why, kWhyCutWidescreen);
    const uint8_t* h = image + console_end + kHostBlockBytes;
    const uint32_t tile = get_u32(h + 8), stream = get_u32(h + 12);
    if (get_u32(h) != kWsMagic || get_u32(h + 4) != 1) return fail(why, kWhyWsHeader);
    if (tile > kWsTileBlobMax || stream > kWsStreamBlobMax) return fail(why, kWhyWsSize);
    if (rest - kHostBlockBytes - kWsHeaderBytes < static_cast<size_t>(tile) + stream)
        return fail(why, kWhyCutWidescreen);
    // Versions 8 and 9 end with their blobs: a writer of them never leaves
    // bytes after them.
    if (rest - kHostBlockBytes - kWsHeaderBytes > static_cast<size_t>(tile) + stream)
        return fail(why, version == kSnapshotVersion ? kWhyTrailing : kWhyLength);
    return true;
}

} // namespace

size_t savestate_write_mem(uint8_t* buffer, size_t capacity) { return write_mem(buffer, capacity, true); }

bool savestate_read_mem(const uint8_t* buffer, size_t length) {
    const char* why = nullptr;
    bool checked = false;
    return read_image(buffer, length, &why, &checked) == ReadResult::kOk;
}

bool savestate_write_file_reason(const char* path, char* reason, size_t capacity) {
    if (reason && capacity) reason[0] = '\0';
    size_t size = 0;
    uint8_t* image = runtime_console() ? snapshot_image(&size) : nullptr;
    // The writer's words whole, whatever names they give.
    char words[sizeof(FileWriter::message)] = "";
    bool ok = false;
    if (!image)
        std::snprintf(words, sizeof words, "cannot write %s: there is no machine state to save", path);
    else
        ok = write_file_bytes(path, image, size, words, sizeof words);
    std::free(image);
    if (!ok) {
        // The writer's words name the step and the path that failed; a
        // relative name, the folder it is in.
        host_user_line(stdout, "Save write error: %s%s\n", words, relative_path_note(path).c_str());
        if (reason && capacity) std::snprintf(reason, capacity, "%s", words);
    }
    return ok;
}

bool savestate_write_file(const char* path) { return savestate_write_file_reason(path, nullptr, 0); }

bool savestate_read_file_reason(const char* path, char* reason, size_t capacity) {
    // The words go into the caller's buffer and into the lines alike.
    char words[192];
    words[0] = '\0';
    if (reason && capacity) reason[0] = '\0';
    auto refuse = [&]() {
        if (reason && capacity) std::snprintf(reason, capacity, "%s", words);
        return false;
    };
    size_t length = 0;
    FileOpenStatus status = FileOpenStatus::kError;
    int open_errno = 0;
    uint8_t* image = read_file_bounded(path, kSnapshotMaxBytes, &length, &status, &open_errno);
    if (status != FileOpenStatus::kOk) {
        // What the path named instead of a readable state file; a path that
        // names nothing has no line of its own.
        std::snprintf(words, sizeof words, "%s", file_open_status_text(status, open_errno).c_str());
        if (status != FileOpenStatus::kMissing)
            host_user_line(stdout, "State file %s %s; not loaded\n", path, words);
        return refuse();
    }
    const char* why = nullptr;
    bool checked = false;
    ReadResult r = ReadResult::kFailed;
    if (image)
        r = read_image(image, length, &why, &checked);
    else
        why = "not loadable: it could not be read whole";
    std::free(image);
    if (r == ReadResult::kOk) {
        if (!checked) host_user_line(stdout, "State file %s: state from an earlier build: not checked\n", path);
        return true;
    }
    if (r == ReadResult::kBadHeader)
        host_user_line(stdout, "Save file %s: bad magic/version (legacy ZeridOvezarod format no longer supported)\n",
                       path);
    else
        host_user_line(stdout, "Save read error: %s\n", path);
    std::snprintf(words, sizeof words, "is %s", why ? why : "not loadable");
    host_user_line(stdout, "State file %s %s; not loaded\n", path, words);
    return refuse();
}

bool savestate_read_file(const char* path) { return savestate_read_file_reason(path, nullptr, 0); }

// ---- saves directory and file names ---------------------------------------------

void saves_set_dir(const char* path) {
    if (!path || !*path) {
        std::snprintf(g_saves.dir, sizeof g_saves.dir, "saves");
        return;
    }
    // Whole or not at all: a cut name would be another folder.
    char whole[sizeof g_saves.dir];
    if (!name_copy_whole(whole, sizeof whole, path)) {
        std::fprintf(stderr, "[saves] %s: the name is longer than %zu characters; the saves directory stays %s\n",
                     path, kSavesDirMax, g_saves.dir);
        return;
    }
    std::memcpy(g_saves.dir, whole, sizeof whole);
    size_t n = std::strlen(g_saves.dir);
    while (n > 1 && (g_saves.dir[n - 1] == '/' || g_saves.dir[n - 1] == '\\')) g_saves.dir[--n] = 0;
}

const char* saves_get_dir() { return g_saves.dir; }

void saves_ensure_dir() {
    if (std::strncmp(g_saves.dir, "saves/", 6) == 0 || std::strncmp(g_saves.dir, "saves\\", 6) == 0)
        ::mkdir("saves", 0777);
    ::mkdir(g_saves.dir, 0777);
}

void sram_save_path(char* out, size_t capacity) { std::snprintf(out, capacity, "%s/save.srm", g_saves.dir); }

void savestate_slot_path(int slot, char* out, size_t capacity) {
    const GameHooks* h = hooks();
    if (h && h->state_slot_prefix && *h->state_slot_prefix)
        std::snprintf(out, capacity, "%s/%s%d.sav", g_saves.dir, h->state_slot_prefix, slot);
    else if (h && h->name && *h->name)
        std::snprintf(out, capacity, "%s/%s_save%d.sav", g_saves.dir, h->name, slot);
    else
        std::snprintf(out, capacity, "%s/save%d.sav", g_saves.dir, slot);
}

void saves_migrate_legacy_sram(const char* game_name) {
    if (!game_name || !*game_name || std::strcmp(g_saves.dir, "saves") != 0) return;
    char path[256], legacy[256];
    sram_save_path(path, sizeof path);
    if (FILE* f = std::fopen(path, "rb")) {
        std::fclose(f);
        return;
    }
    std::snprintf(legacy, sizeof legacy, "saves/%s.srm", game_name);
    if (std::strcmp(legacy, path) == 0) return;
    uint64_t size = 0;
    FILE* in = fopen_regular_file(legacy, 1u << 20, &size, nullptr);
    if (!in) return;
    uint8_t* content = static_cast<uint8_t*>(std::malloc(size ? static_cast<size_t>(size) : 1));
    const bool read = content && std::fread(content, 1, static_cast<size_t>(size), in) == size;
    std::fclose(in);
    saves_ensure_dir();
    if (read && write_file_bytes(path, content, static_cast<size_t>(size), nullptr, 0))
        host_user_line(stderr, "[saves] migrated legacy %s -> %s\n", legacy, path);
    std::free(content);
}

void runtime_sram_load() {
    ConsoleState* con = runtime_console();
    if (hooks() && hooks()->name) saves_migrate_legacy_sram(hooks()->name);
    if (!con || !con->cart || !con->cart->sram) return;
    char path[256];
    sram_save_path(path, sizeof path);
    FileOpenStatus status;
    FILE* f = fopen_regular_file(path, con->cart->sram_size, nullptr, &status);
    if (!f) {
        const int reason = errno;
        if (status != FileOpenStatus::kMissing)
            host_user_line(stderr, "Save file %s %s; the cartridge RAM is left as it was\n", path,
                           file_open_status_text(status, reason).c_str());
        return;
    }
    // A short file leaves the SRAM as it was instead of half overwritten.
    uint8_t* content = static_cast<uint8_t*>(std::malloc(con->cart->sram_size));
    if (content && std::fread(content, 1, con->cart->sram_size, f) == con->cart->sram_size)
        std::memcpy(con->cart->sram, content, con->cart->sram_size);
    else
        host_user_line(stderr, "Error reading %s\n", path);
    std::free(content);
    std::fclose(f);
}

void runtime_sram_save() {
    ConsoleState* con = runtime_console();
    if (!con || !con->cart || !con->cart->sram) return;
    saves_ensure_dir();
    char path[256], backup[264];
    sram_save_path(path, sizeof path);
    std::snprintf(backup, sizeof backup, "%s.bak", path);
    // The new content is complete in its temporary file before the old one
    // is copied to the backup (whose failure does not stop the save), so the
    // save file itself never goes missing: the rename that follows replaces
    // it in one step. A device or a pipe in its place is written as it is
    // and has no previous content to keep; a backup is kept only in a
    // regular file.
    FileWriter w;
    bool ok = file_writer_open(&w, path) && file_writer_write(&w, con->cart->sram, con->cart->sram_size);
    char why[sizeof(FileWriter::message)] = "";
    if (ok && w.replaces && !w.in_place && !keep_file_copy(path, backup, why, sizeof why))
        host_user_line(stderr, "[saves] cannot keep %s as %s: %s\n", path, backup, why);
    ok = file_writer_commit(&w) && ok;
    if (!ok) host_user_line(stderr, "Unable to write %s (%s)\n", path, w.message);
}

bool savestate_slot(int operation, int slot) {
    saves_ensure_dir();
    char path[128];
    savestate_slot_path(slot, path, sizeof path);
    host_user_line(stdout, "*** %s slot %d: %s\n", operation == 1 ? "Saving" : "Loading", slot, path);
    host_status_message("savestate %s: %s", operation == 1 ? "save" : "load", path);
    return operation == 1 ? savestate_write_file(path) : savestate_read_file(path);
}
