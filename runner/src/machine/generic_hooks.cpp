// Generic frame hook and host snapshot section for cartridges other than the
// game.
#include "generic_hooks.h"
#include "util/le_bytes.h"

#include "bus.h"
#include "host_block.h"
#include "interp/bridge_bus.h"
#include "interp/interp_bridge.h"
#include "snes/system/io_routing.h"
#include "recomp_cpu.h"
#include "runtime.h"
#include "runtime_state.h"
#include "interp/scheduler.h"
#include "util/state_stream.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "dispatch.h"
#include "snes/system/system_bus.h"

#include <algorithm>
#include <cstring>

GenericHookState g_generic_hooks = {0, 0, 0x008000, 1, 0, 0, 0, 0};

namespace {

constexpr uint64_t kFrameClocks = kClocksPerFrame;
constexpr uint64_t kVblankOffset = static_cast<uint64_t>(kVblankLine) * kClocksPerLine;

void generic_after_load() { recomp_table_install(nullptr, 0); }

const GameHooks kGenericHooks = {
    "generic",          generic_after_load,    generic_frame_hook, nullptr, nullptr,
    generic_snapshot_save, generic_snapshot_load, nullptr,         {0},
};

uint16_t vector(uint16_t addr) {
    // Both bytes on a plain ROM page of bank $00: the bytes rom_pointer gives.
    const uint32_t off = addr & 0x1FFFu;
    if (const uint8_t* page = g_bus_rom_pages[addr >> 13]; page && off != 0x1FFF)
        return static_cast<uint16_t>(page[off] | page[off + 1] << 8);
    const uint8_t* p = rom_pointer(addr);
    const uint8_t* q = rom_pointer(static_cast<uint16_t>(addr + 1));
    return static_cast<uint16_t>(p[0] | q[0] << 8);
}

// The CPU's IRQ line: the console's own flag or a cartridge coprocessor's.
bool irq_line(const ConsoleState* con) {
    return con && (con->irq_flag || (g_bus.coprocessor && g_bus_links.coprocessor_irq()));
}

bool irq_due(const RecompCpu* cpu, const ConsoleState* con) { return irq_line(con) && !cpu->flag_i; }

// The console and a coprocessor brought up to the CPU's clock (a
// coprocessor runs on while the CPU idles, and may raise the line).
void catch_up(const RecompCpu* cpu, ConsoleState* con) {
    if (con) console_advance_clock(con, cpu->master_clock);
    if (g_bus.coprocessor) g_bus_links.run_coprocessor(cpu->master_clock);
}

void advance_to(RecompCpu* cpu, ConsoleState* con, uint64_t clock) {
    if (cpu->master_clock >= clock) return;
    cpu->master_clock = clock;
    cpu->prev_master_clock = clock;
    catch_up(cpu, con);
}

// The interrupt entry: the interpreter's own (a native four-byte frame in
// either mode, which the interpreter's RTI pulls; I set, D clear, program
// bank 0; 8 cycles, the pushes and the vector's reads each at its memory's
// speed), with the emulation-mode vector in emulation mode. The console and
// a coprocessor are then brought up to the clock, as after a run.
uint32_t enter_interrupt(RecompCpu* cpu, ConsoleState* con, uint32_t resume, uint16_t native_vec,
                         uint16_t emu_vec) {
    const uint32_t handler = interp_interrupt_from_host(cpu, resume, cpu->flag_e ? emu_vec : native_vec);
    catch_up(cpu, con);
    return handler;
}

// Idling in a wait or after a spin: on to the next clock at which the IRQ
// line can rise (whether or not I is set), just past the timer IRQ's
// position (the advance there raises the flag), or the limit. A
// coprocessor's line is looked at only between advances, so with one on the
// board no advance is longer than a line.
void idle_wait(RecompCpu* cpu, ConsoleState* con, uint64_t limit) {
    uint64_t next = limit;
    if (!con || g_bus.coprocessor) next = std::min(next, cpu->master_clock + kClocksPerLine);
    if (con) {
        const uint64_t irq = console_irq_clock(con);
        // An IRQ position behind the CPU's clock (the beam left behind it, or
        // its place unknown): a line, as before.
        if (irq != UINT64_MAX)
            next = std::min(next, irq >= cpu->master_clock ? irq + 1 : cpu->master_clock + kClocksPerLine);
    }
    advance_to(cpu, con, next);
}

// The NMI entry.
void take_nmi(RecompCpu* cpu, ConsoleState* con) {
    GenericHookState& g = g_generic_hooks;
    g.resume_pc = enter_interrupt(cpu, con, g.resume_pc, 0xFFEA, 0xFFFA);
    g.nmi_count++;
    g.waiting = 0;
}

// A write of $4200 set the NMI enable while the NMI flag was up: the console
// raises the NMI then, and the CPU takes it once the instruction after the
// write has run. The run stops after the write; run_until runs that one
// instruction and enters the NMI.
bool g_nmi_raised = false;
void nmi_enable_rise() {
    g_nmi_raised = true;
    interp_request_stop();
}

// What one run of the interpreter ended with.
struct RunEnd {
    bool wai, stp, nmi;
};

// One run of the cartridge's code from the resume address; with `one`, of
// its next instruction only, even at or past the limit (the run's deadline
// is then one clock after the instruction's start: the instruction runs, and
// the run stops at its look after it).
RunEnd run_code(RecompCpu* cpu, uint64_t limit, bool one) {
    GenericHookState& g = g_generic_hooks;
    g_nmi_raised = false;
    g_sched.stop_request = 0;
    if (one) lle_set_deadline(cpu->master_clock + 1);
    g.last_result = static_cast<uint32_t>(interp_run_from_host(cpu, g.resume_pc));
    if (one) lle_set_deadline(limit);
    g.resume_pc = lle_resume_pc() & 0xFFFFFF;
    RunEnd end;
    end.wai = interp_take_wai_stop() != 0;
    end.stp = interp_take_stp_stop() != 0;
    end.nmi = g_nmi_raised;
    g_nmi_raised = false;
    g_sched.stop_request = 0;
    return end;
}

// Runs the cartridge's code up to the master clock `limit`, servicing IRQs
// and the NMI a write of $4200 raises (entered after the instruction that
// follows the write; a WAI there ends at once). A CPU that ran WAI waits,
// the clock idling to the next clock the IRQ line can rise at, until the
// line is raised (with I set the code behind the WAI then runs, no handler)
// or an NMI is entered; the wait is kept across calls and frames. A run that
// stops early otherwise (a loop that only spins) idles once in the same way,
// whether or not I is set (what the loop polls may change there), and runs
// on. Only an STP the interpreter executed stops the CPU.
void run_until(RecompCpu* cpu, ConsoleState* con, uint64_t limit) {
    GenericHookState& g = g_generic_hooks;
    lle_set_deadline(limit);
    g_io_nmi_enable_rise = nmi_enable_rise;
    while (cpu->master_clock < limit && !lle_frame_aborted() && !g.stopped) {
        if (g.waiting) {
            while (cpu->master_clock < limit && !irq_line(con)) idle_wait(cpu, con, limit);
            // At the limit the wait goes on: the vertical blank's NMI (or the
            // next call) comes first.
            if (cpu->master_clock >= limit) break;
            g.waiting = 0;
        }
        if (irq_due(cpu, con)) {
            g.resume_pc = enter_interrupt(cpu, con, g.resume_pc, 0xFFEE, 0xFFFE);
            g.irq_count++;
        }
        RunEnd end = run_code(cpu, limit, false);
        if (end.nmi && g.last_result != 0 && !g_bus.off_rails && !end.stp) {
            // The instruction after the enabling write. A WAI there sees the
            // request at once: the handler returns past it.
            end = run_code(cpu, limit, true);
            end.nmi = true;
        }
        if (g.last_result == 0 || g_bus.off_rails) {
            g.last_result = 0;
            break;
        }
        if (end.stp) {
            g.stopped = 1;
            break;
        }
        if (end.nmi) {
            take_nmi(cpu, con);
            continue;
        }
        if (end.wai) {
            g.waiting = 1;
            continue;
        }
        if (cpu->master_clock >= limit || irq_due(cpu, con)) continue;
        idle_wait(cpu, con, limit);
    }
    g_io_nmi_enable_rise = nullptr;
    lle_set_deadline(0);
}

} // namespace

