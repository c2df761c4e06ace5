#include "interp_bridge.h"

#include "bridge_bus.h"
#include "bus.h"
#include "diag/call_trace.h"
#include "dispatch.h"
#include "interp65816_core.h"
#include "interp_hooks.h"
#include "io_state.h"
#include "recomp_kit.h"
#include "recomp_stack.h"
#include "runtime_state.h"
#include "scheduler.h"
#include "diag/tier2_journal.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

struct BridgeCounters {
    uint32_t bounces;
    uint64_t steps;
    uint64_t bank[256];
    uint64_t page[65536];
    // The page histogram counts from the first time it is asked for; runs
    // then take the general step loop, which counts it (only a diagnostic
    // reads it, and the lean loop keeps it out of its steps).
    bool page_on;
};

BridgeCounters g_counters;

// a lies above b: the 16-bit difference a - b is 1 to $7FFF.
inline bool above16(uint16_t a, uint16_t b) {
    uint16_t d = static_cast<uint16_t>(a - b);
    return d >= 1 && d <= 0x7FFF;
}

// One step of the history: address and opcode byte.
struct HistEntry {
    uint32_t addr;
    uint8_t op;
};

// The spin detector's view of the interpreter: the 23 bytes from a to
// flag_e and irq_line, which no bridge run raises, as three words.
static_assert(offsetof(Interp65816, flag_e) - offsetof(Interp65816, a) == 22 &&
              offsetof(Interp65816, irq_line) - offsetof(Interp65816, a) == 23);

// Classes of opcode bytes that need work after the step. kOpBank marks the
// instructions that can change the program bank (long jumps, calls and
// returns, RTI, BRK and COP): the step loop credits its steps to a bank in
// runs of steps that share one, and closes a run there. kOpWait is WAI, the
// only instruction that sets the interpreter's waiting flag. kOpCatch is on
// every opcode as well: a loop whose steps need the catch-up work after them
// (kCatch*) sets it in its classes, so that the one class test also sends
// those steps to the slow path.
enum : uint16_t {
    kOpCall = 1,
    kOpReturn = 2,
    kOpJumpIndirect = 4,
    kOpRti = 8,
    kOpWait = 16,
    kOpBank = 32,
    kOpStop = 64, // STP
    kOpAny = 128, // every opcode: lets a loop send steps to its slow path
    kOpCatch = 256, // every opcode: the catch-up after the step
};
constexpr auto kOpClass = [] {
    struct Table {
        uint16_t v[256];
    } t{};
    t.v[0x20] = t.v[0xFC] = kOpCall;
    t.v[0x22] = kOpCall | kOpBank;
    t.v[0x60] = kOpReturn;
    t.v[0x6B] = kOpReturn | kOpBank;
    t.v[0x6C] = t.v[0x7C] = kOpJumpIndirect;
    t.v[0xDC] = kOpJumpIndirect | kOpBank;
    t.v[0x40] = kOpRti | kOpBank;
    t.v[0xCB] = kOpWait;
    t.v[0x00] = t.v[0x02] = t.v[0x5C] = kOpBank;
    t.v[0xDB] = kOpStop;
    for (uint16_t& v : t.v) v |= kOpAny | kOpCatch;
    return t;
}();

// The CPU's IRQ line: the console's flag or a coprocessor's.
inline bool irq_pending_line() {
    if (!g_bus.console) return false;
    if (*g_bus.irq_flag) return true;
    return g_bus.coprocessor && g_bus_links.coprocessor_irq();
}

inline bool sa1_frame() {
    return frame_running() && g_bus.sa1;
}

// Whether a step's clocks are owed to the sound CPU: not in a speculative
// run, nor in a frame of an SA-1 board.
inline bool steps_feed_apu() { return !speculation_active() && !sa1_frame(); }

uint8_t peek(RecompCpu* cpu, uint32_t addr24) {
    return bus_read8(cpu, static_cast<uint8_t>(addr24 >> 16), static_cast<uint16_t>(addr24));
}

// Everything one run keeps besides the interpreter record.
struct Run {
    RecompCpu* cpu;
    Interp65816* ic; // the run's interpreter, a separate local of the run
    uint32_t start;
    uint16_t exit_s;
    int mode;
    bool sched;
    bool watch_run;
    bool watched; // bridge watch lines
    const InterpDiagOptions* opt;
    HistEntry head[8];
    HistEntry* ring; // 256 entries while the trace is on
    bool pre_op;     // a diagnostic needs the opcode before the step
    long i;          // every step of the run
    // The run's options.
    uint32_t* first_target;
    uint32_t* return_target;
    uint16_t watch_addr;
    uint8_t wanted;
    int reset_cap;
    const uint32_t* stops;
    int stop_count;
    int* stopped;       // set where the run stopped at a stop, which then hands back (no body called)
    int stop_at_rti;
    bool mode0_returns; // mode 0 without stop-at-RTI: returns past the exit S end the run
    bool diag;          // work before every step is switched on for this run
    // Kept across a change of step loop.
    int64_t j;          // the step index of the cap and the spin rule
    uint64_t noted;     // the bridge's progress count at the last progress
};

void print_cap(Run& r, uint32_t a, uint16_t watch_addr) {
    RecompCpu* cpu = r.cpu;
    Interp65816& c = *r.ic;
    InterpDiagCounters& pc = g_interp_diag_counters;
    if (pc.cap < 32) {
        pc.cap++;
        uint8_t flag = r.mode != 0 ? bridge_read8(cpu, watch_addr) : 0;
        std::fprintf(stderr,
                     "[interp_cap] entry=$%06X last=$%06X op=$%02X m=%u x=%u db=$%02X sp=$%04X a=$%04X "
                     "flag=$%02X\n",
                     r.start, a, peek(cpu, a), c.flag_m, c.flag_x, c.db, c.s, c.a, flag);
        std::fprintf(stderr, "[interp_cap] head:");
        for (long k = 0; k < 8 && k < r.i; ++k) std::fprintf(stderr, " $%06X/%02X", r.head[k].addr, r.head[k].op);
        std::fprintf(stderr, "\n");
    }
    if (r.opt->trace && r.ring) {
        std::fprintf(stderr, "[interp_trace] BAIL entry=$%06X total_steps=%ld\n", r.start, r.i);
        std::fprintf(stderr, "[interp_trace] entry path:\n");
        for (long k = 0; k < 8 && k < r.i; ++k)
            std::fprintf(stderr, "    [%ld] $%06X op=$%02X\n", k, r.head[k].addr, r.head[k].op);
        long from = r.i > 48 ? r.i - 48 : 0;
        std::fprintf(stderr, "[interp_trace] last %ld steps (the spin):\n", r.i - from);
        for (long k = from; k < r.i; ++k)
            std::fprintf(stderr, "    $%06X op=$%02X\n", r.ring[k & 255].addr, r.ring[k & 255].op);
    }
}

// Trace lines before a step (low-memory execution, COP, XCE).
void trace_before(Run& r, uint32_t a, uint8_t op) {
    Interp65816& c = *r.ic;
    InterpDiagCounters& pc = g_interp_diag_counters;
    if (r.opt->trace && r.ring && r.i > 0) {
        const HistEntry& prev = r.ring[(r.i - 1) & 255];
        if ((a & 0xFFFF) < 0x8000 && (prev.addr & 0xFFFF) >= 0x8000 && pc.low_exec < 8) {
            pc.low_exec++;
            std::fprintf(stderr,
                         "[interp_low_exec] from=$%06X/%02X to=$%06X m=%u x=%u db=$%02X sp=$%04X a=$%04X prior:",
                         prev.addr, prev.op, a, c.flag_m, c.flag_x, c.db, c.s, c.a);
            for (long k = r.i > 64 ? r.i - 64 : 0; k < r.i; ++k)
                std::fprintf(stderr, " $%06X/%02X", r.ring[k & 255].addr, r.ring[k & 255].op);
            std::fprintf(stderr, "\n");
        }
    }
    if (r.opt->trace && r.ring && op == 0x02 && pc.cop < 8) {
        pc.cop++;
        std::fprintf(stderr, "[interp_cop] pc=$%06X m=%u x=%u db=$%02X sp=$%04X a=$%04X prior:", a, c.flag_m,
                     c.flag_x, c.db, c.s, c.a);
        for (long k = r.i > 16 ? r.i - 16 : 0; k < r.i; ++k)
            std::fprintf(stderr, " $%06X/%02X", r.ring[k & 255].addr, r.ring[k & 255].op);
        std::fprintf(stderr, "\n");
    }
    if (r.opt->xce && op == 0xFB)
        std::fprintf(stderr, "[xce] f=%d pc=$%06X e=%d->%d sp=$%04X\n", static_cast<int>(runtime_frame_counter()),
                     a, c.flag_e, c.flag_c, c.s);
}

enum WatchAction { kWatchGo, kWatchStop, kWatchStopAt, kWatchEnd };

// Checks of a watch run before a step; *resume receives the stop address.
WatchAction watch_checks(Run& r, uint32_t a, int j, uint16_t watch_addr, uint8_t wanted, uint32_t* resume) {
    RecompCpu* cpu = r.cpu;
    Interp65816& c = *r.ic;
    uint8_t op = peek(cpu, a);
    auto at = [&](int k) { return peek(cpu, (a & 0xFF0000) | static_cast<uint16_t>(a + k)); };
    uint16_t lo = a & 0xFFFF;
    if ((lo == 0xE02C || lo == 0xE06B || lo == 0xE50D || lo == 0xE526 || lo == 0xE609) && (op == 0xAD || op == 0x2C) &&
        (at(3) == 0x30 || at(3) == 0x10) && at(4) == 0xFB) {
        uint16_t operand = static_cast<uint16_t>(at(1) | at(2) << 8);
        uint16_t w = bus_read16(cpu, c.db, operand);
        bool neg = w & 0x8000;
        if ((at(3) == 0x30) == neg) {
            *resume = a;
            return kWatchStopAt;
        }
    }
    if (op == 0xCD && at(3) == 0xF0 && at(4) == 0xFB) {
        uint16_t operand = static_cast<uint16_t>(at(1) | at(2) << 8);
        bool eq = c.flag_m ? bus_read8(cpu, c.db, operand) == (c.a & 0xFF) : bus_read16(cpu, c.db, operand) == c.a;
        if (eq) {
            *resume = a;
            return kWatchStopAt;
        }
    }
    if (op == 0xF0 && c.flag_z) {
        static const uint8_t kPattern[8] = {0xAD, 0x18, 0x42, 0xD0, 0x05, 0xAD, 0x19, 0x42};
        bool match = true;
        for (int k = 0; k < 8 && match; ++k) match = at(k - 8) == kPattern[k];
        int8_t off = static_cast<int8_t>(at(1));
        if (match && off < 0) {
            *resume = (a & 0xFF0000) | static_cast<uint16_t>(a + off + 2);
            return kWatchStopAt;
        }
    }
    uint32_t target = static_cast<uint32_t>(r.mode) & 0xFFFFFF;
    if (((a ^ target) & 0x7FFFFF) == 0) {
        uint8_t b = bus_read8(cpu, 0, watch_addr);
        bool pattern = op == 0xAD && at(1) == (watch_addr & 0xFF) && at(2) == (watch_addr >> 8) && at(3) == 0xD0 &&
                       at(4) == 0xFB;
        if (b != wanted && pattern) {
            c.flag_m = 1;
            c.db = c.pb;
        }
        InterpDiagCounters& pc = g_interp_diag_counters;
        if (r.opt->yield_diag && b != wanted && j > 16 && pc.watch < 64) {
            pc.watch++;
            std::fprintf(stderr,
                         "[yield_diag] pc=$%06X flag=$%02X want=$%02X m=%u x=%u db=$%02X sp=$%04X a=$%04X z=%u\n", a, b,
                         wanted, c.flag_m, c.flag_x, c.db, c.s, c.a, c.flag_z);
        }
        if (b == wanted) {
            *resume = a;
            return kWatchStopAt;
        }
        if (pattern && j > 16) return kWatchEnd;
    }
    return kWatchGo;
}

