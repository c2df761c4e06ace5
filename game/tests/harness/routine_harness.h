// Test harness for translated routines, on the real console model and the
// real interpreter bridge (see game/TESTING.md for a worked example).
//
// A test builds a fixture: a synthetic cartridge with the game's map (4 MiB
// HiROM, 2 KiB battery RAM) that holds every byte the routine files list
// (the listing image) and whatever else the test places, the WRAM words and
// battery RAM bytes the routine reads, the register state at entry, and
// stubs for the callees (a stub answers at the callee's address in place of
// the real routine, records the call and does what the test tells it). The
// fixture is then run:
//   - run_translated: the translated variant, entered through the bridge the
//     way the game reaches it (a caller at $xx:FF00 calls it by JSR or JSL
//     inside a scheduler run and waits at the next instruction);
//   - run_interpreted: the same fixture, the routine's bytes interpreted;
//   - run_direct: the variant called natively, outside the scheduler, to see
//     its result (non-local counts);
//   - expect_same_state: registers, flags, all WRAM (the stack included), all
//     VRAM, the battery RAM, the ordered I/O writes and the ordered stub calls
//     of two runs;
//   - yield_points / resume_from: every block head at which the translated
//     run can be stopped by the frame deadline, and the interpreter continuing
//     from such a stop.
// Every run starts from the same fixture: the console is reset, WRAM, VRAM
// and the battery RAM rebuilt and the runtime's process-wide state put back;
// or, for a scenario over several runs, from where a previous run ended.
//
// For scenarios and special entries (game/TESTING.md, "Scenarios over
// several runs"): continuing(outcome) continues a run from the previous
// outcome; Entry::tail_jump enters by a dispatcher's tail jump with a pending
// entry; sram_byte / sram_word build the battery RAM (Outcome::sram);
// apu_script / apu_answer put a sound-CPU stand-in at the APU ports;
// step_cap and clock_cap bound interpreted and translated runs;
// Entry::dead_stack and clear_dead_stack leave an effect-form routine's dead
// stack out of the comparisons; rom_listing / rom_listings name the routines
// a fixture runs and put their listed bytes back; Outcome::stray tells a run
// that ran bytes nothing holds or read an address nothing answers;
// replay_clock_reads gives later runs a reference's bytes of the registers
// whose value follows the clock (Outcome::clock_reads).
#pragma once

#include "game_table.h"
#include "recomp_labels.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct ConsoleState;
struct ListingChunk;

namespace routine_test {

// What a run recorded (its stub calls, I/O writes, yield points, ...): a
// vector whose index operator fails the test, with a message, for an index
// past what the run recorded, instead of reading past the end. A test that
// indexes by what it expected (`calls[0]` because the case expects a call)
// then fails where the run called less, and the test binary goes on.
inline const char* recorded_what(const void*) { return "entries"; }
inline const char* recorded_what(const std::string*) { return "names of stub calls"; }

template <class T>
class Recorded : public std::vector<T> {
public:
    using std::vector<T>::vector;
    Recorded() = default;
    Recorded(const std::vector<T>& v) : std::vector<T>(v) {}
    Recorded(std::vector<T>&& v) : std::vector<T>(std::move(v)) {}
    Recorded& operator=(const std::vector<T>& v) {
        std::vector<T>::operator=(v);
        return *this;
    }
    Recorded& operator=(std::vector<T>&& v) {
        std::vector<T>::operator=(std::move(v));
        return *this;
    }
    const T& operator[](size_t i) const {
        if (i < this->size()) return std::vector<T>::operator[](i);
        past_the_end(i);
        static const T none{};
        return none;
    }
    T& operator[](size_t i) {
        if (i < this->size()) return std::vector<T>::operator[](i);
        past_the_end(i);
        static T none{};
        none = T{};
        return none;
    }

    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[this->empty() ? 0 : this->size() - 1]; }
    T& front() { return (*this)[0]; }
    T& back() { return (*this)[this->empty() ? 0 : this->size() - 1]; }

private:
    void past_the_end(size_t i) const {
        ADD_FAILURE() << "index " << i << " read of the " << this->size() << " "
                      << recorded_what(static_cast<const T*>(nullptr)) << " the run recorded";
    }
};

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
inline const char* recorded_what(const IoWrite*) { return "I/O writes"; }
inline const char* recorded_what(const StubCall*) { return "stub calls"; }