const GameHooks* generic_hooks_get() { return &kGenericHooks; }

void generic_hooks_reset() { g_generic_hooks = GenericHookState{0, 0, 0x008000, 1, 0, 0, 0, 0}; }

int generic_is_running() { return g_generic_hooks.last_result != 0 && !g_bus.off_rails; }

uint64_t generic_frame_hook() {
    GenericHookState& g = g_generic_hooks;
    RecompCpu* cpu = &g_cpu;
    ConsoleState* con = runtime_console();
    if (!g.started) {
        const uint64_t cycles = cpu->cycles, clock = cpu->master_clock;
        cpu_state_init(cpu, runtime_wram());
        cpu->cycles = cycles;
        cpu->master_clock = cpu->prev_master_clock = clock;
        g.resume_pc = vector(0xFFFC);
        g.started = 1;
    }
    if (g.deadline == 0) g.deadline = cpu->master_clock + kFrameClocks;
    while (g.deadline <= cpu->master_clock) g.deadline += kFrameClocks;
    const uint64_t vblank = g.deadline - kFrameClocks + kVblankOffset;

    if (g.last_result != 0) {
        run_until(cpu, con, vblank);
        if (g.last_result != 0 && !lle_frame_aborted()) {
            advance_to(cpu, con, vblank);
            if (con) {
                // The vertical blank sets the NMI flag whether or not the CPU
                // runs; a CPU stopped by STP takes no interrupt (run_until
                // takes no IRQ either), so it pushes nothing and stays put.
                con->nmi_flag = 1;
                if (con->nmi_enable && !g.stopped) take_nmi(cpu, con);
            }
            run_until(cpu, con, g.deadline);
        }
    }
    advance_to(cpu, con, g.deadline);
    // The vertical blank ends with the frame, and the NMI flag with it (a
    // read of $4210 may have cleared it before).
    if (con) con->nmi_flag = 0;
    g.deadline += kFrameClocks;
    return g.deadline;
}

