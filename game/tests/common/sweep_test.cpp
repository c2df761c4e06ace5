// The sweep: every written variant whose routine file gives a complete
// instruction listing runs against the interpreter from a few seeded entry
// states (A, X, Y, D, DB, S, the flags and the low 8 KiB of WRAM), then
// through its forced yields. The callees the listing names answer as stubs
// (RTS for a JSR, RTL for a JSL, the frame's own return for a jump) unless
// they are written with a complete listing themselves, in which case both
// runs do their real work. One test per variant, named LABEL_MxXx, so a
// routine is covered the day it lands and CTest runs the variants in
// parallel.
//
// Seeds per variant: QVR1_SWEEP_SEEDS (default 3). Yield points walked in full
// per seed up to QVR1_SWEEP_YIELDS (default 32); a longer walk is replaced by
// that many deadlines spread over the run. A failure names the routine, the
// variant and the seed; the seeds are fixed, so a rerun repeats it.
//
// Routines that cannot run from any seeded state have an entry in the rule
// table below (fixed fields, how they are entered, fewer seeds); one that
// cannot be swept at all is listed with the reason and its test is skipped
// with that reason printed.
#include "listing_image.h"
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/level_frame.h"
#include "wram/level_setup.h"
#include "wram/map_links.h"
#include "wram/shared.h"
#include "wram/sound_driver.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"
#include "wram/tilemap_stream.h"
#include "wram/vblank_hud.h"

#include "snes/console.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// ---- The routine files' listings -------------------------------------------------

struct Instruction {
    uint32_t addr24;
    std::vector<uint8_t> bytes;
};

struct RoutineListing {
    bool found = false;
    std::string precision;
    std::vector<Instruction> instructions; // own runs and copies, in file order
};

std::string file_of(const std::string& label, uint32_t addr24) {
    char bank[8];
    std::snprintf(bank, sizeof bank, "%02x", (addr24 >> 16) & 0xFF);
    std::string path = QVR1_GAME_DIR;
    path.append("/").append(bank).append("/").append(label).append(".cpp");
    return path;
}

uint32_t label_address(const std::string& label);

// The opening comment of the label's file: its precision line and listing
// lines, with the listings it copies from other labels at their bank.
RoutineListing read_listing(const std::string& label, int depth = 0) {
    RoutineListing r;
    std::ifstream in(file_of(label, label_address(label)));
    if (!in || depth > 4) return r;
    r.found = true;
    static const std::regex line(R"(^//\s+\$([0-9A-F]{2}):([0-9A-F]{4})  ((?:[0-9A-F]{2} )*[0-9A-F]{2})  +\S.*$)");
    static const std::regex copy(R"(^// listing: same bytes as (\w+) at bank \$([0-9A-F]{2})\s*$)");
    static const std::regex precision(R"(^// precision: (\w+)\s*$)");
    std::string text;
    while (std::getline(in, text)) {
        if (text.rfind("//", 0) != 0) break;
        std::smatch m;
        if (std::regex_match(text, m, precision)) {
            r.precision = m[1];
        } else if (std::regex_match(text, m, line)) {
            Instruction ins;
            ins.addr24 = static_cast<uint32_t>(std::stoul(m[1], nullptr, 16) << 16 | std::stoul(m[2], nullptr, 16));
            std::istringstream bytes(m[3].str());
            std::string b;
            while (bytes >> b) ins.bytes.push_back(static_cast<uint8_t>(std::stoul(b, nullptr, 16)));
            r.instructions.push_back(ins);
        } else if (std::regex_match(text, m, copy)) {
            uint32_t bank = static_cast<uint32_t>(std::stoul(m[2], nullptr, 16));
            for (Instruction ins : read_listing(m[1], depth + 1).instructions) {
                ins.addr24 = bank << 16 | (ins.addr24 & 0xFFFF);
                r.instructions.push_back(ins);
            }
        }
    }
    return r;
}

// ---- The game's labels ------------------------------------------------------------

struct Row {
    uint32_t index;
    const RecompTableEntry* entry;
    const char* name;
};

std::vector<Row> rows() {
    std::vector<Row> out;
    for (uint32_t i = 0; i < g_recomp_game_table_count; ++i)
        out.push_back({i, &g_recomp_game_table[i], g_recomp_game_labels[i].name});
    return out;
}

const Row* row_at(uint32_t addr24) {
    static const std::vector<Row> all = rows();
    for (const Row& r : all)
        if (r.entry->address == (addr24 & 0xFFFFFF)) return &r;
    return nullptr;
}

const Row* row_named(const std::string& name) {
    static const std::vector<Row> all = rows();
    for (const Row& r : all)
        if (name == r.name) return &r;
    return nullptr;
}

uint32_t label_address(const std::string& label) {
    const Row* r = row_named(label);
    return r ? r->entry->address : 0;
}

bool written(const Row& r) {
    for (RecompVariant v : r.entry->variants)
        if (v) return true;
    return false;
}

const char* const kVariantNames[4] = {"M0X0", "M0X1", "M1X0", "M1X1"};

// ---- Entry constraints -------------------------------------------------------------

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
};

const std::vector<Rule>& rules();

const Rule* rule_for(const std::string& label) {
    for (const Rule& r : rules())
        if (label == r.label) return &r;
    return nullptr;
}

// ---- The swept variants -----------------------------------------------------------

struct SweepCase {
    std::string label;
    uint32_t addr;
    int variant;
    std::string name; // LABEL_MxXx
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

bool sweepable_listing(const std::string& label, const RoutineListing& l) {
    if (!l.found || l.instructions.empty()) return false;
    const Rule* rule = rule_for(label);
    return l.precision == "instruction" || (rule && rule->effect);
}

// Every written variant whose label has listed bytes in the image; the test
// itself reads the file's precision (registration reads no files, so every
// test process starts quickly).
std::vector<SweepCase> sweep_cases() {
    std::vector<SweepCase> out;
    for (const Row& r : rows()) {
        if (!written(r) || listing_chunks(r.name).count == 0) continue;
        for (int v = 0; v < 4; ++v)
            if (r.entry->variants[v])
                out.push_back({r.name, r.entry->address, v, std::string(r.name) + "_" + kVariantNames[v]});
    }
    return out;
}

int env_count(const char* name, int dflt) {
    const char* v = std::getenv(name);
    if (!v || !*v) return dflt;
    int n = std::atoi(v);
    return n > 0 ? n : dflt;
}

// A byte of the listing image (banks $00-$3F and $80-$BF show the same ROM
// at $8000-$FFFF).
bool listed(uint32_t addr24) {
    auto same = [](uint32_t a, uint32_t b) {
        if (a == b) return true;
        return recomp_mirrored_bank(a) && (a & 0xFFFF) >= 0x8000 && (a ^ 0x800000) == b;
    };
    for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
        const ListingChunk& c = g_listing_chunks[i];
        for (uint32_t k = 0; k < c.len; ++k)
            if (same(addr24, (c.addr24 & 0xFF0000) | ((c.addr24 + k) & 0xFFFF))) return true;
    }
    return false;
}

// A routine whose listing returns only by RTL is entered by JSL.
bool returns_long(const RoutineListing& l) {
    bool rtl = false, rts = false;
    for (const Instruction& i : l.instructions) {
        rtl |= i.bytes[0] == 0x6B;
        rts |= i.bytes[0] == 0x60;
    }
    return rtl && !rts;
}

// ---- The sweep fixture -------------------------------------------------------------

class RoutineSweep : public routine_test::RoutineTest, public ::testing::WithParamInterface<SweepCase> {
public:
    // The callees the listing names (and theirs, through callees run for
    // real): stubs for those not written with a complete listing.
    void plan_callees(const std::string& label, StubReturn frame_return) {
        if (!visited_.insert(label).second) return;
        RoutineListing l = read_listing(label);
        std::set<uint32_t> own;
        for (const Instruction& i : l.instructions) own.insert(i.addr24 & 0x7FFFFF);
        for (const Instruction& i : l.instructions) {
            uint8_t op = i.bytes[0];
            if (op == 0xCB) waits_.insert(i.addr24);
            uint32_t bank = i.addr24 & 0xFF0000;
            const uint32_t next = bank | ((i.addr24 + i.bytes.size()) & 0xFFFF);
            const bool branch = (op & 0x1F) == 0x10 || op == 0x80;
            uint32_t target;
            StubReturn ret;
            if ((op == 0x20 || op == 0x4C) && i.bytes.size() == 3) {
                target = bank | i.bytes[1] | i.bytes[2] << 8;
                ret = op == 0x20 ? StubReturn::kRts : frame_return;
            } else if ((op == 0x22 || op == 0x5C) && i.bytes.size() == 4) {
                target = static_cast<uint32_t>(i.bytes[1] | i.bytes[2] << 8 | i.bytes[3] << 16);
                ret = op == 0x22 ? StubReturn::kRtl : frame_return;
            } else if ((branch && i.bytes.size() == 2) || (op == 0x82 && i.bytes.size() == 3)) {
                // A branch out of the listing goes on in another label.
                const int off = op == 0x82 ? static_cast<int16_t>(i.bytes[1] | i.bytes[2] << 8)
                                           : static_cast<int8_t>(i.bytes[1]);
                target = bank | ((next + off) & 0xFFFF);
                ret = frame_return;
            } else {
                continue;
            }
            if (own.count(target & 0x7FFFFF)) continue;
            plan_target(target, ret);
        }
        // A run that ends without a transfer falls into the next label.
        for (size_t k = 0; k < l.instructions.size(); ++k) {
            const Instruction& i = l.instructions[k];
            const uint32_t next = (i.addr24 & 0xFF0000) | ((i.addr24 + i.bytes.size()) & 0xFFFF);
            if (k + 1 < l.instructions.size() && l.instructions[k + 1].addr24 == next) continue;
            static const uint8_t kEnds[] = {0x60, 0x6B, 0x40, 0x4C, 0x5C, 0x6C, 0x7C, 0xDC, 0x80, 0x82, 0xDB, 0xCB};
            if (std::find(std::begin(kEnds), std::end(kEnds), i.bytes[0]) != std::end(kEnds)) continue;
            if (!own.count(next & 0x7FFFFF)) plan_target(next, frame_return);
        }
    }

    // One transfer target of a listing: run for real when written with a
    // complete listing (itself or its bank-mirror copy), else a stub.
    void plan_target(uint32_t target, StubReturn ret) {
        const Row* row = row_at(target);
        const Row* mirror = recomp_mirrored_bank(target) ? row_at(target ^ 0x800000) : nullptr;
        for (const Row* r : {row, mirror})
            if (r && written(*r) && sweepable_listing(r->name, read_listing(r->name)))
                return plan_callees(r->name, ret);
        if (!row && !mirror) {
            unresolved_.insert(target);
            return;
        }
        const Row* stubbed = row ? row : mirror;
        stub_labels_.push_back(KitLabel{stubbed->entry->address, stubbed->name, nullptr, nullptr, nullptr, nullptr});
        stub_returns_.push_back(ret);
    }

    std::set<std::string> visited_;
    std::set<uint32_t> waits_; // the WAIs of the listings run for real
    std::set<uint32_t> unresolved_;
    std::vector<KitLabel> stub_labels_;
    std::vector<StubReturn> stub_returns_;
    std::mt19937_64 rng_;

    uint16_t rand16() { return static_cast<uint16_t>(rng_()); }
    uint8_t rand8() { return static_cast<uint8_t>(rng_()); }

    // Public wrappers for the rules' fixed fields.
    void fix_wram_word(uint32_t addr, uint16_t v) { wram_word(addr, v); }
    void fix_wram_byte(uint32_t addr, uint8_t v) { wram_byte(addr, v); }
    void fix_rom_word(uint32_t addr24, uint16_t v) { rom_word(addr24, v); }
    void fix_rom_byte(uint32_t addr24, uint8_t v) { rom(addr24, {v}); }
    void fix_stub(const KitLabel& l, StubReturn r) { stub(l, r); }
};

// A seeded entry state for the variant's widths.
Entry seeded_entry(RoutineSweep& t, const SweepCase& c, int seed_index) {
    Entry e;
    e.m8 = c.variant & 2;
    e.x8 = c.variant & 1;
    e.a = t.rand16();
    e.x = t.rand16();
    e.y = t.rand16();
    if (e.x8) {
        e.x &= 0xFF;
        e.y &= 0xFF;
    }
    // D: 0 in the first seed and every other one, else somewhere in page 0.
    e.d = (seed_index % 2 == 0) ? 0 : static_cast<uint16_t>(t.rand8());
    const uint8_t banks[4] = {0x7E, 0x80, static_cast<uint8_t>(c.addr >> 16), 0x00};
    e.db = banks[t.rng_() % 4];
    // S: the game's $01FF, or a seeded place in the stack page.
    e.s = (seed_index % 2 == 0) ? 0x01FF : static_cast<uint16_t>(0x0180 + t.rng_() % 0x80);
    // C Z I V N seeded; decimal mode in one state of four.
    e.flags = static_cast<uint8_t>(t.rand8() & 0xC7);
    if (t.rng_() % 4 == 0) e.flags |= 0x08;
    return e;
}

uint64_t seed_of(const SweepCase& c, int i) {
    uint64_t h = 1469598103934665603ull;
    for (char ch : c.name) h = (h ^ static_cast<uint8_t>(ch)) * 1099511628211ull;
    return h ^ (static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull);
}