// Stops the run: state back to the CPU record, APU brought up to date.
inline int finish(Run& r, int result) {
    interp_to_recomp_state(r.ic, r.cpu);
    bridge_apu_flush(r.cpu);
    g_bridge_bus.apu_lazy = 0;
    return result;
}

// The spin detector of scheduler runs (one: scheduler runs do not nest).
BridgeSpinDetector g_spin;
// The sum the detector's filter keeps of the bridge's progress counters as
// they are now (the counters' sum + 1).
inline uint64_t spin_sum_now() { return g_bridge_bus.spin_sum; }
// The ring positions the last scheduler run may have stored records at: a
// record's step index is at most the number of steps before its check (the
// index starts at 0 and grows by at most one a step; a wait's counted passes
// add as many steps as they add to it), so a run of n steps leaves the
// records past position n empty. A short run (a line interrupt's) then
// costs the next one as many stores, not 64.
int g_spin_used = 64;

// Waits on HVBJOY in a scheduler run's lean loop: BIT $4212 or LDA $4212
// with 8-bit A, then a conditional branch back to it. While the byte read
// stays the same, every pass does the same: the same registers and flags,
// the same clocks, one more volatile read and I/O access, no write and no
// progress; the beam only moves. So once one pass has been seen whole with
// nothing else in between (the loop looks closer after every read of
// $4212, before the branch), the passes up to the read that could give
// another byte are counted instead of run, as long as none of them would
// reach the deadline, the APU batch, the beam's horizon (an IRQ position,
// the auto-joypad read) or the step cap, and the IRQ line is low.
struct PollWait {
    bool off;        // tests: every pass is interpreted
    bool armed;      // the fields below hold the last pass seen
    uint32_t branch; // pb:pc of the loop's branch
    long steps;      // the run's steps, the step index and the counters at that look
    int64_t j;
    uint64_t clock, cycles, vreads, writes, progress, touch;
    // The clock before which $4212 reads what it read at that look: when
    // the next look comes before it, the pass between read that byte too.
    uint64_t steady;
    uint64_t skipped; // passes counted instead of run
};
PollWait g_poll;

// A code byte of a plain ROM page, read without touching the bus; -1 when
// the address is not on one.
inline int rom_code_byte(uint32_t addr24) {
    const uint8_t* page = g_bus_rom_pages[(addr24 & 0xFFFFFF) >> 13];
    return page ? page[addr24 & 0x1FFF] : -1;
}

// The head (pb:pc of the read) of a $4212 wait whose branch is at a and is
// taken with the current flags; 0 when a is no such branch.
inline uint32_t poll_wait_head(const Interp65816& c, uint32_t a) {
    const int op = rom_code_byte(a);
    // BPL BMI BVC BVS BCC BCS BNE BEQ: xxx10000; bits 6-7 the flag, bit 5
    // the value that takes the branch.
    if (op < 0 || (op & 0x1F) != 0x10 || !c.flag_m || (c.db & 0x40) != 0) return 0;
    const uint32_t bank = a & 0xFF0000;
    auto at = [&](int d) { return rom_code_byte(bank | ((a + static_cast<uint32_t>(d)) & 0xFFFF)); };
    if (at(1) != 0xFB) return 0;
    const int read = at(-3);
    if ((read != 0x2C && read != 0xAD) || at(-2) != 0x12 || at(-1) != 0x42) return 0;
    static constexpr uint8_t Interp65816::* const kFlag[4] = {&Interp65816::flag_n, &Interp65816::flag_v,
                                                              &Interp65816::flag_c, &Interp65816::flag_z};
    const bool set = c.*kFlag[op >> 6] != 0;
    if (set != ((op >> 5 & 1) != 0)) return 0;
    return bank | ((a - 3) & 0xFFFF);
}

// What a slow path tells the step loop: go on, or end the run with a result.
enum : int { kGoOn = -1 };
// What a lean step loop returns when the run must go on in the general loop.
enum : int { kSwitchLoop = -3 };

__attribute__((noinline)) uint8_t peek_cold(RecompCpu* cpu, uint32_t addr24) { return peek(cpu, addr24); }

// Work before a step that most runs never need: pre-opcode hooks, the watch
// run's checks, the stop list, the diagnostics that look at the opcode first
// and the write-trace state. May move the step's address (hook redirect).
struct BeforeStep {
    int result; // kGoOn or the run's result
    uint32_t a; // the step's address (moved by a hook redirect)
    uint8_t op; // the opcode byte when a diagnostic read it first
    uint16_t d_before, s_before;
};

// A pre-opcode hook at `from` asked to go on elsewhere: the step goes on at
// the redirect address as if it had begun there (its opcode is read and
// classified there), and so the hook at that address runs first, and a
// redirect of that hook is followed the same way. A redirect to an address
// the chain has already been at (the hook's own address, the step's first
// one) ends the look-ups: the step runs there without its hook again. A
// chain that visits more addresses than kMaxHookRedirects ends the same way,
// at the last address, so that no set of hooks can hold a step forever.
constexpr int kMaxHookRedirects = 16;

__attribute__((noinline)) uint32_t follow_redirects(Run& r, uint32_t from) {
    RecompCpu* cpu = r.cpu;
    Interp65816& c = *r.ic;
    uint32_t seen[kMaxHookRedirects + 1];
    seen[0] = from & 0x7FFFFF;
    int n = 1;
    uint32_t a = from;
    while (g_interp_hooks.redirect) {
        g_interp_hooks.redirect = 0;
        a = g_interp_hooks.redirect_pc;
        c.pb = static_cast<uint8_t>(a >> 16);
        c.pc = static_cast<uint16_t>(a);
        const uint32_t key = a & 0x7FFFFF;
        bool again = false;
        for (int k = 0; k < n && !again; ++k) again = seen[k] == key;
        if (again || n > kMaxHookRedirects) break;
        const InterpPreOpcodeHook hook = interp_hook_find(a);
        if (!hook) break;
        seen[n++] = key;
        interp_to_recomp_state(&c, cpu);
        hook(cpu, a);
        recomp_to_interp_state(cpu, &c);
    }
    g_interp_hooks.redirect = 0;
    return a;
}

__attribute__((noinline)) BeforeStep before_step(Run& r, uint32_t a, int64_t j) {
    RecompCpu* cpu = r.cpu;
    BeforeStep out{kGoOn, a, 0, 0, 0};
    Interp65816& c = *r.ic;
    if (g_interp_hooks.count) {
        if (InterpPreOpcodeHook hook = interp_hook_find(a)) {
            interp_to_recomp_state(&c, cpu);
            g_interp_hooks.redirect = 0;
            hook(cpu, a);
            recomp_to_interp_state(cpu, &c);
            if (g_interp_hooks.redirect) a = follow_redirects(r, a);
        }
    }
    if (r.watch_run) {
        uint32_t resume = a;
        WatchAction w = watch_checks(r, a, static_cast<int>(j), r.watch_addr, r.wanted, &resume);
        if (w == kWatchStopAt) {
            g_sched.resume_pc = resume;
            out.result = finish(r, 1);
            return out;
        }
        if (w == kWatchEnd) {
            out.result = finish(r, 1);
            return out;
        }
    }
    for (int k = 0; k < r.stop_count; ++k) {
        if (((r.stops[k] ^ a) & 0x7FFFFF) == 0) {
            interp_to_recomp_state(&c, cpu);
            bridge_apu_flush(cpu);
            if (r.stopped)
                *r.stopped = 1;
            else if (recomp_has_body(cpu, a))
                recomp_call_vector(cpu, a, 0);
            out.result = 1;
            return out;
        }
    }
    // The opcode byte. Diagnostics that look at it before the step read it
    // here; otherwise it is the byte the step's own fetch read.
    if (r.pre_op) {
        out.op = peek(cpu, a);
        trace_before(r, a, out.op);
        if (r.ring) r.ring[r.i & 255] = HistEntry{a, out.op};
    }
    if (r.opt->wlog_state) {
        wlog_set_interp_pc(a);
        interp_to_recomp_state(&c, cpu);
    }
    out.a = a;
    out.d_before = c.d;
    out.s_before = c.s;
    return out;
}

// Work after a step for the opcodes and states that need it: WAI, RTI with
// stop-at-RTI, the first-target output, indirect jumps, calls (the hand-over
// to translated code) and returns.
struct AfterStep {
    int result; // kGoOn or the run's result
    int64_t j;  // the step index (0 after a hand-over with reset-cap-after-calls)
};

