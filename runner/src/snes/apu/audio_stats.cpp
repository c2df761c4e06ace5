#include "audio_stats.h"
#include "util/le_bytes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "util/env.h"
#include "util/file_sync.h"
#include "util/output_file.h"
#include "host_services.h"

namespace {

enum LogState : int { kLogUnread = 0, kLogOff = 1, kLogOn = 2 };

constexpr uint64_t kEventMask = kAudioEventRing - 1;
constexpr uint64_t kCaptureMask = kAudioCaptureRing - 1;
constexpr uint64_t kSecondMask = kAudioSecondRing - 1;
// Samples between two looks at the clock for the per-second records.
constexpr uint64_t kSecondCheckSamples = 32;

// Everything but the rings: counters, port tracking, the log.
struct StatsState {
    AudioStatsBlock b;
    int32_t phase;
    bool run_active;     // a drop run is under way
    uint64_t run_event;  // its kind-2 event
    uint64_t max_consume;
    uint64_t last_second_ms;
    uint32_t frame;      // runtime frame number carried by port events
    uint8_t in_last[4];      // last in-port value the SPC700 read
    uint8_t in_pending[4];   // a non-zero value was latched and not read yet
    uint8_t in_relatched[4]; // latched since the SPC700's last read
    uint8_t out_last[4];     // last out-port value the SPC700 wrote
    uint8_t out_rewritten[4];// written by the SPC700 since the CPU's last read
    uint8_t cpu_last[4];     // last out-port value the CPU read
    int log_state;
    FILE* log;
};

StatsState g_stats;
// Set by tests whose runs must not depend on the host's clock: the clock the
// per-second records read stands still at 0, so none is made. Kept apart
// from g_stats, which the tests' reset clears.
bool g_clock_held;
AudioStatsEvent g_events[kAudioEventRing];
int16_t g_capture[kAudioCaptureRing][2];
AudioStatsSecond g_seconds[kAudioSecondRing];

uint64_t log_event(uint8_t kind, uint8_t op1, uint8_t op2, uint32_t aux) {
    uint64_t index = g_stats.b.events_logged++;
    AudioStatsEvent& e = g_events[index & kEventMask];
    e.sample = g_stats.b.produced;
    e.aux = aux;
    e.kind = kind;
    e.op1 = op1;
    e.op2 = op2;
    e.phase = (uint8_t)g_stats.phase;
    return index;
}

inline void end_drop_run() { g_stats.run_active = false; }

void open_log() {
    const char* value = env_value("KESTRUN_AUDIO_STATS");
    g_stats.log_state = kLogOff;
    if (!value || !*value || std::strcmp(value, "0") == 0) return;
    if (std::strcmp(value, "1") == 0) {
        g_stats.log = stderr;
    } else {
        g_stats.log = output_log_open("audio", "KESTRUN_AUDIO_STATS", value, OutputFileMode::kAppend);
        if (!g_stats.log) return;
    }
    g_stats.log_state = kLogOn;
    std::fputs("# ms produced consumed dropped dropped_audible drop_runs underflows consume_calls "
               "occupancy hiwater prod_cpu prod_audio\n",
               g_stats.log);
    std::fflush(g_stats.log);
}

void second_tick(uint32_t occupancy) {
    const uint64_t now = g_clock_held ? 0 : tick_count_ms();
    if (now - g_stats.last_second_ms < 1000) return;
    g_stats.last_second_ms = now;
    const AudioStatsBlock& b = g_stats.b;
    AudioStatsSecond& rec = g_seconds[g_stats.b.seconds_logged & kSecondMask];
    rec.ms = now;
    rec.produced = b.produced;
    rec.dropped = b.dropped;
    rec.consumed = b.consumed;
    rec.occupancy = occupancy;
    std::memset(rec.reserved, 0, sizeof rec.reserved);
    g_stats.b.seconds_logged++;

    if (g_stats.log_state == kLogUnread) open_log();
    if (g_stats.log_state != kLogOn) return;
    std::fprintf(g_stats.log, "%llu %llu %llu %llu %llu %llu %llu %llu %u %u %llu %llu\n",
                 (unsigned long long)now, (unsigned long long)b.produced,
                 (unsigned long long)b.consumed, (unsigned long long)b.dropped,
                 (unsigned long long)b.dropped_audible, (unsigned long long)b.drop_runs,
                 (unsigned long long)b.underflows, (unsigned long long)b.consume_calls,
                 occupancy, b.occupancy_hiwater, (unsigned long long)b.produced_phase1,
                 (unsigned long long)b.produced_phase2);
    std::fflush(g_stats.log);
}

void note_diff(uint64_t* count, double* sq_sum, double* max, double d) {
    double a = std::fabs(d);
    if (a > *max) *max = a;
    *sq_sum += d * d;
    (*count)++;
}

constexpr double kExactLimit = 4194304.0; // 2^22

// The squares (each worth scale in the sum) that may still be added to sum
// with every partial sum exact: none once the sum has reached the limit or
// holds a value that is not a multiple of scale (a note given any double).
uint64_t exact_room(double sum, double scale) {
    if (!(sum >= 0.0 && sum < kExactLimit)) return 0;
    const double units = sum / scale;
    if (units != std::floor(units)) return 0;
    return (uint64_t)((kExactLimit - sum) / scale) - 1;
}

// Pending differences folded into a block: the same bits as noting them one
// by one (the rooms made sure of it).
void fold_mix(AudioStatsBlock& b, const AudioStatsPending& p) {
    if (p.mix_count == 0) return;
    b.mix_sq_sum += (double)p.mix_squares * (0.5 / 1073741824.0);
    const double m = (double)p.mix_largest / 32768.0;
    if (m > b.mix_max) b.mix_max = m;
    b.mix_count += p.mix_count;
}

void fold_voice(AudioStatsBlock& b, const AudioStatsPending& p) {
    if (p.voice_count == 0) return;
    b.voice_sq_sum += (double)p.voice_squares * (1.0 / 1073741824.0);
    const double m = (double)p.voice_largest / 32768.0;
    if (m > b.voice_max) b.voice_max = m;
    b.voice_count += p.voice_count;
}

void fold_counts(AudioStatsBlock& b, const AudioStatsPending& p) {
    b.echo_count += p.echo_same;
    b.brr_count += p.brr_same;
}

// Before a note adds to a sum one value at a time.
void flush_mix() {
    AudioStatsPending& p = g_audio_stats_pending;
    fold_mix(g_stats.b, p);
    p.mix_count = p.mix_squares = 0;
    p.mix_largest = 0;
}

void flush_voice() {
    AudioStatsPending& p = g_audio_stats_pending;
    fold_voice(g_stats.b, p);
    p.voice_count = p.voice_squares = 0;
    p.voice_largest = 0;
}

// After it: the rooms from the sums as they now stand.
void set_mix_room() {
    g_audio_stats_pending.mix_room = exact_room(g_stats.b.mix_sq_sum, 0.5 / 1073741824.0);
}

void set_voice_room() {
    g_audio_stats_pending.voice_room = exact_room(g_stats.b.voice_sq_sum, 1.0 / 1073741824.0);
}



// The module holding back notes, if any (see audio_stats_hold).
struct StatsHold {
    void (*flush)(void*);
    void* holder;
};
StatsHold g_hold;

// The held notes made.
void release_held() {
    if (g_hold.flush) g_hold.flush(g_hold.holder);
    g_hold = StatsHold{};
}

} // namespace