TEST_P(RoutineSweep, MatchesTheInterpreterAndResumesFromItsYields) {
    const SweepCase& c = GetParam();
    const Rule* rule = rule_for(c.label);
    if (rule && rule->how == How::kNotSwept) {
        std::printf("[sweep] %s not swept: %s\n", c.name.c_str(), rule->why);
        GTEST_SKIP() << c.name << " is not swept: " << rule->why;
    }
    const RoutineListing own = read_listing(c.label);
    if (!sweepable_listing(c.label, own)) {
        std::printf("[sweep] %s not swept: precision %s (no complete listing)\n", c.name.c_str(),
                    own.precision.c_str());
        GTEST_SKIP() << c.name << " is not swept: precision " << own.precision;
    }
    if (rule) std::printf("[sweep] %s constraints: %s\n", c.name.c_str(), rule->why);
    const How how = rule ? rule->how : How::kCall;
    const bool jsl = (rule && rule->jsl) || returns_long(own);
    const KitLabel label{c.addr, c.label.c_str(), nullptr, nullptr, nullptr, nullptr};
    const RecompVariant variant = g_recomp_game_table[row_named(c.label)->index].variants[c.variant];

    plan_callees(c.label, how == How::kInterrupt ? StubReturn::kRti : jsl ? StubReturn::kRtl : StubReturn::kRts);
    for (size_t i = 0; i < stub_labels_.size(); ++i) stub(stub_labels_[i], stub_returns_[i]);
    for (uint32_t t : unresolved_) std::printf("[sweep] %s: no label at the callee $%06X\n", c.name.c_str(), t);
    // A translated WAI yields with the next address, where a scheduler run
    // goes on interpreting; the game's idle loop there branches back to the
    // wait, which then stops the run as the interpreted one stopped. Where no
    // listing gives the bytes after a wait, the sweep puts that branch.
    for (uint32_t w : waits_) {
        const uint32_t next = (w & 0xFF0000) | ((w + 1) & 0xFFFF);
        if (!listed(next)) rom(next, {0x80, 0xFD}); // BRA to the wait
    }

    int seeds = env_count("QVR1_SWEEP_SEEDS", 3);
    if (rule && rule->max_seeds > 0 && rule->max_seeds < seeds) seeds = rule->max_seeds;
    const int yield_cap = env_count("QVR1_SWEEP_YIELDS", 32);
    const auto t0 = std::chrono::steady_clock::now();
    int unfinished = 0;

    for (int s = 0; s < seeds; ++s) {
        const uint64_t seed = seed_of(c, s);
        rng_.seed(seed);
        clock_cap(60ull * kClocksPerFrame);
        // The low 8 KiB of WRAM: direct page, stack page and the game's low variables.
        for (uint32_t a = 0; a < 0x2000; ++a) wram_byte(a, rand8());
        Entry e = seeded_entry(*this, c, s);
        e.jsl = jsl;
        e.tail_jump = how == How::kTailJump || (how == How::kCall && s % 3 == 2);
        e.dead_stack = rule && rule->dead_stack;
        if (rule && rule->fix) rule->fix(*this, e);
        char trace[300];
        std::snprintf(trace, sizeof trace,
                      "sweep %s, seed %d ($%016llX), entered by %s with A=$%04X X=$%04X Y=$%04X D=$%04X DB=$%02X "
                      "S=$%04X P=$%02X",
                      c.name.c_str(), s, static_cast<unsigned long long>(seed),
                      how == How::kInterrupt ? "an interrupt"
                      : e.tail_jump          ? (e.jsl ? "JSL and a tail jump" : "JSR and a tail jump")
                      : how == How::kDirect  ? "a direct call"
                      : e.jsl                ? "JSL"
                                             : "JSR",
                      e.a, e.x, e.y, e.d, e.db, e.s,
                      e.flags | (e.m8 ? 0x20 : 0) | (e.x8 ? 0x10 : 0));
        SCOPED_TRACE(trace);

        if (how == How::kDirect || how == How::kInterrupt) {
            e.interrupt = how == How::kInterrupt;
            if (e.interrupt) {
                // A native interrupt frame below S: P, then the return address
                // (the wait after the harness's caller).
                const uint32_t ret = routine_test::caller_address(c.addr) + 3;
                wram_byte(e.s, static_cast<uint8_t>(ret >> 16));
                wram_byte(e.s - 1u, static_cast<uint8_t>(ret >> 8));
                wram_byte(e.s - 2u, static_cast<uint8_t>(ret));
                wram_byte(e.s - 3u, rand8());
                e.s = static_cast<uint16_t>(e.s - 4);
            }
            Outcome i = e.interrupt ? run_interpreted_at(label, e) : run_interpreted(label, e);
            if (!i.wai_stop) {
                std::printf("[sweep] %s seed %d: the interpreted run did not end (step or clock cap)\n",
                            c.name.c_str(), s);
                ++unfinished;
                continue;
            }
            Outcome d = run_direct(variant, label, e);
            if (e.dead_stack) {
                clear_dead_stack(i);
                clear_dead_stack(d);
            }
            expect_same_state(i, d, trace, false);
            if (HasFailure()) break;
            continue;
        }

        // The interpreted run first: a state whose run the step cap ends
        // tells nothing; the translated run may take twice its clocks.
        Outcome i = run_interpreted(label, e);
        if (!i.wai_stop) {
            std::printf("[sweep] %s seed %d: the interpreted run did not end (step or clock cap)\n", c.name.c_str(),
                        s);
            ++unfinished;
            continue;
        }
        clock_cap(2 * i.clocks + 2 * kClocksPerFrame);
        Outcome whole = run_translated(label, e);
        if (e.dead_stack) {
            clear_dead_stack(i);
            clear_dead_stack(whole);
        }
        expect_same_state(i, whole, "translated against interpreted");
        if (HasFailure()) break; // one failing seed is enough to read
        // The yield walk: every point while there are few, else spread deadlines.
        const uint32_t wait = routine_test::caller_address(c.addr) + (e.jsl ? 4 : 3);
        std::vector<routine_test::YieldPoint> points;
        bool complete = false;
        if (!(rule && rule->yield_deadlines > 0)) {
            uint64_t deadline = 1;
            while (static_cast<int>(points.size()) < yield_cap) {
                Outcome o = run_translated(label, e, deadline);
                if (o.wai_stop || o.stop_pc == wait) {
                    complete = true;
                    break;
                }
                points.push_back({o.stop_pc, deadline});
                deadline = o.cpu.master_clock + 1;
            }
        }
        if (complete) {
            for (const routine_test::YieldPoint& p : points) {
                char what[96];
                std::snprintf(what, sizeof what, "stopped at $%06X and resumed", p.block);
                Outcome resumed = run_with_yield(label, e, p);
                if (e.dead_stack) clear_dead_stack(resumed);
                expect_same_state(whole, resumed, what);
            }
        } else {
            const int n = rule && rule->yield_deadlines > 0 ? rule->yield_deadlines : yield_cap;
            std::vector<uint64_t> deadlines;
            for (int k = 0; k < n; ++k) deadlines.push_back(1 + whole.clocks * k / n + rng_() % 64);
            expect_yields_resume_at(label, e, deadlines);
        }
        if (HasFailure()) break;
    }
    EXPECT_LT(unfinished, seeds) << c.name << ": no seeded state ends within the step and clock caps; give it a rule";
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("[sweep] %s: %d seeds, %d runs, %.1f ms\n", c.name.c_str(), seeds, runs(), ms);
    RecordProperty("seeds", seeds);
    RecordProperty("runs", runs());
}

INSTANTIATE_TEST_SUITE_P(Written, RoutineSweep, ::testing::ValuesIn(sweep_cases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

// ---- The rule table ---------------------------------------------------------------

// A small Mode 7 rectangle at $E9:C50A, where the power-on sequence's map
// writer reads its picture: 1-4 bytes wide, 1-4 rows, seeded bytes. The
// writer's loops run 256 rows of 65,536 bytes for a zero size.
void small_rectangle(RoutineSweep& t, uint32_t at) {
    const uint8_t w = static_cast<uint8_t>(1 + t.rng_() % 4), h = static_cast<uint8_t>(1 + t.rng_() % 4);
    std::vector<uint8_t> bytes = {w, h};
    for (int i = 0; i < w * h; ++i) bytes.push_back(t.rand8());
    for (size_t i = 0; i < bytes.size(); ++i) t.fix_rom_byte(at + static_cast<uint32_t>(i), bytes[i]);
}

// The map writer's pointer (A: address, X: bank) at a small rectangle.
void map_writer_entry(RoutineSweep& t, Entry& e) {
    small_rectangle(t, 0xE9C50A);
    e.a = 0xC50A;
    e.x = 0x00E9;
}

// The sound CPU of the start-up path (sound driver interface helpers, below).
void sound_start_up(RoutineSweep& t);

// A routine that runs on along the start-up path into the power-on sequence:
// the sequence's Mode 7 picture a small seeded rectangle, one seed, spread
// yield deadlines; with reset_db, DB = $00 as the reset code leaves it. The
// sound CPU is a stand-in that answers the bootstrap, the uploads and the
// driver start.
Rule start_up_path(const char* label, const char* why, bool reset_db = false) {
    Rule r{.label = label, .why = why, .max_seeds = 1, .yield_deadlines = 12};
    r.fix = [reset_db](RoutineSweep& t, Entry& e) {
        small_rectangle(t, 0xE9C50A);
        sound_start_up(t);
        if (reset_db) e.db = 0x00;
    };
    return r;
}

// Entrances 0-3 of the per-entrance table ($80:C5BD: handler, frame routine)
// point at four stubbed labels; the entrance number (dp $3E, from the
// seeded D) is one of them (any other number reads its words from wherever
// the index reaches).
void dispatcher_table(RoutineSweep& t, Entry& e) {
    const KitLabel* handlers[4] = {&lbl::CODE_808C6C, &lbl::CODE_808CDC, &lbl::CODE_808C6C, &lbl::CODE_808CDC};
    const KitLabel* frames[4] = {&lbl::CODE_809821, &lbl::CODE_809842, &lbl::CODE_809842, &lbl::CODE_809821};
    for (int i = 0; i < 4; ++i) {
        t.fix_stub(*handlers[i], StubReturn::kRts);
        t.fix_stub(*frames[i], StubReturn::kRts);
        t.fix_rom_word(0x80C5BDu + 4u * i, static_cast<uint16_t>(handlers[i]->addr));
        t.fix_rom_word(0x80C5BFu + 4u * i, static_cast<uint16_t>(frames[i]->addr));
    }
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::EntranceNumber), static_cast<uint16_t>(t.rng_() % 4));
}

// ---- Sprite spawn entries, init scripts and the sprite pass: helpers --------------

// Init scripts of the sweep are written into free ROM of bank $B5.
constexpr uint32_t kSweepScripts = 0xB5E000;    // a script (and what follows a command)
constexpr uint32_t kSweepSubScripts = 0xB5E800; // the sub-script of the sub-script command
constexpr uint32_t kSweepB5Routine = 0xB5F000;  // the routine of the call command

// The slot arrays a set-field word names (bases in low WRAM, main or extra
// slot offsets added): a seeded script writes only slot words.
constexpr uint16_t kSlotArrays[] = {0x0AE5, 0x0B19, 0x0B8D, 0x0BC1, 0x0C69, 0x0D11, 0x0D45,
                                    0x109D, 0x1139, 0x11A1, 0x11D5, 0x123D, 0x14F9, 0x1595};

uint16_t sweep_main_slot(RoutineSweep& t) { return static_cast<uint16_t>(2 + 2 * (t.rng_() % 25)); }

// InitScriptCommandTable ($B5:8080), seeded per run: each opcode $80-$97
// names one of the two closing commands ($B5:80B6, $B5:80CF) or one of the
// commands without operands that set attribute bits and go on with the next
// word; at least one opcode closes. The opcodes of each kind are kept for
// the scripts of the same run.
std::vector<uint16_t> g_closing_opcodes, g_stepping_opcodes;
void closing_command_table(RoutineSweep& t) {
    static const uint16_t kClosing[] = {0x80B6, 0x80CF};
    static const uint16_t kStepping[] = {0x80E5, 0x80F7, 0x8121, 0x8152, 0x8164, 0x8179, 0x818E};
    g_closing_opcodes.clear();
    g_stepping_opcodes.clear();
    const uint16_t close = static_cast<uint16_t>(t.rng_() % 24);
    for (uint16_t n = 0; n < 24; ++n) {
        const bool closing = n == close || t.rng_() % 3 == 0;
        const uint16_t target =
            closing ? kClosing[t.rng_() % std::size(kClosing)] : kStepping[t.rng_() % std::size(kStepping)];
        t.fix_rom_word(0xB58080 + 2u * n, target);
        (closing ? g_closing_opcodes : g_stepping_opcodes).push_back(static_cast<uint16_t>(0x80 + n));
    }
}

// A small valid init script at `at`: the words of `head`, then 0-3 set-field
// words on slot arrays with seeded values or stepping commands, then a
// closing command word (seeded low bytes). The table of the run is set.
void small_script(RoutineSweep& t, uint32_t at, std::vector<uint16_t> words) {
    const int commands = static_cast<int>(t.rng_() % 4);
    for (int i = 0; i < commands; ++i) {
        if (t.rng_() % 2 && !g_stepping_opcodes.empty()) {
            words.push_back(static_cast<uint16_t>(g_stepping_opcodes[t.rng_() % g_stepping_opcodes.size()] << 8 |
                                                  t.rand8()));
        } else {
            words.push_back(kSlotArrays[t.rng_() % std::size(kSlotArrays)]);
            words.push_back(t.rand16());
        }
    }
    words.push_back(static_cast<uint16_t>(g_closing_opcodes[t.rng_() % g_closing_opcodes.size()] << 8 | t.rand8()));
    for (size_t i = 0; i < words.size(); ++i) t.fix_rom_word(at + 2 * static_cast<uint32_t>(i), words[i]);
}

// A script address of the sweep's script area (seeded, word-aligned).
uint32_t sweep_script_at(RoutineSweep& t) { return kSweepScripts + 2 * static_cast<uint32_t>(t.rng_() % 0x100); }

// The interpreter's entry state: the closing-command table, a main or extra
// slot in X and SpawnedSpriteSlot, Y at a small script that begins with
// `head`, DB = $B5 unless `keep_db`.
void script_run(RoutineSweep& t, Entry& e, std::vector<uint16_t> head, int y_back = 0, bool keep_db = false) {
    closing_command_table(t);
    const uint16_t slot = static_cast<uint16_t>(2 + 2 * (t.rng_() % 57)); // $02-$72
    t.fix_wram_word(wram::SpawnedSpriteSlot, slot);
    const uint32_t at = sweep_script_at(t);
    small_script(t, at, std::move(head));
    e.x = slot;
    e.y = static_cast<uint16_t>(at - y_back);
    if (!keep_db) e.db = 0xB5;
}

// A spawn entry's state: D = 0, Y at a small script; in half the seeds one
// slot's type word is 0 so that an allocator can find it; the slot named by
// SpawnedSpriteSlot is a main slot (the entry that takes its caller's slot).
void spawn_entry(RoutineSweep& t, Entry& e) {
    closing_command_table(t);
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + 2 + 2 * (t.rng_() % 57)), 0);
    t.fix_wram_word(wram::SpawnedSpriteSlot, sweep_main_slot(t));
    const uint32_t at = sweep_script_at(t);
    small_script(t, at, {});
    e.y = static_cast<uint16_t>(at);
    e.d = 0;
}

// A command handler as the loop head enters it: Y at its command word
// (seeded opcode), followed by `operands` and a small script; A = X = the
// opcode's table offset, carry clear, DB = $B5; SpawnedSpriteSlot a main
// slot and CurrentSpriteSlot (the spawner) a main slot.
void handler_entry(RoutineSweep& t, Entry& e, std::vector<uint16_t> operands) {
    closing_command_table(t);
    t.fix_wram_word(wram::SpawnedSpriteSlot, sweep_main_slot(t));
    t.fix_wram_word(wram::CurrentSpriteSlot, sweep_main_slot(t));
    const uint16_t op = static_cast<uint16_t>(t.rng_() % 24);
    std::vector<uint16_t> head = {static_cast<uint16_t>(0x8000 | op << 8 | t.rand8())};
    head.insert(head.end(), operands.begin(), operands.end());
    const uint32_t at = sweep_script_at(t);
    small_script(t, at, std::move(head));
    e.y = static_cast<uint16_t>(at);
    e.a = e.x = static_cast<uint16_t>(2 * op);
    e.flags &= static_cast<uint8_t>(~0x01);
    e.db = 0xB5;
}