__attribute__((noinline)) AfterStep after_step(Run& r, uint32_t a, uint8_t op, int64_t j) {
    RecompCpu* cpu = r.cpu;
    Interp65816& c = *r.ic;
    const int mode = r.mode;
    const bool watched = r.watched;
    const bool is_call = op == 0x20 || op == 0x22 || op == 0xFC;
    const bool is_ret = op == 0x60 || op == 0x6B;
    if (c.waiting) {
        c.waiting = 0;
        if (mode != 0) {
            g_sched.resume_pc = static_cast<uint32_t>(c.pb) << 16 | c.pc;
            g_sched.wai_stop = 1;
            return AfterStep{finish(r, 1), j};
        }
    }
    // STP in a scheduler run: the CPU stays stopped until its owner resets
    // it, so the run ends here and the owner is told (the record's own flag
    // ends with the run).
    if (c.stopped && op == 0xDB && r.sched) {
        g_sched.resume_pc = static_cast<uint32_t>(c.pb) << 16 | c.pc;
        g_sched.stp_stop = 1;
        return AfterStep{finish(r, 1), j};
    }
    if (r.stop_at_rti && op == 0x40) return AfterStep{finish(r, 1), j};
    if (j == 0 && r.first_target) *r.first_target = static_cast<uint32_t>(c.pb) << 16 | c.pc;
    if (op == 0x6C || op == 0x7C || op == 0xDC) {
        uint32_t t = static_cast<uint32_t>(c.pb) << 16 | c.pc;
        interp_to_recomp_state(&c, cpu);
        if (!recomp_has_body(cpu, t)) tier2_outcome(a, t, interp_flag_index(cpu), kTier2GotoGap, 1);
    }
    if (is_call) {
        uint32_t t = static_cast<uint32_t>(c.pb) << 16 | c.pc;
        interp_to_recomp_state(&c, cpu);
        bool allowed = !(mode != 0 && !interp_bounce_enabled()) && !interp_target_forced(t);
        // Past the native nesting cap a hand-over counts as having no body.
        bool body = recomp_has_body(cpu, t) && recomp_stack_true_depth() < kKitNativeDepthCap;
        if (allowed && body) {
            uint8_t kind = op == 0x22 ? 3 : 2;
            uint16_t s0 = cpu->s;
            if (g_bridge_bus.apu_pending_clocks >= bridge_apu_flush_threshold()) bridge_apu_flush(cpu);
            int saved_active = g_sched.bridge_active;
            int saved_depth = g_sched.anchor_depth, saved_level = g_sched.anchor_level;
            g_sched.bridge_active = 0;
            g_sched.anchor_depth = recomp_stack_true_depth();
            g_sched.anchor_level = g_sched.nesting_depth;
            int res = recomp_call_vector(cpu, t, kind);
            g_sched.bridge_active = saved_active;
            g_sched.anchor_depth = saved_depth;
            g_sched.anchor_level = saved_level;
            recomp_to_interp_state(cpu, &c);
            if (watched)
                std::fprintf(stderr, "[ibr] call op=$%02X pc=$%06X -> $%06X sp_pre=$%04X aot_ret=%d sp_post=$%04X\n",
                             op, a, t, s0, res, cpu->s);
            uint32_t ret = (a + (op == 0x22 ? 4u : 3u) + recomp_table_flags(t)) & 0xFFFFFF;
            uint16_t diff = static_cast<uint16_t>(cpu->s - r.exit_s);
            if (res != 0 && g_sched.yield_flag) {
                if (g_sched.yield_level != g_sched.nesting_depth) {
                    interp_to_recomp_state(&c, cpu);
                    return AfterStep{1, j};
                }
                g_sched.yield_flag = 0;
                g_sched.yield_level = 0;
                recomp_to_interp_state(cpu, &c);
                c.pb = static_cast<uint8_t>(g_sched.yield_pc >> 16);
                c.pc = static_cast<uint16_t>(g_sched.yield_pc);
                if (watched) std::fprintf(stderr, "[ibr] yield-unwind -> $%06X sp=$%04X\n", g_sched.yield_pc, c.s);
                if (r.opt->yield_stack && runtime_frame_counter() > 5389)
                    std::fprintf(stderr,
                                 "[yield_stack] frame=%d bounce=$%06X sp_pre=$%04X sp_unwind=$%04X resume=$%06X\n",
                                 static_cast<int>(runtime_frame_counter()), t, s0, cpu->s, g_sched.yield_pc);
            } else if (res == 0 || (res == 1 && (diff == 0 || diff >= 0x8000))) {
                c.pb = static_cast<uint8_t>(ret >> 16);
                c.pc = static_cast<uint16_t>(ret);
                if (r.reset_cap) j = 0;
            } else {
                if (mode != 0 && g_interp_diag_counters.nlr < 8) {
                    g_interp_diag_counters.nlr++;
                    std::fprintf(stderr, "[interp_bridge] yield-mode NLR exit (non-unwind) _air=%d target=$%06X\n", res,
                                 t);
                }
                interp_to_recomp_state(&c, cpu);
                return AfterStep{mode == 0 && g_sched.nesting_depth > 1 ? res + 2 : 1, j};
            }
        } else {
            if (!body) tier2_outcome(a, t, interp_flag_index(cpu), kTier2CallGap, 1);
            if (watched)
                std::fprintf(stderr, "[ibr] call op=$%02X pc=$%06X -> $%06X (interp into target) sp=$%04X\n", op, a, t,
                             c.s);
        }
    } else if (is_ret && r.mode0_returns) {
        bool past = c.s > r.exit_s;
        if (watched)
            std::fprintf(stderr, "[ibr] ret  op=$%02X pc=$%06X sp=$%04X (s_enter=$%04X exit=%d)\n", op, a, c.s,
                         r.exit_s, past ? 1 : 0);
        if (past) {
            if (r.return_target) *r.return_target = static_cast<uint32_t>(c.pb) << 16 | c.pc;
            return AfterStep{finish(r, 1), j};
        }
    }
    return AfterStep{kGoOn, j};
}

// The bridge's interpreter callbacks called directly: a bridge run's record
// always holds bridge_read8, bridge_write8, bridge_read16 and bridge_write16
// with its RecompCpu as user, so its instructions executed through this bus
// make the same accesses in the same order, without an indirect call each.
// Code bytes are read through the cached code page (bridge_fetch8_inline),
// which has the effects of bridge_read8.
struct BridgeBus {
    // The step loops credit the interpreter's process-wide totals themselves.
    static constexpr bool kOwnerCountsSteps = true;
    static INTERP_ALWAYS_INLINE uint8_t read8(Interp65816* c, uint32_t address) {
        return bridge_read8_inline(static_cast<RecompCpu*>(c->user), address);
    }
    static INTERP_ALWAYS_INLINE uint8_t fetch8(Interp65816* c, uint32_t address) {
        return bridge_fetch8_inline(static_cast<RecompCpu*>(c->user), address);
    }
    static INTERP_ALWAYS_INLINE uint16_t fetch16(Interp65816* c, uint32_t low, uint32_t high) {
        return bridge_fetch16_inline(static_cast<RecompCpu*>(c->user), low, high);
    }
    static INTERP_ALWAYS_INLINE void write8(Interp65816* c, uint32_t address, uint8_t value) {
        bridge_write8_inline(static_cast<RecompCpu*>(c->user), address, value);
    }
    static INTERP_ALWAYS_INLINE int read16(Interp65816* c, uint32_t low, uint32_t high, uint16_t* out) {
        return bridge_read16_inline(static_cast<RecompCpu*>(c->user), low, high, out);
    }
    static INTERP_ALWAYS_INLINE int write16(Interp65816* c, uint32_t low, uint32_t high, uint16_t value,
                                            int high_first) {
        return bridge_write16_inline(static_cast<RecompCpu*>(c->user), low, high, value, high_first);
    }
    // Whole data words: the same accesses as read16 / write16 and the byte
    // accesses after them, with everything but two WRAM bytes out of line,
    // so that a handler's common path stays small.
    static INTERP_ALWAYS_INLINE uint16_t read_word(Interp65816* c, uint32_t low, uint32_t high) {
        return bridge_read_word_inline(static_cast<RecompCpu*>(c->user), low, high);
    }
    static INTERP_ALWAYS_INLINE void write_word(Interp65816* c, uint32_t low, uint32_t high, uint32_t value,
                                                int high_first) {
        bridge_write_word_inline(static_cast<RecompCpu*>(c->user), low, high, static_cast<uint16_t>(value),
                                 high_first);
    }
    // Read-modify-writes: both accesses at once where the data is WRAM.
    template <typename Modify>
    static INTERP_ALWAYS_INLINE void rmw8(Interp65816* c, uint32_t address, Modify modify) {
        bridge_rmw8_inline(static_cast<RecompCpu*>(c->user), address,
                           [&](uint8_t v) __attribute__((always_inline)) { return static_cast<uint8_t>(modify(v)); });
    }
    template <typename Modify>
    static INTERP_ALWAYS_INLINE void rmw_word(Interp65816* c, uint32_t low, uint32_t high, Modify modify) {
        bridge_rmw_word_inline(static_cast<RecompCpu*>(c->user), low, high,
                               [&](uint16_t v) __attribute__((always_inline)) {
                                   return static_cast<uint16_t>(modify(v));
                               });
    }
};
using BridgeCpu = interp_core::Core<BridgeBus>;

// BridgeBus for an instruction whose opcode the lean loop has fetched from
// the cached code page at an offset that leaves room for three more bytes
// (kLeanCodeRoom): its operand bytes, which every handler fetches before it
// makes any other access (so before anything can drop the page), lie on the
// same page, and are read from it without the page's tests.
constexpr uint32_t kLeanCodeRoom = 0x1FFF - 3;
struct BridgeCodeBus : BridgeBus {
    static INTERP_ALWAYS_INLINE uint8_t fetch8(Interp65816* c, uint32_t address) {
        return bridge_fetch8_cached(static_cast<RecompCpu*>(c->user), address, address & 0x1FFF);
    }
    static INTERP_ALWAYS_INLINE uint16_t fetch16(Interp65816* c, uint32_t low, uint32_t) {
        return bridge_fetch16_cached(static_cast<RecompCpu*>(c->user), low, low & 0x1FFF);
    }
};

// What the lean loop reads of an opcode for its step, from one entry: the
// handler, the interpreter record's last_cycles and opcode bytes as they are
// before the handler runs (base cycles, the opcode), stored as one word, and
// the opcode's classes. The step is BridgeCpu::step_prefetched's.
struct LeanStep {
    interp_core::OpHandler handler;
    uint16_t cycles_op;
    uint16_t classes;
    uint32_t unused;
};
static_assert(sizeof(LeanStep) == 16);
static_assert(offsetof(Interp65816, opcode) == offsetof(Interp65816, last_cycles) + 1);
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);
template <class Bus>
constexpr std::array<LeanStep, 256> lean_steps() {
    std::array<LeanStep, 256> t{};
    for (int op = 0; op < 256; ++op)
        t[op] = LeanStep{interp_core::kHandlers<Bus>[op],
                         static_cast<uint16_t>(interp_core::kBaseCycles[op] | op << 8), kOpClass.v[op], 0};
    return t;
}
constexpr auto kLeanSteps = lean_steps<BridgeBus>();
constexpr auto kLeanCodeSteps = lean_steps<BridgeCodeBus>();

INTERP_ALWAYS_INLINE int lean_step(Interp65816& c, const LeanStep& st, uint32_t pc24) {
    g_interp_process.last_opcode_pc = pc24;
    c.pc = static_cast<uint16_t>(pc24 + 1);
    std::memcpy(&c.last_cycles, &st.cycles_op, sizeof st.cycles_op);
    return st.handler(&c);
}

// ---------------------------------------------------------------------------
// The step loops. Sched: a scheduler run (stop tests, spin detector,
// progress rule).
//
// The general loop (Lean false) serves the runs with diagnostics (watch run,
// stop list, trace, XCE or direct-page lines, write-trace state: work before
// every step) and whatever a lean loop hands over to it. The lean loop serves
// all other runs; it relies on what holds in them and hands the run over to
// the general loop at a step boundary when that stops holding:
// - the record's interrupt lines stay clear and WAI's waiting flag is cleared
//   after its step, so a step is an instruction until STP stops the CPU
//   (a scheduler run ends at that step);
// - the progress counters only grow between call-outs, so the spin rule's
//   filter needs no decrease test on every step (a decrease across a
//   call-out hands over);
// - the steps that need more than the common work (calls, returns, jumps,
//   bank changes, WAI, STP, and the first 8 steps of the run for the step
//   history and the first-target output) are picked out by their opcode.
//
// Both loops do the least the rules need per step; the rest is done where it
// is due:
// - the page histogram (once asked for) counts every step of the general
//   loop, and runs take that loop while it is on; the step count, the bank
//   histogram and (lean loop) the interpreter's process-wide totals are
//   credited in runs of steps that share a program bank (closed by the
//   instructions that can change it and before every call-out) from a count
//   the loop keeps in a register;
// - the deadline, a frame abort and the APU batch share one compare with a
//   precomputed clock; the batch a step completes is handed to the APU before
//   anything can observe it (the next step's stop tests, a call-out, the end
//   of the run), at the same master clock as right after that step. The lean
//   loop charges the pending APU clocks through the master clock
//   (bridge_apu_lazy_begin) instead of adding them per step;
// - the opcode is read once, through the bridge's own read path, and the
//   interpreter executes it through the bridge's bus (BridgeBus), so
//   classification needs no second read.
// Only code outside the loop's own steps changes what the loop keeps between
// steps: pre-opcode hooks and translated callees (the deadline, a frame
// abort, the hook table, the speculation state, the bus configuration). The
// loop reads it again after every call-out and drops the cached code page.
// kCatchConsole and kCatchCoprocessor: the catch-up calls after every step
// (the console's only where its beam is not merged into the look clock);
// kCatchApu: the APU is fed; kCatchIrqWatch: the step's end asks whether the
// next step must test for an IRQ.
enum : uint8_t { kCatchConsole = 1, kCatchCoprocessor = 2, kCatchApu = 4, kCatchIrqWatch = 8 };
constexpr uint64_t kApuBatch = 4096;

