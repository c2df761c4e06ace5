// S-DSP sound generator: the 128-byte register file that the sound CPU
// reaches through $F2/$F3, eight BRR sample voices with Gaussian
// interpolation and envelopes, the noise generator, the echo unit with its
// 8-tap FIR filter, and an output ring of stereo 16-bit pairs from which the
// host takes its audio.
//
// The APU creates one DspState over its 64 KB RAM and calls dsp_step once
// every 32 APU cycles; every call produces exactly one stereo pair. All
// arithmetic is integer. Decoded samples are held at half the 16-bit scale
// (15-bit signed values); the voice contributions to the main mix have the
// full 16-bit scale.
//
// The state block (DspBlock) is the exact 33,664-byte image that save states
// carry; its fields are little-endian and reserved bytes stay 0.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

struct StateStream;
struct ShadowMixer;

static_assert(std::endian::native == std::endian::little,
              "the S-DSP state block is stored as raw little-endian memory");

constexpr uint32_t kDspRingPairs = 8192;
constexpr uint32_t kDspRingMask = kDspRingPairs - 1;
constexpr size_t kDspStateBytes = 33664;

// Envelope modes.
enum : uint8_t {
    kDspEnvAttack = 0,
    kDspEnvDecay = 1,
    kDspEnvSustain = 2,
    kDspEnvRelease = 4,
};

// One voice, 86 bytes.
struct DspVoice {
    uint16_t pitch;           // +0  14 bits
    uint16_t counter;         // +2  bits 12-15 sample index, bits 4-11 position
    uint8_t pmon;             // +4  pitch modulation on
    uint8_t reserved0;        // +5
    int16_t samples[19];      // +6  [0..2] end of the previous block, [3..18] this block
    uint8_t srcn;             // +44 source number
    uint8_t reserved1;        // +45
    uint16_t brr_addr;        // +46 address of the next BRR block
    uint8_t end_loop;         // +48 header & 3 of the current block
    uint8_t reserved2;        // +49
    int16_t hist1;            // +50 newest decoded sample
    int16_t hist2;            // +52 the one before
    uint8_t noise_on;         // +54
    uint8_t reserved3;        // +55
    uint16_t period[4];       // +56 attack, decay, sustain, GAIN step periods
    uint16_t env_counter;     // +64
    uint8_t env_mode;         // +66 kDspEnv*
    uint8_t reserved4;        // +67
    uint16_t sustain_level;   // +68 (SL + 1) x 256
    uint8_t gain_in_use;      // +70 ADSR1 bit 7 clear
    uint8_t gain_curve;       // +71 GAIN bits 5-6
    uint8_t gain_direct;      // +72 GAIN bit 7 clear
    uint8_t reserved5;        // +73
    uint16_t gain_level;      // +74 (GAIN & $7F) x 16
    uint16_t level;           // +76 envelope level 0-2047
    uint8_t kon_pending;      // +78
    uint8_t koff_held;        // +79
    int16_t output;           // +80 voice output of the latest sample
    int8_t vol_l;             // +82
    int8_t vol_r;             // +83
    uint8_t echo_on;          // +84
    uint8_t reserved6;        // +85
};

enum : int { kDspPeriodAttack = 0, kDspPeriodDecay = 1, kDspPeriodSustain = 2, kDspPeriodGain = 3 };

// The saved state block, 33,664 bytes.
struct DspBlock {
    uint8_t regs[128];          // 0x000 register file $00-$7F
    DspVoice voice[8];          // 0x080
    uint16_t dir_base;          // 0x330 DIR x 256
    uint8_t key_phase;          // 0x332 nonzero on the samples that act on KON/KOFF
    uint8_t mute;               // 0x333 FLG bit 6
    uint8_t soft_reset;         // 0x334 FLG bit 7
    int8_t mvol_l;              // 0x335
    int8_t mvol_r;              // 0x336
    uint8_t reserved0;          // 0x337
    int16_t noise;              // 0x338 15-bit LFSR, sign-extended from bit 14
    uint16_t noise_period;      // 0x33A
    uint16_t noise_counter;     // 0x33C
    uint8_t echo_write;         // 0x33E FLG bit 5 clear
    int8_t evol_l;              // 0x33F
    int8_t evol_r;              // 0x340
    int8_t efb;                 // 0x341
    uint16_t echo_base;         // 0x342 ESA x 256
    uint16_t echo_length;       // 0x344 stereo samples
    uint16_t echo_left;         // 0x346 samples before the position wraps
    uint16_t echo_pos;          // 0x348 stereo samples
    uint8_t fir_index;          // 0x34A slot of the newest echo sample
    int8_t fir_coef[8];         // 0x34B C0-C7
    uint8_t reserved1;          // 0x353
    int16_t fir_hist_l[8];      // 0x354
    int16_t fir_hist_r[8];      // 0x364
    int16_t ring[kDspRingPairs][2]; // 0x374 output ring {left, right}
    uint32_t ring_write;        // 0x8374 pairs ever written
    uint32_t ring_read;         // 0x8378 pairs ever consumed
    uint8_t reserved2[4];       // 0x837C
};

static_assert(sizeof(DspVoice) == 86);
static_assert(sizeof(DspBlock) == kDspStateBytes);

