#include "apu.h"
#include "util/le_bytes.h"

#include <cstdlib>
#include <cstring>

#include "audio_stats.h"
#include "host_services.h"
#include "spc700_exec.h"
#include "util/state_stream.h"

// The boot program (SPC700 machine code at $FFC0). It clears $01-$EF, sets
// SP to $EF, signals ready with $AA/$BB on out-ports 0/1, waits for $CC on
// in-port 0 and then serves commands: the destination comes from in-ports
// 2/3 into $00/$01, in-port 0 is echoed, and in-port 1 = 0 starts the
// program at the destination while any other value receives a block. In a
// block each byte is taken when in-port 0 equals the running index, the index
// is echoed, and a value of in-port 0 ahead of the index ends the block with
// a new command.
const uint8_t apu_boot_program[64] = {
    0xE8, 0x00,       // FFC0       MOV  A,#$00
    0xCD, 0x01,       // FFC2       MOV  X,#$01
    0xAF,             // FFC4 clr:  MOV  (X)+,A        ; $01..$EF := 0
    0xC8, 0xF0,       // FFC5       CMP  X,#$F0
    0xD0, 0xFB,       // FFC7       BNE  clr
    0x1D,             // FFC9       DEC  X
    0xBD,             // FFCA       MOV  SP,X          ; SP := $EF
    0xE8, 0xAA,       // FFCB       MOV  A,#$AA
    0x8D, 0xBB,       // FFCD       MOV  Y,#$BB
    0xDA, 0xF4,       // FFCF       MOVW $F4,YA        ; ready signature
    0x78, 0xCC, 0xF4, // FFD1 wcc:  CMP  $F4,#$CC
    0xD0, 0xFB,       // FFD4       BNE  wcc
    0xBA, 0xF6,       // FFD6 cmd:  MOVW YA,$F6        ; destination
    0xDA, 0x00,       // FFD8       MOVW $00,YA
    0xE4, 0xF4,       // FFDA       MOV  A,$F4
    0xF8, 0xF5,       // FFDC       MOV  X,$F5         ; read before the echo: the main
    0xC4, 0xF4,       // FFDE       MOV  $F4,A         ; CPU may reuse port 1 once it sees it
    0xD0, 0x03,       // FFE0       BNE  block         ; (flags from MOV X)
    0x1F, 0x00, 0x00, // FFE2       JMP  [$0000+X]     ; X = 0: start the program
    0x8D, 0x00,       // FFE5 block:MOV  Y,#$00        ; index
    0x7E, 0xF4,       // FFE7 w0:   CMP  Y,$F4         ; wait for index 0
    0xD0, 0xFC,       // FFE9       BNE  w0
    0xE4, 0xF5,       // FFEB take: MOV  A,$F5         ; data byte
    0xCB, 0xF4,       // FFED       MOV  $F4,Y         ; echo the index
    0xD7, 0x00,       // FFEF       MOV  [$00]+Y,A
    0xFC,             // FFF1       INC  Y
    0xD0, 0x02,       // FFF2       BNE  next
    0xAB, 0x01,       // FFF4       INC  $01           ; index wrapped: next page
    0x7E, 0xF4,       // FFF6 next: CMP  Y,$F4
    0xF0, 0xF1,       // FFF8       BEQ  take          ; in-port 0 = index
    0x10, 0xFA,       // FFFA       BPL  next          ; still behind: wait
    0x2F, 0xD8,       // FFFC       BRA  cmd           ; ahead: block ends
    0xC0, 0xFF,       // FFFE       reset vector $FFC0
};

// ---------------------------------------------------------------------------

static void* apu_alloc_zeroed(size_t n) {
    void* p = std::calloc(1, n);
    if (!p) host_fatal("memory allocation failed");
    return p;
}

ApuState* apu_create() {
    ApuState* apu = static_cast<ApuState*>(apu_alloc_zeroed(sizeof(ApuState)));
    apu->spc = spc_create(apu);
    apu->dsp = dsp_create(apu->ram);
    if (!apu->dsp) host_fatal("memory allocation failed");
    // A time base from the start, so a synchronisation runs the APU even
    // before the first port write is queued.
    apu_reset_timebase(apu, 0);
    return apu;
}

