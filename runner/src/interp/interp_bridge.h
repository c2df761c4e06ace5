// The interpreter bridge: runs 65816 code that has no translated body in an
// interpreter on the state of the CPU record of translated code, charges its
// time to the master clock, keeps the console, the coprocessors and the APU
// in step, and hands control back to translated code as soon as interpreted
// code calls a routine that has a translated body. Runs nest: a translated
// callee called from a run may enter the bridge again.
//
// Results of a run: 0 bail (the step cap was reached), 1 clean stop, n >= 2 a
// translated callee returned the non-local count n - 2 and the run passes it
// on (mode 0, nested runs only).
#pragma once

#include "interp65816.h"
#include "recomp_cpu.h"
#include "scheduler.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// Run modes.
enum : int { kBridgeModeNormal = 0, kBridgeModeScheduler = -2 };

// Entry points of translated code (each counts a bounce and records its site).
int interp_bounce(RecompCpu* cpu, uint32_t pc24);
int interp_bounce_nested(RecompCpu* cpu, uint32_t pc24);
// After the caller pushed a return address of `kind` bytes (2 JSR, 3 JSL).
int interp_call(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint8_t kind, uint32_t* out);
int interp_jsr(RecompCpu* cpu, uint32_t pc24, uint32_t site);
int interp_call_checked(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint16_t entry_s, uint8_t hrv);
// The interpreter runs from pc24 on behalf of a translated frame (entry S
// and kind, as interp_call_checked) until it reaches stop24, where it hands
// the frame back: *stopped is then 1 and the result 0, with the state at
// stop24 in the CPU record. Where the run ends otherwise, *stopped is 0 and
// the result is interp_call_checked's.
int interp_call_until(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint16_t entry_s, uint8_t hrv, uint32_t stop24,
                      int* stopped);
// Interpreter hand-off by a jump from translated code.
int interp_call_auto(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint16_t entry_s, uint8_t hrv);
int interp_goto(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint16_t s_after);
// Continues at a return address that is not the one expected, for the frame
// whose return went there (entered at entry_s, already off the call stack).
int interp_return_to(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint16_t entry_s);
int interp_call_bank_miss(RecompCpu* cpu, uint32_t site, uint16_t exit_s, uint8_t hrv);

// Runs without counting or records.
int interp_run_to_rti(RecompCpu* cpu, uint32_t pc24);
int interp_run_until_stops(RecompCpu* cpu, uint32_t pc24, uint16_t exit_s, const uint32_t* stops, int count);
// The frame hook's scheduler run (mode -2).
int interp_run_from_host(RecompCpu* cpu, uint32_t pc24);
// The frame hook's interrupt entry, between its runs: the interpreter's own
// interrupt step (four bytes pushed, the vector's word read from bank $00)
// made for the CPU at pc24 through the bridge's bus, its 8 cycles and the
// clocks of its accesses added to the master clock as a step's are. Returns
// the handler's address (bank 0).
uint32_t interp_interrupt_from_host(RecompCpu* cpu, uint32_t pc24, uint16_t vector);
// Asks the scheduler run in progress to stop before its next step, as it
// stops for the IRQ line (the request stays up until its owner clears
// g_sched.stop_request); called from a bus access made by the run's step.
void interp_request_stop();
// Watch run: interprets from start until the byte at the watch address equals
// the wanted value at the target's polling loop.
int interp_run_until_value_entry(RecompCpu* cpu, uint32_t start, uint32_t target, uint16_t watch_addr,
                                 uint8_t wanted);

// The run itself.
int interp_bridge_enter(RecompCpu* cpu, uint32_t start, uint16_t exit_s, uint32_t* first_target,
                        uint32_t* return_target, int mode, uint16_t watch_addr, uint8_t wanted,
                        int reset_cap_after_calls, const uint32_t* stops, int stop_count, int stop_at_rti,
                        int* stopped = nullptr);

