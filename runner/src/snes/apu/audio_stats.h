// Audio statistics: how the S-DSP's production of samples keeps pace with the
// host's consumption, and how the main CPU and the SPC700 talk through the
// four ports. One set of process-wide records fed by small notification
// calls: a 352-byte block of counters (copied out as a snapshot), an event
// ring, a capture ring of the produced samples (written out as a WAV file on
// request), and a ring of once-per-second records with an optional text log
// switched on by KESTRUN_AUDIO_STATS.
#pragma once

#include <cstddef>
#include <cstdint>

// The snapshot block, 352 bytes, little-endian.
struct AudioStatsBlock {
    uint64_t produced;            // 0
    uint64_t produced_phase1;     // 8
    uint64_t produced_phase2;     // 16
    uint64_t dropped;             // 24 output ring full
    uint64_t drop_runs;           // 32
    uint64_t dropped_audible;     // 40 a channel beyond +-256
    uint64_t consumed;            // 48
    uint64_t resume_dropped;      // 56
    uint64_t underflows;          // 64
    uint64_t consume_calls;       // 72
    uint64_t dsp_writes;          // 80
    uint64_t key_on_writes;       // 88
    uint32_t occupancy_hiwater;   // 96
    uint32_t occupancy;           // 100
    uint64_t events_logged;       // 104
    uint64_t seconds_logged;      // 112
    uint64_t pace_credit;         // 120
    uint64_t pace_steps;          // 128
    uint32_t consumer_active;     // 136
    uint8_t reserved0[4];         // 140
    uint64_t sync_cycles_frame;   // 144
    uint64_t sync_cycles_port;    // 152
    uint64_t port_writes;         // 160
    uint64_t apu_port_reads;      // 168
    uint64_t apu_port_new_reads;  // 176
    uint64_t apu_port_writes;     // 184
    uint64_t cpu_port_new_reads;  // 192
    uint64_t port_overwrites[4];  // 200
    uint64_t mix_count;           // 232
    double mix_sq_sum;            // 240
    double mix_max;               // 248
    uint64_t voice_count;         // 256
    double voice_sq_sum;          // 264
    double voice_max;             // 272
    uint64_t brr_count;           // 280
    double brr_sq_sum;            // 288
    double brr_max;               // 296
    uint32_t brr_mismatch;        // 304
    uint16_t brr_mismatch_addr;   // 308
    uint8_t brr_mismatch_header;  // 310
    uint8_t brr_mismatch_index;   // 311
    int32_t brr_mismatch_dsp;     // 312
    int32_t brr_mismatch_shadow;  // 316
    int32_t brr_mismatch_p1;      // 320
    int32_t brr_mismatch_p2;      // 324
    uint64_t echo_count;          // 328
    double echo_sq_sum;           // 336
    double echo_max;              // 344
};
static_assert(sizeof(AudioStatsBlock) == 352);

// One logged event, 16 bytes.
struct AudioStatsEvent {
    uint64_t sample;  // samples produced when it was logged
    uint32_t aux;
    uint8_t kind;
    uint8_t op1;
    uint8_t op2;
    uint8_t phase;
};
static_assert(sizeof(AudioStatsEvent) == 16);

// Event kinds.
enum : uint8_t {
    kAudioEventDspWrite = 1,
    kAudioEventDropRun = 2,
    kAudioEventConsume = 3,
    kAudioEventPortWrite = 4,
    kAudioEventApuPortRead = 5,
    kAudioEventApuPortWrite = 6,
    kAudioEventCpuPortRead = 7,
    kAudioEventPortLatch = 8,
};

// One per-second record, 40 bytes.
struct AudioStatsSecond {
    uint64_t ms;
    uint64_t produced;
    uint64_t dropped;
    uint64_t consumed;
    uint32_t occupancy;
    uint8_t reserved[4];
};
static_assert(sizeof(AudioStatsSecond) == 40);

