// Pacing log: the lock-free ring, its writer thread and the status file (the
// lines it carries are written by the pacing, present/pacing.cpp).
#include "present/pacing_log.h"

#include <SDL.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "thread_priority.h"
#include "util/file_sync.h"
#include "util/output_file.h"
#include "util/path_text.h"

static_assert(sizeof(PacingLogRing::status_path) == 1200, "the status file's name holds at most 1,199 bytes");

// Indices are published with exchanges and read with atomic loads.
static inline uint32_t load_u32(uint32_t& value) {
    return std::atomic_ref<uint32_t>(value).load(std::memory_order_acquire);
}
static inline void publish_u32(uint32_t& value, uint32_t next) {
    std::atomic_ref<uint32_t>(value).exchange(next, std::memory_order_acq_rel);
}
static inline int load_int(int& value) {
    return std::atomic_ref<int>(value).load(std::memory_order_acquire);
}

// ---------------------------------------------------------------------------
// Wake event (auto-reset)

static void wake_set(PacingLogRing* ring) {
    SDL_LockMutex(ring->wake_mutex);
    ring->wake_signalled = 1;
    SDL_CondSignal(ring->wake_cond);
    SDL_UnlockMutex(ring->wake_mutex);
}

static void wake_wait(PacingLogRing* ring) {
    SDL_LockMutex(ring->wake_mutex);
    while (!ring->wake_signalled) SDL_CondWait(ring->wake_cond, ring->wake_mutex);
    ring->wake_signalled = 0;
    SDL_UnlockMutex(ring->wake_mutex);
}

// ---------------------------------------------------------------------------
// Writer

static void drain(PacingLogRing* ring) {
    uint32_t r = ring->read_index;
    while (r != load_u32(ring->write_index)) {
        const PacingLogSlot& slot = ring->slots[r % kPacingLogSlots];
        if (slot.length > 0 && std::fwrite(slot.text, 1, slot.length, ring->file) != slot.length)
            ++ring->io_errors;
        ++ring->records;
        ++r;
        publish_u32(ring->read_index, r);
    }
}

static int writer_main(void* data) {
    PacingLogRing* ring = static_cast<PacingLogRing*>(data);
    // Started by the raised main thread: the writer runs at the base.
    thread_priority_to_base();
    for (;;) {
        wake_wait(ring);
        // Everything produced before the stop flag was set is visible once
        // the flag is seen, so one drain after seeing it empties the ring.
        const uint32_t stop = load_u32(ring->stop);
        if (!stop && load_int(ring->writer_held)) continue;
        drain(ring);
        if (stop) break;
    }
    if (std::fflush(ring->file) != 0) ++ring->io_errors;
    return 0;
}

PacingLogRing* pacing_log_open(FILE* file, const char* log_path) {
    if (!file || !log_path) return nullptr;
    PacingLogRing* ring = static_cast<PacingLogRing*>(std::calloc(1, sizeof(PacingLogRing)));
    if (!ring) return nullptr;
    ring->file = file;
    // A path too long for the status name leaves it empty: no status file is
    // written rather than one under a cut name, and the start says why.
    const bool status_fits = name_copy_whole(ring->status_path, sizeof ring->status_path, log_path, ".status.json");
    // A log written in place (a standard stream's name, a device) has no
    // folder of its own beside it: no status file is made, and the closing
    // line speaks only of drops and errors.
    const char* in_place = nullptr;
    if (output_path_in_place(log_path, &in_place)) {
        ring->status_off = 1;
        ring->status_path[0] = '\0';
    }
    // Commit every page of the slot area before the game runs.
    volatile char* slots = reinterpret_cast<volatile char*>(ring->slots);
    for (size_t offset = 0; offset < sizeof ring->slots; offset += 4096) slots[offset] = 0;

    ring->wake_mutex = SDL_CreateMutex();
    ring->wake_cond = SDL_CreateCond();
    if (ring->wake_mutex && ring->wake_cond)
        ring->writer = SDL_CreateThread(writer_main, "QVR1 pacing log", ring);
    if (!ring->writer) {
        if (ring->wake_cond) SDL_DestroyCond(ring->wake_cond);
        if (ring->wake_mutex) SDL_DestroyMutex(ring->wake_mutex);
        std::free(ring);
        return nullptr;
    }
    if (ring->status_off)
        std::fprintf(stderr, "[pacing] no status file for QVR1_PACING_LOG: %s %s, written in place, and nothing is "
                             "made beside it\n",
                     log_path, in_place);
    else if (!status_fits)
        std::fprintf(stderr, "[pacing] no status file: %s.status.json is too long (more than 1,199 bytes)\n",
                     log_path);
    return ring;
}