// The state of a step loop that its slow paths work on. The step index lives
// in a register of the loop and is copied here around every slow path.
struct Loop {
    Run* r = nullptr;
    int64_t j = 0;
    uint64_t noted = 0;  // the bridge's progress count (writes + volatile changes) at the last progress
    // The run's steps so far (r.i after each step) are i_mark + n: n counts
    // the loop's steps since the last credit (a step counts as it begins;
    // the loop keeps n in a register and copies it here around every slow
    // path, like j). A credit adds n to the step count and the bank
    // histogram. The lean loop also credits the interpreter's totals of the
    // instructions executed: the cycles the CPU record gained since
    // cycles_mark, and the steps counted, less the one counted step that has
    // not run yet when the credit falls before it (which is owed to the next
    // credit, exec_owed, should it run after all).
    long i_mark = 0;
    int64_t n = 0;
    uint64_t cycles_mark = 0;
    uint8_t exec_owed = 0;
    uint8_t bank = 0;    // program bank of the steps not yet credited
    uint16_t classes = 0; // opcode classes that need the slow path after the step
    uint32_t a = 0;       // the lean loop's step: its address
    uint8_t catchup = 0; // the work after each step (kCatch*)
    bool switch_loop = false; // the lean loop hands the run over after this step
    // A lean loop that leaves out the hook table's test: it started with no
    // hook registered and hands the run over should a call-out add one.
    bool hookless = false;
    // Master clock of the next event: the deadline (scheduler runs), 0
    // while a frame abort is raised, and the clock at which the pending APU
    // clocks reach a batch.
    uint64_t event_clock = 0;
    // The beam merged into the look clock (g_bridge_bus.look_clock, the one
    // compare before every step): with the console's beam left behind and
    // no coprocessor, the look clock is the earlier of the event and the
    // beam's horizon, and the IRQ line can only rise or fall where the loop
    // looks closer anyway (a catch-up of the beam, an access off the fast
    // paths, which lowers the look clock to 0, a call-out), so the IRQ test
    // is made there; kCatchIrqWatch keeps it for every step while the line
    // is up but masked. Without the merge the beam is caught up after every
    // step as its horizon asks and the IRQ test watched after every step.
    bool merged = false;
    // The look clock was lowered by a refresh after which a look comes
    // before the next step has run: that look leaves the beam where it is
    // (it is caught up after the step, as at every refresh).
    bool fresh = false;
    // Deferred spin records (see spin_flush): while lazy_end is not 0, the
    // steps from the first segment's step index on have left their records
    // to be written when something is to read them. Each segment holds the
    // state before its first step and runs to the next one's first step (the
    // last one to the current step). The loop keeps lazy_end in a register
    // and copies it here around every slow path, like j; lazy_sum is the
    // epoch's counter sum.
    struct LazySegment {
        int64_t j;
        uint64_t state[3];
    };
    static constexpr int kLazySegments = 4;
    // Read only below segs: left unset, so that a run (one per line interrupt)
    // does not clear them.
    LazySegment seg[kLazySegments];
    int segs = 0;
    int64_t lazy_end = 0;
    uint64_t lazy_sum = 0;
};

// kOpCatch in the loop's classes while its steps need the catch-up after them.
inline void loop_catch_class(Loop& L) {
    if (L.catchup & (kCatchConsole | kCatchCoprocessor | kCatchIrqWatch))
        L.classes |= kOpCatch;
    else
        L.classes &= static_cast<uint16_t>(~kOpCatch);
}

// Progress (a write through the bridge or a volatile read that saw a new
// byte) resets a scheduler run's step index, to `reset`.
template <bool Sched>
inline __attribute__((always_inline)) void loop_progress(Loop& L, int64_t& j, int64_t reset) {
    if (!Sched) return;
    const uint64_t progress = g_bridge_bus.progress;
    if (__builtin_expect(progress != L.noted, 0)) {
        L.noted = progress;
        j = reset;
    }
}

// The general loop tests for progress after every step. The lean scheduler
// loop tests for it only where the index is read next: before the look, when
// the spin rule's counter sum has changed (every progress changes it), in the
// slow path after a step and at the cap; j there is the index it would have
// had (0 after the step that made the progress, 1 before the step after it).
// Nothing between a step's end and those places makes progress.
template <bool Sched, bool Lean>
inline __attribute__((always_inline)) void loop_fold_progress(Loop& L, int64_t& j, int64_t reset) {
    if (Lean) loop_progress<Sched>(L, j, reset);
}

// Deferred spin records. In a lean scheduler run every step's spin check
// needs its record stored only for a later check of the same counters to
// read, and most steps' counters change again (a write, a volatile read)
// before any step comes back to an address: the records of the steps since
// the counters last changed (their epoch) are left unwritten until
// something is to read them, which only a step of the same epoch does. The
// epoch's first step keeps its state; each later one only makes the
// filter's test (its bucket, which it stores as the check does), so a step
// costs no load of the registers it has just written. The records are
// written, all at once and exactly as the checks would have left them
// (states, counters, step indices and repeat counts of 0: the filter proved
// that none of these steps could match), by replaying the epoch's steps from
// its first state on a copy of the interpreter whose bus reads WRAM and
// plain ROM only (spin_flush):
// - before the whole check of a step that the filter does not rule out and
//   of the step that reaches the cap;
// - before a pre-opcode hook or a hand-over to the general loop, and before
//   a $4212 wait's counted passes store their records.
// A step that read anything other than WRAM or plain ROM (the bridge's slow
// read paths set offpath and lower the look clock) cannot be replayed: at
// the look after it the replay's state is taken anew, and that step ends a
// segment of the epoch that the replay runs up to (spin_cut).
// Nothing else of an epoch changes what its steps read: a write or a
// volatile read starts the next epoch. Records of an epoch that ended
// without being written are never read: the counters only grow until the
// bridge is reset, which no run does. With a coprocessor running beside
// the steps (its memory may change between them) the records are stored by
// every check, as they are when tests switch the deferral off.
constexpr int64_t kSpinLazySteps = 32; // records deferred at most (one step fewer replayed)

struct SpinReplay {
    bool off;    // tests: every check stores its record
    bool failed; // a replayed access left WRAM and plain ROM reads
    InterpSpinReplayStats stats;
};
SpinReplay g_spin_replay;

// The replay's bus: the bytes bridge_read8_inline reads without its slow
// path, no accounting; a write or any other read fails the replay.
inline uint8_t replay_read(const RecompCpu* cpu, uint32_t addr24) {
    const int v = bridge_peek8(cpu, addr24);
    if (v >= 0) return static_cast<uint8_t>(v);
    g_spin_replay.failed = true;
    return 0;
}
struct ReplayBus {
    static constexpr bool kOwnerCountsSteps = true;
    static INTERP_ALWAYS_INLINE uint8_t read8(Interp65816* c, uint32_t address) {
        return replay_read(static_cast<const RecompCpu*>(c->user), address);
    }
    static INTERP_ALWAYS_INLINE uint8_t fetch8(Interp65816* c, uint32_t address) { return read8(c, address); }
    static INTERP_ALWAYS_INLINE void write8(Interp65816*, uint32_t, uint8_t) { g_spin_replay.failed = true; }
    static INTERP_ALWAYS_INLINE int read16(Interp65816*, uint32_t, uint32_t, uint16_t*) { return 0; }
    static INTERP_ALWAYS_INLINE int write16(Interp65816*, uint32_t, uint32_t, uint16_t, int) {
        g_spin_replay.failed = true;
        return 1;
    }
};
using ReplayCpu = interp_core::Core<ReplayBus>;

// Writes the deferred records of the steps from the first segment's on up
// to (not including) step index end, whose checks have been made (nothing
// when none are deferred or their epoch has ended), and ends the deferral
// for the rest of the epoch. Each segment's steps are replayed from its
// state but its last, whose record is the state the replay has reached.
__attribute__((noinline)) void spin_flush(Loop& L, int64_t end) {
    if (L.lazy_end == 0) return;
    L.lazy_end = 0;
    // An epoch that has ended: its records are never read. While it lasts,
    // no step has made progress, so j has grown by one a step.
    if (spin_sum_now() != L.lazy_sum) return;
    const uint64_t writes = g_bridge_bus.write_count, vreads = g_bridge_bus.volatile_reads;
    const RecompCpu* cpu = L.r->cpu;
    const uint32_t last_pc = g_interp_process.last_opcode_pc;
    InterpSpinReplayStats& st = g_spin_replay.stats;
    g_spin_replay.failed = false;
    Interp65816 s = *L.r->ic;
    for (int i = 0; i < L.segs; ++i) {
        const int64_t from = L.seg[i].j, to = i + 1 < L.segs ? L.seg[i + 1].j : end;
        std::memcpy(&s.a, L.seg[i].state, sizeof L.seg[i].state);
        for (int64_t jj = from; jj < to; ++jj) {
            BridgeSpinRecord& r = g_spin.rec[static_cast<uint32_t>(jj) & 63];
            std::memcpy(r.state, &s.a, sizeof r.state);
            r.writes = writes;
            r.vreads = vreads;
            r.j = static_cast<int32_t>(jj);
            r.repeat = 0;
            if (jj + 1 < to) {
                const uint32_t pc24 = static_cast<uint32_t>(s.pb) << 16 | s.pc;
                ReplayCpu::step_prefetched(&s, replay_read(cpu, pc24), pc24);
                st.steps++;
            }
        }
    }
    g_interp_process.last_opcode_pc = last_pc;
    st.flushes++;
    if (g_spin_replay.failed) st.faults++;
}

// At a look before the step at index j, after a step that read what a
// replay cannot read again: the deferred steps so far become a segment of
// their own, which ends with that step, and the next one starts at j
// (all are written when no segment is left).
__attribute__((noinline)) void spin_cut(Loop& L, const Interp65816& c) {
    if (L.lazy_end == 0) return;
    if (spin_sum_now() != L.lazy_sum) {
        L.lazy_end = 0; // the epoch has ended
        return;
    }
    if (L.segs == Loop::kLazySegments) {
        spin_flush(L, L.j);
        return;
    }
    Loop::LazySegment& g = L.seg[L.segs++];
    g.j = L.j;
    std::memcpy(g.state, &c.a, sizeof g.state);
}

// The event clock: the deadline or the frame abort, and the APU batch.
template <bool Sched, bool Lean>
void loop_event_clock(Loop& L) {
    const RecompCpu* cpu = L.r->cpu;
    L.event_clock = Sched ? g_sched.yield_clock : (g_sched.abort ? 0 : UINT64_MAX);
    if (L.catchup & kCatchApu) {
        // The pending clocks grow by exactly what the master clock grows by
        // during the loop's steps (a flush only lowers them), so the batch is
        // not due before this clock.
        bridge_apu_sync(cpu);
        const uint64_t pending = g_bridge_bus.apu_pending_clocks;
        const uint64_t due = cpu->master_clock + (pending < kApuBatch ? kApuBatch - pending : 0);
        if (due < L.event_clock) L.event_clock = due;
        if (Lean) bridge_apu_lazy_begin(cpu);
    }
}

