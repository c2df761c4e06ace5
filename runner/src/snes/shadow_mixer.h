// Shadow mixer of the S-DSP: a second, floating-point mix of the eight voices
// that may stand in for the integer dry mix, and the numeric audits of the
// BRR decoder and the echo FIR. The entry points below are the ones the S-DSP
// calls; in this build the mixer does not mix: shadow_mix hands the integer
// pair through unchanged and the audits report nothing.
#pragma once

#include <cstdint>

struct DspState;

struct ShadowMixer {
    float gain;     // calibration gain applied to the shadow mix
    uint8_t locked; // the shadow mix is trusted
    uint8_t reserved[3];
    int32_t armed;  // the shadow mix may replace the integer mix
};

// Record of the fixed size, reset; null when it cannot be allocated.
ShadowMixer* shadow_create();
void shadow_free(ShadowMixer* shadow);
void shadow_reset(ShadowMixer* shadow);

// Called by dsp_step with the integer dry mix after master volume; stores the
// pair to use in *out_left and *out_right.
void shadow_mix(ShadowMixer* shadow, const DspState* dsp, int left, int right, int* out_left,
                int* out_right);

// Audits: every decoded BRR block (its header address, the filter history as
// it was before the block, the 16 new samples) and every echo FIR result.
void shadow_audit_brr(const uint8_t* ram, uint16_t block_addr, int p1, int p2,
                      const int16_t* decoded);
void shadow_audit_fir(const int16_t* hist_l, const int16_t* hist_r, const int8_t* coef,
                      int index, int sum_l, int sum_r);

float shadow_gain(const ShadowMixer* shadow);
bool shadow_locked(const ShadowMixer* shadow);