AudioStatsPending g_audio_stats_pending;

void audio_stats_hold(void (*flush)(void*), void* holder) {
    if (g_hold.flush && g_hold.holder != holder) release_held();
    g_hold = StatsHold{flush, holder};
}

void audio_stats_release(const void* holder) {
    if (g_hold.holder == holder) g_hold = StatsHold{};
}

namespace {

// A sample produced (its capture slot written), with the ring's occupancy
// after it: the counts per APU phase, the occupancy and its high water, and
// the per-second check. The clock is read on every 32nd sample, the first
// one included: a per-second record comes at most 31 samples (1 ms of sound
// at real speed, less when running faster) after the clock passed its
// second, within the coarse clock's own step of several milliseconds.
inline __attribute__((always_inline)) void note_produced(AudioStatsBlock& b, uint32_t occupancy) {
    b.produced++;
    if (g_stats.phase == 1) b.produced_phase1++;
    else if (g_stats.phase == 2) b.produced_phase2++;
    if (occupancy > b.occupancy_hiwater) b.occupancy_hiwater = occupancy;
    b.occupancy = occupancy;
    if ((b.produced & (kSecondCheckSamples - 1)) == 1) second_tick(occupancy);
}

} // namespace

void audio_stats_note_sample(int left, int right, bool dropped, uint32_t occupancy) {
    AudioStatsBlock& b = g_stats.b;
    int16_t* slot = g_capture[b.produced & kCaptureMask];
    slot[0] = (int16_t)left;
    slot[1] = (int16_t)right;
    if (dropped) {
        if (!g_stats.run_active || b.events_logged - g_stats.run_event > kAudioEventRing) {
            g_stats.run_event = log_event(kAudioEventDropRun, 0, 0, 1);
            g_stats.run_active = true;
            b.drop_runs++;
        } else {
            g_events[g_stats.run_event & kEventMask].aux++;
        }
        b.dropped++;
        if (left > 256 || left < -256 || right > 256 || right < -256) b.dropped_audible++;
    } else {
        end_drop_run();
    }
    note_produced(b, occupancy);
}

