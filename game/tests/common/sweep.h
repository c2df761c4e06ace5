// The sweep's rules and its fixture, as the rule files see them. The engine
// (sweep_test.cpp) runs every written variant whose routine file gives a
// complete listing; a routine that cannot run from the seeded states alone
// has a rule. Rules sit beside their bank's tests, in
// game/tests/<bank>/<topic>_sweep.cpp, and register themselves at start-up:
//
//   #include "sweep.h"          // or "sweep_fixers.h" for the shared fixers
//   namespace routine_sweep {
//   namespace {
//   const RuleFile kRules{
//       {.label = "CODE_80A2CD", .why = "...", .fix = palette_queue},
//   };
//   } // namespace
//   } // namespace routine_sweep
//
// Every such file builds into the sweep's executable (game_tests_common);
// adding one compiles that file alone.
#pragma once

#include "routine_harness.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <random>
#include <set>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

namespace routine_sweep {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// How a routine is entered in the sweep.
enum class How {
    kCall,      // by JSR (or JSL) from the harness's caller, every third seed
                // by a dispatcher's tail jump (the caller's frame handed over)
    kTailJump,  // by a dispatcher's tail jump (Entry::tail_jump) in every seed
    kDirect,    // body run with run_direct against the interpreted bytes (a routine
                // that yields at its entry under the scheduler); no yield walk
    kInterrupt, // an interrupt entry: frame on the stack, run_direct against
                // run_interpreted_at; no yield walk
    kNotSwept,  // listed with the reason only
};

class RoutineSweep;

// The edges of a conditional branch that a rule names (Rule::edges): the
// branch taken, the fall-through, or both.
enum class Edge { kBranch, kFallThrough, kBoth };
// "branch", "fall-through", "both" (the words of the printed lines).
const char* edge_name(Edge e);

// Per-routine constraints of the sweep; every rule says why.
struct Rule {
    const char* label;
    const char* why;
    How how = How::kCall;
    bool jsl = false;
    bool dead_stack = false;
    bool effect = false; // an effect-form routine whose listing is complete: swept as well
    int max_seeds = 0;   // 0: QVR1_SWEEP_SEEDS
    int yield_deadlines = 0; // > 0: this many spread deadlines instead of the walk
    // Fixed fields, applied after the seeded ones.
    std::function<void(RoutineSweep&, Entry&)> fix = nullptr;
    // Blocks of the routine (their KIT_BLOCK addresses, in these inclusive
    // address ranges) that the interpreted runs reach and the translated runs
    // run only interpreted, and why (a block only a real callee's data
    // reaches, a hand-off to the interpreter that the runtime makes by
    // design). Any other such block fails the test.
    const char* interpreted = nullptr;
    std::vector<std::pair<uint32_t, uint32_t>> interpreted_blocks = {};
    // Blocks of the routine (their KIT_BLOCK addresses, in the inclusive
    // address range first-last) that no seed reaches with what the callers
    // give, each range with its reason: the caller state that would reach
    // it and why no caller gives it; or the harness (a stub, a yield, the
    // cap); or the named unit test that covers it. The per-test reach line
    // counts them apart from the blocks left unreached.
    struct Unreached {
        uint32_t first, last;
        const char* why;
    };
    std::vector<Unreached> unreached = {};
    // Edges of the routine's conditional branches that no test CI runs
    // takes, keyed by the branch instruction's own address in the listing
    // (not the block's), each with its reason, held to the standard of
    // `unreached`: the caller state that would take it and why no caller
    // gives it; or the harness; or the named unit test that covers it.
    // scripts/branch_coverage.py counts a site whose untaken edges its rule
    // names apart from the sites left short.
    struct NamedEdge {
        uint32_t at;
        Edge edge;
        const char* why;
    };
    std::vector<NamedEdge> edges = {};
};

// A rule file's rows, registered with the sweep when the program starts;
// the file each row came from is kept for the check that rules sit beside
// their bank's tests.
class RuleFile {
public:
    RuleFile(std::initializer_list<Rule> rows, std::source_location where = std::source_location::current());
};

// A registered rule and the source file that registered it.
struct RegisteredRule {
    Rule rule;
    const char* file;
};

// Every registered rule, in no particular order.
const std::vector<RegisteredRule>& rules();

// ---- Seeds that tell nothing -------------------------------------------------------

// Why a seed is skipped, from its interpreted run (the reference): the run
// ran code that nothing holds (Outcome::strays), or the step or clock cap
// ended it. kNone: compared. A reference that reads an address nothing
// answers or reads a register that follows the clock is compared like any
// other: the other runs of the seed are given the reference's bytes of the
// latter (RoutineTest::replay_clock_reads).
enum class Skip { kNone, kUnheldCode, kCap };
constexpr int kSkipReasons = 2; // kUnheldCode .. kCap
Skip skip_reason(const Outcome& reference);
// "unheld code", "cap" (the words of the sweep's line).
const char* skip_name(Skip why);
// A compared run (translated, resumed or direct) that ran unheld code, read
// open bus or had a DMA copy a clock-following register where its reference
// did none of that kind fails the test, naming what it did and where.
void expect_no_stray(const Outcome& run, const Outcome& reference, const char* what);

// ---- The swept variants -----------------------------------------------------------

struct SweepCase {
    std::string label;
    uint32_t addr;
    int variant;
    std::string name; // LABEL_MxXx
};
void PrintTo(const SweepCase& c, std::ostream* os);

// ---- The sweep fixture -------------------------------------------------------------

class RoutineSweep : public routine_test::RoutineTest, public ::testing::WithParamInterface<SweepCase> {
public:
    // The callees the listing names (and theirs, through callees run for
    // real): stubs for those not written with a complete listing.
    void plan_callees(const std::string& label, StubReturn frame_return);