// What a stub does besides recording the call (change registers, flags,
// WRAM or S, as the real callee would); runs before the stub's return
// instruction.
using StubBehaviour = std::function<void(RecompCpu* cpu)>;

enum class StubReturn : uint8_t { kRts = 0x60, kRtl = 0x6B, kRti = 0x40 };

// One answer of the sound-CPU stand-in: a read of APU port `port` (0-3,
// $2140-$2143) gives `value`.
struct ApuRead {
    uint8_t port;
    uint8_t value;
};
// The stand-in as a function: the port read (0-3), the values the CPU last
// wrote to the four ports in this run (0 before any write), and how many
// reads of that port came before this one in this run.
using ApuAnswer = std::function<uint8_t(int port, const uint8_t written[4], int read_index)>;
// One write the stand-in received: port 0-3 and the value, in the order the
// runtime delivered them (a word write reaches the higher port first).
struct ApuWrite {
    uint8_t port;
    uint8_t value;
    bool operator==(const ApuWrite&) const = default;
};
inline const char* recorded_what(const ApuWrite*) { return "writes to the sound CPU"; }

// One read of a register whose value follows the clock (the counter latch
// $2137, the counters $213C/$213D and $213F, $4210-$4212 and the sound
// CPU's ports by the CPU; by a DMA $4210-$4212 on the A bus and $2137,
// $213C, $213D, $213F and the ports on the B bus; g_io_clock_read), in the
// order the run made them. The CPU's latch read is there for its place:
// it fixes the beam position the later counter reads give.
struct ClockRead {
    uint32_t addr = 0; // the bus address of a CPU read; the A-bus address, or $2100 | register, of a DMA's
    bool dma = false;
    uint8_t value = 0; // the byte the read gave
    bool operator==(const ClockRead&) const = default;
};
inline const char* recorded_what(const ClockRead*) { return "clock-following reads"; }
void PrintTo(const ClockRead& r, std::ostream* os);

struct Outcome;

// What a run did that the fixture does not hold or the console's map does
// not answer (the first such event of the run, and the first of each kind):
//   - kUnheldCode: interpreted code ran at an address whose byte no listing
//     line, gap line or interpret flow of the routine files holds and the
//     test did not place (the caller, stubs, rom() bytes), such as a return
//     to an address pulled from a seeded stack;
//   - kOpenBus: a read that nothing answers (an unmapped I/O address, a
//     write-only register, an address without a ROM byte): its value is the
//     open-bus byte, which translated code leaves as the interpreter's
//     operand fetch does;
//   - kClockRead: a DMA byte read from a register whose value follows the
//     clock (the NMI and IRQ flags and HVBJOY on the A bus, the counter latch
//     and counters on the B bus; g_dma_clock_read): the DMA copies it into
//     memory as the clock of its $420B write gives it.
// The sweep skips a seed whose reference ran unheld code; the other kinds
// tell where a compared run read what its reference did not.
enum class StrayKind : uint8_t { kNone, kUnheldCode, kOpenBus, kClockRead };
struct Stray {
    StrayKind kind = StrayKind::kNone;
    uint32_t addr = 0;  // the address run or read
    std::string where;  // where the run was: the step before, the step, or the translated routine
};
constexpr int kStrayKinds = 3; // kUnheldCode .. kClockRead
// "ran $BB:AAAA, which nothing holds, interpreted after $BB:AAAA" and the like.
std::string describe(const Stray& s);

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
    // Entered by a tail jump, as a dispatcher enters its targets: the caller
    // at $xx:FF00 calls (JSR, or JSL with `jsl`) a dispatcher stand-in at
    // $xx:FF10 that jumps to the routine (JMP, in the routine's bank).
    // Translated runs hand the caller's frame over as a translated dispatcher
    // does (the routine's entry takes the pending entry: entry S and frame
    // kind); interpreted runs interpret the jump. run_direct sets the pending
    // entry before calling the variant.
    bool tail_jump = false;
    // Effect-form routines that make calls push the kit's rule return
    // address, the bytes their own: run_differential and the yield walks then
    // leave the 256 bytes below the final S out of the comparison
    // (clear_dead_stack).
    bool dead_stack = false;
    // Continue from this outcome instead of the fixture: the console as the
    // run left it (PPU, DMA, APU, beam, interrupt flags) with WRAM, VRAM and
    // the battery RAM taken from the outcome's own vectors (so a test can
    // change a byte between the runs); WRAM, VRAM, battery RAM and I/O
    // builders are not replayed, console_init callbacks are. Made by
    // continuing(); the outcome must outlive the run.
    const Outcome* previous = nullptr;
};