void audio_stats_note_ring_samples(const int16_t (*ring)[2], uint32_t mask, uint32_t first,
                                   uint32_t count, uint32_t occupancy) {
    if (count == 0) return;
    AudioStatsBlock& b = g_stats.b;
    end_drop_run();
    // As note_produced for each sample in turn, a run of samples at a time:
    // each run ends at the next sample that makes the per-second check (or
    // at the last one), which sees the counts as they stand after it. The
    // occupancy grows by one a sample, so a run's last one is its highest.
    for (uint32_t j = 0; j < count;) {
        const uint32_t to_check = static_cast<uint32_t>((kSecondCheckSamples - b.produced) & (kSecondCheckSamples - 1));
        const uint32_t n = std::min(count - j, to_check + 1);
        for (uint32_t k = 0; k < n; k++) {
            const int16_t* pair = ring[(first + j + k) & mask];
            int16_t* slot = g_capture[(b.produced + k) & kCaptureMask];
            slot[0] = pair[0];
            slot[1] = pair[1];
        }
        b.produced += n;
        if (g_stats.phase == 1) b.produced_phase1 += n;
        else if (g_stats.phase == 2) b.produced_phase2 += n;
        const uint32_t last = occupancy + j + n - 1;
        if (last > b.occupancy_hiwater) b.occupancy_hiwater = last;
        b.occupancy = last;
        if (n == to_check + 1) second_tick(last);
        j += n;
    }
}

void audio_stats_note_dsp_write(uint8_t reg, uint8_t value) {
    log_event(kAudioEventDspWrite, reg, value, 0);
    g_stats.b.dsp_writes++;
    if (reg == 0x4C && value != 0) g_stats.b.key_on_writes++;
    end_drop_run();
}

void audio_stats_note_consume(uint32_t read_before, uint32_t count, uint32_t occupancy_after) {
    (void)read_before;
    log_event(kAudioEventConsume, 0, 0, occupancy_after);
    g_stats.b.consumed += count;
    g_stats.b.consume_calls++;
    g_stats.b.occupancy = occupancy_after;
    if (count > g_stats.max_consume) g_stats.max_consume = count;
    end_drop_run();
}