void apu_free(ApuState* apu) {
    if (!apu) return;
    spc_free(apu->spc);
    dsp_free(apu->dsp);
    std::free(apu);
}

void apu_reset(ApuState* apu) {
    apu->boot_mapped = 1;
    spc_reset(apu->spc);
    dsp_reset(apu->dsp);
    std::memset(apu->ram, 0, sizeof apu->ram);
    apu->dsp_address = 0;
    apu->cycle_counter = 0;
    std::memset(apu->in_ports, 0, sizeof apu->in_ports);
    std::memset(apu->f8_f9, 0, sizeof apu->f8_f9);
    std::memset(apu->out_ports, 0, sizeof apu->out_ports);
    std::memset(apu->timers, 0, sizeof apu->timers);
    apu->cycles_left = 7;
    apu->total_cycles = 0;
    // Clears the queue and anchors the time base at guest time 0 (the frame
    // counter restarts with a reset), so a program that waits for the ready
    // signal before writing any port is still run by the synchronisations.
    apu_reset_timebase(apu, 0);
}

// ---------------------------------------------------------------------------
// I/O registers $F0-$FF.

namespace {

// Advances a timer by n cycles exactly as n single steps would. The period
// is a power of two known at compile time, so the tick count is a shift.
template <uint8_t Period>
inline void apu_timer_advance(ApuTimer* t, uint64_t n) {
    static_assert((Period & (Period - 1)) == 0);
    if (n <= t->divider) {
        t->divider = (uint8_t)(t->divider - n);
        return;
    }
    const uint64_t after_first = n - t->divider - 1;
    const uint64_t ticks = 1 + after_first / Period;
    t->divider = (uint8_t)(Period - 1 - after_first % Period);
    if (!t->enabled) return;
    // The stage counter meets the target after `first` ticks (an 8-bit
    // count, so a target at or below the stage is met after the wrap), then
    // after every `period` ticks (target 0 counts 256).
    const unsigned first = ((unsigned)(t->target - t->stage - 1) & 0xFF) + 1;
    if (ticks < first) {
        t->stage = (uint8_t)(t->stage + ticks);
        return;
    }
    const uint64_t rest = ticks - first;
    const unsigned period = t->target ? t->target : 256;
    t->output = (uint8_t)((t->output + 1 + rest / period) & 15);
    t->stage = (uint8_t)(rest % period);
}

} // namespace

// Timer i's period: 128 cycles for timers 0 and 1, 16 for timer 2.
template <int I>
inline void apu_timer_catch_up_to(ApuState* apu) {
    const uint64_t n = apu->total_cycles - apu->timer_mark[I];
    apu->timer_mark[I] = apu->total_cycles;
    apu_timer_advance<I == 2 ? 16 : 128>(&apu->timers[I], n);
}

void apu_timers_catch_up(ApuState* apu) {
    apu_timer_catch_up_to<0>(apu);
    apu_timer_catch_up_to<1>(apu);
    apu_timer_catch_up_to<2>(apu);
}

void apu_timer_catch_up(ApuState* apu, int i) {
    switch (i) {
    case 0: apu_timer_catch_up_to<0>(apu); break;
    case 1: apu_timer_catch_up_to<1>(apu); break;
    default: apu_timer_catch_up_to<2>(apu); break;
    }
}

// $FD-$FF: the output counter of timer I, which then becomes 0.
template <int I>
inline uint8_t apu_timer_read_output(ApuState* apu) {
    apu_timer_catch_up_to<I>(apu);
    const uint8_t v = apu->timers[I].output;
    apu->timers[I].output = 0;
    return v;
}

uint8_t apu_io_read(ApuState* apu, uint16_t address) {
    switch (address & 0x0F) {
    case 0x2: return apu->dsp_address;
    case 0x3: return dsp_read(apu->dsp, apu->dsp_address & 0x7F);
    case 0x4: case 0x5: case 0x6: case 0x7: {
        uint8_t port = address & 3;
        uint8_t v = apu->in_ports[port];
        audio_stats_note_apu_port_read(port, v);
        return v;
    }
    case 0x8: case 0x9: return apu->f8_f9[address & 1];
    // Only the timer read needs to be up to date.
    case 0xD: return apu_timer_read_output<0>(apu);
    case 0xE: return apu_timer_read_output<1>(apu);
    case 0xF: return apu_timer_read_output<2>(apu);
    default: return 0; // $F0, $F1, $FA-$FC read as 0
    }
}

