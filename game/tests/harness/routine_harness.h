// Test harness for translated routines, on the real console model and the
// real interpreter bridge (see game/TESTING.md for a worked example).
//
// A test builds a fixture: the routine's console bytes at their addresses in
// a synthetic cartridge with the game's map (4 MiB HiROM, 2 KiB SRAM), the
// WRAM words the routine reads, the register state at entry, and stubs for
// the callees (a stub answers at the callee's address in place of the real
// routine, records the call and does what the test tells it). The fixture is
// then run:
//   - run_translated: the translated variant, entered through the bridge the
//     way the game reaches it (a caller at $xx:FF00 calls it by JSR or JSL
//     inside a scheduler run and waits at the next instruction);
//   - run_interpreted: the same fixture, the routine's bytes interpreted;
//   - run_direct: the variant called natively, outside the scheduler, to see
//     its result (non-local counts);
//   - expect_same_state: registers, flags, all WRAM (the stack included), the
//     ordered I/O writes and the ordered stub calls of two runs;
//   - yield_points / resume_from: every block head at which the translated
//     run can be stopped by the frame deadline, and the interpreter continuing
//     from such a stop.
// Every run starts from the same fixture: the console is reset, WRAM rebuilt
// and the runtime's process-wide state put back.
#pragma once

#include "game_table.h"
#include "recomp_labels.h"
#include "wram_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct ConsoleState;

namespace routine_test {

// One write to an I/O register ($2000-$5FFF of the system banks), in order.
struct IoWrite {
    uint16_t addr;
    uint8_t value;
    bool operator==(const IoWrite&) const = default;
};

// One call of a stub: where, and the registers it was entered with (PB is
// the callee's bank after a long call).
struct StubCall {
    uint32_t target; // the stub's 24-bit address
    uint16_t a, x, y, s;
    uint8_t db, p, pb;
    bool operator==(const StubCall&) const = default;
};

void PrintTo(const IoWrite& w, std::ostream* os);
void PrintTo(const StubCall& c, std::ostream* os);

// What a stub does besides recording the call (change registers, flags,
// WRAM or S, as the real callee would); runs before the stub's return
// instruction.
using StubBehaviour = std::function<void(RecompCpu* cpu)>;

enum class StubReturn : uint8_t { kRts = 0x60, kRtl = 0x6B, kRti = 0x40 };

// Register state at the routine's entry and how it is entered.
struct Entry {
    uint16_t a = 0, x = 0, y = 0, d = 0;
    uint8_t db = 0x80;
    bool m8 = false, x8 = false; // 8-bit accumulator / index registers
    uint8_t flags = 0;           // C Z I D V N bits of P (M and X come from m8, x8)
    bool jsl = false;            // entered by JSL, else JSR
    uint16_t s = 0x01FF;         // S before the caller's call
    bool fastrom = true;
    bool emulation = false;      // E flag (M and X are then set as well)
    bool interrupt = false;      // run_direct: entered by an interrupt, no call pushed
    int pb = -1;                 // program bank; -1: the routine's own bank
    bool scheduler = false;      // run_direct: as called from a scheduler run (jumps to
                                 // code without a variant then yield to it)
};

// The state after a run.
struct Outcome {
    int result = 0;          // the variant's result (run_direct), else the bridge's
    RecompCpu cpu{};         // registers and flags
    std::vector<uint8_t> wram;
    std::vector<uint16_t> vram; // 32768 words
    std::vector<IoWrite> io;
    std::vector<StubCall> calls;
    uint32_t stop_pc = 0;    // scheduler runs: where the run stopped
    bool wai_stop = false;   // scheduler runs: stopped after a wait instruction
    uint64_t clocks = 0;     // master clocks the run took
};

// A block head at which the frame deadline stops the translated run.
struct YieldPoint {
    uint32_t block;    // resume address
    uint64_t deadline; // deadline that stops the run there
};

// The address of the caller's call and of the wait after it, per bank.
inline uint32_t caller_address(uint32_t routine24) { return (routine24 & 0xFF0000) | 0xFF00; }

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // ---- Fixture cartridge ----------------------------------------------------
    // Bytes at a console address (any bank that maps ROM); an address past
    // the bank's end continues in the same bank.
    void rom(uint32_t addr24, std::initializer_list<uint8_t> bytes);
    void rom(uint32_t addr24, const std::vector<uint8_t>& bytes);
    void rom_word(uint32_t addr24, uint16_t value);
    uint8_t rom_byte(uint32_t addr24);