template <bool Sched, bool Lean>
void loop_refresh(Loop& L, bool fresh) {
    L.catchup = 0;
    if (!speculation_active()) {
        if (g_bus.console) L.catchup |= kCatchConsole;
        if (g_bus.coprocessor) L.catchup |= kCatchCoprocessor;
    }
    if (steps_feed_apu()) L.catchup |= kCatchApu;
    // The beam is brought up after the next step and its horizon asked anew:
    // a call-out may have changed what it depends on.
    g_bridge_bus.beam_lazy = (L.catchup & kCatchConsole) != 0 && g_bus_links.beam_horizon != nullptr;
    g_bridge_bus.beam_horizon = 0;
    L.merged = g_bridge_bus.beam_lazy && !(L.catchup & kCatchCoprocessor);
    L.fresh = fresh && L.merged;
    if (L.merged)
        L.catchup &= static_cast<uint8_t>(~kCatchConsole);
    else if (Sched && g_bus.console)
        L.catchup |= kCatchIrqWatch; // no console, no IRQ line
    loop_catch_class(L);
    // The next step looks closer: the IRQ test, and the beam where merged.
    g_bridge_bus.look_clock = 0;
    loop_event_clock<Sched, Lean>(L);
}

// Brings the beam up to the clock and asks for the next horizon (0 without
// the link: the beam is brought up at every step).
__attribute__((noinline)) void beam_catch_up(uint64_t now) {
    g_bus_links.advance_clock(now);
    g_bridge_bus.beam_horizon = g_bus_links.beam_horizon ? g_bus_links.beam_horizon() : 0;
}

// The run's steps so far.
inline long loop_steps(const Loop& L) { return L.i_mark + static_cast<long>(L.n); }

// before: the credit falls before the last counted step has run.
template <bool Lean>
inline void loop_credit(Loop& L, bool before) {
    const int64_t d = L.n;
    g_counters.steps += static_cast<uint64_t>(d);
    g_counters.bank[L.bank] += static_cast<uint64_t>(d);
    L.n = 0;
    L.i_mark += static_cast<long>(d);
    L.bank = L.r->ic->pb;
    L.r->i = L.i_mark;
    if (Lean) {
        const uint64_t cycles = L.r->cpu->cycles;
        g_interp_process.total_steps += static_cast<uint64_t>(d - (before ? 1 : 0) + L.exec_owed);
        g_interp_process.total_cycles += cycles - L.cycles_mark;
        L.cycles_mark = cycles;
        L.exec_owed = before ? 1 : 0;
    }
}

// The APU batch the last step completed, handed over before anything else.
inline void loop_apu_batch(Loop& L) {
    if (L.catchup & kCatchApu) {
        bridge_apu_sync(L.r->cpu);
        if (g_bridge_bus.apu_pending_clocks >= kApuBatch) bridge_apu_flush(L.r->cpu);
    }
}

// Before a call-out or the end of the loop (before: ahead of the last counted
// step).
template <bool Sched, bool Lean>
void loop_pause(Loop& L, bool before) {
    // The beam where the steps so far have brought the clock, for whatever
    // looks at it next.
    bridge_beam_sync(L.r->cpu);
    g_bridge_bus.beam_lazy = 0;
    loop_apu_batch(L);
    if (Lean) g_bridge_bus.apu_lazy = 0;
    loop_credit<Lean>(L, before);
    // The detector's last sum for its own decrease test; the counters have
    // not gone down since the last check, so their sum now is at least that
    // check's sum and lower than any sum after a decrease.
    if (Lean && Sched) g_spin.last_sum = spin_sum_now();
    L.r->j = L.j;
    L.r->noted = L.noted;
}

// After a call-out (and at the start of the loop): false when the lean loop
// must hand the run over.
template <bool Sched, bool Lean>
bool loop_resume(Loop& L, bool fresh) {
    RecompCpu* cpu = L.r->cpu;
    const Interp65816& c = *L.r->ic;
    loop_refresh<Sched, Lean>(L, fresh);
    cpu->prev_master_clock = cpu->master_clock;
    bridge_code_page_drop();
    L.bank = c.pb;
    L.cycles_mark = cpu->cycles; // without the cycles of the call-out
    if (!Lean) return true;
    uint32_t gates;
    std::memcpy(&gates, &c.irq_line, sizeof gates);
    if (gates != 0) return false;
    if (L.hookless && g_interp_hooks.count != 0) return false;
    // Counters that went down (or a detector after a decrease).
    if (Sched && spin_sum_now() < g_spin.last_sum) return false;
    return true;
}

// The event clock was reached: the APU batch, then the exact stop tests.
template <bool Sched, bool Lean>
int loop_event(Loop& L, uint32_t a) {
    const RecompCpu* cpu = L.r->cpu;
    loop_apu_batch(L);
    if (g_sched.abort || (Sched && g_sched.deadline != 0 && cpu->master_clock >= g_sched.deadline)) {
        loop_pause<Sched, Lean>(L, true);
        if (Sched) g_sched.resume_pc = a;
        return finish(*L.r, 1);
    }
    // Nothing but the APU ran since the last refresh, and the APU changes
    // nothing the beam or the catch-up calls depend on: with the beam merged
    // only the event clock is new (without the merge the whole refresh, as
    // the beam's catch-up there follows its own horizon).
    if (L.merged)
        loop_event_clock<Sched, Lean>(L);
    else
        loop_refresh<Sched, Lean>(L, false);
    return kGoOn;
}

// A stop test of a scheduler run stopped it before the step at a.
template <bool Sched, bool Lean>
__attribute__((noinline)) int loop_stop(Loop& L, uint32_t a) {
    loop_pause<Sched, Lean>(L, true);
    g_sched.resume_pc = a;
    return finish(*L.r, 1);
}

// At a look before the branch of a $4212 wait, with the beam just brought up
// to the clock and the look's own tests made: when the pass that ended here
// repeated the one before it exactly, the next passes that read the same
// byte are counted (K passes, each the branch and the read, ending before
// the branch again): clocks, cycles, steps, the step index, the volatile
// reads and I/O accesses, and the spin records of their last 64 steps, as
// running them would leave them. True when passes were counted. Kept out of
// line: inlined, its set-up would be paid by every look.
__attribute__((noinline)) bool poll_wait_skip(Loop& L, uint32_t a) {
    PollWait& p = g_poll;
    RecompCpu* cpu = L.r->cpu;
    const Interp65816& c = *L.r->ic;
    BridgeBusState& b = g_bridge_bus;
    const uint32_t head = poll_wait_head(c, a);
    if (head == 0) {
        p.armed = false;
        return false;
    }
    const long steps = loop_steps(L);
    const uint64_t now = cpu->master_clock;
    if (g_bridge_hvbjoy_steady == nullptr) return false;
    const bool repeated = p.armed && p.branch == a && steps == p.steps + 2 && L.j == p.j + 2 &&
                          b.volatile_reads == p.vreads + 1 && b.write_count == p.writes &&
                          b.progress == p.progress && g_bus.io_touch == p.touch + 256 && now > p.clock &&
                          p.steady > now;
    const uint64_t pass = now - p.clock, pass_cycles = cpu->cycles - p.cycles;
    // The byte read from the last look on stays until steady (the beam is at
    // the clock: this look has just brought it up).
    const uint64_t steady = repeated ? p.steady : g_bridge_hvbjoy_steady();
    p.armed = true;
    p.branch = a;
    p.steps = steps;
    p.j = L.j;
    p.clock = now;
    p.cycles = cpu->cycles;
    p.vreads = b.volatile_reads;
    p.writes = b.write_count;
    p.progress = b.progress;
    p.touch = g_bus.io_touch;
    p.steady = steady;
    if (!repeated || (L.catchup & kCatchIrqWatch) || irq_pending_line()) return false;
    // The last pass's end: now + K x pass, at most the next change of the
    // byte (every read before it gives the byte the last one gave), the
    // beam's horizon and the event clock (every step counted starts before
    // it, so none of them would have looked closer).
    uint64_t end = steady;
    if (b.beam_horizon < end) end = b.beam_horizon;
    if (L.event_clock < end) end = L.event_clock;
    if (end <= now) return false;
    uint64_t k = (end - now) / pass;
    const int64_t cap = L.r->opt->step_cap;
    const int64_t k_cap = (cap - L.j - 1) / 2;
    if (k_cap < 1) return false;
    if (static_cast<uint64_t>(k_cap) < k) k = static_cast<uint64_t>(k_cap);
    if (k == 0) return false;
    // The spin records of the last 64 steps counted: the branch of pass i
    // (0 first) and the read after it, with the volatile reads before each
    // (after the deferred ones of the steps before this branch).
    spin_flush(L, L.j);
    const uint64_t writes = b.write_count, vreads = b.volatile_reads;
    uint64_t state[3];
    std::memcpy(state, &c.a, sizeof state);
    uint64_t head_state[3];
    std::memcpy(head_state, state, sizeof head_state);
    const uint16_t head_pc = static_cast<uint16_t>(head);
    static_assert(offsetof(Interp65816, pc) - offsetof(Interp65816, a) == 8);
    std::memcpy(reinterpret_cast<uint8_t*>(head_state) + 8, &head_pc, sizeof head_pc);
    const uint64_t total = 2 * k;
    for (uint64_t s = total > 64 ? total - 64 : 0; s < total; s++) {
        const int jj = static_cast<int>(L.j + static_cast<int64_t>(s));
        BridgeSpinRecord& r = g_spin.rec[static_cast<uint32_t>(jj) & 63];
        std::memcpy(r.state, (s & 1) ? head_state : state, sizeof r.state);
        r.writes = writes;
        r.vreads = vreads + s / 2;
        r.j = jj;
        r.repeat = 0;
    }
    g_spin.bucket_sum[a & 0xFF] = writes + vreads + k;
    g_spin.bucket_sum[head & 0xFF] = writes + vreads + k;
    cpu->master_clock = now + k * pass;
    cpu->prev_master_clock = cpu->master_clock;
    cpu->cycles += k * pass_cycles;
    bridge_count_volatile_reads(b, k);
    g_bus.io_touch += 256 * k;
    L.n += static_cast<int64_t>(total);
    L.j += static_cast<int64_t>(total);
    p.armed = false;
    p.skipped += k;
    // The last read left the beam behind at its clock and the horizon at 0.
    b.beam_horizon = 0;
    return true;
}

// The look clock was reached before the step at a (step index L.j): the
// beam's catch-up where it is merged, the event, the IRQ test.
template <bool Sched, bool Lean>
__attribute__((noinline)) int loop_look(Loop& L, uint32_t a) {
    const RecompCpu* cpu = L.r->cpu;
    const Interp65816& c = *L.r->ic;
    const uint64_t now = cpu->master_clock;
    bool caught_up = false;
    // The last step read something a replay cannot read again.
    if (Sched && Lean && g_bridge_bus.offpath) {
        g_bridge_bus.offpath = 0;
        spin_cut(L, c);
    }
    if (L.merged) {
        // Brought up to where the last step left the clock, as the catch-up
        // after that step would have, once the clock has reached its horizon
        // (0 after a refresh or an access off the fast paths).
        if (L.fresh) {
            L.fresh = false;
        } else if (now >= g_bridge_bus.beam_horizon) {
            beam_catch_up(now);
            caught_up = true;
        }
    }
    if (now >= L.event_clock) {
        const int res = loop_event<Sched, Lean>(L, a);
        if (res != kGoOn) return res;
    }
    if (Sched) {
        const bool line = irq_pending_line();
        if (((line && !c.flag_i) || g_sched.stop_request) && L.j > 0) return loop_stop<Sched, Lean>(L, a);
        if (L.merged) {
            if (line)
                L.catchup |= kCatchIrqWatch;
            else
                L.catchup &= static_cast<uint8_t>(~kCatchIrqWatch);
            loop_catch_class(L);
        }
    }
    const uint64_t beam = g_bridge_bus.beam_horizon;
    g_bridge_bus.look_clock = L.merged && beam < L.event_clock ? beam : L.event_clock;
    // A wait on $4212: the passes that read the same byte are counted, and
    // the look after the last of them is made as it would be.
    if (Sched && Lean && caught_up && !g_poll.off) {
        // Only a conditional branch on a plain ROM page can be one (the
        // rest of poll_wait_head's test is made out of line).
        const int op = rom_code_byte(a);
        if (op < 0 || (op & 0x1F) != 0x10)
            g_poll.armed = false;
        else if (poll_wait_skip(L, a))
            return loop_look<Sched, Lean>(L, a);
    }
    return kGoOn;
}