void apu_io_write(ApuState* apu, uint16_t address, uint8_t value) {
    switch (address & 0x0F) {
    case 0x1:
        apu_timers_catch_up(apu);
        for (int i = 0; i < 3; i++) {
            uint8_t bit = (value >> i) & 1;
            ApuTimer* t = &apu->timers[i];
            if (!t->enabled && bit) {
                t->stage = 0;
                t->output = 0;
            }
            t->enabled = bit;
        }
        if (value & 0x10) apu->in_ports[0] = apu->in_ports[1] = 0;
        if (value & 0x20) apu->in_ports[2] = apu->in_ports[3] = 0;
        apu->boot_mapped = value >> 7;
        break;
    case 0x2: apu->dsp_address = value; break;
    case 0x3:
        dsp_write(apu->dsp, apu->dsp_address, value);
        break;
    case 0x4: case 0x5: case 0x6: case 0x7: {
        uint8_t port = address & 3;
        apu->out_ports[port] = value;
        audio_stats_note_apu_port_write(port, value);
        break;
    }
    case 0x8: case 0x9: apu->f8_f9[address & 1] = value; break;
    case 0xA: case 0xB: case 0xC:
        apu_timer_catch_up(apu, (address & 0x0F) - 0xA);
        apu->timers[(address & 0x0F) - 0xA].target = value;
        break;
    default: break; // $F0, $FD-$FF: RAM only
    }
}

// ---------------------------------------------------------------------------
// Ports and the queue.

void apu_port_latch(ApuState* apu, uint8_t port, uint8_t value) {
    apu->in_ports[port & 3] = value;
    audio_stats_note_port_latch(port & 3, value);
}

void apu_deliver_due_ports(ApuState* apu) {
    while (apu->queue_write != apu->queue_read) {
        const ApuPortEvent* e = &apu->queue[apu->queue_read & (kApuPortQueueSize - 1)];
        if (e->due_cycle > apu->total_cycles) break;
        apu_port_latch(apu, e->port, e->value);
        apu->queue_read++;
    }
}

uint32_t apu_port_pending(const ApuState* apu) { return apu->queue_write - apu->queue_read; }

bool apu_port_enqueue(ApuState* apu, uint8_t port, uint8_t value, uint64_t guest_time) {
    if (apu_port_pending(apu) >= kApuPortQueueSize) return false;
    if (!apu->timebase_valid || guest_time < apu->last_guest_time) {
        apu->base_guest_time = guest_time;
        apu->base_apu_cycles = apu->total_cycles;
        apu->timebase_valid = 1;
    }
    uint64_t due = guest_time - apu->base_guest_time + apu->base_apu_cycles;
    if (due < apu->total_cycles) {
        // The APU has already run past this moment: re-anchor at its position.
        apu->base_guest_time = guest_time;
        apu->base_apu_cycles = apu->total_cycles;
        due = apu->total_cycles;
    }
    if (due < apu->last_due_cycle) due = apu->last_due_cycle;
    ApuPortEvent* e = &apu->queue[apu->queue_write & (kApuPortQueueSize - 1)];
    e->due_cycle = due;
    e->port = port & 3;
    e->value = value;
    apu->queue_write++;
    apu->last_guest_time = guest_time;
    apu->last_due_cycle = due;
    return true;
}