void audio_stats_set_apu_phase(int32_t phase) { g_stats.phase = phase; }

void audio_stats_note_mix_diff(double dl, double dr) {
    flush_mix();
    AudioStatsBlock& b = g_stats.b;
    double m = std::max(std::fabs(dl), std::fabs(dr));
    if (m > b.mix_max) b.mix_max = m;
    b.mix_sq_sum += (dl * dl + dr * dr) * 0.5;
    b.mix_count++;
}

void audio_stats_note_voice_diff(double d) {
    flush_voice();
    note_diff(&g_stats.b.voice_count, &g_stats.b.voice_sq_sum, &g_stats.b.voice_max, d);
}

void audio_stats_note_echo_diff(double d) {
    note_diff(&g_stats.b.echo_count, &g_stats.b.echo_sq_sum, &g_stats.b.echo_max, d);
}

void audio_stats_note_brr_same(uint32_t count) { g_stats.b.brr_count += count; }

void audio_stats_note_echo_same(uint32_t count) { g_stats.b.echo_count += count; }

bool audio_stats_note_voice_diff_sums(uint32_t count, uint64_t squares, uint32_t largest) {
    flush_voice();
    AudioStatsBlock& b = g_stats.b;
    // Each difference d / 32768 adds (d / 32768)^2 = d^2 x 2^-30 to the sum,
    // a multiple of 2^-30 like the sum itself. Below 2^22 such sums are exact
    // in a double, so the sum of the squares taken in integers and added
    // once gives the same bits as adding them one by one. The bounds on
    // count and size keep the integer sum itself exact.
    if (count > 4096 || largest >= (1u << 20)) return false;
    const double added = (double)squares * (1.0 / 1073741824.0);
    if (!(b.voice_sq_sum + added < 4194304.0)) return false;
    b.voice_sq_sum += added;
    const double m = (double)largest / 32768.0;
    if (m > b.voice_max) b.voice_max = m;
    b.voice_count += count;
    return true;
}

void audio_stats_note_voice_diffs(const int32_t* diffs, int count) {
    flush_voice();
    AudioStatsBlock& b = g_stats.b;
    uint64_t squares = 0;
    uint32_t largest = 0;
    for (int i = 0; i < count; i++) {
        const int64_t d = diffs[i];
        const uint32_t a = (uint32_t)(d < 0 ? -d : d);
        squares += (uint64_t)a * a;
        if (a > largest) largest = a;
    }
    if (audio_stats_note_voice_diff_sums((uint32_t)count, squares, largest)) return;
    for (int i = 0; i < count; i++)
        note_diff(&b.voice_count, &b.voice_sq_sum, &b.voice_max, (double)diffs[i] / 32768.0);
}

void audio_stats_note_mix_diff_slow(int dl, int dr) {
    audio_stats_note_mix_diff((double)dl / 32768.0, (double)dr / 32768.0);
    set_mix_room();
}

void audio_stats_note_voice_sums_slow(uint32_t count, uint64_t squares, uint32_t largest,
                                      const int32_t* diffs) {
    if (!audio_stats_note_voice_diff_sums(count, squares, largest))
        audio_stats_note_voice_diffs(diffs, (int)count);
    set_voice_room();
}

void audio_stats_note_brr_diff(uint16_t block_addr, uint8_t header, uint8_t index, int32_t dsp_value,
                               int32_t shadow_value, int32_t p1, int32_t p2) {
    AudioStatsBlock& b = g_stats.b;
    note_diff(&b.brr_count, &b.brr_sq_sum, &b.brr_max,
              (double)(dsp_value - shadow_value) / 32768.0);
    if (dsp_value != shadow_value && !b.brr_mismatch) {
        b.brr_mismatch = 1;
        b.brr_mismatch_addr = block_addr;
        b.brr_mismatch_header = header;
        b.brr_mismatch_index = index;
        b.brr_mismatch_dsp = dsp_value;
        b.brr_mismatch_shadow = shadow_value;
        b.brr_mismatch_p1 = p1;
        b.brr_mismatch_p2 = p2;
    }
}

