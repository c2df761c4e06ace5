// Pacing log: the lock-free ring, its writer thread, the status file, the
// header line and the per-present record line.
#include "present/pacing_log.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "app/frame_stats.h"
#include "app/frame_timing.h"
#include "framegen_classify.h"
#include "interp/interp_bridge.h"
#include "present/framegen.h"
#include "present/pacing.h"
#include "present/presenter.h"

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
    // written rather than one under a cut name.
    const int n = std::snprintf(ring->status_path, sizeof ring->status_path, "%s.status.json", log_path);
    if (n < 0 || static_cast<size_t>(n) >= sizeof ring->status_path) ring->status_path[0] = '\0';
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
        FILE* status = std::fopen(ring->status_path, "wb");
        if (status) {
            const int n = std::fprintf(status,
                                       "{\"schema\":\"qvr1.pacing-log-status.v1\",\"records\":%u,\"dropped\":%u,"
                                       "\"io_errors\":%u}\n",
                                       ring->records, ring->dropped, ring->io_errors);
            status_written = std::fclose(status) == 0 && n > 0;
        }
    }
    if (!status_written || ring->dropped != 0 || ring->io_errors != 0)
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

// ---------------------------------------------------------------------------
// Header and records

void pacing_log_write_header(PacingLogRing* ring) {
    if (!ring) return;
    const PacingState& p = g_pacing;
    char clock[64], mode[64], presenter[64], error[1024], priority[64];
    pacing_json_escape(p.clock_source ? p.clock_source : "", -1, clock, sizeof clock);
    pacing_json_escape(pacing_mode_name(p.mode), -1, mode, sizeof mode);
    const char* name = presenter_name();
    pacing_json_escape(name ? name : "none", -1, presenter, sizeof presenter);
    const PacingPresentHooks* hooks = pacing_present_hooks();
    const char* error_text = hooks->error_text ? hooks->error_text() : "";
    pacing_json_escape(error_text ? error_text : "", 120, error, sizeof error);
    pacing_json_escape(p.thread_priority ? p.thread_priority : "", -1, priority, sizeof priority);
    pacing_log_printf(
        ring,
        "{\"schema\":\"qvr1.pacing.v5\",\"host\":\"sdl\",\"refresh_hz\":%.9f,\"display_hz\":%.9f,"
        "\"clock_source\":\"%s\",\"pacing\":\"%s\",\"presenter\":\"%s\",\"presenter_error\":\"%s\","
        "\"thread_priority\":\"%s\",\"submit_lead_ms\":0.0000,\"present_divisor\":%d,\"framegen\":%d,"
        "\"framegen_extra_refresh\":%d,\"framegen_half_period_ms\":%.4f,\"test_stall_frame\":%ld,"
        "\"test_stall_ms\":%lu,\"log_mode\":\"async\",\"log_capacity\":%u,\"max_frame_latency\":%u,"
        "\"pid\":%lu,\"main_tid\":%lu,\"qpc_frequency\":%lld}\n",
        p.target_hz, p.display_hz, clock, mode, presenter, error, priority, p.divisor, framegen_enabled(),
        framegen_pairs_active(), pacing_ticks_to_ms(p.half_frame_ticks), static_cast<long>(g_pacing_stall.frame),
        static_cast<unsigned long>(g_pacing_stall.milliseconds > 0 ? g_pacing_stall.milliseconds : 0),
        kPacingLogSlots, hooks->max_frame_latency ? hooks->max_frame_latency() : 0u,
        static_cast<unsigned long>(getpid()), p.main_tid,
        static_cast<long long>(p.frequency));
}