namespace {

// Runs n cycles with the same result as n calls of apu_step, with events
// taken in cycle order: an instruction runs whole in the first cycle of its
// span (after the port writes due at that cycle, before the S-DSP sample of
// that cycle), the S-DSP steps at every cycle count that is a multiple of 32,
// and a queued port write is delivered at its due cycle, so its statistics
// carry the same sample index as with single steps. Between these events the
// sound CPU runs instruction after instruction with nothing else to check.
//
// The SPC700's registers live in a local copy for the whole run (nothing but
// the instructions touches them). The timers are brought up to date only
// when an instruction reaches their registers and when the run ends; for
// that, total_cycles holds the start cycle of the instruction being run.
// BRA rel with offset -2 (its own address), 4 cycles.
constexpr uint64_t kSpcSelfBranchCycles = 4;

// True when the next instruction is BRA to itself in plain RAM (away from
// the registers and the boot program), fetched as a plain RAM read.
inline bool spc_parked_on_self_branch(const ApuState* apu, const SpcState* regs) {
    const uint16_t pc = regs->pc;
    if ((uint16_t)(pc - 0x0100) > 0xFFBE - 2 - 0x0100) return false;
    return apu->ram[pc] == 0x2F && apu->ram[(uint16_t)(pc + 1)] == 0xFE;
}

// MOV A|X|Y,dp (3 cycles) of a timer output at $FD-$FF in page 0, then BEQ
// back to it (4 cycles taken).
constexpr uint64_t kSpcTimerWaitReadCycles = 3;
constexpr uint64_t kSpcTimerWaitLoopCycles = 7;

inline bool spc_in_timer_wait(const ApuState* apu, const SpcState* regs) {
    const uint16_t pc = regs->pc;
    if ((uint16_t)(pc - 0x0100) > 0xFFBE - 4 - 0x0100 || regs->p) return false;
    const uint8_t* m = &apu->ram[pc];
    return (m[0] == 0xE4 || m[0] == 0xF8 || m[0] == 0xEB) && m[1] >= 0xFD && m[2] == 0xF0 && m[3] == 0xFC;
}

// Runs the loop while both of an iteration's instructions start before
// stop; returns the next instruction's start. An iteration that reads a
// count that is not 0 ends with the MOV done and the BEQ (not taken) left
// to the interpreter.
inline uint64_t spc_run_timer_wait(ApuState* apu, SpcState* regs, uint64_t next_insn, uint64_t stop) {
    const uint8_t op = apu->ram[regs->pc];
    const int timer = apu->ram[(uint16_t)(regs->pc + 1)] - 0xFD;
    uint8_t v = 0;
    bool read = false;
    while (next_insn + kSpcTimerWaitReadCycles < stop) {
        apu->total_cycles = next_insn;
        v = apu_timer_output_read(apu, timer);
        read = true;
        if (v != 0) {
            next_insn += kSpcTimerWaitReadCycles;
            regs->pc = (uint16_t)(regs->pc + 2);
            break;
        }
        next_insn += kSpcTimerWaitLoopCycles;
    }
    if (read) {
        if (op == 0xE4) regs->a = v;
        else if (op == 0xF8) regs->x = v;
        else regs->y = v;
        regs->n = v >> 7;
        regs->z = v == 0;
    }
    return next_insn;
}

// The boot program's two waits on in-port 0: CMP $F4,#$CC / BNE at $FFD1
// (the start signal) and CMP Y,$F4 / BNE at $FFE7 (a block's first index),
// with the direct page in page 0.
inline bool spc_in_boot_port_wait(const ApuState* apu, const SpcState* regs) {
    return apu->boot_mapped && !regs->p && (regs->pc == 0xFFD1 || regs->pc == 0xFFE7);
}

// Runs one pass of the wait as the interpreter runs it. While the port does
// not hold the value waited for, every later pass reads the same value (the
// in-ports change only at a delivery, and none falls before stop, or at a
// write of $F1, which the loop does not make) and leaves the same registers
// and flags: those passes whose
// both instructions start before stop are counted, with their port reads,
// and not run. Returns the next instruction's start.
inline uint64_t spc_run_boot_port_wait(ApuState* apu, SpcState* regs, uint64_t next_insn, uint64_t stop) {
    const uint16_t head = regs->pc;
    apu->total_cycles = next_insn;
    const uint64_t compare = spc_execute(regs);
    next_insn += compare;
    if (next_insn >= stop) return next_insn;
    apu->total_cycles = next_insn;
    next_insn += spc_execute(regs);
    if (regs->pc != head || next_insn + compare >= stop) return next_insn;
    const uint64_t pass = next_insn - apu->total_cycles + compare;
    const uint64_t passes = (stop - 1 - compare - next_insn) / pass + 1;
    audio_stats_note_apu_port_rereads(0, passes);
    return next_insn + passes * pass;
}

void apu_run_cycles(ApuState* apu, uint64_t n) {
    constexpr uint64_t kNever = UINT64_MAX;
    SpcState regs = *apu->spc;
    const uint64_t start = apu->total_cycles;
    const uint64_t end = start + n;
    const uint32_t counter = apu->cycle_counter;
    // Next instruction start, next S-DSP sample, next port write due.
    uint64_t next_insn = start + apu->cycles_left;
    uint64_t sample = start + ((32 - (counter & 31)) & 31);
    auto head_due = [apu]() {
        return apu->queue_write != apu->queue_read
                   ? apu->queue[apu->queue_read & (kApuPortQueueSize - 1)].due_cycle
                   : kNever;
    };
    uint64_t due = head_due();
    // Instructions that start before the next other event; one starting at a
    // sample's cycle runs before the sample, one starting at a due cycle after
    // the delivery.
    auto next_stop = [&]() {
        uint64_t stop = sample + 1;
        if (due < stop) stop = due;
        if (end < stop) stop = end;
        return stop;
    };
    // The start of a parked branch's pass at or after `to`, counting its
    // passes from the one starting at `at`.
    auto branch_passes_to = [](uint64_t at, uint64_t to) {
        return at + (to - at + kSpcSelfBranchCycles - 1) / kSpcSelfBranchCycles * kSpcSelfBranchCycles;
    };
    // The samples from the next one up to the last one before `last`, as one
    // run of the S-DSP.
    auto run_samples_before = [&](uint64_t last) {
        const uint64_t samples = (last - sample + 31) / 32;
        dsp_run(apu->dsp, (uint32_t)samples);
        sample += 32 * samples;
    };
    for (;;) {
        const uint64_t stop = next_stop();
        // A stopped sound CPU starts nothing any more.
        if (regs.stopped && next_insn < stop) [[unlikely]]
            next_insn = kNever;
        // A CPU parked on a branch to itself runs only that branch until the
        // next event: it reads nothing but its own two bytes and changes
        // nothing, so the span's instructions are counted, not run.
        if (next_insn < stop && spc_parked_on_self_branch(apu, &regs)) [[unlikely]] {
            next_insn = branch_passes_to(next_insn, stop);
            // The samples before the next delivery and the end, each followed
            // by the same count of the branch up to the next one, as the
            // passes of this loop would take them: a count that runs on, at
            // the end, to the first of the branch's starts at or after the
            // next stop. When an echo write could reach the branch, one
            // sample at a time: a sample that moved the branch hands the
            // CPU back to the loop.
            const uint64_t limit = due < end ? due : end;
            if (sample < limit && !dsp_echo_may_write(apu->dsp, regs.pc, 2)) {
                run_samples_before(limit);
                const uint64_t after = next_stop();
                if (next_insn < after) next_insn = branch_passes_to(next_insn, after);
                continue;
            }
            while (!(due <= sample && due < end) && sample < end) {
                dsp_step(apu->dsp);
                sample += 32;
                const uint64_t after = next_stop();
                if (next_insn >= after) continue;
                if (!spc_parked_on_self_branch(apu, &regs)) break;
                next_insn = branch_passes_to(next_insn, after);
            }
            continue;
        }
        // A CPU waiting for a timer in a two-instruction loop: the loop's
        // only access with an effect is the timer read, taken here at the
        // start cycle of each MOV, as the interpreter takes it.
        if (next_insn + kSpcTimerWaitReadCycles < stop && spc_in_timer_wait(apu, &regs)) [[unlikely]]
            next_insn = spc_run_timer_wait(apu, &regs, next_insn, stop);
        // The boot program waiting for the main CPU on in-port 0: its passes
        // touch nothing the S-DSP reads or writes (they run from the boot
        // program and read an in-port), so they are counted up to the next
        // delivery, and the samples that fall among them follow.
        if (next_insn < stop && spc_in_boot_port_wait(apu, &regs)) [[unlikely]] {
            const uint64_t far = due < end ? due : end;
            next_insn = spc_run_boot_port_wait(apu, &regs, next_insn, far);
            const uint64_t last = next_insn < far ? next_insn : far;
            if (sample < last) run_samples_before(last);
            continue;
        }
        while (next_insn < stop) {
            apu->total_cycles = next_insn;
            next_insn += spc_execute(&regs);
        }
        // The instruction that stopped the CPU ends the loop with its mark
        // (no other overshoots the stop by more than its own few cycles);
        // without the mark its cycles end the CPU's last span.
        if (next_insn != kNever && next_insn - stop >= kSpcStoppedMark / 2) [[unlikely]] {
            next_insn -= kSpcStoppedMark;
            if (next_insn < stop) next_insn = kNever;
        }
        if (due <= sample && due < end) {
            // A write found already due on entry is delivered at the start.
            apu->total_cycles = due > start ? due : start;
            apu_deliver_due_ports(apu);
            due = head_due();
        } else if (sample < end) {
            dsp_step(apu->dsp);
            sample += 32;
        } else {
            break;
        }
    }
    apu->total_cycles = end;
    apu->cycle_counter = counter + (uint32_t)n;
    apu->cycles_left = next_insn == kNever ? 0 : (uint8_t)(next_insn - end);
    *apu->spc = regs;
    apu_timers_catch_up(apu);
}

} // namespace

