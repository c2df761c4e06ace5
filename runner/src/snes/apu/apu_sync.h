// CPU-side APU synchronisation: the calls the I/O routing makes towards the
// audio processor, the frame-boundary and state-load synchronisation, the
// conversion of the S-DSP's 32,040 Hz output to the host rate, the host-side
// SPC upload, and the MSU-1 register ports the I/O routing reaches.
#pragma once

#include <cstdint>

struct DspState;
struct RecompCpu;

// Guest time is counted in APU cycles: 17,088 per frame of 357,368 master
// clocks.
constexpr uint64_t kApuGuestCyclesPerFrame = 17088;
constexpr uint64_t kMasterClocksPerFrame = 357368;
// The resampler holds the S-DSP output ring near this many stereo pairs.
constexpr double kResampleTargetFill = 2136.0;
constexpr double kDspOutputRate = 32040.0;

// Guest time in APU cycles: frame counter x 17088 plus the part of the frame
// run so far (capped at the frame's last cycle).
uint64_t apu_guest_time();
// CPU write of $2140-$217F.
void apu_port_write(uint16_t addr, uint8_t value);
// Brings the APU up to the CPU before a CPU read of an APU port.
void apu_sync_cpu_port();
// APU out-port (port & 3) as the sound CPU last wrote it.
uint8_t apu_sync_out_port(int port);
// Read count of the S-DSP output ring (advances when the host renders audio).
uint32_t apu_sync_output_read_count();
// Statistics of one pacing step (progress within 250 ms, cycles added).
void apu_sync_note_pace(int progress, double cycles);

// Runs the APU to the end of the frame just counted (after the frame
// counter's increment).
void apu_sync_frame_boundary();
// After a snapshot load: re-anchors the APU time base and clears the pacing,
// pause-fade and resampler state.
void audio_timing_reset();

// Host output rate (default 32040 Hz); the MSU-1 mixer and the resampler use
// it. audio_set_rate takes 8000..192000 and ignores anything else.
double audio_output_rate();
void audio_set_rate(int rate);

// Fills n stereo pairs from the S-DSP output ring at the host rate.
void apu_resample_output(DspState* dsp, int16_t* out, int n);

// Host-side SPC upload of the block stream the 24-bit pointer at D..D+2
// addresses; finish leaves the CPU record as the game's upload routine would.
bool apu_upload_hle(RecompCpu* cpu, int finish, int wait);
bool apu_upload_and_return(RecompCpu* cpu);

// Resampler state (process-wide).
struct ApuResampler {
    double position;       // fractional read position into the ring
    int16_t last_left, last_right;
    uint8_t fade_in;       // fading in after an underrun
    int fade_count;        // 0..64
    double fill_estimate;  // < 0: unset
};
extern ApuResampler g_resampler;

// Pause fade of the host audio output (audio_set_paused / audio_render).
struct AudioFadeState {
    uint8_t paused;
    int hold;              // frames of resume hold left
    int steps;             // fade steps left, 0..128
    int16_t held_left, held_right;
    int16_t last_left, last_right;
};
extern AudioFadeState g_audio_fade;

// The counters that move when the CPU side hands time to the APU or touches
// its ports: a run that must leave no trace (a speculative run) compares them
// before and after and puts them back.
struct ApuSyncCounters {
    uint64_t main_cpu_cycles; // cycles of the live CPU record
    uint64_t apu_pace_cycles; // master clock of the last pacing hand-over
    uint64_t apu_sync_cycles; // SPC700 cycles run
    uint64_t apu_sync_master; // APU port accesses (the bus's APU touch count)
};
void apu_sync_counters(ApuSyncCounters* out);
void apu_sync_counters_restore(const ApuSyncCounters* in);

// Back to the start-up state (rate, resampler, fade). For tests.
void apu_sync_reset();

// Tests: a stand-in for the sound CPU. While one is set, the main CPU's reads
// of the APU ports ($2140-$217F, port = address & 3) take its answers and its
// writes go to it alone; the APU is neither run nor fed by them, so what the
// ports read does not depend on time. Null: the APU again.
struct ApuPortStandIn {
    uint8_t (*read)(void* user, int port);
    void (*write)(void* user, int port, uint8_t value);
    void* user;
};
extern const ApuPortStandIn* g_apu_stand_in;
void apu_set_port_stand_in(const ApuPortStandIn* stand_in);

// MSU-1 registers $2000-$2007.
int msu1_ready();
uint8_t msu1_read(uint16_t addr);
void msu1_write(uint16_t addr, uint8_t value);