    // ---- WRAM builder -----------------------------------------------------------
    // Words and bytes every run starts with (the rest of WRAM is 0). Addresses
    // below $10000 (direct-page offsets and the low mirror included) are WRAM
    // $7E:0000 + address, longer ones name bank $7E or $7F; use the names of
    // wram_names.h.
    void wram_word(uint32_t addr, uint16_t value);
    void wram_byte(uint32_t addr, uint8_t value);
    // VRAM words every run starts with (the rest of VRAM is 0).
    void vram_word(uint16_t word_addr, uint16_t value);
    // I/O register writes made, in this order, before every run (after the
    // console reset; they are not part of the run's I/O log).
    void io_init(uint16_t addr, uint8_t value);
    // Console state set before every run, after the reset (flags, beam).
    void console_init(std::function<void(ConsoleState*)> init);

    // ---- Callee stubs -----------------------------------------------------------
    // The label answers at its own address (and its bank mirror's): every
    // call is recorded, then the behaviour runs, then the stub returns by RTS
    // or RTL. Any label can be stubbed, written or not, in translated and
    // interpreted runs alike, so a caller's tests stay as they are when its
    // callees are written.
    void stub(const KitLabel& label, StubReturn ret, StubBehaviour behaviour = nullptr);
    // The host's function behind a kit host hook in this test's runs (null:
    // the hook does nothing); the previous one is back after the test.
    void host_hook(KitHostHook which, KitHostHookFn fn);

    // ---- Runs -------------------------------------------------------------------
    Outcome run_translated(const KitLabel& routine, const Entry& entry, uint64_t deadline = 0);
    Outcome run_interpreted(const KitLabel& routine, const Entry& entry);
    Outcome run_direct(RecompVariant variant, const KitLabel& routine, const Entry& entry);
    // The routine's bytes interpreted from its own address in a scheduler
    // run, without a caller (for entries reached by an interrupt, whose frame
    // the test puts on the stack); the run ends at a wait the test places.
    Outcome run_interpreted_at(const KitLabel& routine, const Entry& entry);
    // Both runs of the fixture, compared; returns the translated one.
    Outcome run_differential(const KitLabel& routine, const Entry& entry);

    // Every block head of the translated run in execution order, with the
    // deadline that stops the run there.
    std::vector<YieldPoint> yield_points(const KitLabel& routine, const Entry& entry);
    // The translated run stopped at the point; it must stop there, and the
    // interpreter, continued from there, finishes the run. The outcome holds
    // the final state, with the calls and I/O writes of both parts.
    Outcome run_with_yield(const KitLabel& routine, const Entry& entry, const YieldPoint& at);
    // For every yield point: stopped there and continued in the interpreter,
    // the run ends in the state of the uninterrupted translated run.
    void expect_every_yield_resumes(const KitLabel& routine, const Entry& entry);
    // The same for the stops that the given deadlines cause (for routines
    // whose loops make the full walk too long); returns the stop addresses.
    std::vector<uint32_t> expect_yields_resume_at(const KitLabel& routine, const Entry& entry,
                                                  const std::vector<uint64_t>& deadlines);

    // ---- Comparisons --------------------------------------------------------------
    // With compare_stop false the stop address and wait flag are not compared
    // (a direct run has none).
    static void expect_same_state(const Outcome& expected, const Outcome& actual, const char* what,
                                  bool compare_stop = true);

    // The names of the stubs called, in order.
    static std::vector<std::string> call_names(const Outcome& o);

    ConsoleState* console = nullptr;
    std::vector<uint8_t> wram;

private:
    void prepare_run(const KitLabel& routine, const Entry& entry);
    Outcome finish_run(uint64_t clock0);
    void place_caller(const KitLabel& routine, const Entry& entry);
    std::vector<std::pair<uint32_t, std::pair<uint16_t, uint8_t>>> fixture_wram_; // addr, (value, width)
    std::vector<std::pair<uint16_t, uint16_t>> fixture_vram_;                      // word address, value
    std::vector<std::pair<uint16_t, uint8_t>> fixture_io_;                         // register, value
    std::vector<std::function<void(ConsoleState*)>> fixture_console_;
    std::string io_log_path_;
    std::vector<RecompTableEntry> run_table_; // the table of the run (stubbed labels left out)
    std::vector<std::pair<KitHostHook, KitHostHookFn>> saved_host_hooks_; // as before host_hook
};

} // namespace routine_test