void apu_step_cycles(ApuState* apu, uint64_t n) { apu_run_cycles(apu, n); }

bool apu_run_to_guest_time(ApuState* apu, uint64_t guest_time, uint32_t max_cycles) {
    if (!apu->timebase_valid || guest_time < apu->base_guest_time) return true;
    uint64_t target = guest_time - apu->base_guest_time + apu->base_apu_cycles;
    if (target < apu->last_due_cycle) target = apu->last_due_cycle;
    for (;;) {
        bool due_pending = apu->queue_write != apu->queue_read &&
                           apu->queue[apu->queue_read & (kApuPortQueueSize - 1)].due_cycle <= target;
        if (apu->total_cycles >= target && !due_pending) return true;
        if (max_cycles == 0) return false;
        // Up to the target, or one step to deliver a write already due.
        uint64_t n = apu->total_cycles < target ? target - apu->total_cycles : 1;
        if (n > max_cycles) n = max_cycles;
        apu_run_cycles(apu, n);
        max_cycles -= (uint32_t)n;
    }
}

bool apu_drain_port_queue(ApuState* apu, uint32_t max_cycles) {
    if (apu->queue_write == apu->queue_read) return true;
    // The queue is in due order: it is empty after the step at the last
    // entry's due cycle.
    const uint64_t last = apu->queue[(apu->queue_write - 1) & (kApuPortQueueSize - 1)].due_cycle;
    const uint64_t n = last >= apu->total_cycles ? last - apu->total_cycles + 1 : 1;
    if (n > max_cycles) {
        apu_run_cycles(apu, max_cycles);
        return apu->queue_write == apu->queue_read;
    }
    apu_run_cycles(apu, n);
    return true;
}