void pacing_log_printf(PacingLogRing* ring, const char* format, ...) {
    if (!ring) return;
    const uint32_t w = ring->write_index;
    if (w - load_u32(ring->read_index) >= kPacingLogSlots) {
        ++ring->dropped;
        return;
    }
    PacingLogSlot& slot = ring->slots[w % kPacingLogSlots];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(slot.text, kPacingLogLineBytes, format, args);
    va_end(args);
    if (n < 0 || n >= static_cast<int>(kPacingLogLineBytes)) {
        ++ring->dropped;
        return;
    }
    slot.length = static_cast<uint32_t>(n);
    publish_u32(ring->write_index, w + 1);
    wake_set(ring);
}

void pacing_log_hold_writer(PacingLogRing* ring, int hold) {
    if (!ring) return;
    std::atomic_ref<int>(ring->writer_held).store(hold ? 1 : 0, std::memory_order_release);
    if (!hold) wake_set(ring);
}

void pacing_log_close(PacingLogRing* ring) {
    if (!ring) return;
    publish_u32(ring->stop, 1);
    wake_set(ring);
    SDL_WaitThread(ring->writer, nullptr);
    ring->writer = nullptr;
    if (std::fclose(ring->file) != 0) ++ring->io_errors;
    ring->file = nullptr;

    int status_written = 0;
    if (ring->status_path[0]) {
        // One whole file through the writer (a diagnostic file: not flushed
        // to the disk).
        char text[160];
        const int n = std::snprintf(text, sizeof text,
                                    "{\"schema\":\"qvr1.pacing-log-status.v1\",\"records\":%u,\"dropped\":%u,"
                                    "\"io_errors\":%u}\n",
                                    ring->records, ring->dropped, ring->io_errors);
        status_written = n > 0 && static_cast<size_t>(n) < sizeof text &&
                         write_file_bytes(ring->status_path, text, static_cast<size_t>(n), nullptr, 0,
                                          kFileWriteNoSync);
    }
    if (ring->status_off) {
        if (ring->dropped != 0 || ring->io_errors != 0)
            std::fprintf(stderr, "[pacing] incomplete diagnostic log: dropped=%u errors=%u\n", ring->dropped,
                         ring->io_errors);
    } else if (!status_written || ring->dropped != 0 || ring->io_errors != 0)
        std::fprintf(stderr, "[pacing] incomplete diagnostic log: dropped=%u errors=%u status=%d\n", ring->dropped,
                     ring->io_errors, status_written);
    SDL_DestroyCond(ring->wake_cond);
    SDL_DestroyMutex(ring->wake_mutex);
    std::free(ring);
}

// ---------------------------------------------------------------------------
// JSON text

size_t pacing_json_escape(const char* text, long max_chars, char* out, size_t capacity) {
    if (!out || capacity == 0) return 0;
    size_t length = 0;
    long taken = 0;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text ? text : "");
         *c && (max_chars < 0 || taken < max_chars); ++c, ++taken) {
        char buffer[8];
        size_t n = 0;
        switch (*c) {
            case '"': buffer[0] = '\\'; buffer[1] = '"'; n = 2; break;
            case '\\': buffer[0] = '\\'; buffer[1] = '\\'; n = 2; break;
            case '\n': buffer[0] = '\\'; buffer[1] = 'n'; n = 2; break;
            case '\r': buffer[0] = '\\'; buffer[1] = 'r'; n = 2; break;
            case '\t': buffer[0] = '\\'; buffer[1] = 't'; n = 2; break;
            case '\b': buffer[0] = '\\'; buffer[1] = 'b'; n = 2; break;
            case '\f': buffer[0] = '\\'; buffer[1] = 'f'; n = 2; break;
            default:
                if (*c < 0x20 || *c == 0x7F) {
                    n = static_cast<size_t>(std::snprintf(buffer, sizeof buffer, "\\u%04x", *c));
                } else {
                    buffer[0] = static_cast<char>(*c);
                    n = 1;
                }
        }
        if (length + n >= capacity) break;  // never split an escape
        std::memcpy(out + length, buffer, n);
        length += n;
    }
    out[length] = '\0';
    return length;
}