template <bool Sched, bool Lean>
__attribute__((noinline)) BeforeStep loop_before(Loop& L, uint32_t a) {
    if (Lean && Sched) spin_flush(L, L.j + 1);
    loop_pause<Sched, Lean>(L, true);
    L.r->i = L.i_mark - 1; // the step's number (all steps are credited)
    const BeforeStep b = before_step(*L.r, a, L.j);
    if (b.result != kGoOn) return b;
    // A hook that brought the counters down or raised an interrupt line:
    // this step still runs in the lean loop, the next one in the general loop.
    if (!loop_resume<Sched, Lean>(L, false)) {
        L.switch_loop = true;
        L.classes |= kOpAny;
    }
    return b;
}

// A lean loop's step n (counted from 1) in the history of the first 8;
// after the 8th the loop's steps leave the slow path, unless the run is
// being handed over.
inline void loop_note_head(Loop& L, long n, uint32_t a, uint8_t op) {
    if (n <= 8) L.r->head[n - 1] = HistEntry{a, op};
    if (n >= 8 && !L.switch_loop) L.classes &= static_cast<uint16_t>(~kOpAny);
}

// A lean loop's step of the first 8 whose opcode has no class of its own
// (so it is neither WAI nor STP): when nothing but the history needs it
// (no first-target output, no hand-over pending), its entry is stored and
// true returned.
__attribute__((noinline)) bool loop_head(Loop& L, uint32_t a, uint8_t op) {
    if (L.switch_loop || (L.j == 0 && L.r->first_target)) return false;
    loop_note_head(L, loop_steps(L), a, op);
    return true;
}

template <bool Sched, bool Lean>
__attribute__((noinline)) int loop_after(Loop& L, uint32_t a, uint8_t op, uint8_t cls) {
    Run& r = *L.r;
    const Interp65816& c = *r.ic;
    const long n = loop_steps(L);
    if (Lean) loop_note_head(L, n, a, op);
    // after_step has work for the classes, WAI and the first target; the
    // lean loop's other first steps only needed the history. A step whose
    // only class is the bank change (RTI, a long jump, BRK or COP, where the
    // run does not stop at them) only closes the bank's run of steps: there
    // is no call-out, so nothing the loop keeps needs reading again.
    const bool first = L.j == 0 && r.first_target;
    if ((cls & ~(kOpAny | kOpBank)) == 0 && (cls & kOpBank) != 0 && !c.waiting && !first) {
        loop_credit<Lean>(L, false);
    } else if ((cls & ~kOpAny) != 0 || c.waiting || first) {
        // No deferred record needs writing here: the only call-out that
        // may change memory (a call of translated code) follows a JSR or
        // JSL, whose pushes ended the epoch; the rest end the run or only
        // look.
        loop_pause<Sched, Lean>(L, false);
        const AfterStep after = after_step(r, a, op, L.j);
        if (after.result != kGoOn) return after.result;
        L.j = after.j;
        if (!loop_resume<Sched, Lean>(L, true)) L.switch_loop = true;
    }
    if (Lean && (L.switch_loop || c.stopped)) {
        if (Sched) spin_flush(L, L.j + 1);
        L.j++;
        loop_pause<Sched, Lean>(L, false);
        return kSwitchLoop;
    }
    return kGoOn;
}

template <bool Sched>
inline __attribute__((always_inline)) void step_catch_up(const Loop& L, const Interp65816& c, uint64_t now) {
    if ((L.catchup & kCatchConsole) && now >= g_bridge_bus.beam_horizon) beam_catch_up(now);
    if (L.catchup & kCatchCoprocessor) g_bus_links.run_coprocessor(now);
    if (Sched && (L.catchup & kCatchIrqWatch) && !c.flag_i && irq_pending_line()) g_bridge_bus.look_clock = 0;
}

template <bool Sched, bool Lean>
__attribute__((noinline)) int loop_cap(Loop& L) {
    Run& r = *L.r;
    loop_pause<Sched, Lean>(L, false);
    print_cap(r, static_cast<uint32_t>(r.ic->pb) << 16 | r.ic->pc, r.watch_addr);
    return finish(r, 0);
}

// Hooks false: a lean loop without the hook table's test (no hook is
// registered; loop_resume hands the run over when a call-out adds one).
template <bool Sched, bool Lean, bool Hooks = true>
int step_loop(Run& r) {
    RecompCpu* const cpu = r.cpu;
    Interp65816& c = *r.ic;
    const int64_t cap = r.opt->step_cap;
    const bool diag = !Lean && r.diag;
    const bool pre_op = diag && r.pre_op;
    const bool dtrace = diag && r.opt->dtrace;
    const bool want_first = !Lean && r.first_target != nullptr;

    Loop L;
    L.r = &r;
    L.j = r.j;
    L.noted = r.noted;
    L.i_mark = r.i;
    L.bank = c.pb;
    L.hookless = Lean && !Hooks;
    // kOpAny sends every step to the slow path (the lean loop's first 8).
    L.classes = static_cast<uint16_t>(kOpCall | kOpJumpIndirect | kOpWait | kOpBank | kOpStop |
                                     (r.mode0_returns ? kOpReturn : 0) | (r.stop_at_rti ? kOpRti : 0));
    if (Lean && L.i_mark < 8) L.classes |= kOpAny;
    if (!loop_resume<Sched, Lean>(L, true)) {
        g_bridge_bus.apu_lazy = 0;
        return kSwitchLoop;
    }

    // The step index lives in a register; the rest of the loop state is read
    // from the record where a step needs it.
    int64_t j = L.j;
    int64_t n = 0; // L.n
    // The deferral of spin records and the epoch's counter sum: register
    // copies of L.lazy_end and L.lazy_sum.
    int64_t lazy_end = 0;
    uint64_t lazy_sum = UINT64_MAX;
    if (Lean && Sched) g_bridge_bus.offpath = 0;
    for (;;) {
        if (__builtin_expect(j >= cap, 0)) {
            loop_fold_progress<Sched, Lean>(L, j, 1);
            if (j >= cap) break;
        }
        uint32_t a = static_cast<uint32_t>(c.pb) << 16 | c.pc;
        if (!Lean && g_counters.page_on) g_counters.page[a >> 8]++;
        n++;

        // The event, the beam and the IRQ test, at the look clock.
        if (__builtin_expect(cpu->master_clock >= g_bridge_bus.look_clock, 0)) {
            loop_fold_progress<Sched, Lean>(L, j, 1);
            L.j = j;
            L.n = n;
            L.lazy_end = lazy_end;
            const int res = loop_look<Sched, Lean>(L, a);
            if (res != kGoOn) return res;
            j = L.j; // a wait's counted passes
            n = L.n;
            lazy_end = L.lazy_end;
        }
        if (Sched) {
            bool stop;
            if (Lean) {
                const uint64_t sum = g_bridge_bus.spin_sum;
                if (__builtin_expect(sum != lazy_sum, 0)) {
                    loop_fold_progress<Sched, Lean>(L, j, 1);
                    // A new epoch: its first step's state kept.
                    lazy_sum = sum;
                    L.lazy_sum = sum;
                    L.segs = 1;
                    L.seg[0].j = j;
                    std::memcpy(L.seg[0].state, &c.a, sizeof L.seg[0].state);
                    lazy_end = (L.catchup & kCatchCoprocessor) || g_spin_replay.off ? 0 : j + kSpinLazySteps;
                }
                uint64_t* bucket = &g_spin.bucket_sum[a & 0xFF];
                const uint64_t seen = *bucket;
                if (__builtin_expect(j < lazy_end && seen != sum, 1)) {
                    *bucket = sum;
                    stop = false;
                } else {
                    if (lazy_end != 0) {
                        L.lazy_end = lazy_end;
                        spin_flush(L, j);
                        lazy_end = 0;
                    }
                    stop = bridge_spin_check_rising(&g_spin, &c.a, g_bridge_bus.write_count,
                                                    g_bridge_bus.volatile_reads, a, static_cast<int>(j));
                }
            } else {
                stop = bridge_spin_check(&g_spin, &c.a, g_bridge_bus.write_count, g_bridge_bus.volatile_reads, a,
                                         static_cast<int>(j));
            }
            if (stop) {
                L.j = j;
                L.n = n;
                return loop_stop<Sched, Lean>(L, a);
            }
        }

        uint8_t op = 0;
        uint16_t d_before = 0, s_before = 0;
        uint32_t fetch = a; // where the step's opcode is read
        // The hook table is tested through its low-word marks; before_step
        // searches it.
        if (diag || (Hooks && __builtin_expect(g_interp_hooks.low_word_used[a & 0xFFFF] != 0, 0))) {
            L.j = j;
            L.n = n;
            L.lazy_end = lazy_end;
            const BeforeStep b = loop_before<Sched, Lean>(L, a);
            if (b.result != kGoOn) return b.result;
            n = L.n;
            lazy_end = L.lazy_end;
            a = b.a;
            op = b.op;
            d_before = b.d_before;
            s_before = b.s_before;
            fetch = static_cast<uint32_t>(c.pb) << 16 | c.pc;
        }
        if (InterpStepWatch* w = g_interp_step_watch; __builtin_expect(w != nullptr, 0))
            interp_step_watch_note(w, fetch);
        uint32_t cycles;
        uint16_t cls = 0;
        if (Lean) {
            // The opcode from the cached code page, with room for the
            // operand bytes there, or through the general fetch.
            const LeanStep* st;
            const uint32_t at = fetch ^ g_bridge_bus.code_start;
            if (__builtin_expect(at <= kLeanCodeRoom, 1)) {
                g_bridge_bus.access_acc = 0;
                op = bridge_fetch8_cached(cpu, fetch, at);
                st = &kLeanCodeSteps[op];
            } else {
                op = bridge_fetch_opcode_inline(cpu, fetch);
                st = &kLeanSteps[op];
            }
            // The step's classes before it runs (nothing it does changes the
            // loop's), its address in the record: the class is what the
            // loop keeps in a register across the handler's call; the
            // address and the opcode (which no handler changes) are read
            // again on the slow path only.
            cls = static_cast<uint16_t>(st->classes & L.classes);
            L.a = a;
            cycles = static_cast<uint32_t>(lean_step(c, *st, fetch));
        } else {
            bridge_accounting_start();
            uint32_t gates;
            std::memcpy(&gates, &c.irq_line, sizeof gates);
            if (!pre_op && __builtin_expect(gates == 0, 1)) {
                op = bridge_fetch8_inline(cpu, fetch);
                cycles = static_cast<uint32_t>(BridgeCpu::step_prefetched(&c, op, fetch));
                // This loop counts the instruction in the process-wide totals itself.
                g_interp_process.total_steps++;
                g_interp_process.total_cycles += static_cast<uint64_t>(cycles);
            } else {
                // A stopped or waiting CPU: interp_step decides. A step that
                // accesses the bus is an instruction (nothing in a run raises
                // the record's interrupt lines) whose first access is the
                // opcode fetch; an idle step accesses nothing.
                const int idle = interp_step(&c);
                if (!pre_op) op = bridge_access_count() != 0 ? c.opcode : peek_cold(cpu, a);
                cycles = idle < 1 ? 1 : static_cast<uint32_t>(idle);
            }
            // The step's number in the run (counted from 1).
            const long step = L.i_mark + static_cast<long>(n);
            if (step <= 8) r.head[step - 1] = HistEntry{a, op};
        }
        // The lean loop's steps are instructions.
        const uint64_t clocks = Lean ? bridge_instruction_clocks(g_bridge_bus.access_acc, cycles)
                                     : bridge_step_clocks(g_bridge_bus.access_acc, cycles);
        const uint64_t now = cpu->master_clock + clocks;
        cpu->master_clock = now;
        cpu->prev_master_clock = now;
        cpu->cycles += static_cast<uint64_t>(cycles);
        if (dtrace && c.d != d_before)
            std::fprintf(stderr, "[interp_d] f=%d pc=$%06X op=$%02X D=$%04X->$%04X S=$%04X->$%04X\n",
                         static_cast<int>(runtime_frame_counter()), a, op, d_before, c.d, s_before, c.s);

        if (!Lean && (L.catchup & kCatchApu)) g_bridge_bus.apu_pending_clocks += clocks;
        if (!Lean) {
            loop_progress<Sched>(L, j, 0);
            cls = static_cast<uint16_t>(kOpClass.v[op] & L.classes);
        }
        // The general loop's own work after a step (the lean loop sees WAI
        // through its class and has no first-target output).
        const bool general_after = !Lean && (c.waiting || (want_first && j == 0));
        if (__builtin_expect(cls != 0 || general_after, 0)) {
            if (Lean) {
                a = L.a;
                op = c.opcode;
            }
            // The catch-up after the step: the beam is left behind while it
            // only moves along; an IRQ the next step must take has its test
            // made at the look.
            if (cls & kOpCatch) step_catch_up<Sched>(L, c, now);
            loop_fold_progress<Sched, Lean>(L, j, 0);
            const uint8_t rest = static_cast<uint8_t>(cls & ~kOpCatch);
            if (rest != 0 || general_after) {
                L.j = j;
                L.n = n;
                // One of the lean loop's first 8 steps that only needs its
                // place in the history.
                if (Lean && rest == kOpAny && loop_head(L, a, op)) {
                    j++;
                    continue;
                }
                L.lazy_end = lazy_end;
                const int res = loop_after<Sched, Lean>(L, a, op, rest);
                if (res != kGoOn) return res;
                j = L.j;
                n = L.n;
                lazy_end = L.lazy_end;
            }
        }
        j++;
    }
    L.j = j;
    L.n = n;
    return loop_cap<Sched, Lean>(L);
}

