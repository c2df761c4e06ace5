// The audio processing unit: 64 KB of sound RAM, the SPC700 sound CPU, the
// S-DSP sound generator, the 64-byte boot program mapped over $FFC0-$FFFF,
// three timers, the I/O registers at $F0-$FF and the four CPU ports.
//
// The unit has no clock of its own: apu_step runs exactly one SPC700 cycle.
// One console frame (357368 master clocks) is 17088 APU cycles. Positions on
// the console's time line arrive as guest times (unsigned 64-bit APU cycle
// counts); main-CPU port writes are queued with their guest time and reach
// the in-ports when the APU's own count reaches the stamped cycle.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dsp.h"
#include "spc700.h"

struct DspState;
struct StateStream;

// One console frame in APU cycles.
constexpr uint32_t kApuCyclesPerFrame = 17088;
// Pending main-CPU port writes the queue holds.
constexpr uint32_t kApuPortQueueSize = 1024;
// Size of the APU's own part of the state block (RAM + register block).
constexpr size_t kApuStateBytes = 65576;
// Size of the S-DSP's part of the state block.
constexpr size_t kApuDspStateBytes = kDspStateBytes;

struct ApuTimer {
    uint8_t divider; // countdown to the next tick; reloaded with 128 (16 for timer 2)
    uint8_t stage;   // ticks counted while enabled
    uint8_t target;  // 0 counts 256 ticks
    uint8_t output;  // 4-bit counter read at $FD-$FF
    uint8_t enabled; // 0/1
};

struct ApuPortEvent {
    uint64_t due_cycle; // total-cycles value at which the write is delivered
    uint8_t port;       // 0-3
    uint8_t value;
};

struct ApuState {
    SpcState* spc; // owned
    DspState* dsp; // owned once the S-DSP is joined; reads and writes ram through its own pointer
    uint8_t ram[65536];
    uint8_t boot_mapped;     // 1: reads of $FFC0-$FFFF return the boot program
    uint8_t dsp_address;     // $F2, all 8 bits kept
    uint32_t cycle_counter;  // SPC700 cycles since reset, wraps
    uint8_t in_ports[4];     // main CPU -> SPC700 ($F4-$F7 read)
    uint8_t f8_f9[2];        // general registers $F8, $F9
    uint8_t out_ports[4];    // SPC700 -> main CPU ($2140-$2143 read)
    ApuTimer timers[3];
    uint8_t cycles_left;     // cycles still owed by the current SPC700 instruction
    ApuPortEvent queue[kApuPortQueueSize];
    uint32_t queue_read;     // free-running; slot = index & 1023
    uint32_t queue_write;    // free-running; pending = write - read
    uint64_t total_cycles;   // SPC700 cycles on the queue's time line
    uint64_t base_guest_time;
    uint64_t base_apu_cycles;
    uint64_t last_guest_time;
    uint64_t last_due_cycle;
    uint8_t timebase_valid;
    // Per timer, the total-cycles value up to which it has run: a batched run
    // advances a timer only when the SPC700 reaches its registers and when
    // the run ends, so outside a run each equals total_cycles. Not saved.
    uint64_t timer_mark[3];
};

// The boot program, mapped over $FFC0-$FFFF while boot_mapped is 1.
extern const uint8_t apu_boot_program[64];

ApuState* apu_create();
void apu_free(ApuState* apu);
void apu_reset(ApuState* apu);

// Out-of-line parts of the bus and of the step.
uint8_t apu_io_read(ApuState* apu, uint16_t address);  // $00F0-$00FF
void apu_io_write(ApuState* apu, uint16_t address, uint8_t value); // effect only, RAM already written
void apu_deliver_due_ports(ApuState* apu);
// Brings the timers (or timer i) up to total_cycles (a batched run lets them
// fall behind).
void apu_timers_catch_up(ApuState* apu);
void apu_timer_catch_up(ApuState* apu, int i);