void apu_clear_port_queue(ApuState* apu) {
    apu->queue_read = 0;
    apu->queue_write = 0;
    apu->base_guest_time = 0;
    apu->base_apu_cycles = 0;
    apu->last_guest_time = 0;
    apu->last_due_cycle = 0;
    apu->timebase_valid = 0;
}

void apu_reset_timebase(ApuState* apu, uint64_t guest_time) {
    apu->total_cycles = apu->cycle_counter;
    apu->timer_mark[0] = apu->timer_mark[1] = apu->timer_mark[2] = apu->total_cycles;
    apu_clear_port_queue(apu);
    apu->base_guest_time = apu->last_guest_time = guest_time;
    apu->base_apu_cycles = apu->last_due_cycle = apu->total_cycles;
    apu->timebase_valid = 1;
}

// ---------------------------------------------------------------------------
// Boot-program handshakes.

bool apu_wait_ipl_ready(ApuState* apu, uint8_t port, uint8_t value, uint32_t max_cycles) {
    while (!(apu->out_ports[0] == 0xAA && apu->out_ports[1] == 0xBB)) {
        if (apu->in_ports[port & 3] != value) apu_port_latch(apu, port, value);
        if (max_cycles == 0) return false;
        apu_step(apu);
        max_cycles--;
    }
    return true;
}