struct DspState {
    uint8_t* ram;          // the APU's 64 KB RAM, not owned
    ShadowMixer* shadow;   // owned; null when it could not be made
    DspBlock st;
    // Not saved, valid within one dsp_step after the voices: for every voice
    // with noise off and a level that is not 0, the value dsp_interpolate
    // gives at its current sample index and position, as the voice step
    // computed it. The shadow mixer's interpolation audit takes it from here.
    int32_t interp[8];
    // Not saved: the FIR coefficients rotated for each history index (row i,
    // slot j holds C((j - i - 1) & 7)), and the eight coefficient bytes they
    // were made from; the echo step remakes them when the bytes differ. A
    // zeroed record is consistent (all coefficients 0).
    uint64_t fir_key;
    alignas(16) int16_t fir_rot[8][8];
    // Not saved, empty between samples: the blocks decoded in the current
    // sample whose audit has not run yet (bit v for voice v), with the
    // block's address and the filter history before it.
    uint8_t audit_pending;
    uint16_t audit_block[8];
    int16_t audit_p1[8];
    int16_t audit_p2[8];
    // Not saved: the scaled nibbles of those blocks, as the decoder took them.
    alignas(16) int16_t audit_nibbles[8][16];
    // Not saved, valid within one dsp_step after the voices when
    // shadow_ready is 1 (the voices were computed side by side and a shadow
    // mixer exists): the shadow mixer's dry sums of the eight voices, left
    // and right, before master volume and gain, computed by the voice step,
    // which has also run the interpolation audit of the sample. 2: the voice
    // step has recorded the few sounding voices in the mixer's batch instead
    // (ShadowBatch), which computes both from them.
    uint8_t shadow_ready;
    float shadow_sum[2];
};

// Zeroed record over the given 64 KB RAM, with its shadow mixer. It does not
// reset (the APU reset does). Null when the record cannot be allocated.
DspState* dsp_create(uint8_t* ram);
void dsp_free(DspState* dsp);
// Power-on values of the state block; the shadow mixer is left alone.
void dsp_reset(DspState* dsp);

// Register file byte (the register is taken & $7F).
uint8_t dsp_read(const DspState* dsp, uint8_t reg);
// Sound-CPU write of a DSP register; $80-$FF only reach the statistics.
void dsp_write(DspState* dsp, uint8_t reg, uint8_t value);

// One output pair.
void dsp_step(DspState* dsp);
// n output pairs, as n calls of dsp_step with no register written between
// them (the work that does not change from one sample to the next is done
// once).
void dsp_run(DspState* dsp, uint32_t n);
// False when no echo write of the samples to come, while no register is
// written, can reach a byte of addr .. addr + len - 1 (wrapping at the end
// of RAM); true when one may.
bool dsp_echo_may_write(const DspState* dsp, uint16_t addr, uint16_t len);

// Output ring.
uint32_t dsp_output_available(const DspState* dsp);
void dsp_output_peek(const DspState* dsp, uint32_t i, int16_t* left, int16_t* right);
void dsp_output_consume(DspState* dsp, uint32_t n);
int dsp_output_read(DspState* dsp, int16_t* out, int n);
uint32_t dsp_output_trim(DspState* dsp, uint32_t keep);

// Saves or loads the 33,664-byte state block. A load that fails leaves the
// record unchanged; a load that succeeds reduces flags to 0/1, the FIR index
// to 0-7, the ring occupancy to at most 8192 and zero echo counts to 1.
void dsp_save_state(DspState* dsp, StateStream* stream);

// Gaussian interpolation of voice v at sample index i (0-15) and position f
// (0-255); result -16384..16383.
int dsp_interpolate(const DspState* dsp, int v, int i, int f);

// The parts of one sample step, for the shadow mixer and the tests.
void dsp_decode_brr_block(DspState* dsp, int v);
void dsp_envelope_step(DspState* dsp, int v, bool gain);
void dsp_noise_step(DspState* dsp);

// Tests: while set, every sample computes the voices one at a time (the path
// samples with pitch modulation take) instead of side by side.
void dsp_use_scalar_voices_for_tests(bool scalar);
// Tests: while set, samples with only a few voices sounding compute all
// eight side by side, as samples with more do, instead of only those voices.
void dsp_use_full_lanes_for_tests(bool full);
// Tests: while set, every decoded block is audited against the reference
// decoder, also those whose audit is known to find it equal.
void dsp_use_full_brr_audits_for_tests(bool full);
// Tests: while set, samples in which no voice can sound take the general
// voice and echo steps instead of the idle ones, echo steps whose FIR sums
// are weighed by 0 (echo volumes and feedback 0) or are 0 (coefficients 0)
// compute them all the same, and dsp_run takes one dsp_step a sample; and
// the samples that took the idle voice step and the quiet echo step so far,
// and the echo steps that left out their FIR.
void dsp_use_plain_idle_for_tests(bool plain);
void dsp_idle_counts_for_tests(uint64_t* idle_samples, uint64_t* quiet_echoes);
uint64_t dsp_unweighed_echoes_for_tests();

// The 512-entry Gaussian table.
const uint16_t* dsp_gauss_table();
// The four weights of each interpolation position 0-255 as the voice step
// uses them, oldest sample first: G[255 - f], G[511 - f], G[256 + f], G[f],
// so that one position reads one 8-byte row.
struct DspGaussRows {
    int16_t w[256][4];
};
extern const DspGaussRows kDspGaussRows;
// The 32-entry table of envelope and noise step periods.
const uint16_t* dsp_rate_table();