void audio_stats_note_pace(bool consumer_active, uint64_t credit) {
    g_stats.b.consumer_active = consumer_active ? 1 : 0;
    g_stats.b.pace_credit += credit;
    g_stats.b.pace_steps++;
}

void audio_stats_add_sync_cycles(int kind, uint64_t cycles) {
    if (kind != 0) g_stats.b.sync_cycles_frame += cycles;
    else g_stats.b.sync_cycles_port += cycles;
}

void audio_stats_note_resume_drop(uint64_t dropped, uint32_t occupancy) {
    g_stats.b.resume_dropped += dropped;
    g_stats.b.occupancy = occupancy;
}

void audio_stats_note_underflow(uint32_t occupancy) {
    g_stats.b.underflows++;
    g_stats.b.occupancy = occupancy;
}

void audio_stats_reset_occupancy(uint32_t occupancy) {
    g_stats.b.occupancy = occupancy;
    end_drop_run();
}

void audio_stats_note_port_write(uint8_t port, uint8_t value) {
    port &= 3;
    g_stats.b.port_writes++;
    log_event(kAudioEventPortWrite, port, value, g_stats.frame);
}

void audio_stats_note_port_latch(uint8_t port, uint8_t value) {
    port &= 3;
    if (g_stats.in_pending[port]) g_stats.b.port_overwrites[port]++;
    g_stats.in_pending[port] = value != 0;
    g_stats.in_relatched[port] = 1;
    log_event(kAudioEventPortLatch, port, value, g_stats.frame);
}

void audio_stats_note_apu_port_read(uint8_t port, uint8_t value) {
    port &= 3;
    g_stats.b.apu_port_reads++;
    g_stats.in_pending[port] = 0;
    if (g_stats.in_relatched[port] || value != g_stats.in_last[port]) {
        g_stats.in_relatched[port] = 0;
        g_stats.in_last[port] = value;
        g_stats.b.apu_port_new_reads++;
        log_event(kAudioEventApuPortRead, port, value, g_stats.frame);
    }
}

void audio_stats_note_apu_port_rereads(uint8_t port, uint64_t count) {
    g_stats.b.apu_port_reads += count;
    g_stats.in_pending[port & 3] = 0;
}

void audio_stats_note_apu_port_write(uint8_t port, uint8_t value) {
    port &= 3;
    g_stats.b.apu_port_writes++;
    g_stats.out_rewritten[port] = 1;
    if (value != g_stats.out_last[port]) {
        g_stats.out_last[port] = value;
        log_event(kAudioEventApuPortWrite, port, value, g_stats.frame);
    }
}

void audio_stats_note_cpu_port_read(uint8_t port, uint8_t value) {
    port &= 3;
    if (g_stats.out_rewritten[port] || value != g_stats.cpu_last[port]) {
        g_stats.out_rewritten[port] = 0;
        g_stats.cpu_last[port] = value;
        g_stats.b.cpu_port_new_reads++;
        log_event(kAudioEventCpuPortRead, port, value, g_stats.frame);
    }
}

void audio_stats_snapshot(AudioStatsBlock* out) {
    host_runtime_lock();
    release_held();
    std::memcpy(out, &g_stats.b, sizeof *out);
    fold_mix(*out, g_audio_stats_pending);
    fold_voice(*out, g_audio_stats_pending);
    fold_counts(*out, g_audio_stats_pending);
    host_runtime_unlock();
}

uint64_t tick_count_ms() {
    // A coarse monotonic clock: milliseconds since boot.
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return (uint64_t)ts.tv_sec * 1000u + (uint64_t)ts.tv_nsec / 1000000u;
}

uint64_t monotonic_ns() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint64_t)ts.tv_sec * 1000000000u + (uint64_t)ts.tv_nsec;
}