// A handler with `n` seeded operand words.
std::function<void(RoutineSweep&, Entry&)> seeded_operands(int n) {
    return [n](RoutineSweep& t, Entry& e) {
        std::vector<uint16_t> ops;
        for (int i = 0; i < n; ++i) ops.push_back(t.rand16());
        handler_entry(t, e, ops);
    };
}

// AnimScriptTable ($BE:8572) words of animation `n` and of the second
// hero's `n` + $68 lead to one frame entry (seeded duration 1-$7F and frame)
// at $BE:F000. `n` is a decimal number below 60 in BCD form, and its BCD sum
// with 68 has its word as well: in the seeds with decimal mode the second
// hero's offset is added in BCD.
uint16_t bcd_animation_number(RoutineSweep& t) {
    return static_cast<uint16_t>((t.rng_() % 6) << 4 | t.rng_() % 10);
}
void one_frame_animation(RoutineSweep& t, uint16_t n) {
    const unsigned sum = (n >> 4) * 10 + (n & 15) + 68;
    t.fix_rom_word(0xBE8572 + 2u * ((sum / 100) << 8 | (sum / 10 % 10) << 4 | sum % 10), 0xF000);
    const uint16_t frame = t.rand16();
    const uint8_t entry[] = {static_cast<uint8_t>(1 + t.rng_() % 0x7F), static_cast<uint8_t>(frame),
                             static_cast<uint8_t>(frame >> 8)};
    for (uint32_t i = 0; i < sizeof entry; ++i) t.fix_rom_byte(0xBEF000 + i, entry[i]);
    t.fix_rom_word(0xBE8572 + 2u * n, 0xF000);
    t.fix_rom_word(0xBE8572 + 2u * (n + 0x68u), 0xF000);
}

// The sprite pass's entry state: SpriteTypeTable ($BF:8177, four bytes a
// type) names for every type $00-$78 a main routine placed at $BF:9000
// (INC $1F00; RTL) with a seeded attribute word; the main slots' type words
// are 0 or a type in $01-$78; SpritePassFlags is one of the mode values or
// seeded; D = 0.
void sprite_pass(RoutineSweep& t, Entry& e) {
    const uint8_t main_routine[] = {0xEE, 0x00, 0x1F, 0x6B}; // INC $1F00; RTL
    for (uint32_t i = 0; i < sizeof main_routine; ++i) t.fix_rom_byte(0xBF9000 + i, main_routine[i]);
    for (uint32_t type = 0; type <= 0x78; ++type) {
        t.fix_rom_word(0xBF8177 + 4 * type, 0x9000);
        t.fix_rom_word(0xBF8179 + 4 * type, t.rand16());
    }
    for (uint16_t slot = 2; slot < 0x34; slot += 2) {
        const uint16_t pick = static_cast<uint16_t>(t.rng_() % 4);
        const uint16_t type =
            static_cast<uint16_t>(pick == 0 ? 0x17 : pick == 1 ? 0x26 : pick == 2 ? 0x45 : 1 + t.rng_() % 0x78);
        t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), t.rng_() % 2 ? type : uint16_t{0});
    }
    const uint16_t modes[] = {0x0000, 0x0002, 0x0008, 0x000A, 0x0010, 0x0018, 0xFFFE, t.rand16()};
    t.fix_wram_word(wram::SpritePassFlags, modes[t.rng_() % std::size(modes)]);
    e.d = 0;
}

// ---- Animation engine (bank $BE) -------------------------------------------------

// The engine's world as the game has it: D = 0; CurrentSpriteSlot (DP $82) a
// slot offset 0-$72 and HeroIndex (DP $84) 0 or 2; four small scripts in free
// ROM of bank $BE (three frame entries of seeded durations 1-$20 and seeded
// frame words, then the restart command $80, whose AnimCommandTable word is
// CODE_BE814C); the AnimScriptTable words of the animation numbers used here
// (0-7, $48 and the second hero's $68-$6F and $B0, or $68-$75 and $116
// where the decimal flag makes the second hero's sum decimal) at those
// scripts; the slot's animation number one of 0-7, its script pointer at one
// of its script's entries, and its per-frame routine none or (one seed in
// two) an RTL at $BE:F100. Without it the script pointers, animation numbers and
// per-frame routine words are seeded WRAM, and the runs read their scripts,
// and jump, wherever those point.
constexpr uint16_t kAnimScripts = 0xF000; // four scripts, $20 bytes apart
constexpr uint16_t kAnimFrameRoutine = 0xF100;

uint16_t anim_script(RoutineSweep& t) { return static_cast<uint16_t>(kAnimScripts + 0x20 * (t.rng_() % 4)); }

uint16_t anim_slot(RoutineSweep& t) { return static_cast<uint16_t>(2 * (t.rng_() % 0x3A)); }

uint16_t anim_world(RoutineSweep& t, Entry& e) {
    e.d = 0;
    for (uint32_t k = 0; k < 4; ++k) {
        const uint32_t at = 0xBE0000u | (kAnimScripts + 0x20u * k);
        for (uint32_t j = 0; j < 3; ++j) {
            t.fix_rom_byte(at + 3 * j, static_cast<uint8_t>(1 + t.rng_() % 0x20));
            t.fix_rom_word(at + 3 * j + 1, t.rand16());
        }
        t.fix_rom_byte(at + 9, 0x80);
    }
    t.fix_rom_word(0xBE83CD, static_cast<uint16_t>(lbl::CODE_BE814C.addr));
    for (uint16_t n : {0, 1, 2, 3, 4, 5, 6, 7, 0x48, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0xB0, 0x70, 0x71,
                       0x72, 0x73, 0x74, 0x75, 0x116})
        t.fix_rom_word(0xBE8572u + 2u * n, anim_script(t));
    t.fix_rom_byte(0xBE0000u | kAnimFrameRoutine, 0x6B); // RTL
    const uint16_t slot = anim_slot(t);
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::HeroIndex, static_cast<uint16_t>(2 * (t.rng_() % 2)));
    t.fix_wram_word(wram::AnimNumber + slot, static_cast<uint16_t>(t.rng_() % 8));
    t.fix_wram_word(wram::AnimScriptPointer + slot, static_cast<uint16_t>(anim_script(t) + 3 * (t.rng_() % 4)));
    const bool routine = t.rng_() % 2;
    t.fix_wram_word(0x130D + slot, routine ? 0x00BE : 0x0000);
    t.fix_wram_word(0x1341 + slot, kAnimFrameRoutine);
    return slot;
}

// A routine that animation scripts call (or the stepper's own blocks): X =
// CurrentSpriteSlot, DB = $BE, in the world above.
void anim_script_entry(RoutineSweep& t, Entry& e) {
    e.x = anim_world(t, e);
    e.db = 0xBE;
}

// ---- End of animation engine helpers -----------------------------------------------

// ---- Frame routines, VBlank handlers, start-up clears, NMI body: helpers ---------

// The NMI's end at $80:A97D, where the interpreter takes over from the
// translated block. The rest of the routine is not listed; PLY, PLX, PLA undo
// the block's three pushes and RTS returns to the harness's caller (the sweep
// enters the NMI by JSR, see I_NMI).
void nmi_tail(RoutineSweep& t, Entry&) {
    const uint8_t tail[] = {0x7A, 0xFA, 0x68, 0x60}; // PLY, PLX, PLA, RTS
    for (uint32_t i = 0; i < sizeof tail; ++i) t.fix_rom_byte(0x80A97Du + i, tail[i]);
}

// A level frame routine's streaming step as the game runs it: the level map
// in work RAM (map bank [$D5] $7E or $7F, the tail's bank [$D6] $7E or $80),
// the section offset 0 or $C0 (a random one sends the tail's stores past the
// bank), binary mode (in decimal mode the column loop's ADC #8 steps past its
// end index).
void level_frame_streaming(RoutineSweep& t, Entry& e) {
    const uint8_t map_bank = (t.rng_() & 1) ? 0x7F : 0x7E;
    const uint8_t tail_bank = (t.rng_() & 1) ? 0x80 : 0x7E;
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::LevelMapBank), static_cast<uint16_t>(map_bank | tail_bank << 8));
    t.fix_wram_word(wram::TilemapStreamState, (t.rng_() & 1) ? 0x00C0 : 0x0000);
    e.flags &= static_cast<uint8_t>(~0x08);
}

// The sprite-graphics DMA queue at $170F (8-byte entries: byte count, VRAM
// word address, source address, source bank, bit 7 of the last byte
// pending) as the game's producers fill it: 0-4 pending entries of 2-512
// bytes whose sources lie in ROM (banks $C0-$FF) or WRAM ($7E, $7F), then one
// that is not pending. A source running into I/O registers or unmapped
// addresses reads values that depend on the clock and the last bus value.
void sprite_gfx_queue(RoutineSweep& t, Entry&) {
    const int n = static_cast<int>(t.rng_() % 5);
    for (int i = 0; i <= n; ++i) {
        const uint32_t at = 0x170Fu + 8u * static_cast<uint32_t>(i);
        const uint8_t kind = static_cast<uint8_t>(t.rng_() % 3);
        const uint8_t bank = kind == 0 ? 0x7E : kind == 1 ? 0x7F : static_cast<uint8_t>(0xC0 + t.rng_() % 0x40);
        t.fix_wram_word(at, static_cast<uint16_t>(2 + 2 * (t.rng_() % 256)));
        t.fix_wram_word(at + 2, static_cast<uint16_t>(t.rand16() & 0x7FFF));
        t.fix_wram_word(at + 4, t.rand16());
        t.fix_wram_word(at + 6, i < n ? static_cast<uint16_t>(0x8000 | (t.rand8() & 0x7F) << 8 | bank)
                                      : static_cast<uint16_t>(t.rand16() & 0x7FFF));
    }
}

// ---- End of frame routines, VBlank handlers, start-up clears, NMI body: helpers --

// ---- VBlank handlers, palette queue, joypad, OAM and HUD pass: helpers ----------

// The palette upload queue as its producers leave it: both indices below 16
// (a larger read index sends the entry's reads past the queue into I/O and
// open bus, whose values depend on the clock, which a yield changes).
void palette_queue(RoutineSweep& t, Entry&) {
    t.fix_wram_word(wram::sprite_slots::PaletteQueueRead, static_cast<uint16_t>(t.rng_() % 16));
    t.fix_wram_word(wram::sprite_slots::PaletteQueueWrite, static_cast<uint16_t>(t.rng_() % 16));
}

// A level VBlank handler's inputs: the sprite-graphics queue and the palette
// queue as the game fills them.
void level_vblank(RoutineSweep& t, Entry& e) {
    e.d = 0; // as the NMI enters every handler
    sprite_gfx_queue(t, e);
    palette_queue(t, e);
    // No general DMA from the shadow's low byte (a seeded one runs channels
    // whose registers are seeded too, into I/O and open bus); HDMA as seeded.
    t.fix_wram_word(wram::DmaEnableShadow, static_cast<uint16_t>(t.rand16() & 0xFF00));
}

// CODE_808E38: the backdrop flash counter as its one producer leaves it
// (0-3; a seeded high byte sends the colour reads far past the table).
void flash_vblank(RoutineSweep& t, Entry& e) {
    level_vblank(t, e);
    t.fix_wram_word(wram::BackdropFlashCounter, static_cast<uint16_t>(t.rng_() % 4));
}

// OamWritePointer as every OAM writer leaves it: a multiple of 4 from $0200
// to $0400 (outside that the translation keeps its writes in the entry
// area, where the console code would run on).
void oam_pointer(RoutineSweep& t, Entry& e) {
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::OamWritePointer),
                    static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 129)));
}

// OamWritePointer on its grid with room for `entries` entries before $0400,
// as the frame pass leaves it for the writers that trust it (the counter
// display and the extra slots index OamHighBitTable with it).
void oam_room(RoutineSweep& t, Entry& e, int entries) {
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::OamWritePointer),
                    static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % static_cast<uint32_t>(129 - entries))));
}

// MarkedSpriteSlot is a main slot offset (0, 2 ... $32), as the bank-$BC
// handlers step it.
void marked_slot(RoutineSweep& t, Entry&) {
    t.fix_wram_word(wram::MarkedSpriteSlot, static_cast<uint16_t>(2 * (t.rng_() % 26)));
}

// A rope column: X a sprite slot offset (0, 2 ... $72), as the rope list
// holds them, and the OAM write pointer on its grid.
void rope_slot(RoutineSweep& t, Entry& e) {
    e.x = static_cast<uint16_t>(2 * (t.rng_() % 58));
    oam_pointer(t, e);
}

// The rope list as the rope sprites fill it: an even length below 16 and
// slot offsets (or 0) in its words.
void rope_list(RoutineSweep& t, Entry& e) {
    t.fix_wram_word(wram::RopeDrawListLength, static_cast<uint16_t>(2 * (t.rng_() % 8)));
    for (uint16_t i = 0; i < 8; ++i)
        t.fix_wram_word(static_cast<uint16_t>(wram::RopeDrawList + 2 * i),
                        static_cast<uint16_t>(2 * (t.rng_() % 58)));
    oam_pointer(t, e);
}

// A level frame routine now that its joypad read and OAM tail hiding run for
// real: the streaming step's banks as the game sets them and the OAM write
// pointer on its grid (the console loop of CODE_80A203 runs through all of
// memory from any other pointer).
void level_frame(RoutineSweep& t, Entry& e) {
    level_frame_streaming(t, e);
    oam_pointer(t, e);
    marked_slot(t, e);
    // No letter display request: the spawn entry's init scripts would run on
    // seeded slot data (the letter step has its own sweep and tests).
    t.fix_wram_word(wram::LetterDisplayTimer, static_cast<uint16_t>(t.rng_() % 121));
}

// ---- End of VBlank handlers, palette queue, joypad, OAM and HUD pass: helpers ---


// ---- Tilemap streaming and camera: helpers -------------------------------------------

// The map bank (dp $D5) and the bank at dp $D6 of the tilemap builders. The
// builders read map entries (and a column-ordered map's metatile words)
// through DB = [$D5] anywhere in its 64 KiB, and a row-ordered map's metatile
// words through DB = [$D6]: those are work-RAM banks $7E/$7F here (a random
// bank reaches unmapped addresses, whose open-bus reads the interpreter and
// the translated code answer differently). A column-ordered map's tail runs
// with DB = [$D6] and stores through the low work-RAM mirror: $7E or $80.
// The section offset $08A1 is 0 or $C0; the decimal flag is clear; S lies
// where the calls' return addresses do not overwrite the banks.
void tilemap_banks(RoutineSweep& t, Entry& e, bool row_ordered) {
    // The banks' word (dp $D5) must lie clear of the calls' stack frames.
    const uint16_t banks = static_cast<uint16_t>(e.d + wram::LevelMapBank);
    if (banks + 1 >= e.s - 0x40 && banks <= e.s)
        e.s = banks >= 0x0182 ? static_cast<uint16_t>(banks - 2) : static_cast<uint16_t>(0x01FF);
    const uint8_t map_bank = (t.rng_() & 1) ? 0x7F : 0x7E;
    const uint8_t high = row_ordered ? ((t.rng_() & 1) ? 0x7F : 0x7E) : ((t.rng_() & 1) ? 0x80 : 0x7E);
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::LevelMapBank), static_cast<uint16_t>(map_bank | high << 8));
    // The section offset is 0 or $C0: the tail's buffer index ORs it in, and
    // a random one sends its stores past the bank into the stack page.
    t.fix_wram_word(wram::TilemapStreamState, (t.rng_() & 1) ? 0x00C0 : 0x0000);
    // Binary mode, as the game runs them: in decimal mode the loop's ADC #8
    // steps past its end index and the run loops through the bank.
    e.flags &= static_cast<uint8_t>(~0x08);
}