// The state after a run.
struct Outcome {
    int result = 0;          // the variant's result (run_direct), else the bridge's
    RecompCpu cpu{};         // registers and flags
    std::vector<uint8_t> wram;
    std::vector<uint16_t> vram; // 32768 words
    std::vector<uint8_t> sram;  // the battery RAM, 2 KiB
    Recorded<IoWrite> io;
    Recorded<StubCall> calls;
    Recorded<ApuWrite> apu_writes; // what the sound-CPU stand-in received, in order
    uint32_t stop_pc = 0;    // scheduler runs: where the run stopped
    bool wai_stop = false;   // scheduler runs: stopped after a wait instruction
    uint64_t clocks = 0;     // master clocks the run took
    Stray stray;             // unheld code run, an open-bus read or a clock read, the first of the run
    Stray strays[kStrayKinds]; // the first of each kind (index: kind - 1; kind kNone: none of it)
    // The tracked instructions (track_code) that the interpreter ran in this
    // run, by their tracked address, with the times each ran: in an
    // interpreted run the routine's instructions it reached, in a translated
    // one those that ran interpreted instead of translated.
    std::map<uint32_t, uint32_t> interpreted_code;
    bool fastrom = false;    // the FastROM flag at the end
    // The run's reads of registers whose value follows the clock, in order
    // (the sound CPU's ports only while the console's own APU answers them,
    // not the stand-in), with the byte each gave: under replay_clock_reads
    // the reference's.
    Recorded<ClockRead> clock_reads;
    // The console's state at the end (a snapshot), for continuing().
    std::shared_ptr<const std::vector<uint8_t>> console_state;
};

// The run's first event of the kind (kind kNone where it had none).
inline const Stray& first_stray(const Outcome& o, StrayKind kind) {
    return o.strays[static_cast<int>(kind) - 1];
}

// The WRAM word of a run at a WRAM offset (bank $7E from 0, $7F from
// $10000) or a long address in bank $7E or $7F.
inline uint16_t word(const Outcome& o, uint32_t a) {
    if (a >= 0x7E0000) a -= 0x7E0000;
    return static_cast<uint16_t>(o.wram[a] | o.wram[a + 1] << 8);
}

// The entry of a run that continues where `previous` ended: its registers,
// flags, S, D, DB and FastROM flag, with `previous` as the state to continue
// from. Set how the routine is entered (jsl, tail_jump, ...) and change any
// register before running; `previous` must outlive the run.
Entry continuing(const Outcome& previous);

// A block head at which the frame deadline stops the translated run.
struct YieldPoint {
    uint32_t block;    // resume address
    uint64_t deadline; // deadline that stops the run there
};
inline const char* recorded_what(const YieldPoint*) { return "yield points"; }

// A run driven frame by frame as the game's frame loop drives the scheduler
// (run_scheduled_frames).
struct FrameRun {
    Outcome outcome;             // the state after the last frame (calls and I/O writes of all frames)
    int frames = 0;              // frame entries made; each returned once
    bool returned = false;       // the last frame reached the caller's wait: the routine returned
    Recorded<uint32_t> stops;    // where each frame that ended before the return stopped
};