    // One transfer target of a listing: run for real when written with a
    // complete listing (itself or its bank-mirror copy), else a stub.
    void plan_target(uint32_t target, StubReturn ret);

    std::set<std::string> visited_;
    std::set<uint32_t> waits_; // the WAIs of the listings run for real
    std::set<uint32_t> unresolved_;
    std::vector<KitLabel> stub_labels_;
    std::vector<StubReturn> stub_returns_;
    std::mt19937_64 rng_;
    // The running seed's index (from QVR1_SWEEP_SEED_BASE on), set before the
    // rule's fix runs: a rule picks the caller's case by it (the scene mode
    // by seed_index mod the number of modes), so that each case is met
    // within the seeds of bases 0-50.
    int seed_index = 0;

    // A seed's start: the test's own fixture (its cartridge, stubs, WRAM and
    // every other state set before the first seed, kept by keep_fixture)
    // put back, so that what a rule's fix sets for one seed (a stub, ROM
    // bytes, WRAM words) is gone in the next and a seed makes the runs it
    // makes alone; then the seed's generator and seed_index, the low 8 KiB
    // of WRAM, the seeded entry for the way in (how, by JSL) and the rule's
    // fix.
    Entry begin_seed(const SweepCase& c, const Rule* rule, How how, bool jsl, int seed);

    // The fixture the seeds of a case start from, before keep_fixture: the
    // callees planned and stubbed, the other listed routines interpreted in
    // the reference, the idle loop after every wait.
    void set_up_case(const SweepCase& c, How how, bool jsl);

    uint16_t rand16() { return static_cast<uint16_t>(rng_()); }
    uint8_t rand8() { return static_cast<uint8_t>(rng_()); }

    // Public wrappers for the rules' fixed fields.
    void fix_wram_word(uint32_t addr, uint16_t v) { wram_word(addr, v); }
    void fix_wram_byte(uint32_t addr, uint8_t v) { wram_byte(addr, v); }
    void fix_rom_word(uint32_t addr24, uint16_t v) { rom_word(addr24, v); }
    void fix_rom_byte(uint32_t addr24, uint8_t v) { rom(addr24, {v}); }
    void fix_stub(const KitLabel& l, StubReturn r) { stub(l, r); }
};

} // namespace routine_sweep