constexpr uint64_t kAudioEventRing = 0x80000;
constexpr uint64_t kAudioCaptureRing = 0x400000;
constexpr uint64_t kAudioSecondRing = 4096;

// Notifications.
void audio_stats_note_sample(int left, int right, bool dropped, uint32_t occupancy);
// count samples in order that all went into the output ring, none dropped:
// sample j is ring[(first + j) & mask] with the occupancy occupancy + j after
// it. The same as count calls of audio_stats_note_sample.
void audio_stats_note_ring_samples(const int16_t (*ring)[2], uint32_t mask, uint32_t first,
                                   uint32_t count, uint32_t occupancy);
void audio_stats_note_dsp_write(uint8_t reg, uint8_t value);
void audio_stats_note_consume(uint32_t read_before, uint32_t count, uint32_t occupancy_after);
void audio_stats_set_apu_phase(int32_t phase);
void audio_stats_note_mix_diff(double dl, double dr);
void audio_stats_note_voice_diff(double d);
void audio_stats_note_echo_diff(double d);
void audio_stats_note_brr_diff(uint16_t block_addr, uint8_t header, uint8_t index, int32_t dsp_value,
                               int32_t shadow_value, int32_t p1, int32_t p2);
// Comparisons that found no difference: a zero difference changes nothing but
// the count, so the audits report runs of them in one call each.
void audio_stats_note_brr_same(uint32_t count);
void audio_stats_note_echo_same(uint32_t count);
// Several voice differences in sample units, in order; each is taken as
// diffs[i] / 32768 and accumulated as audio_stats_note_voice_diff would.
void audio_stats_note_voice_diffs(const int32_t* diffs, int count);
// The same for count differences given by the sum of their squares and their
// largest magnitude (sample units), when adding them that way is exact;
// false, with nothing changed, when they must be noted one by one.
bool audio_stats_note_voice_diff_sums(uint32_t count, uint64_t squares, uint32_t largest);

// The audits' differences noted in integers on the hot path and folded into
// the block's sums later (by the snapshot, and by every other note of the
// same statistic before it adds anything). Each square of a mix difference
// adds a multiple of 2^-31 to its sum and each square of a voice difference a
// multiple of 2^-30; the rooms keep those sums below 2^22, where such sums are
// exact in a double, so that adding the integer total once gives the same
// bits as adding the squares one by one. A room of 0 (as at start) sends the
// note to the slow path, which folds the pending part in, notes the value
// one by one and sets the room again.
struct AudioStatsPending {
    uint64_t mix_count;
    uint64_t mix_squares;   // sum of dl^2 + dr^2, in sample units
    uint64_t mix_room;      // squares that may still be added exactly
    uint64_t voice_count;
    uint64_t voice_squares; // sum of d^2, in sample units
    uint64_t voice_room;
    uint64_t echo_same;     // equal FIR results
    uint64_t brr_same;      // equal BRR samples
    uint32_t mix_largest;   // largest |dl| or |dr|, in sample units
    uint32_t voice_largest; // largest |d|, in sample units
};
extern AudioStatsPending g_audio_stats_pending;

// A module that holds back notes of samples already made (the shadow mixer's
// batch) names the call that makes them; the snapshot and the test reset
// make that call first, so that they see every sample made so far. One
// holder at a time: a new holder has the previous one make its notes.
void audio_stats_hold(void (*flush)(void*), void* holder);
// The holder's notes are made (or it goes away): the hold ends.
void audio_stats_release(const void* holder);

// Slow paths of the notes below.
void audio_stats_note_mix_diff_slow(int dl, int dr);
void audio_stats_note_voice_sums_slow(uint32_t count, uint64_t squares, uint32_t largest,
                                      const int32_t* diffs);