// The address of the caller's call and of the wait after it, per bank: $xx:FF00,
// or $xx:FF88 for the routines from $xx:FE00 on, whose bytes (or their
// callees') reach into $xx:FF00-$xx:FF13 (the last routines of bank $80 end
// at $80:FF84).
inline uint32_t caller_address(uint32_t routine24) {
    const uint16_t a = static_cast<uint16_t>(routine24);
    return (routine24 & 0xFF0000) | (a >= 0xFE00 && a < 0xFF88 ? 0xFF88 : 0xFF00);
}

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
    // The label's listed bytes at their addresses. Every fixture starts with
    // the whole listing image in place: a fixture names with these the
    // routines whose listed bytes it runs (in place of hand-assembled copies
    // of them), and they put a label's bytes back after the test placed
    // others over them. A label that no file lists fails the test.
    void rom_listing(const KitLabel& label);
    void rom_listings(std::initializer_list<KitLabel> labels);
    // The same by label name, for fixtures that keep their routines in a
    // table of names.
    void rom_listing(const char* name);

    // ---- WRAM builder -----------------------------------------------------------
    // Words and bytes every run starts with (the rest of WRAM is 0). Addresses
    // below $10000 (direct-page offsets and the low mirror included) are WRAM
    // $7E:0000 + address, longer ones name bank $7E or $7F; use the WRAM
    // names of game/wram/ (the test includes the parts it uses).
    void wram_word(uint32_t addr, uint16_t value);
    void wram_byte(uint32_t addr, uint8_t value);
    // VRAM words every run starts with (the rest of VRAM is 0).
    void vram_word(uint16_t word_addr, uint16_t value);
    // I/O register writes made, in this order, before every run (after the
    // console reset; they are not part of the run's I/O log).
    void io_init(uint16_t addr, uint8_t value);
    // Console state set before every run, after the reset (flags, beam).
    void console_init(std::function<void(ConsoleState*)> init);
    // The battery RAM every run starts with (the rest is 0), by its own
    // offset 0-$7FF (the console shows it at $20-$3F:6000-$7FFF and in the
    // mirror banks $A0-$BF, offset = (bank & $3F) << 13 | address & $1FFF).
    void sram_byte(uint16_t offset, uint8_t value);
    void sram_word(uint16_t offset, uint16_t value);

    // ---- Sound CPU stand-in -------------------------------------------------------
    // Without a stand-in the console's own APU answers the ports, which
    // depends on time. With one, every read of $2140-$2143 takes its answer
    // and writes go only to it, the same in every run. A script: the reads of
    // a port take that port's values in order; after its last value the port
    // keeps reading it, before its first it reads 0. apu_answer lets a
    // function answer (for example echo what the CPU wrote).
    void apu_script(std::vector<ApuRead> reads);
    void apu_answer(ApuAnswer answer);

    // ---- Reads that follow the clock ------------------------------------------------
    // A register whose value follows the clock gives each side the byte of
    // the clock at which it reads: translated code charges a block's cycles
    // by the kit's uniform rate and moves the beam on at every HVBJOY read,
    // the interpreter counts each access by its region, and the sound CPU
    // runs on by the clocks it is given. With a reference, every later run
    // gives its n-th such read the byte of the reference's n-th read (the
    // read itself still takes place, with its side effects: the latch, the
    // flag clears, the flip-flops, the beam's move), where both read the
    // same register; a read past the reference's or of another register
    // gives the console's byte, and expect_same_clock_reads tells it. The
    // CPU's read of the counter latch $2137 is in the sequence for its place
    // alone and gives the run's own byte: a latch dropped, added or moved
    // shifts the counter reads that follow it and fails the comparison.
    // Null: later runs read the console's bytes.
    void replay_clock_reads(const Outcome* reference);
    // A failure unless the run made the reference's clock-following reads,
    // in order and at the same registers: it names the first that differs
    // (its index, its address against the reference's) or the counts.
    static void expect_same_clock_reads(const Outcome& reference, const Outcome& run, const char* what);

    // ---- Run limits ---------------------------------------------------------------
    // The interpreter's step cap for this test's runs (SetUp sets 100,000;
    // at least 1,000). The harness's runs are scheduler runs, where the cap
    // counts the steps since the last write or changed hardware read: it
    // stops a loop that makes no progress, where it is (outcome.wai_stop
    // false).
    void step_cap(int64_t steps);
    // A run without a deadline of its own stops once the master clock reaches
    // this many clocks: a translated run then fails the test (a translation
    // that does not end fails instead of hanging); an interpreted run (whose
    // callees with variants run natively) just stops there, as at the step
    // cap (outcome.wai_stop false). SetUp sets 60 frames' worth.
    void clock_cap(uint64_t master_clocks);

    // ---- Callee stubs -----------------------------------------------------------
    // The label answers at its own address (and its bank mirror's): every
    // call is recorded, then the behaviour runs, then the stub returns by RTS
    // or RTL. Any label can be stubbed, written or not, in translated and
    // interpreted runs alike, so a caller's tests stay as they are when its
    // callees are written.
    void stub(const KitLabel& label, StubReturn ret, StubBehaviour behaviour = nullptr);
    // With `on`, a jump from translated code to a stub (a tail jump, a table
    // or indirect jump, a JML, from the routine or a callee run for real)
    // runs the stub to its return on behalf of the jumping frame, so the
    // translated code after the call that led there goes on translated, as
    // the stub returns to it in the interpreted run; off (SetUp), the jump
    // hands the rest of a scheduler run to the interpreter, as the game's
    // hand-off to code without a variant does.
    void stub_jumps_return(bool on) { stub_jumps_return_ = on; }

    // ---- The reference run's callees ---------------------------------------------
    // The labels whose code the interpreted runs (run_interpreted and
    // run_interpreted_at) interpret too: their variants are left out of those
    // runs' table, so interpreted code that calls one runs its bytes instead
    // of handing the call to its translation, and a translated run compared
    // with such a reference compares the callees' translated code as well. A
    // stubbed label stays a stub; translated and direct runs are unchanged.
    // Kept with the fixture; SetUp clears it.
    void interpret_callees(const std::vector<KitLabel>& labels);

    // ---- Code the interpreter ran -----------------------------------------------
    // The instructions at these addresses (a routine's own, at every address
    // that shows their bytes) are watched in every later run of the test:
    // the times the interpreter ran each are the outcome's interpreted_code.
    void track_code(const std::vector<uint32_t>& addrs24);
    // The host's function behind a host call (host_call::NAME, host_calls.h)
    // in this test's runs (null: the hook does nothing); the previous one is
    // back after the test.
    void host_hook(KitHostHook& call, KitHostHookFn fn);
    // Likewise for a value call (null: the value passed comes back).
    void host_value(KitHostValue& call, KitHostValueFn fn);
    // The interpreter's pre-opcode hooks registered now (the host's hooks
    // of interpreted code, put there by a load-time check) are registered
    // again for every later run: each run starts from a reset bridge.
    void keep_pre_opcode_hooks();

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
    // deadline that stops the run there. The walk ends at the clock cap: a
    // run that does not end before it fails the test, with the cap named.
    Recorded<YieldPoint> yield_points(const KitLabel& routine, const Entry& entry);
    // The translated run stopped at the point; it must stop there, and the
    // interpreter, continued from there, finishes the run within the clock
    // cap (else the test fails). The outcome holds the final state, with the
    // calls and I/O writes of both parts.
    Outcome run_with_yield(const KitLabel& routine, const Entry& entry, const YieldPoint& at);
    // For every yield point: stopped there and continued in the interpreter,
    // the run ends in the state of the uninterrupted translated run. Where
    // that run did not end within the clock cap (it fails the test, naming
    // the cap) there is nothing to resume to, and no point is walked.
    void expect_every_yield_resumes(const KitLabel& routine, const Entry& entry);
    // The same for the stops that the given deadlines cause (for routines
    // whose loops make the full walk too long); returns the stop addresses
    // (none where the uninterrupted run did not end).
    Recorded<uint32_t> expect_yields_resume_at(const KitLabel& routine, const Entry& entry,
                                               const std::vector<uint64_t>& deadlines);
    // The translated run entered from the caller and driven as the frame
    // loop drives game code: each frame entry sets the deadline at the end of
    // the frame (every clocks_per_frame master clocks from the run's start),
    // runs the scheduler from where the last frame stopped and returns; the
    // clock then moves on to the frame's end if the run stopped short of it.
    // A wait instruction of the routine's own ends its frame as well. Frames
    // follow until the run reaches the caller's wait (the routine returned),
    // the code stops, or max_frames ran. No interrupt is entered between the
    // frames.
    FrameRun run_scheduled_frames(const KitLabel& routine, const Entry& entry, uint64_t clocks_per_frame,
                                  int max_frames);

    // ---- Comparisons --------------------------------------------------------------
    // With compare_stop false the stop address and wait flag are not compared
    // (a direct run has none).
    static void expect_same_state(const Outcome& expected, const Outcome& actual, const char* what,
                                  bool compare_stop = true);
    // Zeroes the dead stack: the 256 bytes of WRAM below the final S (S - $FF
    // up to S), where the calls of an effect-form routine left return
    // addresses by the kit's rule (Entry::dead_stack does this in both
    // outcomes before comparing).
    static void clear_dead_stack(Outcome& o);

    // The runs made since SetUp (each run resets and rebuilds the fixture).
    int runs() const { return runs_; }

    // ---- The fixture as a whole ---------------------------------------------------
    // keep_fixture keeps everything the test has set up so far: the
    // cartridge's bytes and the bytes interpreted code may run, the stubs,
    // the WRAM, VRAM, I/O, console and battery RAM builders, the sound-CPU
    // stand-in, the clock replay, the caps, the stubs' jump mode, the tracked
    // code, the kept hooks and the host's hooks. restore_fixture puts it back
    // as kept, so a test that varies its fixture from case to case (the
    // sweep's seeds) starts every case from the same one. runs() keeps
    // counting.
    void keep_fixture();
    void restore_fixture();

    // The names of the stubs called, in order.
    static Recorded<std::string> call_names(const Outcome& o);

    // The test's own folder under TMPDIR (made in SetUp, removed with all
    // it holds in TearDown), for the files a test writes itself.
    const std::string& scratch() const { return scratch_->path; }

    ConsoleState* console = nullptr;
    std::vector<uint8_t> wram;