void pacing_log_frame(long frame_number, const FrameTimingRecord* timing) {
    PacingState& p = g_pacing;
    const double a = qpc_now();
    p.present_interval_ms = p.previous_record_time > 0 ? pacing_ticks_to_ms(a - p.previous_record_time) : 0.0;
    p.present_ms = p.submit_time > 0 ? pacing_ticks_to_ms(a - p.submit_time) : 0.0;
    p.previous_record_time = a;

    PresentStatsSample sample{};
    const PacingPresentHooks* hooks = pacing_present_hooks();
    if (p.log && hooks->frame_statistics && hooks->d3d_active && hooks->d3d_active()) hooks->frame_statistics(&sample);
    p.stats_ms = pacing_ticks_to_ms(qpc_now() - a);

    // Interpreter deltas against the snapshots.
    const uint64_t steps_now = interp_step_count();
    const uint32_t entries_now = interp_bounce_count();
    const uint64_t steps = steps_now - p.interp_steps;
    const uint32_t entries = entries_now - p.interp_entries;
    unsigned top_bank = 0;
    uint64_t top_steps = 0;
    const uint64_t* banks = interp_bank_histogram();
    for (unsigned bank = 0; bank < 256; ++bank) {
        const uint64_t now_bank = banks ? banks[bank] : 0;
        const uint64_t grew = now_bank - p.interp_banks[bank];
        if (grew > top_steps) {
            top_steps = grew;
            top_bank = bank;
        }
        p.interp_banks[bank] = now_bank;
    }
    p.interp_steps = steps_now;
    p.interp_entries = entries_now;

    if (p.log) {
        const FrameTimingRecord zero{};
        const FrameTimingRecord& t = timing ? *timing : zero;
        const FramegenStats* fs = framegen_statistics();
        char reject[512];
        pacing_json_escape(fs && fs->interp_reject ? fs->interp_reject : "", -1, reject, sizeof reject);
        const FramegenStats zero_stats{};
        const FramegenStats& g = fs ? *fs : zero_stats;
        const double mid_to_real = p.mid_presented ? pacing_ticks_to_ms(p.submit_time - p.mid_present_start) : 0.0;
        const int lag = sample.valid ? static_cast<int>(sample.last_present_count - sample.present_count) : 0;
        pacing_log_printf(
            p.log,
            "{\"frame\":%ld,\"work_ms\":%.4f,\"wait_ms\":%.4f,\"late_ms\":%.4f,\"present_interval_ms\":%.4f,"
            "\"submit_interval_ms\":%.4f,\"submit_error_ms\":%.4f,\"present_ms\":%.4f,\"setup_ms\":%.4f,"
            "\"emulation_ms\":%.4f,\"render_ms\":%.4f,\"diagnostics_ms\":%.4f,\"audio_ms\":%.4f,"
            "\"audio_queued_frames\":%d,\"audio_starvations\":%lu,\"audio_drops\":%lu,\"audio_ring_frames\":%lu,"
            "\"audio_internal_underflows\":%llu,\"framegen\":%d,\"interp_ms\":%.4f,\"interp_valid\":%d,"
            "\"interp_reject\":\"%s\",\"sprites_exact\":%u,\"sprites_actor\":%u,\"sprites_nearest\":%u,"
            "\"sprites_unmatched\":%u,\"actors_tracked\":%u,\"poses_changed\":%u,\"sprites_tween\":%u,"
            "\"tween_rects\":%u,\"tween_cells\":%u,\"tween_moved\":%u,\"tween_pixels\":%u,\"pose_actors\":%u,"
            "\"pose_pixels\":%u,\"pose_mismatch\":%u,\"pose_source_frame\":%d,\"max_scroll_step\":%d,"
            "\"mid_presented\":%d,\"mid_skips\":%lu,\"mid_submit_error_ms\":%.4f,\"mid_present_ms\":%.4f,"
            "\"mid_after_frame\":%ld,\"real_to_mid_ms\":%.4f,\"mid_to_real_ms\":%.4f,\"wait_timeout\":%d,"
            "\"present_count\":%u,\"stat_valid\":%d,\"stat_present_count\":%u,\"stat_present_refresh\":%u,"
            "\"stat_sync_refresh\":%u,\"stat_sync_qpc_ms\":%.4f,\"stat_disjoint\":%d,\"stat_lag_presents\":%d,"
            "\"pump_ms\":%.4f,\"stats_ms\":%.4f,\"gap_ms\":%.4f,\"wake_interval_ms\":%.4f,\"interp_steps\":%llu,"
            "\"tier_hits\":%ld,\"interp_bank\":%u,\"interp_bank_steps\":%llu,\"overruns\":%lu,"
            "\"submit_qpc_ms\":%.4f,\"present_end_qpc_ms\":%.4f,\"wait_start_qpc_ms\":%.4f,\"wake_qpc_ms\":%.4f,"
            "\"loop_start_qpc_ms\":%.4f,\"previous_log_ms\":%.4f,\"log_dropped\":%u}\n",
            frame_number, p.work_ms, p.wait_ms, p.late_ms, p.present_interval_ms, p.submit_interval_ms,
            p.submit_error_ms, p.present_ms, t.setup, t.emulation, t.render, t.diagnostics, t.audio,
            t.audio_queued_frames, static_cast<unsigned long>(t.audio_starvations),
            static_cast<unsigned long>(t.audio_drops), static_cast<unsigned long>(t.audio_ring_frames),
            static_cast<unsigned long long>(t.audio_internal_underflows), framegen_enabled(), t.interpreter,
            framegen_interp_valid(), reject, g.sprites_exact, g.sprites_actor, g.sprites_nearest,
            g.sprites_unmatched, g.actors_tracked, g.poses_changed, g.sprites_tween, g.tween_rects, g.tween_cells,
            g.tween_moved, g.tween_pixels, g.pose_actors, g.pose_pixels, g.pose_mismatch,
            static_cast<int>(g.pose_source_frame), static_cast<int>(g.max_scroll_step), p.mid_presented,
            static_cast<unsigned long>(p.mid_skips), p.mid_submit_error_ms, p.mid_present_ms, p.mid_after_frame,
            p.real_to_mid_ms, mid_to_real, p.wait_timeout, sample.last_present_count, sample.valid,
            sample.present_count, sample.present_refresh_count, sample.sync_refresh_count,
            pacing_ticks_to_ms(double(sample.sync_qpc_time)), sample.disjoint, lag, t.pump, p.stats_ms, p.gap_ms,
            p.wake_interval_ms, static_cast<unsigned long long>(steps), static_cast<long>(entries), top_bank,
            static_cast<unsigned long long>(top_steps), static_cast<unsigned long>(p.overruns),
            pacing_ticks_to_ms(p.submit_time), pacing_ticks_to_ms(a), pacing_ticks_to_ms(p.wait_start),
            pacing_ticks_to_ms(p.wake_time), pacing_ticks_to_ms(p.loop_start), p.previous_log_ms, p.log->dropped);
        p.mid_present_ms = 0;
        p.mid_submit_error_ms = 0;
        p.mid_presented = 0;
    }
    p.previous_log_ms = pacing_ticks_to_ms(qpc_now() - a) - p.stats_ms;
    p.last_record_end = a;
}