// $FD-$FF: the output counter of timer i, which then becomes 0. The timer is
// brought up to total_cycles first; when no tick falls in between, that is
// only its divider countdown moving on.
inline uint8_t apu_timer_output_read(ApuState* apu, int i) {
    ApuTimer* t = &apu->timers[i];
    const uint64_t n = apu->total_cycles - apu->timer_mark[i];
    if (n <= t->divider) [[likely]] {
        t->divider = (uint8_t)(t->divider - n);
        apu->timer_mark[i] = apu->total_cycles;
    } else {
        apu_timer_catch_up(apu, i);
    }
    const uint8_t v = t->output;
    t->output = 0;
    return v;
}

// The SPC700's memory bus.
inline __attribute__((always_inline)) uint8_t apu_read(ApuState* apu, uint16_t address) {
    if ((address & 0xFFF0) == 0x00F0) [[unlikely]] {
        // Sound drivers poll the timer outputs in their wait loops.
        if (address >= 0x00FD) return apu_timer_output_read(apu, address - 0x00FD);
        return apu_io_read(apu, address);
    }
    if (address >= 0xFFC0 && apu->boot_mapped) [[unlikely]]
        return apu_boot_program[address - 0xFFC0];
    return apu->ram[address];
}

inline __attribute__((always_inline)) void apu_write(ApuState* apu, uint16_t address, uint8_t value) {
    apu->ram[address] = value;
    if ((address & 0xFFF0) == 0x00F0) [[unlikely]]
        apu_io_write(apu, address, value);
}

inline void apu_timer_step(ApuTimer* t, uint8_t period) {
    if (t->divider == 0) {
        t->divider = period;
        if (t->enabled && ++t->stage == t->target) {
            t->stage = 0;
            t->output = (uint8_t)((t->output + 1) & 15);
        }
    }
    t->divider--;
}

// One SPC700 cycle: deliver due port writes, run an instruction when the
// previous one's cycles are counted down, step the S-DSP every 32 cycles,
// run the timers, count the cycle.
inline void apu_step(ApuState* apu) {
    if (apu->queue_write != apu->queue_read &&
        apu->queue[apu->queue_read & (kApuPortQueueSize - 1)].due_cycle <= apu->total_cycles) [[unlikely]]
        apu_deliver_due_ports(apu);
    if (apu->cycles_left == 0) apu->cycles_left = spc_step(apu->spc);
    apu->cycles_left--;
    if ((apu->cycle_counter & 31) == 0) [[unlikely]]
        dsp_step(apu->dsp);
    apu_timer_step(&apu->timers[0], 128);
    apu_timer_step(&apu->timers[1], 128);
    apu_timer_step(&apu->timers[2], 16);
    apu->cycle_counter++;
    apu->total_cycles++;
    apu->timer_mark[0] = apu->timer_mark[1] = apu->timer_mark[2] = apu->total_cycles;
}

// Transfers RAM and the 40-byte register block, then the S-DSP's block, then
// the SPC700's 15 bytes. A load checks everything before it replaces
// anything; a bad block marks the stream failed and leaves the APU as it was.
void apu_save_state(ApuState* apu, StateStream* stream);

// Ports.
void apu_port_latch(ApuState* apu, uint8_t port, uint8_t value);
bool apu_port_enqueue(ApuState* apu, uint8_t port, uint8_t value, uint64_t guest_time);
uint32_t apu_port_pending(const ApuState* apu);
bool apu_drain_port_queue(ApuState* apu, uint32_t max_cycles);
// Runs n cycles with the same result as n calls of apu_step, an instruction
// at a time.
void apu_step_cycles(ApuState* apu, uint64_t n);
bool apu_run_to_guest_time(ApuState* apu, uint64_t guest_time, uint32_t max_cycles);
void apu_clear_port_queue(ApuState* apu);
void apu_reset_timebase(ApuState* apu, uint64_t guest_time);

// Handshakes with the boot program.
bool apu_wait_ipl_ready(ApuState* apu, uint8_t port, uint8_t value, uint32_t max_cycles);
bool apu_ipl_execute(ApuState* apu, uint16_t address, uint32_t max_cycles);