private:
    // `reference`: an interpreted run, whose table leaves out the variants
    // of interpret_callees' labels as well.
    void prepare_run(const KitLabel& routine, const Entry& entry, bool translated, bool reference = false);
    // A run without a deadline of its own that the clock cap stopped.
    bool reached_clock_cap(const Outcome& o) const;
    void place_chunk(const ListingChunk& chunk);
    // The bytes interpreted code may run (one bit per 24-bit address): the
    // listing image and the bytes the test placed, at every address that
    // shows them; gap and interpret bytes join when a run first steps there.
    void hold_byte(uint32_t addr24);
    void build_held();
    Outcome finish_run(uint64_t clock0);
    void place_caller(const KitLabel& routine, const Entry& entry);
    void restore_previous(const Outcome& previous);
    void install_run_table(const KitLabel& routine, const Entry& entry, bool translated, bool reference);
    std::vector<std::pair<uint32_t, std::pair<uint16_t, uint8_t>>> fixture_wram_; // addr, (value, width)
    std::vector<std::pair<uint16_t, uint16_t>> fixture_vram_;                      // word address, value
    std::vector<std::pair<uint16_t, uint8_t>> fixture_io_;                         // register, value
    std::vector<std::function<void(ConsoleState*)>> fixture_console_;
    std::vector<std::pair<uint16_t, uint8_t>> fixture_sram_;                       // offset, value
    bool apu_on_ = false;
    std::vector<ClockRead> replay_; // the reference's clock-following reads, given in order (none: no replay)
    bool stub_jumps_return_ = false;
    std::vector<uint32_t> interpreted_callees_; // interpret_callees' labels, by address
    uint64_t clock_cap_ = 0;
    int runs_ = 0;
    std::string io_log_path_;
    std::unique_ptr<ScratchFolder> scratch_; // the test's own folder under TMPDIR, SetUp to TearDown
    std::vector<RecompTableEntry> run_table_; // the table of the run (stubbed labels left out)
    std::vector<std::pair<KitHostHook*, KitHostHookFn>> saved_host_hooks_; // as before host_hook
    std::vector<std::pair<KitHostValue*, KitHostValueFn>> saved_host_values_; // as before host_value
    std::vector<std::pair<uint32_t, int64_t (*)(RecompCpu*, uint32_t)>> kept_hooks_; // keep_pre_opcode_hooks
    struct FixtureCopy;
    std::shared_ptr<FixtureCopy> kept_; // keep_fixture's, with what changed since
};

} // namespace routine_test