// State copies between the CPU record and the interpreter.
void recomp_to_interp_state(const RecompCpu* cpu, Interp65816* interp);
void interp_to_recomp_state(const Interp65816* interp, RecompCpu* cpu);

static inline int interp_flag_index(const RecompCpu* cpu) {
    return (cpu->flag_m ? 2 : 0) | (cpu->flag_x ? 1 : 0);
}

// interp_bridge_is_active() is in scheduler.h.

// Counters of the process.
uint32_t interp_bounce_count();
uint64_t interp_step_count();
const uint64_t* interp_bank_histogram();  // 256 entries, steps per program bank
// 65536 entries, index pb << 8 | pc >> 8; counts the steps from the first
// call on (a diagnostic's: while it counts, runs take the general step loop).
const uint64_t* interp_page_histogram();

// Spin detector of scheduler runs. Before each step the step's state (the
// registers, pb:pc, the nine flag bytes) and the two progress counters (bridge
// writes, volatile reads) form a record; the search looks through the ring of
// the last 64 records in ring order for the first non-empty one (step index
// not 0) whose step index is at most 64 below the current one and whose state
// and counters equal the current ones. A match gives the current record that
// record's repeat count + 1, and a repeat count of 2 stops the run. The
// record is then stored at ring position j & 63.
//
// Most steps cannot match at all, and a filter proves it without the search:
// a match needs a record of the same address stored while the counters had
// their current values. The counters only grow during a run, so the records
// with the current counters are the ones stored since they last changed. The
// filter keeps for each of 256 address buckets the counter sum (+ 1) at the
// last record stored there; a bucket whose value differs from the current sum
// holds no record of the current counters. Should the sum ever go down (the
// counters were reset), every later step searches until the next reset of the
// detector.
struct BridgeSpinRecord {
    uint64_t state[3]; // a x y s | pc d pb db C Z | V N I D X M E, and a byte that is always 0
    uint64_t writes;
    uint64_t vreads;
    int32_t j;         // 0 = empty
    int32_t repeat;    // directly after j
    uint64_t unused[2]; // 64 bytes a record
};

static_assert(sizeof(BridgeSpinRecord) == 64 && offsetof(BridgeSpinRecord, repeat) == offsetof(BridgeSpinRecord, j) + 4);

struct BridgeSpinDetector {
    BridgeSpinRecord rec[64];
    uint64_t bucket_sum[256]; // counter sum + 1 at the last record of the bucket
    uint64_t last_sum;        // sum + 1 of the previous check; UINT64_MAX after a decrease
};

// Empties the ring (before each scheduler run); the buckets keep their sums,
// which can only send a check to the search.
void bridge_spin_reset(BridgeSpinDetector* d);
// The same for a ring whose records past the first `count` positions are
// all empty already (a run stores its records at step indices below its
// step count, and the ring position of a record is its step index & 63).
void bridge_spin_reset_first(BridgeSpinDetector* d, int count);

// The search over the whole ring: the current record's repeat count (0 when
// nothing matches; 2 stops the run).
int32_t bridge_spin_search(const BridgeSpinDetector* d, uint64_t state0, uint64_t state1, uint64_t state2,
                           uint64_t writes, uint64_t vreads, int j);

// One check before a step at addr with step index j: true stops the run.
// state_bytes: the step's state as 24 bytes, the last one the same in every
// check (the bridge passes its interpreter's bytes a .. flag_e and irq_line,
// which is 0 throughout a run: the record starts zeroed and nothing in a
// bridge run raises it).
static inline __attribute__((always_inline)) bool bridge_spin_check(BridgeSpinDetector* d, const void* state_bytes,
                                                                    uint64_t writes, uint64_t vreads, uint32_t addr,
                                                                    int j) {
    uint64_t state[3];
    std::memcpy(state, state_bytes, sizeof state);
    const uint64_t sum = writes + vreads + 1;
    uint64_t* bucket = &d->bucket_sum[addr & 0xFF];
    bool search;
    if (__builtin_expect(sum >= d->last_sum, 1)) {
        d->last_sum = sum;
        search = *bucket == sum;
    } else {
        d->last_sum = UINT64_MAX;
        search = true;
    }
    *bucket = sum;
    BridgeSpinRecord& r = d->rec[static_cast<uint32_t>(j) & 63];
    int32_t repeat = 0;
    if (__builtin_expect(search, 0)) {
        repeat = bridge_spin_search(d, state[0], state[1], state[2], writes, vreads, j);
        if (repeat >= 2) return true;
    }
    r.state[0] = state[0];
    r.state[1] = state[1];
    r.state[2] = state[2];
    r.writes = writes;
    r.vreads = vreads;
    r.j = j;
    r.repeat = repeat;
    return false;
}