// The camera routines read the followed sprite's slot words by the slot
// offset in Y: an even offset of the slot table (2-$32), as the hero's
// index routine or the sprite pass hands over (a random Y reads unmapped
// addresses).
// The approach's shift counts $1B17 and $1B19 are 1-8 (0 would shift 65,536
// times).
void camera_slot(RoutineSweep& t, Entry& e) {
    e.y = static_cast<uint16_t>(2 + 2 * (t.rng_() % 25));
    t.fix_wram_word(0x1B17, static_cast<uint16_t>(1 + t.rng_() % 8));
    t.fix_wram_word(0x1B19, static_cast<uint16_t>(1 + t.rng_() % 8));
}

// ---- End of tilemap streaming and camera: helpers ---------------------------------

// ---- Terrain query ------------------------------------------------------------

// The level set-up always stores one of the three terrain handlers in $1B0F
// before any sprite queries the terrain; the handlers (written by their
// effect) answer as stubs, so a query ends at its handler's RTL.
void terrain_handler(RoutineSweep& t, Entry&) {
    const KitLabel* handlers[3] = {&lbl::CODE_81800D, &lbl::CODE_818168, &lbl::CODE_81831B};
    for (const KitLabel* h : handlers) t.fix_stub(*h, StubReturn::kRtl);
    t.fix_wram_word(0x1B0F, static_cast<uint16_t>(handlers[t.rng_() % 3]->addr));
}

// A query for a sprite slot: X and CurrentSpriteSlot (dp $82) a main slot
// offset (a seeded one reaches the I/O area with the slot reads, where the
// two runs' open bus differs).
void terrain_slot_query(RoutineSweep& t, Entry& e) {
    terrain_handler(t, e);
    e.x = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(e.d + 0x82), e.x);
}

// ---- End of terrain query: helpers ---------------------------------------------

// ---- Sprite physics, hitboxes and the routine-call command: helpers ---------------

// A sprite-physics entry as the sprite pass makes it: D = 0, the decimal flag
// clear, DB = $80, a main slot offset ($02-$32) in X and in CurrentSpriteSlot
// (DP $82), HeroIndex 0 or 2. With seeded X the slot fields ($0E89,X, $0DB9,X
// ...) land on I/O registers, whose open-bus reads differ between the
// translated and the interpreted run.
void physics_entry(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sweep_main_slot(t);
    e.d = 0;
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    e.x = slot;
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::HeroIndex, static_cast<uint16_t>(2 * (t.rng_() % 2)));
}

// The routine-call command's entry as the dispatcher leaves it, in the
// animation engine's world (anim_world): DB = $BE, A = X = a seeded command
// table offset, Y at the command byte of a call entry at $BE:F080 that names
// (seeded) the listed routine CODE_BDF488 (clears the slot's type and
// placement words: the script pointer stays, stepping goes on), the RTL at
// $BE:F100 (not listed: run interpreted as the long call), or a small routine
// at $BE:F110 that points the slot's script at another script (the step
// ends). The call entry is followed by a frame entry and the restart command
// $80, like the small scripts of anim_world.
constexpr uint16_t kCallScript = 0xF080;
constexpr uint16_t kScriptChanger = 0xF110;

void routine_call_entry(RoutineSweep& t, Entry& e) {
    const uint16_t slot = anim_world(t, e);
    e.db = 0xBE;
    const uint32_t targets[] = {lbl::CODE_BDF488.addr, 0xBE0000u | kAnimFrameRoutine, 0xBE0000u | kScriptChanger};
    const uint32_t target = targets[t.rng_() % std::size(targets)];
    const uint32_t at = 0xBE0000u | kCallScript;
    t.fix_rom_byte(at, static_cast<uint8_t>(0x80 | t.rng_() % 0x20));
    t.fix_rom_word(at + 1, static_cast<uint16_t>(target));
    t.fix_rom_byte(at + 3, static_cast<uint8_t>(target >> 16));
    t.fix_rom_byte(at + 4, static_cast<uint8_t>(1 + t.rng_() % 0x20));
    t.fix_rom_word(at + 5, t.rand16());
    t.fix_rom_byte(at + 7, 0x80);
    // LDA #script; STA $116D,X; RTL
    const uint32_t changer = 0xBE0000u | kScriptChanger;
    const uint16_t other = anim_script(t);
    t.fix_rom_byte(changer, 0xA9);
    t.fix_rom_word(changer + 1, other);
    t.fix_rom_byte(changer + 3, 0x9D);
    t.fix_rom_word(changer + 4, wram::AnimScriptPointer);
    t.fix_rom_byte(changer + 6, 0x6B);
    t.fix_wram_word(wram::AnimScriptPointer + slot, kCallScript);
    e.a = e.x = static_cast<uint16_t>(2 * (t.rng_() % 0x20));
    e.y = kCallScript;
}

// ---- End of sprite physics, hitboxes and the routine-call command helpers ---------

// ---- Tile-shape height routines: helpers ----------------------------------------

// The lookups hand a curve shape the offset 0-15 in A (high byte 0): with a
// seeded A its TAX; LDA $81:86E5,X reaches bank $82's I/O registers and
// unmapped addresses ($82:2000-$82:7FFF), whose open-bus reads the two runs
// answer differently.
void tile_shape_offset(RoutineSweep& t, Entry& e) { e.a = static_cast<uint16_t>(t.rng_() % 16); }

// ---- End of tile-shape height routines: helpers ---------------------------------

// ---- Sound driver interface (bank $8A): helpers ------------------------------------

// The port waits never end against a seeded state: the sound CPU here is a
// stand-in that echoes port 0 and answers the boot signature and the ready
// reply from what the CPU wrote (the same in both runs), with D = 0 and
// DB = $80 as the routines need (the ports are absolute addresses in the data
// bank), SoundPortToggle at $AA, which the stand-in shows before any write.
// apu_answer is the fixture's own; a member pointer taken through a class
// that makes it public reaches it from the rule.
struct SoundSweepAccess : RoutineSweep {
    using routine_test::RoutineTest::apu_answer;
};

void sound_answers(RoutineSweep& t) {
    void (routine_test::RoutineTest::*answer)(routine_test::ApuAnswer) = &SoundSweepAccess::apu_answer;
    (t.*answer)([](int port, const uint8_t w[4], int) -> uint8_t {
        const bool any = (w[0] | w[1] | w[2] | w[3]) != 0;
        if (port == 0) return any ? w[0] : 0xAA;
        if (port == 1) return w[2] == 0xE0 && w[3] == 0x05 && !(w[0] & 1) ? 0xFF : 0xBB;
        return 0x00;
    });
}

// The start-up path: the stand-in (SoundPortToggle at $AA where the path
// starts after the bootstrap), the driver upload's second block ($C9:2D95)
// and data set 10 (entry at $8A:B177) two bytes each (zero bytes would send
// 65,536).
void sound_start_up(RoutineSweep& t) {
    sound_answers(t);
    t.fix_wram_byte(wram::SoundPortToggle, 0xAA); // for the entries after the bootstrap
    t.fix_rom_word(0xC92D95, 2);
    t.fix_rom_word(0xC92D97, 0x1300);
    t.fix_rom_word(0x8AB177, 0x0000);
    t.fix_rom_byte(0x8AB179, 0xC5);
    t.fix_rom_word(0xC50000, 2);
    t.fix_rom_word(0xC50002, 0x0800);
    // The power-on sequence's two sound data blocks ($1B and $0A, through
    // CODE_B99023): empty sample lists at $8A:F100.
    t.fix_rom_word(0x8AB20D + 2 * 0x1B, 0xF100);
    t.fix_rom_word(0x8AB20D + 2 * 0x0A, 0xF100);
    t.fix_rom_word(0x8AF100, 0xFFFF);
}

void sound_cpu_stand_in(RoutineSweep& t, Entry& e) {
    sound_answers(t);
    e.d = 0;
    e.db = 0x80;
    t.fix_wram_byte(wram::SoundPortToggle, 0xAA);
}

// A routine that requests a sound through the command submission.
Rule sound_request(const char* label) {
    return Rule{.label = label,
                .why = "requests a sound: the command waits for port 0 to echo the toggle at dp $00, so D = 0, "
                       "SoundPortToggle $AA and DB $80 (the ports), the stand-in echoing",
                .fix = sound_cpu_stand_in};
}

// A block of 1-8 seeded bytes in bank $C0 (ScratchPointer at its 4-byte
// header, UploadByteCount its length): a seeded pointer reaches the I/O area
// and a seeded count runs 65,536 bytes.
void sound_block(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    const uint16_t count = static_cast<uint16_t>(1 + t.rng_() % 8);
    t.fix_rom_word(0xC02000, count);
    t.fix_rom_word(0xC02002, t.rand16());
    for (uint16_t i = 0; i < count; ++i) t.fix_rom_byte(0xC02004u + i, t.rand8());
    t.fix_wram_word(wram::ScratchPointer, 0x2000);
    t.fix_wram_byte(wram::ScratchPointer + 2, 0xC0);
    t.fix_wram_word(wram::UploadByteCount, count);
}

// Sample 2 (three bytes at $C3:0000, a seeded loop offset) and the list
// {2, $FFFF} at $C4:0000 in SampleListPointer; list offset Y = 0.
void sound_sample_list(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    t.fix_rom_word(0x89FF06, 0x0000);
    t.fix_rom_byte(0x89FF08, 0xC3);
    t.fix_rom_word(0xC30000, t.rand16());
    t.fix_rom_word(0xC30002, 3);
    for (uint32_t i = 0; i < 3; ++i) t.fix_rom_byte(0xC30004 + i, t.rand8());
    t.fix_rom_word(0xC40000, 2);
    t.fix_rom_word(0xC40002, 0xFFFF);
    t.fix_wram_word(wram::SampleListPointer, 0x0000);
    t.fix_wram_word(wram::SampleListPointer + 2, 0x00C4);
    e.y = 0;
}

// The lists the sample-set routines name in bank $8A: the common list at
// $8A:B245 and song 1's at $8A:F100 (entry 1 of the song table), A = 1.
void sound_song_lists(RoutineSweep& t, Entry& e) {
    sound_sample_list(t, e);
    t.fix_rom_word(0x8AB245, 2);
    t.fix_rom_word(0x8AB247, 0xFFFF);
    t.fix_rom_word(0x8AB20F, 0xF100);
    t.fix_rom_word(0x8AF100, 2);
    t.fix_rom_word(0x8AF102, 0xFFFF);
    e.a = 1;
}

// Data set 1 (entry at $8A:B15C) a two-byte block at $C5:0000; A = 1. The
// driver upload's second block ($C9:2D95) two bytes as well.
void sound_data_sets(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    t.fix_rom_word(0x8AB15C, 0x0000);
    t.fix_rom_byte(0x8AB15E, 0xC5);
    t.fix_rom_word(0xC50000, 2);
    t.fix_rom_word(0xC50002, t.rand16());
    t.fix_rom_word(0xC50004, t.rand16());
    t.fix_rom_word(0xC92D95, 2);
    t.fix_rom_word(0xC92D97, 0x1300);
    e.a = 1;
}

// ---- End of sound driver interface helpers -----------------------------------------

// ---- Sound-effect requests, collision B entries and small sprite types: helpers ----

// The minecart's collision entry as the sprite pass makes it (physics_entry),
// with a terrain handler behind $1B0F for its probe ahead.
void collision_b_entry(RoutineSweep& t, Entry& e) {
    physics_entry(t, e);
    terrain_handler(t, e);
}

// A sprite main routine in the animation engine's world (anim_world), with
// the decimal flag clear as the sprite pass runs it and the despawn stubbed
// (its slot release reads the seeded palette and VRAM block words).
void sprite_main_entry(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    e.flags &= static_cast<uint8_t>(~0x08);
    t.fix_stub(lbl::Sprite_Despawn, StubReturn::kRtl);
}

// ---- End of sound-effect requests, collision B entries and small sprite types: helpers

// ---- Speed approach and sprite support routines (banks $BF, $BD, $BC): helpers ---

// The current sprite's world as the sprite code has it: D = 0, DB = $80,
// binary mode; CurrentSpriteSlot a main slot (also in X and Y), its
// PlacementIndex an entry 0-255 or $8000; EntranceNumber and
// ReturnEntranceNumber entrances 0-255, the node words dp $76/$78 nodes
// 0-255, ActiveHeroSelector 1 or 2, SpritePassCountdown 0-3. Seeded slots,
// entrances or nodes read the slot arrays and the image's tables on the I/O
// area, where the two runs' open bus differs.
uint16_t support_world(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sweep_main_slot(t);
    e.d = 0;
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    e.x = slot;
    e.y = slot;
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::sprite_slots::PlacementIndex + slot,
                    (t.rng_() % 4) ? static_cast<uint16_t>(t.rng_() % 256) : 0x8000);
    t.fix_wram_word(wram::EntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::ReturnEntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::map_links::FromNode, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::map_links::ToNode, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + t.rng_() % 2));
    t.fix_wram_word(wram::SpritePassCountdown, static_cast<uint16_t>(t.rng_() % 4));
    return slot;
}

// A entrance number 0-255 (the progress-index lookups).
void support_entrance_in_a(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    e.a = static_cast<uint16_t>(t.rng_() % 256);
}

// X and Y entrances 0-255 (the node link).
void support_link_entrances(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    e.x = static_cast<uint16_t>(t.rng_() % 256);
    e.y = static_cast<uint16_t>(t.rng_() % 256);
}

// A mark number 0-17 (a seeded number runs the rotation loop up to 65,535
// times without a write, past the step cap).
void support_mark(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    e.a = static_cast<uint16_t>(t.rng_() % 18);
}

// The fill's entry as its two entries leave it: A an animation number, Y the
// active hero's slot (2 or 4), X the partner's (Y XOR 6).
void support_fill(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    e.y = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    e.x = static_cast<uint16_t>(e.y ^ 6);
    e.a = static_cast<uint16_t>(t.rng_() % 0x100);
}

// The rate table of the speed approach ($BF:B255, nine words) and the shift
// chain it names ($BF:B273-$BF:B27B: eight LSR A, RTS; not listed by any
// routine file), so that the JSR ($B255,X) reaches the same code in both
// runs; A a rate index 0-8, Y = X = the current sprite's slot.
void speed_approach_entry(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    const uint16_t rates[9] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
    for (uint32_t i = 0; i < 9; ++i) t.fix_rom_word(0xBFB255u + 2u * i, rates[i]);
    for (uint32_t i = 0; i < 8; ++i) t.fix_rom_byte(0xBFB273u + i, 0x4A);
    t.fix_rom_byte(0xBFB27B, 0x60);
    e.a = static_cast<uint16_t>(t.rng_() % 9);
}