// audio_stats_note_mix_diff(dl / 32768.0, dr / 32768.0) for differences in
// sample units.
inline void audio_stats_note_mix_diff_units(int dl, int dr) {
    AudioStatsPending& p = g_audio_stats_pending;
    const uint32_t al = dl < 0 ? 0u - (uint32_t)dl : (uint32_t)dl;
    const uint32_t ar = dr < 0 ? 0u - (uint32_t)dr : (uint32_t)dr;
    const uint32_t largest = al > ar ? al : ar;
    if (largest < (1u << 20)) [[likely]] {
        const uint64_t sq = (uint64_t)al * al + (uint64_t)ar * ar;
        if (sq <= p.mix_room) [[likely]] {
            p.mix_room -= sq;
            p.mix_squares += sq;
            p.mix_count++;
            if (largest > p.mix_largest) p.mix_largest = largest;
            return;
        }
    }
    audio_stats_note_mix_diff_slow(dl, dr);
}

// The pending part of audio_stats_note_voice_diffs for count differences
// whose squares sum to squares and whose largest magnitude is largest; false,
// with nothing noted, when they must take audio_stats_note_voice_sums_slow.
inline bool audio_stats_pend_voice_sums(uint32_t count, uint64_t squares, uint32_t largest) {
    AudioStatsPending& p = g_audio_stats_pending;
    if (largest >= (1u << 20) || squares > p.voice_room) return false;
    p.voice_room -= squares;
    p.voice_squares += squares;
    p.voice_count += count;
    if (largest > p.voice_largest) p.voice_largest = largest;
    return true;
}

inline void audio_stats_pend_echo_same(uint32_t count) { g_audio_stats_pending.echo_same += count; }
inline void audio_stats_pend_brr_same(uint32_t count) { g_audio_stats_pending.brr_same += count; }

void audio_stats_note_pace(bool consumer_active, uint64_t credit);
void audio_stats_add_sync_cycles(int kind, uint64_t cycles);
void audio_stats_note_resume_drop(uint64_t dropped, uint32_t occupancy);
void audio_stats_note_underflow(uint32_t occupancy);
void audio_stats_reset_occupancy(uint32_t occupancy);
void audio_stats_note_port_write(uint8_t port, uint8_t value);
void audio_stats_note_port_latch(uint8_t port, uint8_t value);
void audio_stats_note_apu_port_read(uint8_t port, uint8_t value);
// count more reads of the port right after one noted, of the same value
// (a wait loop the APU runs without its interpreter).
void audio_stats_note_apu_port_rereads(uint8_t port, uint64_t count);
void audio_stats_note_apu_port_write(uint8_t port, uint8_t value);
void audio_stats_note_cpu_port_read(uint8_t port, uint8_t value);

// Readers and clocks.
void audio_stats_snapshot(AudioStatsBlock* out);
uint64_t tick_count_ms();
uint64_t monotonic_ns();
void audio_stats_totals(uint64_t* produced, uint64_t* consumed);
uint64_t audio_stats_max_consume();
// Copy events (or per-second records) first, first + 1, ... that the ring
// still holds, at most max_count; returns the number copied. *oldest (when
// not null) receives the oldest index still held.
size_t audio_stats_read_events(uint64_t first, size_t max_count, AudioStatsEvent* out,
                               uint64_t* oldest);
size_t audio_stats_read_seconds(uint64_t first, size_t max_count, AudioStatsSecond* out,
                                uint64_t* oldest);
// Writes captured pairs as a 32040 Hz 16-bit stereo WAV file. A negative first
// means the oldest pair held; count 0 means all up to the newest. Returns 0,
// or -1 when the file cannot be created, written or closed.
int audio_stats_write_wav(const char* path, int64_t first, uint64_t count, uint64_t* first_written,
                          uint64_t* count_written);

// Hook for the frame loop: called with the count of completed frames before
// it grows, it keeps the frame number that the port events carry.
void stats_frame_hook(uint32_t frame);

// Returns every record, ring position and cached decision to the program's
// start-up state (tests; the running program never resets the statistics).
void audio_stats_reset_for_tests();
// While held, the clock of the once-a-second records stands still (no record
// is made), so that two runs of the same samples count the same whatever the
// host's clock does between them (tests).
void audio_stats_hold_clock_for_tests(bool held);