// ---- host snapshot section ---------------------------------------------------

void generic_snapshot_save(StateStream* s) {
    uint8_t b[kHostBlockBytes] = {};
    const GenericHookState& g = g_generic_hooks;
    host_block_pack(b, HostBlockFrame{g.resume_pc, g.deadline, g.last_result, g.started, g.stopped, g.waiting});
    state_transfer(s, b, sizeof b);
    if (savestate_version() >= 8) {
        uint8_t h[kWsHeaderBytes] = {};
        put_u32(h, kWsMagic);
        put_u32(h + 4, 1);
        state_transfer(s, h, sizeof h);
    }
}

void generic_snapshot_load(StateStream* s, uint32_t version) {
    uint8_t b[kHostBlockBytes];
    state_transfer(s, b, sizeof b);
    if (state_stream_failed(s)) return;
    if (version >= 8) {
        // The widescreen section's blobs are not used by generic cartridges:
        // checked and passed over.
        uint8_t h[kWsHeaderBytes];
        state_transfer(s, h, sizeof h);
        if (state_stream_failed(s)) return;
        const uint32_t tile = get_u32(h + 8), stream = get_u32(h + 12);
        if (get_u32(h) != kWsMagic || get_u32(h + 4) != 1 || tile > kWsTileBlobMax || stream > kWsStreamBlobMax) {
            s->failed = 1;
            return;
        }
        uint8_t chunk[4096];
        for (uint64_t left = static_cast<uint64_t>(tile) + stream; left > 0 && !state_stream_failed(s);) {
            const size_t n = left < sizeof chunk ? static_cast<size_t>(left) : sizeof chunk;
            state_transfer(s, chunk, n);
            left -= n;
        }
        if (state_stream_failed(s)) return;
    }
    GenericHookState& g = g_generic_hooks;
    HostBlockFrame f{};
    host_block_unpack(b, &f);
    g.resume_pc = f.resume_pc;
    g.deadline = f.deadline;
    g.last_result = f.last_result;
    g.started = f.started;
    g.stopped = f.stopped;
    g.waiting = f.waiting;
}