// A run's step loops: the lean one (without the hook table's test while no
// hook is registered) unless a diagnostic needs the general one, which takes
// over where the lean one hands the run on.
template <bool Sched>
int run_loops(Run& r) {
    const int res = r.diag                  ? kSwitchLoop
                    : g_interp_hooks.count ? step_loop<Sched, true>(r)
                                           : step_loop<Sched, true, false>(r);
    return res == kSwitchLoop ? step_loop<Sched, false>(r) : res;
}

// An interpreter core on the bridge's bus, with the CPU record's registers
// and its program counter at pc24.
void bridge_core_init(Interp65816* c, RecompCpu* cpu, uint32_t pc24) {
    std::memset(c, 0, sizeof *c);
    c->user = cpu;
    c->read_cb = bridge_read8;
    c->write_cb = bridge_write8;
    c->read16_cb = bridge_read16;
    c->write16_cb = bridge_write16;
    c->brk_ignored = 1;
    recomp_to_interp_state(cpu, c);
    c->pb = static_cast<uint8_t>(pc24 >> 16);
    c->pc = static_cast<uint16_t>(pc24);
}

int bridge_run(RecompCpu* cpu, uint32_t start, uint16_t exit_s, uint32_t* first_target, uint32_t* return_target,
               int mode, uint16_t watch_addr, uint8_t wanted, int reset_cap, const uint32_t* stops, int stop_count,
               int stop_at_rti, int* stopped) {
    Run r;
    Interp65816 c;
    bridge_core_init(&c, cpu, start);
    r.ic = &c;
    r.cpu = cpu;
    r.start = start & 0xFFFFFF;
    r.exit_s = exit_s;
    r.mode = mode;
    r.sched = mode == kBridgeModeScheduler;
    r.watch_run = mode != 0 && !r.sched;
    r.opt = &interp_diag_options();
    r.i = 0;
    r.first_target = first_target;
    r.return_target = return_target;
    r.watch_addr = watch_addr;
    r.wanted = wanted;
    r.reset_cap = reset_cap;
    r.stops = stops;
    r.stop_count = stop_count;
    r.stopped = stopped;
    r.stop_at_rti = stop_at_rti;
    r.mode0_returns = mode == 0 && !stop_at_rti;

    static HistEntry trace_ring[256];
    r.ring = r.opt->trace ? trace_ring : nullptr;
    r.pre_op = r.opt->trace || r.opt->xce;
    int frame = static_cast<int>(runtime_frame_counter());
    r.watched = r.opt->watch_valid && r.opt->watch_lo <= r.start && r.start <= r.opt->watch_hi &&
                (r.opt->watch_frame < 0 || r.opt->watch_frame == frame);
    if (r.watched)
        std::fprintf(stderr, "[ibr] ENTER frame=%d pc=$%06X s_exit=$%04X cpu->S=$%04X\n", frame, r.start, exit_s,
                     cpu->s);

    if (r.sched) bridge_spin_reset_first(&g_spin, g_spin_used);
    r.diag = r.watch_run || stop_count > 0 || r.pre_op || r.opt->wlog_state || r.opt->dtrace || g_counters.page_on;
    r.j = 0;
    r.noted = g_bridge_bus.progress;
    if (r.sched) {
        const int res = run_loops<true>(r);
        // Every step of the run is credited to r.i by now.
        g_spin_used = r.i < 63 ? static_cast<int>(r.i) + 1 : 64;
        return res;
    }
    return run_loops<false>(r);
}

// The pass-through of the entry points: a yield travels on; a non-local
// count that came through an inner run becomes the caller's unwind count.
inline bool pass_through(int r, int* out) {
    if (g_sched.yield_flag) {
        *out = kRecompYield;
        return true;
    }
    if (r >= 2) {
        *out = r - 2;
        return true;
    }
    return false;
}

inline int run_normal(RecompCpu* cpu, uint32_t start, uint16_t exit_s, uint32_t* first = nullptr,
                      uint32_t* ret = nullptr, int stop_at_rti = 0) {
    return interp_bridge_enter(cpu, start, exit_s, first, ret, 0, 0, 0, 0, nullptr, 0, stop_at_rti);
}

} // namespace

void bridge_spin_reset(BridgeSpinDetector* d) {
    // An empty ring is all a new run needs, and it costs 64 stores where the
    // whole record would cost 6 KiB at every scheduler run (a run per line
    // when a line interrupt stops each one). A bucket left from an earlier
    // run can only send a check to the search, which finds no record there.
    bridge_spin_reset_first(d, 64);
}

void bridge_spin_reset_first(BridgeSpinDetector* d, int count) {
    if (count > 64) count = 64;
    for (int k = 0; k < count; ++k) d->rec[k].j = 0;
    d->last_sum = 0;
}

int32_t bridge_spin_search(const BridgeSpinDetector* d, uint64_t state0, uint64_t state1, uint64_t state2,
                           uint64_t writes, uint64_t vreads, int j) {
    for (const BridgeSpinRecord& r : d->rec) {
        if (r.j == 0 || j - r.j > 64 || r.state[0] != state0 || r.state[1] != state1 || r.state[2] != state2 ||
            r.writes != writes || r.vreads != vreads)
            continue;
        return r.repeat + 1;
    }
    return 0;
}

bool bridge_spin_search_store(BridgeSpinDetector* d, uint64_t state0, uint64_t state1, uint64_t state2,
                              uint64_t writes, uint64_t vreads, int j) {
    const int32_t repeat = bridge_spin_search(d, state0, state1, state2, writes, vreads, j);
    if (repeat >= 2) return true;
    BridgeSpinRecord& r = d->rec[static_cast<uint32_t>(j) & 63];
    r.state[0] = state0;
    r.state[1] = state1;
    r.state[2] = state2;
    r.writes = writes;
    r.vreads = vreads;
    r.j = j;
    r.repeat = repeat;
    return false;
}

void recomp_to_interp_state(const RecompCpu* cpu, Interp65816* c) {
    c->a = cpu->a;
    c->x = cpu->x;
    c->y = cpu->y;
    c->s = cpu->s;
    c->d = cpu->d;
    c->db = cpu->db;
    c->pb = cpu->pb;
    c->flag_c = cpu->flag_c != 0;
    c->flag_z = cpu->flag_z != 0;
    c->flag_v = cpu->flag_v != 0;
    c->flag_n = cpu->flag_n != 0;
    c->flag_i = cpu->flag_i != 0;
    c->flag_d = cpu->flag_d != 0;
    c->flag_m = cpu->flag_m != 0;
    c->flag_x = cpu->flag_x != 0;
    c->flag_e = cpu->flag_e != 0;
}

void interp_to_recomp_state(const Interp65816* c, RecompCpu* cpu) {
    cpu->a = c->a;
    cpu->x = c->x;
    cpu->y = c->y;
    cpu->s = c->s;
    cpu->d = c->d;
    cpu->db = c->db;
    cpu->pb = c->pb;
    cpu->flag_c = c->flag_c;
    cpu->flag_z = c->flag_z;
    cpu->flag_v = c->flag_v;
    cpu->flag_n = c->flag_n;
    cpu->flag_i = c->flag_i;
    cpu->flag_d = c->flag_d;
    cpu->flag_m = c->flag_m;
    cpu->flag_x = c->flag_x;
    cpu->flag_e = c->flag_e;
    cpu->p = static_cast<uint8_t>((c->flag_c ? kFlagC : 0) | (c->flag_z ? kFlagZ : 0) | (c->flag_i ? kFlagI : 0) |
                                  (c->flag_d ? kFlagD : 0) | (c->flag_x ? kFlagX : 0) | (c->flag_m ? kFlagM : 0) |
                                  (c->flag_v ? kFlagV : 0) | (c->flag_n ? kFlagN : 0));
}

