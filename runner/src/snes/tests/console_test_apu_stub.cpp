// Audio processor stand-in with the snapshot sizes of the real one: 65,576
// bytes of RAM and registers, 33,664 bytes of S-DSP state, 15 bytes of
// SPC700 registers.
#include <cstdlib>
#include <cstring>

#include "console_links.h"
#include "console_test_stubs.h"
#include "state_stream.h"

#define WEAK __attribute__((weak))

struct ApuState {
    uint8_t ram_and_registers[65536 + 40];
    uint8_t dsp[33664];
    uint8_t spc[15];
};

WEAK ApuState* apu_create() { return static_cast<ApuState*>(std::calloc(1, sizeof(ApuState))); }
WEAK void apu_free(ApuState* apu) { std::free(apu); }
WEAK void apu_reset(ApuState* apu) { std::memset(apu, 0, sizeof *apu); }
WEAK void apu_step(ApuState*) { g_links.apu_steps++; }

WEAK void apu_save_state(ApuState* apu, StateStream* s) {
    state_transfer(s, apu->ram_and_registers, sizeof apu->ram_and_registers);
    state_transfer(s, apu->dsp, sizeof apu->dsp);
    state_transfer(s, apu->spc, sizeof apu->spc);
}

WEAK uint8_t apu_out_port(const ApuState*, int port) { return g_links.apu_out_ports[port & 3]; }

WEAK void audio_stats_set_apu_phase(int phase) {
    g_links.apu_phase = phase;
    g_links.apu_phase_changes++;
}

WEAK void audio_stats_note_cpu_port_read(int port, uint8_t value) {
    g_links.cpu_port_reads.push_back({(uint16_t)port, value});
}
