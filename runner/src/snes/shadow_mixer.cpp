/*
 * Manages the mixer record's lifetime and answers the S-DSP's calls without computing a second
 * mix; of the functions here only shadow_reset sets fields, so the getters report its values.
 */
#include "shadow_mixer.h"

#include <cstdlib>

ShadowMixer* shadow_create() {
    // Zeroed memory matters because shadow_reset leaves armed and reserved alone.
    ShadowMixer* shadow = static_cast<ShadowMixer*>(std::calloc(1, sizeof(ShadowMixer)));
    if (shadow) shadow_reset(shadow);
    return shadow;
}

// A null record is fine, since std::free ignores it.
void shadow_free(ShadowMixer* shadow) { std::free(shadow); }

void shadow_reset(ShadowMixer* shadow) {
    shadow->gain = 1.0f;
    shadow->locked = 0;
}

// The record is never read, but both output pointers must be valid.
void shadow_mix(ShadowMixer* shadow, const DspState* dsp, int left, int right, int* out_left,
                int* out_right) {
    (void)shadow;
    (void)dsp;
    *out_left = left;
    *out_right = right;
}

void shadow_audit_brr(const uint8_t* ram, uint16_t block_addr, int p1, int p2,
                      const int16_t* decoded) {
    (void)ram;
    (void)block_addr;
    (void)p1;
    (void)p2;
    (void)decoded;
}

void shadow_audit_fir(const int16_t* hist_l, const int16_t* hist_r, const int8_t* coef,
                      int index, int sum_l, int sum_r) {
    (void)hist_l;
    (void)hist_r;
    (void)coef;
    (void)index;
    (void)sum_l;
    (void)sum_r;
}

float shadow_gain(const ShadowMixer* shadow) { return shadow->gain; }
bool shadow_locked(const ShadowMixer* shadow) { return shadow->locked != 0; }
