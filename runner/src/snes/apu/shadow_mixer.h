// Shadow mixer of the S-DSP: a second, floating-point mix of the eight voices
// that runs beside the integer mix on every output sample, and the numeric
// audits of the BRR decoder, the Gaussian interpolation and the echo FIR.
//
// The shadow mix interpolates with a cubic (Catmull-Rom) curve instead of the
// Gaussian table. It follows the slow level envelope of both mixes, compares
// them over windows of 65,536 samples (about two seconds), calibrates its gain
// from the observed level ratio, and, only when armed by KESTRUN_AUDIO_SHADOW,
// replaces the integer dry mix with its own once enough windows have agreed.
// When the mixes stop agreeing it hands the output back to the integer mix
// (degrades) and needs more good windows before it takes over again. Echo,
// mute and everything after the dry mix stay with the integer path.
//
// Measurement, decisions and audits run on every sample whether armed or not
// (unarmed, on the samples held together: shadow_flush); only the
// replacement of the output depends on the arming. Nothing is
// allocated after shadow_create. The re-mix and the decisions are single
// precision; the window statistics are double precision.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "audio_stats.h"

struct DspState;

constexpr int kShadowHistory = 1024;    // history points per window
constexpr int kShadowDecimation = 64;   // samples per history point
constexpr int kShadowMessageChars = 160;
constexpr float kShadowFollowRate = 0.0075f;  // level follower step
constexpr float kShadowFollowerFloor = 1e-30f; // a follower below is taken as 0

// The samples of an unarmed mixer whose measurement is still to be made, in
// order: the dry sums before master volume and gain, the integer pair after
// master volume, and MVOLL/MVOLR as they were. Held up to the next history
// point at most, so the gain (which only a window's end changes) is the same
// for all of them.
//
// The S-DSP's voice step either gives the dry sums (active 0) or, for a
// sample in which one to kShadowSparseVoices voices sound, the same voices in
// every sample held (bit 2v of active for voice v), records each one's
// samples [i] .. [i+3], position, level, VOLL/VOLR and noise bit (slot k: the
// k-th of them in voice order) and the sample's noise value; the batch then
// computes the dry sums and the interpolation audit from those, as the voice
// step would have.
constexpr int kShadowSparseVoices = 3;

struct ShadowBatch {
    float sum[kShadowDecimation][2];
    int32_t mix[kShadowDecimation][2];
    int8_t mvol[kShadowDecimation][2];
    uint32_t count;  // samples held
    uint32_t limit;  // samples to the next history point when the batch opened
    uint32_t active; // the voices recorded, or 0
    uint64_t samples[kShadowSparseVoices][kShadowDecimation]; // four 16-bit samples
    uint8_t pos[kShadowSparseVoices][kShadowDecimation];
    uint16_t level[kShadowSparseVoices][kShadowDecimation];
    uint16_t vol[kShadowSparseVoices][kShadowDecimation]; // VOLL | VOLR << 8
    uint8_t noise_on[kShadowSparseVoices][kShadowDecimation]; // 1 or 0
    int16_t noise[kShadowDecimation];
    // The followers' inputs of the samples measured last (|integer L, R and
    // shadow L, R| over 32768), follow_count of them, taken one a sample
    // while the next samples are held (shadow_follow_held), then the history
    // point at their end when point_due.
    alignas(16) float follow_in[kShadowDecimation][4];
    alignas(16) float follow_rate[4]; // -kShadowFollowRate in every lane (set by shadow_reset)
    uint32_t follow_count;
    uint32_t point_due;
};

// Fields in their fixed order; not part of save states.
struct ShadowMixer {
    float follower[4];                     // |level| of integer L, integer R, shadow L, shadow R
    float int_hist[kShadowHistory][2];     // integer followers, one point per 64 samples
    float shadow_hist[kShadowHistory][2];  // shadow followers, likewise
    uint32_t fill;                         // points collected in the current window
    uint32_t decimation;                   // samples since the last point (0-63)
    uint32_t divergence;                   // net bad windows while locked
    float gain;                            // calibration gain of the shadow mix
    uint8_t calibrated;
    float calib[3];                        // level ratios collected for calibration
    uint32_t calib_count;                  // ratios collected (at most 6 are taken)
    uint8_t locked;                        // the shadow mix is trusted
    uint32_t lock_threshold;               // consecutive good windows needed to lock
    uint32_t good_count;                   // consecutive good windows while unlocked
    char pending[kShadowMessageChars];     // reason of the last degrade, or empty
    int32_t armed;                         // from KESTRUN_AUDIO_SHADOW at creation
    int32_t one_by_one;                    // tests: every sample measured on its own
    ShadowBatch batch;                     // samples not measured yet (unarmed only)
};

// Record of the fixed size, reset, armed when KESTRUN_AUDIO_SHADOW is present
// and not exactly "0" (an empty value arms it). Null when it cannot be
// allocated; the S-DSP then runs on its integer mix alone.
ShadowMixer* shadow_create();
void shadow_free(ShadowMixer* shadow);
// Back to the start-up values; the arming (and one_by_one) is kept. The
// samples held are measured first, as shadow_free does.
void shadow_reset(ShadowMixer* shadow);