// The second half of the y approach as the first half leaves it: X = 2 x a
// rate index 0-8, Y the slot.
void speed_approach_second_half(RoutineSweep& t, Entry& e) {
    speed_approach_entry(t, e);
    e.x = static_cast<uint16_t>(2 * (t.rng_() % 9));
}

// ---- End of speed approach and sprite support routines: helpers -------------------

// ---- Level-name sprites, dispatchers, upload lists, fills, songs, presets: helpers ----

// EntranceNumber (dp $3E, from the seeded D) is one of the 230 entrances, so
// that a table indexed by it stays inside the bank's ROM (a seeded number
// sends the index into bank $BA's I/O and open-bus area).
void entrance_in_range(RoutineSweep& t, Entry& e) {
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::EntranceNumber), static_cast<uint16_t>(t.rng_() % 230));
}

// The level-name tables: text set 0, whose name pointer table at $B8:F000
// names one string of 1-4 characters at $B8:F100 for every entrance (the
// name number table is zero); OamWritePointer one of the first 16 entries,
// so the entries land in the OAM shadow; D = 0 as on the map screen (the
// tables are read through dp $4C-$4E, the entries written at dp 0 + X).
void level_name_tables(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_wram_word(wram::TextSetOffset, 0);
    t.fix_wram_word(wram::EntranceNumber, static_cast<uint16_t>(t.rng_() % 230));
    t.fix_wram_word(wram::OamWritePointer, static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 16)));
    t.fix_rom_word(0xB8A17A, 0xF000);
    t.fix_rom_word(0xB8F000, 0xF100);
    const int n = 1 + static_cast<int>(t.rng_() % 4);
    for (int i = 0; i < n; ++i)
        t.fix_rom_byte(0xB8F100u + static_cast<uint32_t>(i), static_cast<uint8_t>((t.rand8() & 0x7F) | (i == n - 1 ? 0x80 : 0)));
    t.fix_stub(lbl::CODE_B89D41, StubReturn::kRts);
}

// Upload lists 0-3 at $B9:A994 (offsets from the table): empty, one plain
// entry, a plain and a packed entry, two packed entries; sources in bank $C0
// (ROM), counts of 2-64 bytes (a seeded list reads entries from anywhere).
void upload_lists(RoutineSweep& t, Entry& e) {
    const uint32_t table = 0xB9A994;
    const uint16_t offsets[4] = {0x0008, 0x0009, 0x0011, 0x0020};
    for (int i = 0; i < 4; ++i) t.fix_rom_word(table + 2u * i, offsets[i]);
    auto entry = [&](uint32_t at, uint16_t vram, bool packed) {
        t.fix_rom_byte(at, 0xC0);
        t.fix_rom_word(at + 1, t.rand16());
        t.fix_rom_word(at + 3, static_cast<uint16_t>((vram & 0x7FFF) | (packed ? 0x8000 : 0)));
        t.fix_rom_word(at + 5, static_cast<uint16_t>(2 + 2 * (t.rng_() % 32)));
    };
    t.fix_rom_byte(table + 0x08, 0);
    entry(table + 0x09, t.rand16(), false);
    t.fix_rom_byte(table + 0x10, 0);
    entry(table + 0x11, t.rand16(), false);
    entry(table + 0x18, t.rand16(), true);
    t.fix_rom_byte(table + 0x1F, 0);
    entry(table + 0x20, t.rand16(), true);
    entry(table + 0x27, t.rand16(), true);
    t.fix_rom_byte(table + 0x2E, 0);
    e.a = static_cast<uint16_t>(t.rng_() % 4);
    t.fix_stub(lbl::GFX_DecompressToWRAM, StubReturn::kRtl); // unpacks from wherever the seeded source lies
}

// A dispatcher's table: entrances 0-3 name two stubbed known handlers (each
// returns by RTL to the level load chain's JSL).
void dispatch_words(RoutineSweep& t, Entry& e, uint32_t table, const KitLabel& a, const KitLabel& b) {
    t.fix_stub(a, StubReturn::kRtl);
    t.fix_stub(b, StubReturn::kRtl);
    for (int i = 0; i < 4; ++i) t.fix_rom_word(table + 2u * i, static_cast<uint16_t>((i & 1 ? b : a).addr));
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::EntranceNumber), static_cast<uint16_t>(t.rng_() % 4));
}

// The sound driver's transfers and command word answer as stubs: written,
// they wait on the sound CPU's answers, which no seeded state provides.
void sound_driver_stubs(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::CODE_8AB40F, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_8AB1C6, StubReturn::kRtl);
    t.fix_stub(lbl::APU_SubmitCommand, StubReturn::kRtl);
}

// A music handler: the sound driver stubbed as above.
Rule music_handler(const char* label) {
    return Rule{.label = label,
                .why = "a music handler: entered by JSL as the level load chain's frame; the sound driver's transfers "
                       "and command word are stubs (they wait on the sound CPU's answers)",
                .jsl = true,
                .fix = sound_driver_stubs};
}

// The initial fills: the column builders and the column upload answer as
// stubs (run for real from seeded states, their data bank and buffers send
// the fill's absolute accesses anywhere, and the loops never meet their end).
void fill_columns(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::Level_BuildTilemapColumn_TypeA, StubReturn::kRtl);
    t.fix_stub(lbl::Level_BuildTilemapColumn_TypeB, StubReturn::kRtl);
    t.fix_stub(lbl::Level_DMATilemapColumnToVRAM, StubReturn::kRtl);
}

// ---- End of level-name sprites, dispatchers, upload lists, fills, songs, presets: helpers --

// ---- Save files, decompressor, world map and readouts (bank $B8) ------------------

// A small compressed block at $C1:1000 (seeded dictionary and commands,
// output below 200 bytes), its bank in A and its address in Y.
void b8_compressed_block(RoutineSweep& t, Entry& e) {
    const uint32_t at = 0xC11000;
    for (uint32_t i = 0; i < 64; ++i) t.fix_rom_word(at + 2 * i, t.rand16());
    uint32_t p = at + 0x80;
    int out = 0;
    for (int k = 0; k < 8; ++k) {
        int n = 1 + static_cast<int>(t.rng_() % 8);
        switch (t.rng_() % 4) {
        case 0: // literal
            t.fix_rom_byte(p++, static_cast<uint8_t>(n));
            for (int i = 0; i < n; ++i) t.fix_rom_byte(p++, t.rand8());
            break;
        case 1: // run
            t.fix_rom_byte(p++, static_cast<uint8_t>(0x40 | n));
            t.fix_rom_byte(p++, t.rand8());
            break;
        case 2: // copy from an index already written or just beyond
            t.fix_rom_byte(p++, static_cast<uint8_t>(0x80 | n));
            t.fix_rom_word(p, static_cast<uint16_t>(t.rng_() % (out + 4)));
            p += 2;
            break;
        default: // dictionary word
            t.fix_rom_byte(p++, static_cast<uint8_t>(0xC0 | (t.rng_() % 64)));
            n = 2;
            break;
        }
        out += n;
    }
    t.fix_rom_byte(p, 0x00);
    e.a = static_cast<uint16_t>((e.a & 0xFF00) | 0xC1);
    e.y = 0x1000;
}

// Save records: the six entries of the record table at $B8:944B point at
// $30:6000 + $116 n (battery RAM), and A is a record number 0-5.
void b8_save_record(RoutineSweep& t, Entry& e) {
    for (uint32_t n = 0; n < 6; ++n) {
        uint16_t a = static_cast<uint16_t>(0x6000 + 0x116 * n);
        t.fix_rom_word(0xB8944B + 3 * n, a);
        t.fix_rom_byte(0xB8944D + 3 * n, 0x30);
    }
    e.a = static_cast<uint16_t>(t.rng_() % 6);
}

// A string of 0-8 characters in low WRAM at $1F00 (bank $B8 reaches it), a
// tile for some characters, OamWritePointer with room, a y of high byte 0.
void b8_sprite_text(RoutineSweep& t, Entry& e) {
    int n = static_cast<int>(t.rng_() % 9);
    for (int i = 0; i < n; ++i) {
        uint8_t code = static_cast<uint8_t>(t.rng_() % 0x7E);
        t.fix_wram_byte(0x1F00 + i, code);
        t.fix_rom_byte(0xB89CC3 + code, static_cast<uint8_t>(t.rng_() % 2 ? t.rand8() : 0));
    }
    t.fix_wram_byte(0x1F00 + n, static_cast<uint8_t>(0x80 | t.rand8()));
    e.x = 0x1F00;
    t.fix_wram_word(static_cast<uint16_t>(e.d + 0x8E), static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 96)));
    t.fix_wram_word(static_cast<uint16_t>(e.d + 0x4E), t.rand8());
}


