/*
 * Stands in for the sound hardware in tests, with no sound CPU or DSP emulated. One static set of
 * APU, DSP and SPC records is wired together on attach and handed to the console. Port writes and
 * timing calls are appended to the shared log in g_doubles, where a test can read back their order
 * and arguments, while the remaining calls do nothing or report success. The output ring functions
 * do work on the DSP record, so samples placed there can be read and consumed.
 */
#include "apu_doubles.h"

#include "doubles.h"
#include "snes/apu/apu.h"
#include "snes/apu/audio_stats.h"
#include "snes/system/console.h"
#include "snes/apu/dsp.h"
#include "snes/apu/spc700.h"

#include <cstring>

namespace {

// Shared by all users of the double: a second attach wipes what the first one set up.
ApuState g_apu;
DspState g_dsp;
SpcState g_spc;

void log(const char* what, uint32_t a = 0, uint32_t b = 0) {
    g_doubles.log.push_back(DoubleEvent{what, a, b, 0, 0});
}

} // namespace

ApuState* doubles_apu_attach(ConsoleState* console) {
    // Clearing must come before the wiring below, since it also zeroes the pointers between the
    // records.
    std::memset(&g_apu, 0, sizeof g_apu);
    std::memset(&g_dsp, 0, sizeof g_dsp);
    std::memset(&g_spc, 0, sizeof g_spc);
    g_apu.dsp = &g_dsp;
    g_apu.spc = &g_spc;
    // The DSP sees the APU's own RAM, not a copy, so a byte changed through one shows in the
    // other.
    g_dsp.ram = g_apu.ram;
    g_spc.apu = &g_apu;
    // A null console is accepted; the caller then uses the returned pointer, which refers to
    // static storage and must not be freed.
    if (console) console->apu = &g_apu;
    return &g_apu;
}

// --- APU ------------------------------------------------------------------------

void apu_deliver_due_ports(ApuState* apu) { apu->queue_read = apu->queue_write; }
uint8_t spc_step(SpcState*) { return 2; }
void dsp_step(DspState*) {}
void apu_port_latch(ApuState* apu, uint8_t port, uint8_t value) {
    log("apu_port_latch", port, value);
    // The port wraps to four, so port 5 lands in slot 1, while the log keeps the number as passed.
    if (apu) apu->in_ports[port & 3] = value;
}
bool apu_port_enqueue(ApuState*, uint8_t port, uint8_t value, uint64_t guest_time) {
    log("apu_port_enqueue", port, value);
    // Adds the time to the event just logged, cut to its low 32 bits. The value goes only into the
    // log, not into in_ports.
    g_doubles.log.back().c = static_cast<uint32_t>(guest_time);
    return true;
}
bool apu_run_to_guest_time(ApuState*, uint64_t guest_time, uint32_t) {
    log("apu_run_to_guest_time", static_cast<uint32_t>(guest_time));
    return true;
}
void apu_reset_timebase(ApuState*, uint64_t guest_time) { log("apu_reset_timebase", static_cast<uint32_t>(guest_time)); }
bool apu_drain_port_queue(ApuState*, uint32_t) { return true; }
bool apu_wait_ipl_ready(ApuState*, uint8_t, uint8_t, uint32_t) { return true; }
void apu_clear_port_queue(ApuState*) {}
bool apu_ipl_execute(ApuState*, uint16_t, uint32_t) { return true; }

// --- S-DSP output ring -------------------------------------------------------------

uint32_t dsp_output_available(const DspState* dsp) { return dsp->st.ring_write - dsp->st.ring_read; }
void dsp_output_peek(const DspState* dsp, uint32_t i, int16_t* left, int16_t* right) {
    // The read position grows without wrapping and is masked only here, on indexing. i is not
    // checked against the available count, so the caller must stay below it.
    const int16_t* p = dsp->st.ring[(dsp->st.ring_read + i) & kDspRingMask];
    *left = p[0];
    *right = p[1];
}
// n must not exceed the available count, which is the plain difference of the write and read
// positions.
void dsp_output_consume(DspState* dsp, uint32_t n) { dsp->st.ring_read += n; }

// --- audio statistics ------------------------------------------------------------------

void audio_stats_note_port_write(uint8_t, uint8_t) {}
void audio_stats_set_apu_phase(int32_t) {}
void audio_stats_add_sync_cycles(int, uint64_t) {}
void audio_stats_note_underflow(uint32_t) {}
void audio_stats_reset_occupancy(uint32_t) {}
void audio_stats_note_apu_port_read(uint8_t, uint8_t) {}
void audio_stats_note_pace(bool, uint64_t) {}