// An unarmed mixer's measurement of a sample (its mix statistics, followers,
// history point and decision) does not change the output, so the S-DSP's
// step only records the sample and the mixer measures the samples it holds
// together: at the next history point, before an armed sample, before a
// sample measured one by one, and when the audio statistics are read (it
// holds them: audio_stats_hold). Every value comes out as measuring each
// sample on its own would make it, in the same order; a degrade message is
// printed in the sample of the window's end, as before. shadow_flush leaves
// nothing to come.
void shadow_flush(ShadowMixer* shadow);
// shadow_flush at a batch's end (its limit), from the S-DSP's step: unless
// the batch's history point ends a window, the followers of the samples
// measured are left to come one a sample while the next samples are held, so
// that their chain of dependent steps runs beside the S-DSP's work instead of
// on its own, and their history point comes at the next batch's end, or as
// soon as anything looks at them (shadow_flush). A history point that does
// not end a window only stores the followers, so a window's verdict, the
// decision and any degrade message still come in the same sample.
void shadow_flush_at_limit(ShadowMixer* shadow);
// True while samples are held or followers are still to come.
inline bool shadow_has_held(const ShadowMixer* shadow) {
    return (shadow->batch.count | shadow->batch.follow_count) != 0;
}
// True for an unarmed mixer that does not measure one by one (armed and
// one_by_one side by side, read as one word).
inline bool shadow_holds_samples(const ShadowMixer* shadow) {
    static_assert(offsetof(ShadowMixer, one_by_one) == offsetof(ShadowMixer, armed) + 4);
    uint64_t modes;
    std::memcpy(&modes, &shadow->armed, sizeof modes);
    return modes == 0;
}

// The first sample of a batch: its limit, and the hold on the statistics.
void shadow_batch_open(ShadowMixer* shadow);

// Called by dsp_step with the integer dry mix after master volume: measures,
// audits and decides, prints a pending degrade message, and stores the pair
// to use (the integer pair, or the shadow pair when armed and locked).
void shadow_mix(ShadowMixer* shadow, const DspState* dsp, int left, int right, int* out_left,
                int* out_right);
// shadow_mix as dsp_step calls it when its voices were computed one at a
// time: interp[v] holds, for every voice with noise off and a level that is
// not 0, the value dsp_interpolate gives for it at its current sample index
// and position (the S-DSP's own result of this sample). After the side-by-side
// voice step, dsp_step calls shadow_mix_ready (shadow_lanes.h) instead.
void shadow_mix_sampled(ShadowMixer* shadow, const DspState* dsp, int left, int right,
                        const int32_t* interp, int* out_left, int* out_right);

// Audits, run whether or not a mixer exists: every decoded BRR block (its
// header address, the filter history as it was before the block, the 16 new
// samples) and every echo FIR result.
void shadow_audit_brr(const uint8_t* ram, uint16_t block_addr, int p1, int p2,
                      const int16_t* decoded);
// shadow_audit_brr given the block's sixteen scaled nibbles as the decoder
// made them from its bytes (nibble << shift >> 1, or -2048 and 0 above
// shift 12; 16-byte aligned), which the reference decoder's are.
void shadow_audit_brr_scaled(const uint8_t* ram, uint16_t block_addr, int p1, int p2,
                             const int16_t* decoded, const int16_t* nibbles);
void shadow_audit_fir(const int16_t* hist_l, const int16_t* hist_r, const int8_t* coef,
                      int index, int sum_l, int sum_r);
// shadow_audit_fir for an echo step whose sums were computed in the audit's
// own reference form on the histories and coefficients it would be given:
// both channels equal.
inline void shadow_audit_fir_same_form() { audio_stats_pend_echo_same(2); }

float shadow_gain(const ShadowMixer* shadow);
bool shadow_locked(const ShadowMixer* shadow);

// The parts of one shadow_mix, for the tests.

// Floating-point dry mix of the eight voices at the DSP's current state.
void shadow_remix(const ShadowMixer* shadow, const DspState* dsp, float* left, float* right);
float shadow_catmull_rom(float p0, float p1, float p2, float p3, float t);
// Reference Gaussian interpolation of samples [i..i+3] at position f.
int shadow_gauss_ref(const int16_t* samples, int i, int f);
// Reference echo FIR of one channel.
int shadow_fir_ref(const int16_t* history, const int8_t* coef, int index);

// Feeds one sample of the four normalised levels (integer L, R, shadow L, R);
// true at the end of a window with audio, with its verdict.
bool shadow_measure(ShadowMixer* shadow, float int_l, float int_r, float shadow_l,
                    float shadow_r, float* correlation, float* ratio);
// shadow_measure, then shadow_judge on a verdict.
void shadow_decide(ShadowMixer* shadow, float int_l, float int_r, float shadow_l,
                   float shadow_r);
// The decision on one verdict: calibration, lock, divergence, degrade.
void shadow_judge(ShadowMixer* shadow, float correlation, float ratio);
// Gives the output back to the integer mix and doubles the lock threshold
// (at most 16); the reason becomes the pending message.
void shadow_degrade(ShadowMixer* shadow, const char* reason);

// The rare parts of shadow_mix: a history point (every 64th sample: the
// followers stored; at a window's end its verdict judged), and the printing
// of a pending degrade message.
void shadow_history_point(ShadowMixer* shadow);
void shadow_print_pending(ShadowMixer* shadow);

// Tests: while set, shadow_create fails as if memory were exhausted.
void shadow_fail_alloc_for_tests(bool fail);
// The statistics of the window in the history (as at a window's end): false
// for a quiet window, else the verdict.
bool shadow_window_verdict(const ShadowMixer* shadow, float* correlation, float* ratio);
// Tests: while set, the window's lag search adds up one lag at a time
// instead of two lags side by side.
void shadow_use_scalar_lag_search_for_tests(bool scalar);