int interp_bridge_enter(RecompCpu* cpu, uint32_t start, uint16_t exit_s, uint32_t* first_target,
                        uint32_t* return_target, int mode, uint16_t watch_addr, uint8_t wanted,
                        int reset_cap_after_calls, const uint32_t* stops, int stop_count, int stop_at_rti,
                        int* stopped) {
    SchedulerState& s = g_sched;
    int saved_active = s.bridge_active;
    s.bridge_active = 1;
    if (mode != 0) lle_activity_enter();
    uint16_t saved_exit = s.bridge_exit_s;
    int saved_running = s.bridge_running;
    s.bridge_exit_s = exit_s;
    s.bridge_running = 1;
    s.nesting_depth++;
    int r = bridge_run(cpu, start, exit_s, first_target, return_target, mode, watch_addr, wanted,
                       reset_cap_after_calls, stops, stop_count, stop_at_rti, stopped);
    s.nesting_depth--;
    s.bridge_exit_s = saved_exit;
    s.bridge_running = saved_running;
    if (mode != 0) {
        lle_activity_leave();
        if (s.yield_flag) {
            s.yield_flag = 0;
            s.yield_level = 0;
            std::fprintf(stderr,
                         "[interp_bridge] stale LLE yield unwind cleared at scheduler exit (pc=$%06X)\n",
                         s.yield_pc);
        }
    }
    s.bridge_active = saved_active;
    return r;
}

int interp_bounce(RecompCpu* cpu, uint32_t pc24) {
    pc24 &= 0xFFFFFF;
    g_counters.bounces++;
    int fi = interp_flag_index(cpu);
    tier2_site(pc24, pc24, fi, kTier2IndirectDispatch, -1);
    int r = run_normal(cpu, pc24, cpu->s);
    tier2_outcome(pc24, pc24, fi, kTier2IndirectDispatch, r);
    int out;
    if (pass_through(r, &out)) return out;
    return 0;
}

int interp_bounce_nested(RecompCpu* cpu, uint32_t pc24) {
    pc24 &= 0xFFFFFF;
    g_counters.bounces++;
    int fi = interp_flag_index(cpu);
    tier2_site(pc24, pc24, fi, kTier2IndirectDispatch, -1);
    bounce_depth_enter();
    int r = run_normal(cpu, pc24, cpu->s, nullptr, nullptr, 1);
    bounce_depth_leave();
    tier2_outcome(pc24, pc24, fi, kTier2IndirectDispatch, r);
    if (r >= 2) return r - 2;
    return g_sched.yield_flag ? kRecompYield : 0;
}

// The end of a checked call whose run neither passed through nor stopped: a
// run that ended without its return is abandoned with a balanced stack; a
// return that the caller's frame expects is 0; a return past it unwinds the
// native frames down to the one it belongs to.
static int settle_checked_call(RecompCpu* cpu, int r, uint32_t site, uint16_t entry_s, uint8_t hrv) {
    if (r == 0) return abandon_balanced(cpu, site, entry_s, hrv);
    if (cpu->s == static_cast<uint16_t>(entry_s + hrv)) return 0;
    int n = recomp_unwind_depth_for_return_s(cpu->s);
    return n > 0 ? n : 0;
}

int interp_call_checked(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint16_t entry_s, uint8_t hrv) {
    pc24 &= 0xFFFFFF;
    site &= 0xFFFFFF;
    g_counters.bounces++;
    int fi = interp_flag_index(cpu);
    bool self = pc24 == site;
    if (!self) tier2_site(site, pc24, fi, kTier2IndirectDispatch, -1);
    uint32_t first = pc24;
    bool scoped = pc24 == interp_diag_options().wlog_target;
    if (scoped) wlog_call_begin("interp:scoped_target");
    int r = run_normal(cpu, pc24, entry_s, &first);
    if (scoped) wlog_call_end();
    if (self)
        tier2_outcome(site, first, fi, kTier2IndirectGoto, r);
    else
        tier2_outcome(site, pc24, fi, kTier2IndirectDispatch, r);
    int out;
    if (pass_through(r, &out)) return out;
    return settle_checked_call(cpu, r, site, entry_s, hrv);
}

int interp_call_until(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint16_t entry_s, uint8_t hrv, uint32_t stop24,
                      int* stopped) {
    pc24 &= 0xFFFFFF;
    site &= 0xFFFFFF;
    *stopped = 0;
    g_counters.bounces++;
    int fi = interp_flag_index(cpu);
    tier2_site(site, pc24, fi, kTier2IndirectDispatch, -1);
    const uint32_t stop = stop24 & 0xFFFFFF;
    int r = interp_bridge_enter(cpu, pc24, entry_s, nullptr, nullptr, 0, 0, 0, 0, &stop, 1, 0, stopped);
    tier2_outcome(site, pc24, fi, kTier2IndirectDispatch, r);
    int out;
    if (pass_through(r, &out)) {
        *stopped = 0;
        return out;
    }
    if (*stopped) return 0;
    return settle_checked_call(cpu, r, site, entry_s, hrv);
}

int interp_call_auto(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint16_t entry_s, uint8_t hrv) {
    if (bounce_depth_active()) return interp_bounce_nested(cpu, pc24);
    // Under the barrier of a routine described only by its effect nothing
    // yields: the target runs to its return instead.
    if (g_sched.anchor_level == 0 || g_sched.barrier > 0) return interp_call_checked(cpu, pc24, site, entry_s, hrv);
    return lle_yield(cpu, pc24);
}

int interp_goto(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint16_t s_after) {
    pc24 &= 0xFFFFFF;
    g_counters.bounces++;
    int fi = interp_flag_index(cpu);
    tier2_site(site, pc24, fi, kTier2IndirectDispatch, -1);
    int r = run_normal(cpu, pc24, cpu->s);
    tier2_outcome(site, pc24, fi, kTier2IndirectDispatch, r);
    int out;
    if (pass_through(r, &out)) return out;
    if (r == 0) cpu->s = s_after;
    return 0;
}

// The result of a run that ended at a return past its exit S, made for a
// frame that is not on the call stack (an interpreted callee; a translated
// frame popped before its return went on in the interpreter) whose entry S
// was entry_s: the count of native frames above that frame that the return
// ended. The search counts from the top frame; a frame that a call entered
// (its entry S is not the top frame's, as a tail jump's is) hands its result
// to the top frame's call, which takes one off, so the top frame counts too.
// A return that reaches no outer frame is the top frame's own: 1.
static int unwind_count_for(uint16_t return_s, uint16_t entry_s) {
    int n = recomp_unwind_depth_for_return_s(return_s);
    if (n < 0) return 1;
    // A frame is found only where 2 to 64 frames are stored.
    if (g_recomp_stack.entry_s[g_recomp_stack.depth - 1] != entry_s) ++n;
    return n > 0 ? n : 1;
}

int interp_return_to(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint16_t entry_s) {
    pc24 &= 0xFFFFFF;
    if (lle_frames_share_anchor_s()) {
        const SchedulerState& s = g_sched;
        bool continue_here = s.anchor_depth > 0 && s.bridge_running && above16(cpu->s, s.bridge_exit_s);
        if (!continue_here) return lle_yield(cpu, pc24);
    }
    g_counters.bounces++;
    int fi = interp_flag_index(cpu);
    tier2_site(site, pc24, fi, kTier2IndirectDispatch, -1);
    uint16_t s_before = cpu->s;
    int r = run_normal(cpu, pc24, cpu->s);
    tier2_outcome(site, pc24, fi, kTier2IndirectDispatch, r);
    int out;
    if (pass_through(r, &out)) return out;
    if (r == 0) {
        cpu->s = s_before;
        return 0;
    }
    return unwind_count_for(cpu->s, entry_s);
}

int interp_call(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint8_t kind, uint32_t* out_target) {
    pc24 &= 0xFFFFFF;
    g_counters.bounces++;
    int fi = interp_flag_index(cpu);
    tier2_site(site, pc24, fi, kTier2IndirectDispatch, -1);
    uint16_t e = static_cast<uint16_t>(cpu->s + kind);
    int r = run_normal(cpu, pc24, cpu->s, nullptr, out_target);
    tier2_outcome(site, pc24, fi, kTier2IndirectDispatch, r);
    int out;
    if (pass_through(r, &out)) return out;
    if (r == 0) {
        cpu->s = e;
        return 0;
    }
    if (cpu->s == e) return 0;
    return unwind_count_for(cpu->s, static_cast<uint16_t>(e - kind));
}

int interp_jsr(RecompCpu* cpu, uint32_t pc24, uint32_t site) { return interp_call(cpu, pc24, site, 2, nullptr); }

int interp_call_bank_miss(RecompCpu* cpu, uint32_t site, uint16_t exit_s, uint8_t hrv) {
    site &= 0xFFFFFF;
    g_counters.bounces++;
    int fi = interp_flag_index(cpu);
    tier2_site(site, site, fi, kTier2BankMiss, -1);
    int r = run_normal(cpu, site, exit_s);
    tier2_outcome(site, site, fi, kTier2BankMiss, r);
    int out;
    if (pass_through(r, &out)) return out;
    if (r == 0) return abandon_balanced(cpu, site, exit_s, hrv);
    return 0;
}

int interp_run_to_rti(RecompCpu* cpu, uint32_t pc24) { return run_normal(cpu, pc24, cpu->s, nullptr, nullptr, 1); }

int interp_run_until_stops(RecompCpu* cpu, uint32_t pc24, uint16_t exit_s, const uint32_t* stops, int count) {
    return interp_bridge_enter(cpu, pc24, exit_s, nullptr, nullptr, 0, 0, 0, 1, stops, count, 0);
}

int interp_run_from_host(RecompCpu* cpu, uint32_t pc24) {
    return interp_bridge_enter(cpu, pc24, cpu->s, nullptr, nullptr, kBridgeModeScheduler, 0, 0, 0, nullptr, 0, 0);
}

uint32_t interp_interrupt_from_host(RecompCpu* cpu, uint32_t pc24, uint16_t vector) {
    Interp65816 c;
    bridge_core_init(&c, cpu, pc24);
    bridge_accounting_start();
    BridgeCpu::interrupt_step(&c, vector);
    interp_to_recomp_state(&c, cpu);
    const uint64_t clocks = bridge_step_clocks(g_bridge_bus.access_acc, c.last_cycles);
    cpu->master_clock += clocks;
    cpu->prev_master_clock = cpu->master_clock;
    cpu->cycles += c.last_cycles;
    // The sound CPU is owed the entry's clocks as it is a step's.
    if (steps_feed_apu()) g_bridge_bus.apu_pending_clocks += clocks;
    return static_cast<uint32_t>(c.pb) << 16 | c.pc;
}

int interp_run_until_value_entry(RecompCpu* cpu, uint32_t start, uint32_t target, uint16_t watch_addr,
                                 uint8_t wanted) {
    return interp_bridge_enter(cpu, start, cpu->s, nullptr, nullptr, static_cast<int>(target & 0xFFFFFF), watch_addr,
                               wanted, 0, nullptr, 0, 0);
}


uint32_t interp_bounce_count() { return g_counters.bounces; }
uint64_t interp_step_count() { return g_counters.steps; }
const uint64_t* interp_bank_histogram() { return g_counters.bank; }
const uint64_t* interp_page_histogram() {
    g_counters.page_on = true;
    return g_counters.page;
}

void interp_request_stop() {
    g_sched.stop_request = 1;
    g_bridge_bus.look_clock = 0;
}

void interp_bridge_set_wait_skip_for_tests(bool on) { g_poll.off = !on; }

uint64_t interp_wait_passes_skipped() { return g_poll.skipped; }

void interp_bridge_set_deferred_spin_for_tests(bool on) { g_spin_replay.off = !on; }

InterpSpinReplayStats interp_spin_replay_stats() { return g_spin_replay.stats; }

void interp_bridge_reset() {
    std::memset(&g_counters, 0, sizeof g_counters);
    const bool poll_off = g_poll.off;
    g_poll = PollWait{};
    g_poll.off = poll_off;
    g_spin_replay.stats = InterpSpinReplayStats{};
    bridge_bus_reset();
    interp_hooks_reset();
}