const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = {
        start_up_path("I_RESET",
                      "the whole start-up path from the reset vector: the Mode 7 picture is a small seeded rectangle, "
                      "one seed, spread yield deadlines"),
        start_up_path("CODE_80BA2C",
                      "the power-on sequence: the Mode 7 picture is a small seeded rectangle, one seed, spread yield "
                      "deadlines"),
        start_up_path("CODE_808020",
                      "runs on into the power-on sequence: DB = $00 as the reset code leaves it, the Mode 7 picture a "
                      "small seeded rectangle, one seed, spread yield deadlines",
                      true),
        start_up_path("CODE_808047",
                      "runs on into the power-on sequence: the Mode 7 picture is a small seeded rectangle, one seed, "
                      "spread yield deadlines"),
        {.label = "CODE_80C0B4",
         .why = "A and X point at the picture: a small seeded rectangle at $E9:C50A",
         .fix = map_writer_entry},
        {.label = "bank_00_C0B4",
         .why = "A and X point at the picture: a small seeded rectangle at $E9:C50A",
         .fix = map_writer_entry},
        start_up_path("Reset_Entry",
                      "runs on through the start routine into the game start and the power-on sequence: the Mode 7 "
                      "picture is a small seeded rectangle, one seed, spread yield deadlines"),
        {.label = "CODE_809713",
         .why = "entrance 0-3, whose table words point at stubbed handlers and frame routines",
         .fix = dispatcher_table},
        {.label = "CODE_809720",
         .why = "entrance 0-3, whose table words point at stubbed handlers and frame routines",
         .fix = dispatcher_table},
        {.label = "I_NMI",
         .why = "its one instruction jumps (JML) to the NMI body, whose rest from $80:A97D has no listing: there "
                "the sweep puts the NMI's end (PLY, PLX, PLA, then RTS), and the NMI is entered by JSR so that "
                "the RTS ends the run (an RTI would not end the direct run's nested interpreter run)",
         .fix = nmi_tail},
        {.label = "I_IRQ",
         .why = "interrupt entry: a native frame on the stack, the variant run directly",
         .how = How::kInterrupt},
        {.label = "CODE_8080F7",
         .why = "the routine is its wait: under the scheduler the wait's idle loop brings the interpreter back "
                "to the routine's own address, so the body is run directly",
         .how = How::kDirect},
        {.label = "CODE_80C157",
         .why = "effect form with a complete listing; yields at its entry under the scheduler, so the body is "
                "run directly; its calls leave the kit's return address on the dead stack",
         .how = How::kDirect,
         .dead_stack = true,
         .effect = true},
        {.label = "CODE_80C0F8",
         .why = "effect form with a complete listing",
         .effect = true},
        {.label = "CODE_80CC94",
         .why = "effect form with a complete listing",
         .effect = true},

        // ---- Frame routines, VBlank handlers, start-up clears, NMI body (bank $80) ---
        {.label = "bank_80_A96C",
         .why = "the rest of the NMI routine from $80:A97D has no listing: there the sweep puts the NMI's end "
                "(PLY, PLX, PLA restore the words the block saved, then RTS to the harness's caller)",
         .fix = nmi_tail},
        {.label = "CODE_8095B6",
         .why = "the sprite-graphics DMA queue holds 0-4 pending entries of 2-512 bytes from ROM (banks $C0-$FF) or "
                "WRAM, then one that is not pending: seeded entries start DMAs whose sources run into I/O registers "
                "and unmapped addresses, whose values depend on the clock and the last bus value, which a yield "
                "changes; the palette queue's indices lie below 16 (CODE_80A2CD reads the entry they name)",
         .fix = level_vblank},
        {.label = "CODE_8096C4",
         .why = "the sprite-graphics DMA queue holds 0-4 pending entries of 2-512 bytes from ROM (banks $C0-$FF) or "
                "WRAM, then one that is not pending: seeded entries start DMAs whose sources run into I/O registers "
                "and unmapped addresses, whose values depend on the clock and the last bus value, which a yield "
                "changes; the palette queue's indices lie below 16 (CODE_80A2CD reads the entry they name)",
         .fix = level_vblank},
        {.label = "CODE_8099B7",
         .why = "the frame's streaming step (CODE_818B60): the map bank [$D5] is $7E or $7F and the tail's bank "
                "[$D6] $7E or $80 (random banks read open bus, which a yield inside the column loop answers "
                "differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 as the OAM writers leave it (CODE_80A203 runs for real)",
         .fix = level_frame},
        start_up_path("CODE_80A8D8",
                      "runs on into the game start and the power-on sequence: DB = $00 as the reset code leaves it, the "
                      "Mode 7 picture a small seeded rectangle, one seed, spread yield deadlines",
                      true),

        // ---- End of frame routines, VBlank handlers, start-up clears, NMI body -----

        // ---- VBlank handlers, palette queue, joypad, OAM and HUD pass (bank $80) ------
        {.label = "CODE_80A2CD",
         .why = "the palette queue's indices lie below 16, as its producers leave them: a seeded read index sends "
                "the entry's reads past the queue into I/O registers and open bus",
         .fix = palette_queue},
        {.label = "CODE_808C6C", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
        {.label = "CODE_808CDC", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
        {.label = "CODE_808D43", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
        {.label = "CODE_808DB4", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
        {.label = "CODE_808E38", .why = "as the other level VBlank handlers; BackdropFlashCounter is 0-3 as its producer stores it (a seeded high byte sends the flash colour reads past the table into open bus)", .fix = flash_vblank},
        {.label = "CODE_808F28", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
        {.label = "CODE_808F9C", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
        {.label = "CODE_808FFE", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
        {.label = "CODE_80A203",
         .why = "OamWritePointer is a multiple of 4 from $0200 to $0400, as every OAM writer leaves it (outside "
                "that the translation stops where the console code would run on through memory)",
         .fix = oam_pointer},
        {.label = "CODE_809137", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
        {.label = "CODE_809196", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
        {.label = "CODE_8093B5", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
        {.label = "CODE_809728", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_809756", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_80978C", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_8097C1", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_8097EC", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_809821", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_809842", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_80986C", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_809897", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_8098CC", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_8098FC", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_80992F", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_809964", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_809993", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_8099DB", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_809A02", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "CODE_809AA8", .why = "a level frame routine whose joypad read and OAM tail hiding run for real: the streaming step's map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (random banks read open bus, which a yield answers differently), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of 4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of memory); MarkedSpriteSlot a main slot offset (the OAM pass's marker reads the slot's words); no letter display request (the spawn entry's init scripts would run on seeded slot data)", .fix = level_frame},
        {.label = "HUD_UpdateBananaCounter", .why = "OamWritePointer on its grid with room for the counter's seven entries, as the frame pass leaves it (the display trusts it and indexes OamHighBitTable with it)", .fix = [](RoutineSweep& t, Entry& e) { oam_room(t, e, 7); }},
        {.label = "CODE_80A332", .why = "OamWritePointer on its grid with room for the counter's seven entries, as the frame pass leaves it (the display trusts it and indexes OamHighBitTable with it)", .fix = [](RoutineSweep& t, Entry& e) { oam_room(t, e, 7); }},
        {.label = "CODE_80A38A", .why = "OamWritePointer on its grid with room for the counter's seven entries, as the frame pass leaves it (the display trusts it and indexes OamHighBitTable with it)", .fix = [](RoutineSweep& t, Entry& e) { oam_room(t, e, 7); }},
        {.label = "CODE_80A3B7", .why = "OamWritePointer on its grid with room for the counter's seven entries, as the frame pass leaves it (the display trusts it and indexes OamHighBitTable with it)", .fix = [](RoutineSweep& t, Entry& e) { oam_room(t, e, 7); }},
        {.label = "CODE_80A3BD", .why = "OamWritePointer on its grid with room for the counter's seven entries, as the frame pass leaves it (the display trusts it and indexes OamHighBitTable with it)", .fix = [](RoutineSweep& t, Entry& e) { oam_room(t, e, 7); }},
        {.label = "CODE_80A503", .why = "OamWritePointer on its grid with room for all 32 extra slots, as the frame pass leaves it (the routine trusts it and indexes OamHighBitTable with it)", .fix = [](RoutineSweep& t, Entry& e) { oam_room(t, e, 32); }},
        {.label = "OAM_BeginFrameAndDrawHUD", .why = "MarkedSpriteSlot is a main slot offset, as the bank-$BC handlers step it (the marker reads the slot's position words)", .fix = marked_slot},
        {.label = "CODE_80905C", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
        {.label = "CODE_8090C3", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
        {.label = "CODE_8091F5", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
        {.label = "CODE_809446", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
        {.label = "CODE_8094CC", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
        {.label = "CODE_809543", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
        {.label = "CODE_809604", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
        {.label = "CODE_BE80D2",
         .why = "Anim_Advance with the state word kept: the sprite in DP $82 and its script as Anim_Advance's rule "
                "sets them (anim_world; seeded script pointers send the run into any listed code, the OAM tail "
                "loop of CODE_80A203 among it, which never ends from a seeded pointer); entered by JSL",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { anim_world(t, e); }},
        {.label = "CODE_80A7ED", .why = "X is a sprite slot offset (0, 2 ... $72), as the rope list holds them, and OamWritePointer on its grid (a seeded X reads the slot fields past low WRAM, in I/O and open bus)", .fix = rope_slot},
        {.label = "CODE_80A7BE", .why = "the rope list as the rope sprites fill it: an even length below 16 and slot offsets in its words; OamWritePointer on its grid", .fix = rope_list},
        // ---- End of VBlank handlers, palette queue, joypad, OAM and HUD pass ----------




        // ---- Tilemap streaming and camera (banks $80 and $81) ----------------------
        {.label = "Level_BuildTilemapColumn_TypeA",
         .why = "the map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80 (work RAM: random banks "
                "read open bus, which the two sides answer differently), the section offset 0 or $C0, binary mode",
         .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, false); }},
        {.label = "Level_BuildTilemapColumn_TypeB",
         .why = "the map bank [$D5] and the metatile set bank [$D6] are $7E or $7F (work RAM: random banks read "
                "open bus, which the two sides answer differently), the section offset 0 or $C0, binary mode",
         .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, true); }},
        {.label = "CODE_818B60",
         .why = "entered by JSL (the row builder it jumps to returns by RTL); the map bank [$D5] is $7E or $7F "
                "and the tail's bank [$D6] $7E or $80, the section offset 0 or $C0, binary mode",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, false); }},
        {.label = "CODE_818B6B",
         .why = "entered by JSL (the row builder it jumps to returns by RTL); the map bank [$D5] is $7E or $7F "
                "and the tail's bank [$D6] $7E or $80, the section offset 0 or $C0, binary mode",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, false); }},
        {.label = "CODE_818CE7",
         .why = "entered by JSL (the column builder it jumps to returns by RTL); the map bank [$D5] and the "
                "metatile set bank [$D6] are $7E or $7F, the section offset 0 or $C0, binary mode",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, true); }},
        {.label = "CODE_809CD0",
         .why = "Y is the followed sprite's slot offset (even, 2-$32): a random Y reads the slot words from "
                "unmapped addresses (open bus); the shift counts $1B17 and $1B19 are 1-8",
         .fix = camera_slot},
        {.label = "CODE_809E32",
         .why = "Y is the active hero's slot offset (2 or 4; the hero index routine, a stub here, leaves Y as "
                "it is) and ActiveHeroSelector 0-2; the first screen's column builds: the map bank [$D5] is $7E "
                "or $7F, the tail's bank [$D6] $7E or $80, the section offset 0 or $C0, binary mode",
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 tilemap_banks(t, e, false);
                 e.y = (t.rng_() & 1) ? 4 : 2;
                 t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(t.rng_() % 3));
             }},

        // ---- End of tilemap streaming and camera ----------------------------------



        // ---- Sprite spawn entries, init scripts and the sprite pass (banks $B5, $BF)
        {.label = "CODE_B58000",
         .why = "spawn entry, called by JSL (the script's closing command or the failure exit returns by RTL): "
                "D = 0, Y at a small seeded init script (set-field words and commands without operands, then a "
                "closing command; the command table seeded among those handlers), one slot type word 0 in half "
                "the seeds",
         .jsl = true,
         .fix = spawn_entry},
        {.label = "CODE_B58019",
         .why = "the spawn entries' failure jump, reached from an entry called by JSL: the failure exit returns "
                "by RTL",
         .jsl = true},
        {.label = "CODE_B5801C",
         .why = "spawn entry, called by JSL: D = 0, Y at a small seeded init script, one slot type word 0 in "
                "half the seeds",
         .jsl = true,
         .fix = spawn_entry},
        {.label = "CODE_B5802F",
         .why = "spawn entry, called by JSL: D = 0, Y at a small seeded init script, one slot type word 0 in "
                "half the seeds",
         .jsl = true,
         .fix = spawn_entry},
        {.label = "CODE_B58037",
         .why = "spawn entry, called by JSL (its end is an RTL of the failure exit or of the closing command; "
                "entered by JSR the RTL pulls a seeded bank): D = 0, Y at a small seeded init script",
         .jsl = true,
         .fix = spawn_entry},
        {.label = "CODE_B58041",
         .why = "spawn entry, called by JSL: D = 0, Y at a small seeded init script, one slot type word 0 in "
                "half the seeds",
         .jsl = true,
         .fix = spawn_entry},
        {.label = "CODE_B5804C",
         .why = "spawn entry, called by JSL: D = 0, Y at a small seeded init script, one slot type word 0 in "
                "half the seeds",
         .jsl = true,
         .fix = spawn_entry},
        {.label = "CODE_B58052",
         .why = "spawn entry for the caller's slot, called by JSL: D = 0, SpawnedSpriteSlot a main slot, Y at a "
                "small seeded init script",
         .jsl = true,
         .fix = spawn_entry},
        {.label = "CODE_B58060",
         .why = "script start, jumped to by a spawn entry called by JSL: D = 0, X a slot, Y at a small seeded "
                "init script (set-field words on slot arrays and commands without operands, then a closing "
                "command; the command table seeded among those handlers), DB seeded",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 script_run(t, e, {}, 0, true);
                 e.d = 0;
             }},
        {.label = "CODE_B58064",
         .why = "set-field form, reached from the loop head of a script run called by JSL: A = the set-field "
                "word at Y, a slot in X, the rest a small seeded script, DB = $B5",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 const uint16_t w = kSlotArrays[t.rng_() % std::size(kSlotArrays)];
                 script_run(t, e, {w, t.rand16()});
                 e.a = w;
             }},
        {.label = "CODE_B5806A",
         .why = "Y += 4 and the loop head of a script run called by JSL: Y four bytes before a small seeded "
                "script, a slot in X, DB = $B5",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { script_run(t, e, {}, 4); }},
        {.label = "CODE_B5806E",
         .why = "loop head of a script run called by JSL: Y at a small seeded script, a slot in X, DB = $B5 (a "
                "seeded table or script jumps anywhere, also back into the loop head through the interpreter)",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { script_run(t, e, {}); }},
        {.label = "CODE_B5806C",
         .why = "Y += 2 and the loop head of a script run called by JSL: Y two bytes before a small seeded "
                "script, a slot in X, DB = $B5",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { script_run(t, e, {}, 2); }},
        {.label = "CODE_B580BC",
         .why = "animation command in a script run called by JSL: Y at its command word and an animation "
                "number below $60 whose AnimScriptTable word leads to one frame entry, a small seeded script "
                "after them, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 const uint16_t n = bcd_animation_number(t);
                 one_frame_animation(t, n);
                 handler_entry(t, e, {n});
             }},
        {.label = "CODE_B58121",
         .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
                "script after it, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(0)},
        {.label = "CODE_BF804B",
         .why = "restricted walk, jumped to from the pass (called by JSL) with A = the mode word AND $001A, "
                "non-zero: every type's table entry names a small main routine, type words 0 or in $01-$78, "
                "D = 0",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 sprite_pass(t, e);
                 const uint16_t modes[] = {0x0002, 0x0002, 0x0008, 0x000A, 0x0010, 0x001A};
                 e.a = modes[t.rng_() % std::size(modes)];
             }},
        {.label = "CODE_B580CF",
         .why = "closing command (a branch to $B5:80B6): its RTL ends the script run, called by JSL; entered "
                "by JSR the RTL pulls a seeded bank",
         .jsl = true,
         .fix = seeded_operands(0)},
        {.label = "CODE_B580D1",
         .why = "sub-script command of a script run called by JSL: its operand points at a second small "
                "seeded script, then the outer script goes on; slots in range, DB = $B5",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 const uint32_t sub = kSweepSubScripts + 2 * static_cast<uint32_t>(t.rng_() % 0x100);
                 handler_entry(t, e, {static_cast<uint16_t>(sub)});
                 small_script(t, sub, {});
             }},
        {.label = "CODE_B580E5",
         .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
                "script after it, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(0)},
        {.label = "CODE_B580F7",
         .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
                "script after it, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(0)},
        {.label = "CODE_B5810C",
         .why = "init-script command in a script run called by JSL: Y at its command word and a seeded word, a "
                "small seeded script after them, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(1)},
        {.label = "CODE_B58136",
         .why = "palette command in a script run called by JSL: Y at its command word and a seeded palette id, "
                "a small seeded script after them, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(1)},
        {.label = "CODE_B58152",
         .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
                "script after it, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(0)},
        {.label = "CODE_B58164",
         .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
                "script after it, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(0)},
        {.label = "CODE_B58179",
         .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
                "script after it, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(0)},
        {.label = "CODE_B5818E",
         .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
                "script after it, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(0)},
        {.label = "CODE_B581A3",
         .why = "hero animation command in a script run called by JSL: Y at its command word and an animation "
                "number below $60 whose AnimScriptTable words (first and second hero) lead to one frame entry "
                "of seeded duration and frame (a seeded number reads a script from anywhere in bank $BE), a "
                "small seeded script after them, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 const uint16_t n = bcd_animation_number(t);
                 one_frame_animation(t, n);
                 handler_entry(t, e, {n});
             }},
        {.label = "CODE_B581CB",
         .why = "init-script command in a script run called by JSL: Y at its command word and a seeded word, a "
                "small seeded script after them, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(1)},
        {.label = "CODE_B581E3",
         .why = "init-script command in a script run called by JSL: Y at its command word and a seeded word, a "
                "small seeded script after them, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(1)},
        {.label = "CODE_B5821E",
         .why = "offset command in a script run called by JSL: Y at its command word and two seeded offsets, a "
                "small seeded script after them, the new sprite and the spawner in main slots, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(2)},
        {.label = "CODE_B58283",
         .why = "field-by-facing command in a script run called by JSL: Y at its command word, a slot array "
                "base (the field it writes; a seeded base writes anywhere in bank $00, the stack included) and "
                "a seeded value, a small seeded script after them, main slots, DB = $B5",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 handler_entry(t, e, {kSlotArrays[t.rng_() % std::size(kSlotArrays)], t.rand16()});
             }},
        {.label = "CODE_B582A5",
         .why = "palette command in a script run called by JSL: Y at its command word and a seeded word, a "
                "small seeded script after them, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(1)},
        {.label = "CODE_B582BF",
         .why = "screen offset command in a script run called by JSL: Y at its command word and two seeded "
                "offsets, a small seeded script after them, the new sprite and the spawner in main slots, "
                "DB = $B5",
         .jsl = true,
         .fix = seeded_operands(2)},
        {.label = "CODE_B5831C",
         .why = "contact-point command in a script run called by JSL: Y at its command word, a small seeded "
                "script after it, SpawnedSpriteSlot a main slot, DB = $B5",
         .jsl = true,
         .fix = seeded_operands(0)},
        {.label = "CODE_B5833B",
         .why = "graphics command in a script run called by JSL: Y at its command word, a type (present in a "
                "main slot in half the seeds) and two seeded words, a small seeded script after them; the "
                "upload queue offset $170D is 0 or 8 (it indexes the queue's words)",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 const uint16_t type = static_cast<uint16_t>(1 + t.rng_() % 0x78);
                 if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + sweep_main_slot(t)), type);
                 t.fix_wram_word(0x170D, t.rng_() % 2 ? uint16_t{0} : uint16_t{8});
                 handler_entry(t, e, {type, t.rand16(), t.rand16()});
             }},
        {.label = "CODE_B583C7",
         .why = "call command in a script run called by JSL: its operand names a small routine of bank $B5 "
                "(LDA #seeded; STA $1F00; RTS), a small seeded script after it, SpawnedSpriteSlot a main "
                "slot, DB = $B5",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 const uint16_t v = t.rand16();
                 const uint8_t routine[] = {0xA9, static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                                            0x8D, 0x00, 0x1F, 0x60};
                 for (uint32_t i = 0; i < sizeof routine; ++i) t.fix_rom_byte(kSweepB5Routine + i, routine[i]);
                 handler_entry(t, e, {static_cast<uint16_t>(kSweepB5Routine)});
             }},
        {.label = "CODE_B583D8",
         .why = "animation command in a script run called by JSL: Y at its command word and a seeded word, a "
                "small seeded script after them, SpawnedSpriteSlot a main slot, DB = $B5; the AnimScriptTable "
                "word of the animation it starts ($13F) leads to one frame entry",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 one_frame_animation(t, 0x13F);
                 handler_entry(t, e, {t.rand16()});
             }},
        {.label = "CODE_BF8000",
         .why = "the sprite pass, called by JSL (its RTL is in the labels it jumps to): every type's table "
                "entry names a small main routine, type words 0 or in $01-$78, the mode word a mode value or "
                "seeded, D = 0",
         .jsl = true,
         .fix = sprite_pass},
        {.label = "CODE_BF8087",
         .why = "type dispatch, called by JSL (the main routine returns by RTL): A = a type in $01-$78 whose "
                "table entry names a small main routine",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 sprite_pass(t, e);
                 e.a = static_cast<uint16_t>(1 + t.rng_() % 0x78);
             }},
        {.label = "CODE_BF808A",
         .why = "type dispatch, called by JSL (the main routine returns by RTL): X = 4 x a type in $01-$78 "
                "whose table entry names a small main routine",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 sprite_pass(t, e);
                 e.x = static_cast<uint16_t>(4 * (1 + t.rng_() % 0x78));
             }},
        {.label = "CODE_BF8091",
         .why = "active-hero and attribute walks, jumped to from the pass (called by JSL) with A = the mode "
                "word AND $001A, bit 3 or 4 set: every type's table entry names a small main routine, type "
                "words 0 or in $01-$78, D = 0",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 sprite_pass(t, e);
                 const uint16_t modes[] = {0x0008, 0x000A, 0x0010, 0x0012, 0x0018, 0x001A};
                 e.a = modes[t.rng_() % std::size(modes)];
             }},

        // ---- End of sprite spawn entries, init scripts and the sprite pass --------



        // ---- Sprite physics, hitboxes and the routine-call command (banks $BB, $BE, $BF) --

        {.label = "CODE_BFAC45",
         .why = "the ledge test reads the slot of CurrentSpriteSlot: a main slot offset $02-$32 in X and DP $82, D = 0, decimal flag clear, DB = $80 "
                "(seeded slots put $0E89,X and the other slot words on I/O registers, whose open-bus reads "
                "differ between the two runs); its terrain query jumps through $1B0F: a handler's address "
                "there, the handlers stubbed",
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 physics_entry(t, e);
                 terrain_handler(t, e);
             }},
        {.label = "CODE_BFAF38",
         .why = "the gravity step reads the slot of CurrentSpriteSlot and the hero words of HeroIndex: a main slot offset $02-$32 in X and DP $82, D = 0, decimal flag clear, DB = $80 "
                "(seeded slots put $0E89,X and the other slot words on I/O registers, whose open-bus reads "
                "differ between the two runs)",
         .fix = physics_entry},
        {.label = "CODE_BFAF4E",
         .why = "the gravity step reads the slot in X: a main slot offset $02-$32 in X and DP $82, D = 0, decimal flag clear, DB = $80 "
                "(seeded slots put $0E89,X and the other slot words on I/O registers, whose open-bus reads "
                "differ between the two runs)",
         .fix = physics_entry},
        {.label = "CODE_BFAF97",
         .why = "the horizontal move reads the slot in X: a main slot offset $02-$32 in X and DP $82, D = 0, decimal flag clear, DB = $80 "
                "(seeded slots put $0E89,X and the other slot words on I/O registers, whose open-bus reads "
                "differ between the two runs)",
         .fix = physics_entry},
        {.label = "CODE_BFB0D1",
         .why = "the horizontal move reads the slot in X: a main slot offset $02-$32 in X and DP $82, D = 0, decimal flag clear, DB = $80 "
                "(seeded slots put $0E89,X and the other slot words on I/O registers, whose open-bus reads "
                "differ between the two runs)",
         .fix = physics_entry},
        {.label = "CODE_BFB0FE",
         .why = "the vertical move reads the slot in X: a main slot offset $02-$32 in X and DP $82, D = 0, decimal flag clear, DB = $80 "
                "(seeded slots put $0E89,X and the other slot words on I/O registers, whose open-bus reads "
                "differ between the two runs)",
         .fix = physics_entry},
        {.label = "CODE_BE815F",
         .why = "Y at a call entry that names a routine (the listed CODE_BDF488, an unlisted RTL, or a small "
                "routine that moves the slot's script pointer) followed by a frame entry and the restart command; "
                "DB = $BE; the step ends in the runner's or the command's RTL, so entered by JSL "
                "(routine_call_entry, anim_world)",
         .jsl = true,
         .fix = routine_call_entry},
        // ---- End of sprite physics, hitboxes and the routine-call command ---------



        // ---- Animation engine (bank $BE) ---------------------------------------------
        {.label = "Anim_Advance",
         .why = "one tick of the sprite in DP $82: a slot offset 0-$72 whose script pointer names an entry of a "
                "small looping script and whose per-frame routine is none or an RTL (anim_world); entered by JSL "
                "as every caller does",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { anim_world(t, e); }},
        {.label = "Player_SetAnimation",
         .why = "A is a hero animation number 0-7 or $48, whose script (for either hero) is a small looping script; "
                "DP $82 a slot offset 0-$72, DP $84 0 or 2 (anim_world); entered by JSL as every caller does (the "
                "step's RTL returns)",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 anim_world(t, e);
                 e.a = t.rng_() % 3 == 0 ? 0x48 : static_cast<uint16_t>(t.rng_() % 8);
             }},
        {.label = "CODE_BE8000",
         .why = "DP $82 is a slot offset 0-$72: a seeded one reaches the I/O area with its indexed reads, where "
                "the two runs' open bus differs (anim_world)",
         .fix = [](RoutineSweep& t, Entry& e) { anim_world(t, e); }},
        {.label = "CODE_BE8044",
         .why = "A (the base) plus the seeded sprite type $0D45,X less $22 is an animation number 0-7, whose script "
                "is a small looping script; DP $82 a slot offset 0-$72 (anim_world); the decimal flag clear (in "
                "decimal mode the seeded type's sum is no animation number of the table); entered by JSL "
                "(Anim_Start's RTL returns)",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 const uint16_t slot = anim_world(t, e);
                 const uint16_t type = t.rand16();
                 t.fix_wram_word(wram::SpriteType + slot, type);
                 e.flags &= static_cast<uint8_t>(~0x08);
                 e.a = static_cast<uint16_t>(t.rng_() % 8 + 0x22 - type);
             }},
        {.label = "CODE_BE8054",
         .why = "DP $84 is 0 or 2, the hero's mount word $0512,Y a slot offset 0-$72 that plays (one seed in two) "
                "the animation asked for; A an animation number 0-7, whose script is a small looping script "
                "(anim_world)",
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 anim_world(t, e);
                 const uint16_t hero = t.rng_() % 2 ? 2 : 0;
                 t.fix_wram_word(wram::HeroIndex, hero);
                 const uint16_t mount = anim_slot(t);
                 t.fix_wram_word(wram::HeroInputWords + hero, mount);
                 e.a = static_cast<uint16_t>(t.rng_() % 8);
                 if (t.rng_() % 2)
                     t.fix_wram_word(wram::AnimNumber + mount, static_cast<uint16_t>(e.a + (hero ? 0x68 : 0)));
                 t.fix_wram_word(wram::AnimScriptPointer + mount, anim_script(t));
                 t.fix_wram_word(0x130D + mount, 0);
             }},
        {.label = "CODE_BE8086",
         .why = "A (the base) plus the seeded sprite type $0D45,X less 9 is an animation number 0-7, whose script is "
                "a small looping script; DP $82 a slot offset 0-$72 (anim_world); the decimal flag clear (in "
                "decimal mode the seeded type's sum is no animation number of the table); entered by JSL "
                "(Anim_Start's RTL returns)",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 const uint16_t slot = anim_world(t, e);
                 const uint16_t type = t.rand16();
                 t.fix_wram_word(wram::SpriteType + slot, type);
                 e.flags &= static_cast<uint8_t>(~0x08);
                 e.a = static_cast<uint16_t>(t.rng_() % 8 + 9 - type);
             }},
        {.label = "CODE_BE80F6",
         .why = "the stepper's entry: X the slot offset, Y an entry of a small looping script, DB = $BE; the step "
                "ends in the RTL of the per-frame routine runner, so entered by JSL (anim_world)",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 anim_script_entry(t, e);
                 e.y = static_cast<uint16_t>(anim_script(t) + 3 * (t.rng_() % 4));
             }},
        {.label = "CODE_BE811B",
         .why = "X is the slot offset 0-$72 whose per-frame routine is none or an RTL; ends in the runner's RTL, so "
                "entered by JSL (anim_world)",
         .jsl = true,
         .fix = anim_script_entry},
        {.label = "CODE_BE8120",
         .why = "shows a frame entry: X the slot offset 0-$72, Y a frame entry of a small script less 1, DB = $BE; "
                "a seeded slot reaches a seeded per-frame routine word and jumps to whatever it names; ends in the "
                "runner's RTL, so entered by JSL (anim_world)",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 anim_script_entry(t, e);
                 e.y = static_cast<uint16_t>(anim_script(t) + 3 * (t.rng_() % 3) - 1);
             }},
        {.label = "CODE_BE813E",
         .why = "A holds the restart command $80 in its high byte (seeded low byte), Y the command's address less 1 "
                "in a small looping script, DB = $BE; ends in the runner's RTL, so entered by JSL (anim_world)",
         .jsl = true,
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 anim_script_entry(t, e);
                 e.a = static_cast<uint16_t>(0x8000 | t.rand8());
                 e.y = static_cast<uint16_t>(anim_script(t) + 9 - 1);
             }},
        {.label = "CODE_BE814C",
         .why = "restart: DP $82 a slot offset 0-$72 playing an animation 0-7 whose script is a small looping "
                "script, DB = $BE as the dispatcher leaves it; ends in the runner's RTL, so entered by JSL "
                "(anim_world)",
         .jsl = true,
         .fix = anim_script_entry},
        {.label = "CODE_BE9202",
         .why = "a routine that scripts call: X the slot offset, DB = $BE, D = 0, DP $84 0 or 2; a seeded hero "
                "index reaches the I/O area with its indexed reads, where the two runs' open bus differs",
         .fix = anim_script_entry},
        {.label = "bank_BE_91DA",
         .why = "a routine that scripts call: X the slot offset, DB = $BE, D = 0; its x speed small in one seed in "
                "two, so that hero animation $48 starts (anim_world); a seeded X reaches the I/O area with its "
                "indexed reads, where the two runs' open bus differs",
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 anim_script_entry(t, e);
                 if (t.rng_() % 2)
                     t.fix_wram_word(wram::SpriteXSpeed + e.x, static_cast<uint16_t>(t.rng_() % 0x60 - 0x30));
             }},
        {.label = "bank_BE_9267",
         .why = "a routine that scripts call: X the slot offset, DB = $BE, D = 0, DP $84 0 or 2; a seeded hero "
                "index reaches the I/O area with its indexed reads, where the two runs' open bus differs",
         .fix = anim_script_entry},

        // ---- End of animation engine ---------------------------------------------

        // ---- Terrain query -------------------------------------------------------
        {.label = "Collision_GetSurfaceYAtPoint",
         .why = "the query's tail jump through $1B0F: a handler's address there, the handlers stubbed; X a slot "
                "offset (a seeded X reaches the I/O area, where the two runs' open bus differs)",
         .jsl = true,
         .fix = terrain_slot_query},
        {.label = "CODE_818003",
         .why = "the query's tail jump through $1B0F: a handler's address there, the handlers stubbed",
         .jsl = true,
         .fix = terrain_handler},
        {.label = "CODE_BFACB3",
         .why = "its terrain query jumps through $1B0F: a handler's address there, the handlers stubbed; X a slot "
                "offset (a seeded X reaches the I/O area, where the two runs' open bus differs)",
         .fix = terrain_slot_query},
        {.label = "Sprite_TerrainCollisionA",
         .why = "its terrain query jumps through $1B0F: a handler's address there, the handlers stubbed; X a slot "
                "offset (a seeded X reaches the I/O area, where the two runs' open bus differs)",
         .fix = terrain_slot_query},
        // ---- End of terrain query ------------------------------------------------

        // ---- Tile-shape height routines (bank $81) --------------------------------
        {.label = "CODE_818601",
         .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
                "load read I/O registers and open bus in bank $82)",
         .fix = tile_shape_offset},
        {.label = "CODE_81860E",
         .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
                "load read I/O registers and open bus in bank $82)",
         .fix = tile_shape_offset},
        {.label = "CODE_81861B",
         .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
                "load read I/O registers and open bus in bank $82)",
         .fix = tile_shape_offset},
        {.label = "CODE_818628",
         .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
                "load read I/O registers and open bus in bank $82)",
         .fix = tile_shape_offset},
        {.label = "CODE_818635",
         .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
                "load read I/O registers and open bus in bank $82)",
         .fix = tile_shape_offset},
        {.label = "CODE_818642",
         .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
                "load read I/O registers and open bus in bank $82)",
         .fix = tile_shape_offset},
        {.label = "CODE_81864F",
         .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
                "load read I/O registers and open bus in bank $82)",
         .fix = tile_shape_offset},
        {.label = "CODE_81865C",
         .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
                "load read I/O registers and open bus in bank $82)",
         .fix = tile_shape_offset},
        {.label = "CODE_818665",
         .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
                "load read I/O registers and open bus in bank $82)",
         .fix = tile_shape_offset},
        {.label = "CODE_818672",
         .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
                "load read I/O registers and open bus in bank $82)",
         .fix = tile_shape_offset},
        // ---- End of tile-shape height routines ------------------------------------

        // ---- Sound driver interface (bank $8A) -----------------------------------
        {.label = "APU_SubmitCommand",
         .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80 (the ports), SoundPortToggle $AA",
         .fix = sound_cpu_stand_in},
        {.label = "CODE_8AB0E8",
         .why = "a sound-CPU stand-in that shows $BBAA and echoes port 0; D = 0, DB = $80 (the ports)",
         .fix = sound_cpu_stand_in},
        {.label = "CODE_8AB12E",
         .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; the second block two bytes long (a zero "
                "count sends 65,536); one seed, spread yield deadlines ($0D7E bytes)",
         .max_seeds = 1,
         .yield_deadlines = 12,
         .fix = sound_data_sets},
        {.label = "CODE_8AB1C6",
         .why = "a sound-CPU stand-in that echoes port 0 and answers $FF after the start message; D = 0, DB = $80; "
                "data set 1 a two-byte block",
         .fix = sound_data_sets},
        {.label = "CODE_8AB4FF",
         .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; a block of 1-8 bytes in ROM (a seeded "
                "pointer reaches the I/O area, a seeded count runs 65,536 bytes)",
         .fix = sound_block},
        {.label = "CODE_8AB4E6",
         .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; a block of 1-8 bytes in ROM behind its "
                "header",
         .fix = sound_block},
        {.label = "CODE_8AB44A",
         .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; a one-sample list in ROM, Y = 0 (seeded "
                "pointers and ids read the I/O area or never meet $FFFF)",
         .fix = sound_sample_list},
        {.label = "CODE_8AB424",
         .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; a one-sample list in ROM",
         .fix = sound_sample_list},
        {.label = "CODE_8AB437",
         .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; a one-sample list in ROM",
         .fix = sound_sample_list},
        {.label = "CODE_8AB3F1",
         .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; the common list a one-sample list",
         .fix = sound_song_lists},
        {.label = "CODE_8AB40F",
         .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; song 1's list a one-sample list",
         .fix = sound_song_lists},
        // Callers of the sound request entries and of the command submission.
        sound_request("Sound_QueueSFX_Far"),
        sound_request("Sound_QueueSFX"),
        sound_request("CODE_BFFB16"),
        sound_request("Sound_QueueSFX_Alt_Far"),
        sound_request("CODE_BFFAFA"),
        sound_request("CODE_BFFB03"),
        sound_request("Sound_QueueSFX_Alt2_Far"),
        sound_request("CODE_BFFB2B"),
        sound_request("CODE_BFFB34"),
        sound_request("CODE_BFFB3A"),
        sound_request("CODE_BFFB3E"),
        sound_request("CODE_BFFB19"),
        sound_request("CODE_BFFAE7"),
        sound_request("CODE_809813"),
        // ---- End of sound driver interface ----------------------------------------

        // ---- Sound-effect requests, collision B entries, small sprite types and save RAM (banks $BF, $B8)
        {.label = "CODE_BFFB46",
         .why = "the minecart's collision entry reads the slot of CurrentSpriteSlot: a main slot offset in X and "
                "DP $82, D = 0, decimal flag clear, DB = $80 (seeded slots reach the I/O area, where the two runs' "
                "open bus differs); its probe ahead jumps through $1B0F: a handler's address there, the handlers "
                "stubbed",
         .jsl = true,
         .fix = collision_b_entry},
        {.label = "QVR1_NorSpr66_PipsStars_Main",
         .why = "its animation step runs the slot's script: the engine's world (anim_world), decimal flag clear; "
                "the despawn it jumps to is stubbed (its release reads seeded palette and VRAM block words)",
         .jsl = true,
         .fix = sprite_main_entry},
        {.label = "QVR1_NorSpr40_UnknownSprite_Main",
         .why = "its animation step runs the slot's script: the engine's world (anim_world), decimal flag clear",
         .jsl = true,
         .fix = sprite_main_entry},
        {.label = "CODE_B891AF",
         .why = "the writer reads the table at $B8:91DA + 4 x SramSignatureIndex: the index one of 0 to 4 as the "
                "game keeps it (a seeded index reaches the I/O area, where the two runs' open bus differs)",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry&) {
             t.fix_wram_word(wram::SramSignatureIndex, static_cast<uint16_t>(t.rng_() % 5));
         }},
        {.label = "CODE_B88128",
         .why = "the carrier lookup reads HeroInputWords at X - 2: X a hero slot offset, 2 or 4, as its caller "
                "passes (a seeded X reaches the I/O area, where the two runs' open bus differs)",
         .fix = [](RoutineSweep& t, Entry& e) { e.x = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)); }},
        // ---- End of sound-effect requests, collision B entries and small sprite types

        // ---- Speed approach and sprite support routines (banks $BF, $BD, $BC) -------
        {.label = "CODE_BDF78C",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BDF6FF",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BDF751",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BDF7D4",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BDF81C",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BDF85B",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BDF693",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCBC63",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCBC77",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCBA14",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCB9E4",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCB9ED",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCBA3C",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCB99D",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BDF7D0",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BDF845",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BDF849",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BDF852",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BDF6A9",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BDF6D4",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCBC98",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCBCA2",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCBCB9",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCBCB1",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCBCB5",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCBC37",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCBBBA",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCBBCF",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCB963",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCB999",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCB952",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCB872",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCB864",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCB82A",
         .why = "the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_BCBAB1",
         .why = "A an entrance 0-255: a seeded A reads the progress table on the I/O area of bank $BD, where the two runs' open bus differs",
         .fix = support_entrance_in_a},
        {.label = "CODE_BCBAAD",
         .why = "A an entrance 0-255: a seeded A reads the progress table on the I/O area of bank $BD, where the two runs' open bus differs",
         .jsl = true,
         .fix = support_entrance_in_a},
        {.label = "CODE_BCB9C6",
         .why = "X and Y entrances 0-255 (support_link_entrances): seeded ones read the progress table on the I/O area",
         .fix = support_link_entrances},
        {.label = "CODE_BCB9C2",
         .why = "X and Y entrances 0-255 (support_link_entrances): seeded ones read the progress table on the I/O area",
         .jsl = true,
         .fix = support_link_entrances},
        {.label = "CODE_BCB912",
         .why = "A a mark 0-17: a seeded mark runs the rotation loop up to 65,535 times without a write, past the step cap; the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = support_mark},
        {.label = "CODE_BCB895",
         .why = "A, X and Y as its two entries leave them (support_fill): the hero slots 2 and 4; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = support_fill},
        {.label = "CODE_BFB191",
         .why = "the rate table at $BF:B255 and the shift chain it names placed, A a rate index 0-8, Y the slot (speed_approach_entry); seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = speed_approach_entry},
        {.label = "CODE_BFB1CD",
         .why = "the rate table at $BF:B255 and the shift chain it names placed, A a rate index 0-8, Y the slot (speed_approach_entry); seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = speed_approach_entry},
        {.label = "CODE_BFB21B",
         .why = "the rate table at $BF:B255 and the shift chain it names placed, A a rate index 0-8, Y the slot (speed_approach_entry); seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .jsl = true,
         .fix = speed_approach_entry},
        {.label = "CODE_BFB21F",
         .why = "the rate table at $BF:B255 and the shift chain it names placed, A a rate index 0-8 (speed_approach_entry); seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = speed_approach_entry},
        {.label = "CODE_BFB1E5",
         .why = "the rate table at $BF:B255 and the shift chain it names placed, A a rate index 0-8 (speed_approach_entry); seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = speed_approach_entry},
        {.label = "CODE_BFB1EC",
         .why = "the rate table and shift chain placed, X = 2 x a rate index 0-8, Y the slot (speed_approach_second_half); seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
         .fix = speed_approach_second_half},
        {.label = "CODE_BFB267",
         .why = "D = 0, DB = $80 (support_world): the routine only shifts A and uses dp $4C",
         .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
        {.label = "CODE_809F61",
         .why = "its call of the progress-index lookup CODE_BCBAAD (run for real) reads the table at $BC:BABA + "
                "EntranceNumber: D = 0 and an entrance 0-255 (a seeded number reaches the I/O area of bank $BD, "
                "where the two runs' open bus differs)",
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 e.d = 0;
                 t.fix_wram_word(wram::EntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
             }},
        // ---- End of speed approach and sprite support routines -----------------------

        // ---- Level-name sprites, dispatchers, upload lists, fills, songs, presets (banks $B8, $B9) --
        {.label = "CODE_B89F08",
         .why = "the level-name tables name a short string in ROM, the text set 0, OamWritePointer inside the OAM "
                "shadow, D = 0 (seeded tables and pointers read and write anywhere)",
         .fix = level_name_tables},
        {.label = "CODE_B9AD17",
         .why = "an entrance of the 230, so the colour-math record lies in bank $B9's ROM",
         .fix = entrance_in_range},
        {.label = "CODE_B9900B",
         .why = "a display handler: entered by JSL as the level load chain's frame; an entrance of the 230 for the "
                "colour math it jumps to",
         .jsl = true,
         .fix = entrance_in_range},
        music_handler("CODE_B98582"),
        music_handler("CODE_B98589"),
        music_handler("CODE_B99015"),
        music_handler("CODE_B9901C"),
        {.label = "CODE_B99023",
         .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
         .fix = sound_driver_stubs},
        {.label = "CODE_B99027",
         .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
         .fix = sound_driver_stubs},
        {.label = "CODE_B99036",
         .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
         .fix = sound_driver_stubs},
        {.label = "CODE_B99049",
         .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
         .fix = sound_driver_stubs},
        {.label = "CODE_B990CE",
         .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
         .fix = sound_driver_stubs},
        {.label = "CODE_B990E7",
         .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
         .fix = sound_driver_stubs},
        {.label = "CODE_B991A2",
         .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
         .fix = sound_driver_stubs},
        {.label = "CODE_B98000",
         .why = "entered by JSL; entrances 0-3, whose table words name two stubbed graphics handlers",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { dispatch_words(t, e, 0xB9801E, lbl::CODE_B98590, lbl::CODE_B98597); }},
        {.label = "CODE_B98010",
         .why = "entered by JSL; entrances 0-3, whose table words name two stubbed display handlers",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { dispatch_words(t, e, 0xB981EA, lbl::CODE_B985F0, lbl::CODE_B98608); }},
        {.label = "CODE_B98017",
         .why = "entered by JSL; entrances 0-3, whose table words name two stubbed music handlers",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry& e) { dispatch_words(t, e, 0xB983B6, lbl::CODE_B986FC, lbl::CODE_B98703); }},
        {.label = "GFX_ProcessUploadList",
         .why = "lists 0-3 of a small table in ROM (seeded list numbers read entries, sources and counts from "
                "anywhere)",
         .fix = upload_lists},
        {.label = "CODE_B99100",
         .why = "the column builders and the column upload are stubs (from seeded states their data bank and "
                "buffers send the fill's accesses anywhere)",
         .fix = fill_columns},
        {.label = "CODE_B991BC",
         .why = "the column builders and the column upload are stubs (from seeded states their data bank and "
                "buffers send the fill's accesses anywhere)",
         .fix = fill_columns},
        {.label = "CODE_B9921D",
         .why = "the column builders and the column upload are stubs (from seeded states their data bank and "
                "buffers send the fill's accesses anywhere)",
         .fix = fill_columns},
        {.label = "CODE_B992B2",
         .why = "the column builders and the column upload are stubs (from seeded states their data bank and "
                "buffers send the fill's accesses anywhere)",
         .fix = fill_columns},
        {.label = "CODE_B99362",
         .why = "the column builders and the column upload are stubs (from seeded states their data bank and "
                "buffers send the fill's accesses anywhere)",
         .fix = fill_columns},
        {.label = "CODE_B993BA",
         .why = "the column builders and the column upload are stubs (from seeded states their data bank and "
                "buffers send the fill's accesses anywhere)",
         .fix = fill_columns},
        {.label = "CODE_B99412",
         .why = "the column builders and the column upload are stubs (from seeded states their data bank and "
                "buffers send the fill's accesses anywhere)",
         .fix = fill_columns},
        // ---- End of level-name sprites, dispatchers, upload lists, fills, songs, presets ----

        // ---- Save files, decompressor, world map and readouts (bank $B8) ---------
        {.label = "GFX_DecompressToWRAM",
         .why = "A and Y point at a small seeded compressed block at $C1:1000; a seeded source reads unmapped "
                "addresses, where the two runs' open bus differs, or runs on without an end byte",
         .jsl = true,
         .fix = b8_compressed_block},
        {.label = "CODE_B89700",
         .why = "A and Y point at a small seeded compressed block at $C1:1000; a seeded source reads unmapped "
                "addresses, where the two runs' open bus differs, or runs on without an end byte",
         .fix = b8_compressed_block},
        {.label = "CODE_B8946F",
         .why = "runs on into the record loader's long entry, which returns by RTL: entered by JSL",
         .jsl = true},
        {.label = "CODE_B899DA",
         .why = "runs on into the world-map table defaults, which return by RTL: entered by JSL",
         .jsl = true},
        {.label = "CODE_B89618",
         .why = "jumps (JML) to the power-on start, which runs on into the power-on sequence and never returns: "
                "the start is a stub that returns by RTL, and the routine is entered by JSL",
         .jsl = true,
         .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_808047, StubReturn::kRtl); }},
        {.label = "CODE_B89D41",
         .why = "A is an entrance number 0-255 (the index lookup is a stub that returns it): a seeded one reaches "
                "the I/O area with the indexed reads, where the two runs' open bus differs",
         .fix = [](RoutineSweep& t, Entry& e) { e.a = t.rand8(); }},
        {.label = "CODE_B89C63",
         .why = "X points at a string of 0-8 characters ended by a byte with bit 7 set, OamWritePointer has room, "
                "the y word's high byte is 0: a seeded X reads unmapped addresses and a seeded pointer writes "
                "into I/O registers",
         .fix = b8_sprite_text},
        {.label = "CODE_B896AC",
         .why = "A:Y is a record in WRAM bank $7E or in battery RAM at $30:6000-$67FF: a seeded pointer reads "
                "unmapped addresses, where the two runs' open bus differs",
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 bool staging = t.rng_() % 2;
                 e.a = staging ? 0x007E : 0x0030;
                 e.y = staging ? static_cast<uint16_t>(t.rng_() % 0xFE00)
                               : static_cast<uint16_t>(0x6000 + t.rng_() % 0x6EA);
             }},
        {.label = "CODE_B89435",
         .why = "A is a record number 0-5 and the record table points into battery RAM: a seeded number reads "
                "the table's neighbours as record places, unmapped addresses among them",
         .fix = b8_save_record},
        {.label = "CODE_B896D6",
         .why = "A is a record number 0-5 and the record table points into battery RAM: a seeded number reads "
                "the table's neighbours as record places, unmapped addresses among them",
         .fix = b8_save_record},
        {.label = "CODE_B89CAD",
         .why = "X points at a string of 0-8 characters in low WRAM ended by a byte with bit 7 set: a seeded X "
                "reads unmapped addresses",
         .fix = b8_sprite_text},
        {.label = "CODE_B89D6F",
         .why = "EntranceNumber 0-255 (the index lookup is a stub that returns it) and OamWritePointer in the "
                "sprite table: a seeded entrance reaches unmapped addresses with the indexed reads, a seeded "
                "pointer writes into I/O registers",
         .fix =
             [](RoutineSweep& t, Entry& e) {
                 t.fix_wram_word(static_cast<uint16_t>(e.d + 0x3E), t.rand8());
                 t.fix_wram_word(static_cast<uint16_t>(e.d + 0x8E), static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 128)));
             }},
        // ---- End of save files, decompressor, world map and readouts -------------
    };
    return table;
}

// A rule names a written label; one that outlived its routine's rewrite
// would otherwise go unnoticed.
TEST(RoutineSweepRules, EveryRuleNamesAWrittenRoutineWithAListing) {
    for (const Rule& r : rules()) {
        SCOPED_TRACE(r.label);
        const Row* row = row_named(r.label);
        ASSERT_NE(row, nullptr) << "no such label";
        EXPECT_TRUE(written(*row)) << "no variant written";
        RoutineListing l = read_listing(r.label);
        EXPECT_FALSE(l.instructions.empty()) << "no listing";
        EXPECT_TRUE(l.precision == "instruction" || r.effect) << "precision " << l.precision;
    }
}

// A routine's first row is the one that applies; a second row for the same
// label (two families each adding one) would be silently dead.
TEST(RoutineSweepRules, EachLabelHasOneRule) {
    std::set<std::string> seen;
    for (const Rule& r : rules()) EXPECT_TRUE(seen.insert(r.label).second) << r.label << " has a second rule";
}

} // namespace