void audio_stats_totals(uint64_t* produced, uint64_t* consumed) {
    if (produced) *produced = g_stats.b.produced;
    if (consumed) *consumed = g_stats.b.consumed;
}

uint64_t audio_stats_max_consume() { return std::max<uint64_t>(g_stats.max_consume, 534); }

size_t audio_stats_read_events(uint64_t first, size_t max_count, AudioStatsEvent* out,
                               uint64_t* oldest) {
    host_runtime_lock();
    uint64_t logged = g_stats.b.events_logged;
    uint64_t low = logged > kAudioEventRing ? logged - kAudioEventRing : 0;
    if (oldest) *oldest = low;
    if (first < low) first = low;
    size_t n = 0;
    for (; first < logged && n < max_count; first++, n++) out[n] = g_events[first & kEventMask];
    host_runtime_unlock();
    return n;
}

size_t audio_stats_read_seconds(uint64_t first, size_t max_count, AudioStatsSecond* out,
                                uint64_t* oldest) {
    host_runtime_lock();
    uint64_t logged = g_stats.b.seconds_logged;
    uint64_t low = logged > kAudioSecondRing ? logged - kAudioSecondRing : 0;
    if (oldest) *oldest = low;
    if (first < low) first = low;
    size_t n = 0;
    for (; first < logged && n < max_count; first++, n++) out[n] = g_seconds[first & kSecondMask];
    host_runtime_unlock();
    return n;
}

int audio_stats_write_wav(const char* path, int64_t first, uint64_t count, uint64_t* first_written,
                          uint64_t* count_written) {
    host_runtime_lock();
    uint64_t produced = g_stats.b.produced;
    host_runtime_unlock();
    uint64_t oldest = produced > kAudioCaptureRing ? produced - kAudioCaptureRing : 0;
    uint64_t start = first < 0 ? oldest : (uint64_t)first;
    start = std::min(std::max(start, oldest), produced);
    if (count == 0 || count > produced - start) count = produced - start;

    // The whole file through the one writer: a temporary file renamed into
    // place (not flushed to the disk), a device or a pipe written in place.
    FileWriter w;
    if (!file_writer_open(&w, path, kFileWriteNoSync)) return -1;
    uint8_t h[44];
    std::memcpy(h, "RIFF", 4);
    put_u32(h + 4, (uint32_t)(count * 4 + 36));
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put_u32(h + 16, 16);
    put_u16(h + 20, 1);
    put_u16(h + 22, 2);
    put_u32(h + 24, 32040);
    put_u32(h + 28, 128160);
    put_u16(h + 32, 4);
    put_u16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    put_u32(h + 40, (uint32_t)(count * 4));
    bool ok = file_writer_write(&w, h, sizeof h);
    // The capture ring holds little-endian pairs already; write it in pieces
    // that stop at the ring's end.
    uint64_t pos = start, left = count;
    while (ok && left > 0) {
        uint64_t slot = pos & kCaptureMask;
        uint64_t piece = std::min(left, kAudioCaptureRing - slot);
        ok = file_writer_write(&w, g_capture[slot], 4 * piece);
        pos += piece;
        left -= piece;
    }
    if (!file_writer_commit(&w)) ok = false;
    if (!ok) return -1;
    if (first_written) *first_written = start;
    if (count_written) *count_written = count;
    return 0;
}

void stats_frame_hook(uint32_t frame) { g_stats.frame = frame + 1; }

void audio_stats_hold_clock_for_tests(bool held) { g_clock_held = held; }

void audio_stats_reset_for_tests() {
    release_held();
    if (g_stats.log && g_stats.log != stderr) std::fclose(g_stats.log);
    std::memset(&g_stats, 0, sizeof g_stats);
    std::memset(&g_audio_stats_pending, 0, sizeof g_audio_stats_pending);
    // The rings need no clearing: no reader looks past the counts above.
}