// The search and the store of a check whose filter did not rule a match out
// (bridge_spin_check_rising's rare path): true stops the run.
bool bridge_spin_search_store(BridgeSpinDetector* d, uint64_t state0, uint64_t state1, uint64_t state2,
                              uint64_t writes, uint64_t vreads, int j);

// The same check for a caller that guarantees that the counters have not
// gone down since the previous check and that the detector is not in its
// after-a-decrease state (last_sum below UINT64_MAX). It leaves last_sum
// alone: before the next bridge_spin_check the caller stores a sum at least
// that of its last check and at most the counters' sum then (the counters'
// sum when it stops using this check, as they only grow until then). The
// state comes as its three words (the form below takes its 24 bytes).
static inline __attribute__((always_inline)) bool bridge_spin_check_rising(BridgeSpinDetector* d, uint64_t state0,
                                                                           uint64_t state1, uint64_t state2,
                                                                           uint64_t writes, uint64_t vreads,
                                                                           uint32_t addr, int j) {
    const uint64_t sum = writes + vreads + 1;
    uint64_t* bucket = &d->bucket_sum[addr & 0xFF];
    const uint64_t seen = *bucket;
    *bucket = sum;
    if (__builtin_expect(seen == sum, 0)) return bridge_spin_search_store(d, state0, state1, state2, writes, vreads, j);
    BridgeSpinRecord& r = d->rec[static_cast<uint32_t>(j) & 63];
    r.state[0] = state0;
    r.state[1] = state1;
    r.state[2] = state2;
    r.writes = writes;
    r.vreads = vreads;
    // j, and a repeat count of 0 beside it, in one store.
    const uint64_t j_repeat = static_cast<uint32_t>(j);
    std::memcpy(&r.j, &j_repeat, sizeof j_repeat);
    return false;
}
// The same with the state as 24 bytes.
static inline __attribute__((always_inline)) bool bridge_spin_check_rising(BridgeSpinDetector* d,
                                                                           const void* state_bytes, uint64_t writes,
                                                                           uint64_t vreads, uint32_t addr, int j) {
    uint64_t state[3];
    std::memcpy(state, state_bytes, sizeof state);
    return bridge_spin_check_rising(d, state[0], state[1], state[2], writes, vreads, addr, j);
}

// Back to the start-up state: counters, histograms, options, hooks and the
// bus callbacks' state (the scheduler state has scheduler_reset). For tests.
void interp_bridge_reset();

// Waits on HVBJOY ($4212) in scheduler runs: the passes that read the same
// byte are counted instead of interpreted, with the same results. Tests can
// switch that off (every pass interpreted); the passes counted so far.
void interp_bridge_set_wait_skip_for_tests(bool on);
uint64_t interp_wait_passes_skipped();

// The lean scheduler loop writes the spin records of the steps since the
// counters last changed only when something is to read them, by replaying
// those steps (the same records, the same verdicts). Tests can switch that
// off (every check stores its record); what the replays did: the times
// deferred records were written, the steps replayed for them, and the
// replays that met a read or write they could not make again (none should).
void interp_bridge_set_deferred_spin_for_tests(bool on);
struct InterpSpinReplayStats {
    uint64_t flushes;
    uint64_t steps;
    uint64_t faults;
};
InterpSpinReplayStats interp_spin_replay_stats();