bool apu_ipl_execute(ApuState* apu, uint16_t address, uint32_t max_cycles) {
    apu_port_latch(apu, 2, (uint8_t)(address & 0xFF));
    apu_port_latch(apu, 3, (uint8_t)(address >> 8));
    apu_port_latch(apu, 1, 0);
    apu_port_latch(apu, 0, 0xCC);
    while (apu->out_ports[0] != 0xCC) {
        if (max_cycles == 0) return false;
        apu_step(apu);
        max_cycles--;
    }
    std::memset(apu->in_ports, 0, sizeof apu->in_ports);
    return true;
}

// ---------------------------------------------------------------------------
// State block.

namespace {

constexpr size_t kRegBlockBytes = kApuStateBytes - 65536; // 40

// Process-wide scratch for loads: everything is read here and checked
// before any of it replaces the running state.
struct ApuLoadScratch {
    uint8_t ram[65536];
    uint8_t dsp[kApuDspStateBytes];
};
ApuLoadScratch g_apu_load;



void pack_registers(const ApuState* apu, uint8_t* b) {
    std::memset(b, 0, kRegBlockBytes);
    b[0] = apu->boot_mapped;
    b[1] = apu->dsp_address;
    put_u32(b + 4, apu->cycle_counter);
    std::memcpy(b + 8, apu->in_ports, 4);
    std::memcpy(b + 12, apu->f8_f9, 2);
    std::memcpy(b + 14, apu->out_ports, 4);
    for (int i = 0; i < 3; i++) {
        const ApuTimer* t = &apu->timers[i];
        uint8_t* q = b + 18 + 5 * i;
        q[0] = t->divider;
        q[1] = t->stage;
        q[2] = t->target;
        q[3] = t->output;
        q[4] = t->enabled;
    }
    b[33] = apu->cycles_left;
}

bool registers_valid(const uint8_t* b) {
    if (b[0] > 1) return false;
    for (int i = 0; i < 3; i++) {
        const uint8_t* q = b + 18 + 5 * i;
        if (q[3] > 15 || q[4] > 1) return false;
    }
    return b[33] <= kSpcMaxInstructionCycles;
}

void apply_registers(ApuState* apu, const uint8_t* b) {
    apu->boot_mapped = b[0];
    apu->dsp_address = b[1];
    apu->cycle_counter = get_u32(b + 4);
    std::memcpy(apu->in_ports, b + 8, 4);
    std::memcpy(apu->f8_f9, b + 12, 2);
    std::memcpy(apu->out_ports, b + 14, 4);
    for (int i = 0; i < 3; i++) {
        ApuTimer* t = &apu->timers[i];
        const uint8_t* q = b + 18 + 5 * i;
        t->divider = q[0];
        t->stage = q[1];
        t->target = q[2];
        t->output = q[3];
        t->enabled = q[4];
    }
    apu->cycles_left = b[33];
}

} // namespace

void apu_save_state(ApuState* apu, StateStream* s) {
    uint8_t regs[kRegBlockBytes];
    if (state_stream_writing(s)) {
        pack_registers(apu, regs);
        state_transfer(s, apu->ram, sizeof apu->ram);
        state_transfer(s, regs, sizeof regs);
        dsp_save_state(apu->dsp, s);
        spc_save_state(apu->spc, s);
        return;
    }

    uint8_t spc_block[kSpcStateBytes];
    state_transfer(s, g_apu_load.ram, sizeof g_apu_load.ram);
    state_transfer(s, regs, sizeof regs);
    state_transfer(s, g_apu_load.dsp, sizeof g_apu_load.dsp);
    state_transfer(s, spc_block, sizeof spc_block);
    if (state_stream_failed(s)) return;
    if (!registers_valid(regs) || !spc_state_block_valid(spc_block)) {
        s->failed = 1;
        return;
    }
    StateStreamMem dsp_in;
    state_stream_mem_init(&dsp_in, g_apu_load.dsp, sizeof g_apu_load.dsp, false);
    dsp_save_state(apu->dsp, &dsp_in.base);
    if (state_stream_failed(&dsp_in.base)) {
        s->failed = 1;
        return;
    }
    std::memcpy(apu->ram, g_apu_load.ram, sizeof apu->ram);
    apply_registers(apu, regs);
    spc_state_block_apply(apu->spc, spc_block);
}
