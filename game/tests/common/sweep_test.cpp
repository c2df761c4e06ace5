// The sweep: every written variant whose routine file gives a complete
// listing (precision instruction or reconstructed) runs against the
// interpreter from a few seeded entry states (A, X, Y, D, DB, S, the flags
// and the low 8 KiB of WRAM), then through its forced yields. The callees
// the listing names answer as stubs (RTS for a JSR, RTL for a JSL, the
// frame's own return for a jump) unless they are written with a complete
// listing themselves, in which case both runs do their real work: the
// interpreted run from their bytes (every written label with listed bytes
// runs so there), the translated one by their variants, so a seed compares
// them too. One test per variant, named LABEL_MxXx, so
// a routine is covered the day it lands and CTest runs the variants in
// parallel.
//
// Seeds per variant: QVR1_SWEEP_SEEDS (default 3), from the index
// QVR1_SWEEP_SEED_BASE (default 0). Yield points walked in full
// per seed up to QVR1_SWEEP_YIELDS (default 32); a longer walk is replaced by
// that many deadlines spread over the run. A failure names the routine, the
// variant and the seed; the seeds are fixed, so a rerun repeats it.
//
// Routines that cannot run from any seeded state have a rule (fixed fields,
// how they are entered, fewer seeds); one that cannot be swept at all is
// listed with the reason and its test is skipped with that reason printed.
// The rules sit beside their bank's tests (game/tests/<bank>/*_sweep.cpp, see
// sweep.h) and register themselves; this file is the engine alone.
#include "sweep.h"

#include "listing.h"
#include "listing_image.h"

#include "interp/interp_hooks.h"

#include "snes/system/console.h"

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

namespace routine_sweep {
namespace {

// ---- The routine files' listings -------------------------------------------------

struct Instruction {
    uint32_t addr24;
    std::vector<uint8_t> bytes;
    bool own = true; // the file's own listing, not a copy of another label's
};

struct RoutineListing {
    bool found = false;
    std::string precision;
    std::vector<Instruction> instructions; // own runs and copies, in file order
    std::set<uint32_t> block_starts;       // of the file's own body, canonical (listing::block_starts)
    std::string copied_from;               // the first label whose listing the file copies, if any
    // Of a variant's body (read_listing with a variant, block_starts then
    // its own): the addresses whose block it emits more than once (a block
    // reached in either width, one copy per width), with each copy's widths
    // (M8 << 1 | X8).
    std::map<uint32_t, std::vector<int>> width_copies;
};

std::string file_of(const std::string& label, uint32_t addr24) {
    char bank[8];
    std::snprintf(bank, sizeof bank, "%02x", (addr24 >> 16) & 0xFF);
    std::string path = QVR1_GAME_DIR;
    path.append("/").append(bank).append("/").append(label).append(".cpp");
    return path;
}

uint32_t label_address(const std::string& label);

// The body function of the variant (0-3: M0X0 .. M1X1) in the file's text
// below the generated marker: from its definition up to the line that
// closes it; empty where the file defines no such function.
std::string variant_text(const std::string& text, size_t from, const std::string& label, int variant) {
    static const char* const kNames[4] = {"M0X0", "M0X1", "M1X0", "M1X1"};
    size_t at = std::string::npos, end = text.size();
    for (size_t p = from; p < text.size();) {
        size_t eol = text.find('\n', p);
        if (eol == std::string::npos) eol = text.size();
        const std::string line = text.substr(p, eol - p);
        std::string l, v;
        if (at == std::string::npos) {
            if (listing::variant_definition(line, l, v) && l == label && v == kNames[variant]) at = p;
        } else if (line == "}" || listing::variant_definition(line, l, v)) {
            end = eol;
            break;
        }
        p = eol + 1;
    }
    return at == std::string::npos ? std::string() : text.substr(at, end - at);
}

// The widths of each KIT_BLOCK of a body whose address the body names
// literally (KIT_BLOCK(0xBBAAAA, kit_cycles(kW8|kW16, kW8|kW16, ...))), by
// canonical address; a width the text does not give is read as 16 bits.
std::map<uint32_t, std::vector<int>> block_widths(const std::string& body) {
    std::map<uint32_t, std::vector<int>> out;
    const std::string head = "KIT_BLOCK(0x";
    for (size_t p = body.find(head); p != std::string::npos; p = body.find(head, p + 1)) {
        const unsigned long a = std::strtoul(body.c_str() + p + head.size(), nullptr, 16);
        const size_t close = body.find(';', p);
        const std::string call = body.substr(p, close == std::string::npos ? std::string::npos : close - p);
        const size_t k = call.find("kit_cycles(");
        int widths = 0;
        if (k != std::string::npos) {
            const std::string w = call.substr(k + 11, 10); // "kW8, kW16," and the like
            widths = (w.rfind("kW8", 0) == 0 ? 2 : 0) | (w.find(", kW8") != std::string::npos ? 1 : 0);
        }
        out[listing::canonical(static_cast<uint32_t>(a))].push_back(widths);
    }
    return out;
}

// The opening comment of the label's file: its precision line and listing
// lines, with the listings it copies from other labels at their bank. With
// a variant (0-3), the block starts are those of that variant's body
// function where the file defines one (a width's own reading of the bytes
// may have fewer blocks than the listing's), else the file's.
RoutineListing read_listing(const std::string& label, int depth = 0, int variant = -1) {
    RoutineListing r;
    const std::string path = file_of(label, label_address(label));
    std::ifstream in(path, std::ios::binary);
    if (!in || depth > 4) return r;
    r.found = true;
    std::stringstream text;
    text << in.rdbuf();
    // The one parser of the routine-file format (tools/gen_listing); its
    // faults are the build's listing step's to report.
    std::vector<std::string> faults;
    const listing::FileInfo f = listing::parse_file({path, text.str()}, faults);
    static const char* const kWords[] = {"", "instruction", "reconstructed", "effect"};
    r.precision = kWords[static_cast<int>(f.precision)];
    r.block_starts = listing::block_starts(text.str(), f);
    if (variant >= 0) {
        const std::string body = variant_text(text.str(), f.marker_pos, label, variant);
        std::set<uint32_t> starts = body.empty() ? std::set<uint32_t>{} : listing::block_starts(body, f);
        if (!starts.empty()) {
            r.block_starts = std::move(starts);
            for (auto& [a, widths] : block_widths(body))
                if (widths.size() > 1 && r.block_starts.count(a)) r.width_copies[a] = widths;
        }
    }
    for (const listing::Entry& e : f.entries) {
        if (e.run >= 0) {
            for (const listing::Instr& ins : f.runs[static_cast<size_t>(e.run)].instrs)
                if (!ins.data) r.instructions.push_back({ins.addr24, ins.bytes, true}); // data lines are not code
            continue;
        }
        if (r.copied_from.empty()) r.copied_from = e.alias;
        for (Instruction ins : read_listing(e.alias, depth + 1).instructions) {
            ins.addr24 = e.alias_bank << 16 | (ins.addr24 & 0xFFFF);
            ins.own = false;
            r.instructions.push_back(ins);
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

// The written labels with listed bytes in the image (the labels the
// reference interprets), read once.
const std::vector<KitLabel>& listed_labels() {
    static const std::vector<KitLabel> all = [] {
        std::vector<KitLabel> out;
        for (const Row& r : rows())
            if (written(r) && listing_chunks(r.name).count > 0)
                out.push_back(KitLabel{r.entry->address, r.name, nullptr, nullptr, nullptr, nullptr});
        return out;
    }();
    return all;
}

const char* const kVariantNames[4] = {"M0X0", "M0X1", "M1X0", "M1X1"};

// ---- The rules ---------------------------------------------------------------------

std::vector<RegisteredRule>& registry() {
    static std::vector<RegisteredRule> all;
    return all;
}

const Rule* rule_for(const std::string& label) {
    for (const RegisteredRule& r : rules())
        if (label == r.rule.label) return &r.rule;
    return nullptr;
}

// ---- The swept variants -----------------------------------------------------------

// Instruction listings given by the description and listings reconstructed
// from its steps are swept alike; an effect-form file (or a step-form one)
// only where its rule says the listing is complete.
bool sweeps_its_listing(const std::string& precision) {
    return precision == "instruction" || precision == "reconstructed";
}

bool sweepable_listing(const std::string& label, const RoutineListing& l) {
    if (!l.found || l.instructions.empty()) return false;
    const Rule* rule = rule_for(label);
    return sweeps_its_listing(l.precision) || (rule && rule->effect);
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

// The WAIs of every listing in the game (the files whose listed bytes hold
// a $CB at all are read), read once per process: a run reaches a wait
// through any path, not only through the calls the routine's listing names.
const std::set<uint32_t>& every_wait() {
    static const std::set<uint32_t> all = [] {
        std::set<uint32_t> out;
        std::set<std::string> read;
        for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
            const ListingChunk& c = g_listing_chunks[i];
            if (!std::memchr(c.bytes, 0xCB, c.len) || !read.insert(c.label).second) continue;
            for (const Instruction& ins : read_listing(c.label).instructions)
                if (ins.bytes[0] == 0xCB) out.insert(ins.addr24);
        }
        return out;
    }();
    return all;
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

// The routine's own instructions grouped by the block each belongs to (the
// last block start at or before it in the listing's order).
std::map<uint32_t, std::vector<uint32_t>> own_blocks(const RoutineListing& l, uint32_t addr24) {
    std::map<uint32_t, std::vector<uint32_t>> out;
    uint32_t block = addr24 & 0xFFFFFF;
    for (const Instruction& i : l.instructions) {
        if (!i.own) continue;
        if (l.block_starts.count(listing::canonical(i.addr24 & 0xFFFFFF))) block = i.addr24 & 0xFFFFFF;
        out[block].push_back(i.addr24 & 0xFFFFFF);
    }
    return out;
}

std::string addr_list(const std::vector<uint32_t>& addrs) {
    std::string out;
    char b[16];
    for (uint32_t a : addrs) {
        std::snprintf(b, sizeof b, "%s$%02X:%04X", out.empty() ? "" : " ", (a >> 16) & 0xFF, a & 0xFFFF);
        out += b;
    }
    return out;
}

// Two outcomes alike in everything expect_same_state compares.
bool same_state(const Outcome& e, const Outcome& a) {
    const RecompCpu& x = e.cpu;
    const RecompCpu& y = a.cpu;
    const uint8_t fx[] = {x.flag_n, x.flag_v, x.flag_m, x.flag_x, x.flag_d, x.flag_i, x.flag_z, x.flag_c, x.flag_e};
    const uint8_t fy[] = {y.flag_n, y.flag_v, y.flag_m, y.flag_x, y.flag_d, y.flag_i, y.flag_z, y.flag_c, y.flag_e};
    return x.a == y.a && x.x == y.x && x.y == y.y && x.s == y.s && x.d == y.d && x.db == y.db && x.pb == y.pb &&
           x.p == y.p && std::memcmp(fx, fy, sizeof fx) == 0 && e.stop_pc == a.stop_pc && e.wai_stop == a.wai_stop &&
           e.wram == a.wram && e.vram == a.vram && e.sram == a.sram && e.io == a.io && e.calls == a.calls;
}

} // namespace

// ---- Seeds that tell nothing -------------------------------------------------------

Skip skip_reason(const Outcome& reference) {
    using routine_test::StrayKind;
    if (routine_test::first_stray(reference, StrayKind::kUnheldCode).kind != StrayKind::kNone)
        return Skip::kUnheldCode;
    return reference.wai_stop ? Skip::kNone : Skip::kCap;
}

const char* skip_name(Skip why) {
    switch (why) {
    case Skip::kUnheldCode: return "unheld code";
    case Skip::kCap: return "cap";
    case Skip::kNone: break;
    }
    return "compared";
}

void expect_no_stray(const Outcome& run, const Outcome& reference, const char* what) {
    using routine_test::StrayKind;
    for (StrayKind k : {StrayKind::kUnheldCode, StrayKind::kOpenBus, StrayKind::kClockRead}) {
        const routine_test::Stray& s = routine_test::first_stray(run, k);
        const routine_test::Stray& r = routine_test::first_stray(reference, k);
        if (s.kind == StrayKind::kNone && r.kind == StrayKind::kNone) continue;
        if (r.kind == StrayKind::kNone) {
            ADD_FAILURE() << what << " " << routine_test::describe(s) << ", where the interpreted run did not";
            continue;
        }
        // Both runs make the same accesses in the same order, so the first
        // read that nothing answers (or the first clock-following DMA byte)
        // is at the same address: a wrong address that reads the same
        // open-bus byte (a bank carry into an identical system bank) shows
        // here.
        if (s.kind == StrayKind::kNone)
            ADD_FAILURE() << what << " did not do what the interpreted run did: it " << routine_test::describe(r);
        else if (s.addr != r.addr)
            ADD_FAILURE() << what << " " << routine_test::describe(s) << ", where the interpreted run first "
                          << routine_test::describe(r);
    }
}

// ---- The rules ---------------------------------------------------------------------

const char* edge_name(Edge e) {
    switch (e) {
    case Edge::kBranch: return "branch";
    case Edge::kFallThrough: return "fall-through";
    case Edge::kBoth: return "both";
    }
    return "?";
}

RuleFile::RuleFile(std::initializer_list<Rule> rows, std::source_location where) {
    for (const Rule& r : rows) registry().push_back({r, where.file_name()});
}

const std::vector<RegisteredRule>& rules() { return registry(); }

// ---- The sweep fixture -------------------------------------------------------------

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

// A conditional branch's opcode (BPL, BMI, BVC, BVS, BCC, BCS, BNE, BEQ).
bool conditional_branch(uint8_t opcode) { return (opcode & 0x1F) == 0x10; }

// The address after the instruction, in its bank.
uint32_t next_address(const Instruction& i) { return (i.addr24 & 0xFF0000) | ((i.addr24 + i.bytes.size()) & 0xFFFF); }

// The target a transfer's own bytes give: JSR and JMP absolute in the
// instruction's bank, JSL and JML, a conditional branch, BRA and BRL. False
// for any other instruction (an indirect jump's target is not in its bytes).
bool transfer_target(const Instruction& i, uint32_t* target) {
    const uint8_t op = i.bytes[0];
    const uint32_t bank = i.addr24 & 0xFF0000;
    if ((op == 0x20 || op == 0x4C) && i.bytes.size() == 3) {
        *target = bank | i.bytes[1] | i.bytes[2] << 8;
    } else if ((op == 0x22 || op == 0x5C) && i.bytes.size() == 4) {
        *target = static_cast<uint32_t>(i.bytes[1] | i.bytes[2] << 8 | i.bytes[3] << 16);
    } else if (((conditional_branch(op) || op == 0x80) && i.bytes.size() == 2) || (op == 0x82 && i.bytes.size() == 3)) {
        const int off = op == 0x82 ? static_cast<int16_t>(i.bytes[1] | i.bytes[2] << 8) : static_cast<int8_t>(i.bytes[1]);
        *target = bank | ((next_address(i) + off) & 0xFFFF);
    } else {
        return false;
    }
    return true;
}

// The callees the listing names (and theirs, through callees run for
// real): stubs for those not written with a complete listing.
void RoutineSweep::plan_callees(const std::string& label, StubReturn frame_return) {
    if (!visited_.insert(label).second) return;
    RoutineListing l = read_listing(label);
    std::set<uint32_t> own;
    for (const Instruction& i : l.instructions) own.insert(i.addr24 & 0x7FFFFF);
    for (const Instruction& i : l.instructions) {
        const uint8_t op = i.bytes[0];
        if (op == 0xCB) waits_.insert(i.addr24);
        // A call returns by its own kind; a jump or a branch out of the
        // listing goes on in another label and returns as the frame does.
        uint32_t target;
        if (!transfer_target(i, &target)) continue;
        const StubReturn ret = op == 0x20 ? StubReturn::kRts : op == 0x22 ? StubReturn::kRtl : frame_return;
        if (own.count(target & 0x7FFFFF)) continue;
        plan_target(target, ret);
    }
    // A run that ends without a transfer falls into the next label.
    for (size_t k = 0; k < l.instructions.size(); ++k) {
        const Instruction& i = l.instructions[k];
        const uint32_t next = next_address(i);
        if (k + 1 < l.instructions.size() && l.instructions[k + 1].addr24 == next) continue;
        static const uint8_t kEnds[] = {0x60, 0x6B, 0x40, 0x4C, 0x5C, 0x6C, 0x7C, 0xDC, 0x80, 0x82, 0xDB, 0xCB};
        if (std::find(std::begin(kEnds), std::end(kEnds), i.bytes[0]) != std::end(kEnds)) continue;
        if (!own.count(next & 0x7FFFFF)) plan_target(next, frame_return);
    }
}

// One transfer target of a listing: run for real when written with a
// complete listing (itself or its bank-mirror copy), else a stub.
void RoutineSweep::plan_target(uint32_t target, StubReturn ret) {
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

namespace {

// The widths the interpreter reached each hooked address with in the run
// (bit M8 << 1 | X8 set for each), by canonical address.
std::map<uint32_t, int> g_widths_seen;
int64_t note_widths(RecompCpu* cpu, uint32_t pc24) {
    g_widths_seen[listing::canonical(pc24 & 0xFFFFFF)] |= 1 << ((cpu->flag_m ? 2 : 0) | (cpu->flag_x ? 1 : 0));
    return 0;
}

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
    // C Z I V N seeded; D clear, as every caller gives it (no listing of the
    // game sets decimal mode). The draw that once set it stays, so that the
    // values seeded after it (a rule's fix) keep their seeds.
    e.flags = static_cast<uint8_t>(t.rand8() & 0xC7);
    (void)t.rng_();
    return e;
}

// The first seed's index: QVR1_SWEEP_SEED_BASE (default 0), read once. With
// base b the seeds b .. b+n-1 run, so a developer walks further seeds in
// steps of QVR1_SWEEP_SEEDS while base 0 keeps the default seeds.
int seed_base() {
    static const int base = [] {
        const char* v = std::getenv("QVR1_SWEEP_SEED_BASE");
        const long n = v && *v ? std::strtol(v, nullptr, 10) : 0;
        return n > 0 && n < 1000000 ? static_cast<int>(n) : 0;
    }();
    return base;
}

uint64_t seed_of(const SweepCase& c, int i) {
    uint64_t h = 1469598103934665603ull;
    for (char ch : c.name) h = (h ^ static_cast<uint8_t>(ch)) * 1099511628211ull;
    return h ^ (static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull);
}

} // namespace

Entry RoutineSweep::begin_seed(const SweepCase& c, const Rule* rule, How how, bool jsl, int s) {
    restore_fixture();
    rng_.seed(seed_of(c, s));
    seed_index = s;
    replay_clock_reads(nullptr); // the reference reads the console's own bytes
    clock_cap(60ull * kClocksPerFrame);
    // The low 8 KiB of WRAM: direct page, stack page and the game's low variables.
    for (uint32_t a = 0; a < 0x2000; ++a) wram_byte(a, rand8());
    Entry e = seeded_entry(*this, c, s);
    e.jsl = jsl;
    e.tail_jump = how == How::kTailJump || (how == How::kCall && s % 3 == 2);
    e.dead_stack = rule && rule->dead_stack;
    if (rule && rule->fix) rule->fix(*this, e);
    return e;
}

namespace {

// The rule's unreached range that names the block, or null.
const Rule::Unreached* named_unreached(const Rule* rule, uint32_t block) {
    if (!rule) return nullptr;
    const uint32_t b = listing::canonical(block);
    for (const Rule::Unreached& u : rule->unreached)
        if (b >= listing::canonical(u.first) && b <= listing::canonical(u.last)) return &u;
    return nullptr;
}

// The instructions of the listing (canonical addresses) that a run from the
// entry reaches only through an edge the rule names: those the listing's
// flow reaches from the entry when every edge is followed, less those it
// reaches when the named edges are left out. The flow is the listing's own:
// a conditional branch goes to its target and the next instruction, BRA,
// BRL, JMP and JML to their target, JSR and JSL to their target and (the
// callee's return) the next instruction, RTS, RTL, RTI and STP nowhere,
// anything else to the next instruction; a target outside the listing
// leaves it. A listing with a transfer whose target its bytes do not give
// (an indirect jump or call, BRK, COP) has no such instructions: its flow
// may enter anywhere. `through` receives the named edges that lead into
// them.
std::set<uint32_t> behind_named_edges(const RoutineListing& l, uint32_t entry, const Rule* rule,
                                      std::vector<const Rule::NamedEdge*>* through) {
    if (!rule || rule->edges.empty()) return {};
    std::map<uint32_t, const Rule::NamedEdge*> named;
    for (const Rule::NamedEdge& e : rule->edges) named[listing::canonical(e.at & 0xFFFFFF)] = &e;
    // Each instruction's successors: (address, the edge it is, or -1 for
    // flow that is no edge of a conditional branch).
    std::map<uint32_t, std::vector<std::pair<uint32_t, int>>> next;
    for (const Instruction& i : l.instructions) {
        const uint8_t op = i.bytes[0];
        const uint32_t at = listing::canonical(i.addr24 & 0xFFFFFF);
        const uint32_t after = listing::canonical(next_address(i));
        auto& out = next[at];
        static const uint8_t kUnknown[] = {0x6C, 0x7C, 0xDC, 0xFC, 0x00, 0x02};
        if (std::find(std::begin(kUnknown), std::end(kUnknown), op) != std::end(kUnknown)) return {};
        uint32_t target;
        if (transfer_target(i, &target)) {
            const bool conditional = conditional_branch(op);
            out.push_back({listing::canonical(target), conditional ? static_cast<int>(Edge::kBranch) : -1});
            if (conditional) out.push_back({after, static_cast<int>(Edge::kFallThrough)});
            else if (op == 0x20 || op == 0x22) out.push_back({after, -1}); // the callee's return
        } else if (op != 0x60 && op != 0x6B && op != 0x40 && op != 0xDB) {
            out.push_back({after, -1});
        }
    }
    auto named_edge = [&](uint32_t at, int kind) {
        const auto e = named.find(at);
        return e != named.end() && kind >= 0 &&
               (e->second->edge == Edge::kBoth || static_cast<int>(e->second->edge) == kind);
    };
    auto flow = [&](bool with_named) {
        std::set<uint32_t> seen;
        std::vector<uint32_t> todo{listing::canonical(entry & 0xFFFFFF)};
        while (!todo.empty()) {
            const uint32_t a = todo.back();
            todo.pop_back();
            const auto n = next.find(a);
            if (n == next.end() || !seen.insert(a).second) continue;
            for (const auto& [to, kind] : n->second)
                if (with_named || !named_edge(a, kind)) todo.push_back(to);
        }
        return seen;
    };
    const std::set<uint32_t> all = flow(true), without = flow(false);
    std::set<uint32_t> out;
    std::set_difference(all.begin(), all.end(), without.begin(), without.end(), std::inserter(out, out.end()));
    for (const auto& [at, e] : named) {
        const auto n = next.find(at);
        if (!all.count(at) || n == next.end()) continue;
        for (const auto& [to, kind] : n->second)
            if (named_edge(at, kind) && out.count(to)) {
                through->push_back(e);
                break;
            }
    }
    return out;
}

// A block of the body: its address and, for a block the body emits once
// per width, that copy's widths (M8 << 1 | X8), else -1.
struct BodyBlock {
    uint32_t addr;
    int widths = -1;
};

// "$BB:AAAA", with "_m8" / "_m16" (and "_x8" / "_x16") where the body emits
// the block once per width and the copies differ in that width.
std::string block_list(const std::vector<BodyBlock>& blocks, const RoutineListing& own) {
    std::string out;
    for (const BodyBlock& b : blocks) {
        out += (out.empty() ? "" : " ") + addr_list({b.addr});
        if (b.widths < 0) continue;
        const std::vector<int>& all = own.width_copies.at(listing::canonical(b.addr));
        bool m = false, x = false;
        for (int w : all) {
            m |= (w ^ all[0]) & 2;
            x |= (w ^ all[0]) & 1;
        }
        if (m) out += b.widths & 2 ? "_m8" : "_m16";
        if (x) out += b.widths & 1 ? "_x8" : "_x16";
    }
    return out;
}

// The reach line: of the blocks of the variant's body (its KIT_BLOCKs: its
// own listed instructions, split at the body's block starts, a block the
// body emits once per width counted once per copy), those the interpreted
// runs of the compared seeds reached (a width copy: its address reached in
// its widths), those of the others the rule names as unreached (printed
// with their reason), and the rest, listed. The blocks of bytes the
// harness's caller stands over and the blocks of the listings the file
// copies are not tracked; the line says how many. A block that only the
// edges the rule names lead to (behind_named_edges) counts as named, and a
// line says which edges. A block the rule names, or one behind its named
// edges, that a seed reached is printed as well: the rule's words no longer
// hold for it.
void print_reach(const SweepCase& c, const RoutineListing& own, const Rule* rule, const std::set<uint32_t>& tracked,
                 const std::set<uint32_t>& reached, const std::map<uint32_t, int>& widths) {
    int blocks = 0, hit = 0, under = 0;
    std::vector<BodyBlock> left, reached_named, behind, reached_behind;
    std::set<uint32_t> own_starts;
    std::map<const Rule::Unreached*, std::vector<BodyBlock>> named;
    std::vector<const Rule::NamedEdge*> through;
    const std::set<uint32_t> only_named = behind_named_edges(own, c.addr, rule, &through);
    for (const auto& [block, code] : own_blocks(own, c.addr)) {
        bool any = false, reach = false, past = !only_named.empty();
        for (uint32_t a : code) {
            any |= tracked.count(a) != 0;
            reach |= reached.count(a) != 0;
            past = past && only_named.count(listing::canonical(a)) != 0;
        }
        const uint32_t at = listing::canonical(block);
        own_starts.insert(at);
        std::vector<std::pair<BodyBlock, bool>> copies; // each copy, reached or not
        if (const auto w = own.width_copies.find(at); w != own.width_copies.end()) {
            const auto seen = widths.find(at);
            for (int copy : w->second)
                copies.push_back({{block, copy}, reach && seen != widths.end() && (seen->second >> copy & 1)});
        } else {
            copies.push_back({{block}, reach});
        }
        if (!any) { // under the harness's caller
            under += static_cast<int>(copies.size());
            continue;
        }
        const Rule::Unreached* u = named_unreached(rule, block);
        for (const auto& [b, r] : copies) {
            ++blocks;
            if (r) {
                ++hit;
                if (u) reached_named.push_back(b);
                else if (past) reached_behind.push_back(b);
            } else if (u) {
                named[u].push_back(b);
            } else if (past) {
                behind.push_back(b);
            } else {
                left.push_back(b);
            }
        }
    }
    int k = static_cast<int>(behind.size());
    for (const auto& [u, list] : named) k += static_cast<int>(list.size());
    // The body's blocks of the listings the file copies (another label's
    // bytes shown in another bank) are that label's to reach.
    int copied = 0;
    for (uint32_t b : own.block_starts) copied += !own_starts.count(b);
    std::string why;
    char part[160];
    if (blocks == 0 && copied > 0) {
        std::snprintf(part, sizeof part, "no block of its own: its listing is %s's, shown in another bank",
                      own.copied_from.c_str());
        why = part;
    } else if (blocks == 0) {
        why = "its bytes lie under the harness's caller";
    } else {
        if (copied > 0) {
            std::snprintf(part, sizeof part, "and %d of the listings it copies, %s's first, not tracked", copied,
                          own.copied_from.c_str());
            why = part;
        }
        if (under > 0) {
            std::snprintf(part, sizeof part, "%sand %d under the harness's caller, not tracked", why.empty() ? "" : "; ",
                          under);
            why += part;
        }
    }
    if (!why.empty()) why = " (" + why + ")";
    std::printf("[sweep] %s: %d of the %d blocks reached%s, %d more named by the rule; unreached: %s\n",
                c.name.c_str(), hit, blocks, why.c_str(), k, left.empty() ? "none" : block_list(left, own).c_str());
    for (const auto& [u, list] : named)
        std::printf("[sweep] %s: the rule names the blocks %s as unreached: %s\n", c.name.c_str(),
                    block_list(list, own).c_str(), u->why);
    if (!reached_named.empty())
        std::printf("[sweep] %s: the rule names the blocks %s as unreached, but a seed reached them\n",
                    c.name.c_str(), block_list(reached_named, own).c_str());
    if (!behind.empty() || !reached_behind.empty()) {
        std::string edges;
        for (const Rule::NamedEdge* e : through)
            edges += (edges.empty() ? "" : ", ") + addr_list({e->at}) + " " + edge_name(e->edge);
        if (!behind.empty())
            std::printf("[sweep] %s: the blocks %s lie behind the edges the rule names (%s): no other path of the "
                        "listing leads to them\n",
                        c.name.c_str(), block_list(behind, own).c_str(), edges.c_str());
        if (!reached_behind.empty())
            std::printf("[sweep] %s: the blocks %s lie behind the edges the rule names (%s), but a seed reached them: "
                        "a named edge was taken\n",
                        c.name.c_str(), block_list(reached_behind, own).c_str(), edges.c_str());
    }
}

// The edges the rule names, one line each (the name is the test's LABEL_MxXx
// or the rules' check's LABEL): scripts/branch_coverage.py reads them.
void print_named_edges(const std::string& name, const Rule* rule) {
    if (!rule) return;
    for (const Rule::NamedEdge& e : rule->edges)
        std::printf("[sweep] %s: the rule names the edge %s %s as untaken: %s\n", name.c_str(),
                    addr_list({e.at}).c_str(), edge_name(e.edge), e.why ? e.why : "");
}

} // namespace

// The fixture of a case's seeds: its callees planned (stubs for those
// without a complete listing), every other written label with listed bytes
// interpreted from them in the reference, the stubs returning to the code
// that reached them, and the idle loop's branch after every wait.
void RoutineSweep::set_up_case(const SweepCase& c, How how, bool jsl) {
    plan_callees(c.label, how == How::kInterrupt ? StubReturn::kRti : jsl ? StubReturn::kRtl : StubReturn::kRts);
    for (size_t i = 0; i < stub_labels_.size(); ++i) stub(stub_labels_[i], stub_returns_[i]);
    for (uint32_t t : unresolved_) std::printf("[sweep] %s: no label at the callee $%06X\n", c.name.c_str(), t);
    // Every written label with listed bytes runs from those bytes in the
    // reference (the routine itself the harness forces), so a seed compares
    // the translated code of every callee it reaches, planned or reached
    // through a table or a pushed address, with the interpreter: with the
    // callees translated in both runs, a fault of theirs would agree with
    // itself. A stub stays a stub.
    {
        std::vector<KitLabel> callees;
        for (const KitLabel& l : listed_labels())
            if (l.addr != c.addr) callees.push_back(l);
        interpret_callees(callees);
    }
    // A stub returns to the translated code that reached it, by a call or a
    // jump (a callee run for real may jump to a stubbed handler), so the
    // routine's code after it runs translated as it does interpreted.
    stub_jumps_return(true);
    // A translated WAI yields with the next address, where a scheduler run
    // goes on interpreting; the game's idle loop there branches back to the
    // wait, which then stops the run as the interpreted one stopped. Where no
    // listing gives the bytes after a wait, the sweep puts that branch, after
    // every listed wait of the game (a seeded run reaches one by any path).
    waits_.insert(every_wait().begin(), every_wait().end());
    for (uint32_t w : waits_) {
        const uint32_t next = (w & 0xFF0000) | ((w + 1) & 0xFFFF);
        if (!listed(next)) rom(next, {0x80, 0xFD}); // BRA to the wait
    }
}

namespace {

TEST_P(RoutineSweep, MatchesTheInterpreterAndResumesFromItsYields) {
    const SweepCase& c = GetParam();
    const Rule* rule = rule_for(c.label);
    if (rule && rule->how == How::kNotSwept) {
        std::printf("[sweep] %s not swept: %s\n", c.name.c_str(), rule->why);
        GTEST_SKIP() << c.name << " is not swept: " << rule->why;
    }
    const RoutineListing own = read_listing(c.label, 0, c.variant);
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

    set_up_case(c, how, jsl);
    // The routine's own instructions: the interpreted runs show which blocks
    // a seed reaches, the translated runs which of those ran interpreted.
    // A seed's translated run follows the reference's path (else the
    // comparison fails), so an instruction that the interpreter ran fewer
    // times in it than in the reference ran translated the other times. A
    // wait shows only whether a seed reached it (a translated wait ends at
    // the next address, where the idle loop's branch back runs the wait again
    // interpreted, which stops the run as the reference's wait did); the
    // bytes that the harness's caller stands over are left out (the routines
    // from $xx:FE00 on reach them): its call and wait in every seed, its
    // dispatcher stand-in's JMP in the seeds entered by a tail jump (the
    // other seeds run the listed bytes there).
    const uint32_t caller = routine_test::caller_address(c.addr);
    const uint32_t stand_in = caller + 0x10;
    std::vector<uint32_t> own_code;
    std::set<uint32_t> own_waits, under_stand_in;
    for (const Instruction& i : own.instructions) {
        const uint32_t a = i.addr24 & 0xFFFFFF;
        const uint32_t end = a + static_cast<uint32_t>(i.bytes.size()) - 1;
        auto over = [&](uint32_t first, uint32_t last) {
            return (a >> 16) == (caller >> 16) && end >= first && a <= last;
        };
        if (!i.own || over(caller, caller + (jsl ? 4 : 3))) continue;
        if (over(stand_in, stand_in + 2)) {
            if (how == How::kTailJump) continue;
            under_stand_in.insert(a);
        }
        own_code.push_back(a);
        if (i.bytes[0] == 0xCB) own_waits.insert(a);
    }
    track_code(own_code);
    // A block the body emits once per width (a block reached with either
    // accumulator width) is reached in a width when the interpreted run
    // reached its address in that width: a hook there notes the widths.
    for (const Instruction& i : own.instructions)
        if (i.own && own.width_copies.count(listing::canonical(i.addr24 & 0xFFFFFF)))
            interp_add_pre_opcode_hook(i.addr24 & 0xFFFFFF, note_widths);
    if (!own.width_copies.empty()) keep_pre_opcode_hooks();
    std::set<uint32_t> reached, translated; // over the seeds compared and passed
    std::set<uint32_t> reached_by_compared;  // over every seed compared, a failing one too
    std::map<uint32_t, int> widths_by_compared; // the widths the width copies' addresses were reached with
    int lost = 0; // compared seeds whose translated run interpreted some of the routine's own code
    bool tail_jump = false; // the running seed is entered by a tail jump
    auto note_blocks = [&](const Outcome& reference, const Outcome& run) {
        bool any = false;
        for (const auto& [a, times] : reference.interpreted_code) {
            if (own_waits.count(a) || (tail_jump && under_stand_in.count(a))) continue;
            reached.insert(a);
            const auto at = run.interpreted_code.find(a);
            const uint32_t interpreted = at == run.interpreted_code.end() ? 0 : at->second;
            any |= interpreted > 0;
            if (interpreted < times) translated.insert(a);
        }
        lost += any;
    };
    int seeds = env_count("QVR1_SWEEP_SEEDS", 3);
    if (rule && rule->max_seeds > 0 && rule->max_seeds < seeds) seeds = rule->max_seeds;
    const int base = seed_base();
    const int yield_cap = env_count("QVR1_SWEEP_YIELDS", 32);
    const auto t0 = std::chrono::steady_clock::now();
    int skipped[kSkipReasons] = {}; // by reason (Skip - 1)
    int compared = 0; // seeds whose interpreted run ended and were compared
    // Of those, the seeds whose reference read an address nothing answers or
    // read a register that follows the clock, and the reads of the latter
    // that the seeds' other runs were given.
    int compared_open_bus = 0, compared_clock_read = 0, replayed_reads = 0;
    // A seed whose reference tells nothing is skipped, with its reason;
    // the other runs of a compared one are given its clock-following reads.
    auto skip = [&](int s, const Outcome& reference) {
        const Skip why = skip_reason(reference);
        if (why == Skip::kNone) {
            using routine_test::StrayKind;
            compared_open_bus += routine_test::first_stray(reference, StrayKind::kOpenBus).kind != StrayKind::kNone;
            compared_clock_read += !reference.clock_reads.empty();
            replayed_reads += static_cast<int>(reference.clock_reads.size());
            replay_clock_reads(&reference);
            for (const auto& [a, times] : reference.interpreted_code)
                if (!(tail_jump && under_stand_in.count(a))) reached_by_compared.insert(a);
            for (const auto& [a, widths] : g_widths_seen) widths_by_compared[a] |= widths;
            return false;
        }
        ++skipped[static_cast<int>(why) - 1];
        std::printf("[sweep] %s seed %d skipped (%s): the interpreted run %s\n", c.name.c_str(), s, skip_name(why),
                    why == Skip::kCap ? "did not end (step or clock cap)"
                                      : routine_test::describe(routine_test::first_stray(reference,
                                                                   routine_test::StrayKind::kUnheldCode))
                                            .c_str());
        return true;
    };

    // Every seed starts from the fixture as it stands now.
    keep_fixture();
    for (int s = base; s < base + seeds; ++s) {
        const uint64_t seed = seed_of(c, s);
        Entry e = begin_seed(c, rule, how, jsl, s);
        tail_jump = e.tail_jump;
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
            g_widths_seen.clear();
            Outcome i = e.interrupt ? run_interpreted_at(label, e) : run_interpreted(label, e);
            if (skip(s, i)) continue;
            ++compared;
            Outcome d = run_direct(variant, label, e);
            expect_no_stray(d, i, "the direct run");
            expect_same_clock_reads(i, d, "the direct run");
            if (e.dead_stack) {
                clear_dead_stack(i);
                clear_dead_stack(d);
            }
            expect_same_state(i, d, trace, false);
            if (HasFailure()) break;
            note_blocks(i, d);
            continue;
        }

        // The interpreted run first: a state whose run the step cap ends
        // tells nothing; the translated run may take twice its clocks.
        g_widths_seen.clear();
        Outcome i = run_interpreted(label, e);
        if (skip(s, i)) continue;
        ++compared;
        clock_cap(2 * i.clocks + 2 * kClocksPerFrame);
        Outcome whole = run_translated(label, e);
        expect_no_stray(whole, i, "the translated run");
        expect_same_clock_reads(i, whole, "the translated run");
        if (e.dead_stack) {
            clear_dead_stack(i);
            clear_dead_stack(whole);
        }
        expect_same_state(i, whole, "translated against interpreted");
        // The translated run stopped by a deadline and the interpreter going
        // on from there; no value where the run ended before the deadline.
        const uint32_t wait = routine_test::caller_address(c.addr) + (e.jsl ? 4 : 3);
        auto resumed_at = [&](uint64_t deadline, uint32_t* stop) -> std::optional<Outcome> {
            Outcome first = run_translated(label, e, deadline);
            if (first.wai_stop || first.stop_pc == wait) return std::nullopt;
            *stop = first.stop_pc;
            Outcome rest = run_with_yield(label, e, {first.stop_pc, deadline});
            if (e.dead_stack) clear_dead_stack(rest);
            return rest;
        };
        // Where a failing seed's runs part, printed: the deadlines are halved
        // between one whose resumed run ends as `reference` and one whose run
        // does not, down to two neighbouring stops; the block between them
        // is where the translation and the interpreter differ.
        auto report_parting = [&](const Outcome& reference, uint64_t failing, uint32_t failing_pc) {
            // The search's own runs fail as the seed did; their failures are
            // not reported again.
            ::testing::TestPartResultArray quiet;
            ::testing::ScopedFakeTestPartResultReporter hush(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &quiet);
            uint64_t lo = 1, hi = failing;
            uint32_t lo_pc = 0, hi_pc = failing_pc, stop = 0;
            if (std::optional<Outcome> r = resumed_at(lo, &stop); !r || !same_state(reference, *r)) {
                std::printf("[sweep] %s seed %d: the runs part at the routine's entry\n", c.name.c_str(), s);
                return;
            }
            lo_pc = stop;
            while (hi - lo > 1) {
                const uint64_t mid = lo + (hi - lo) / 2;
                std::optional<Outcome> r = resumed_at(mid, &stop);
                if (r && same_state(reference, *r)) {
                    lo = mid;
                    lo_pc = stop;
                } else {
                    hi = mid;
                    hi_pc = r ? stop : 0;
                }
            }
            char to[120] = "the end of the run";
            if (hi_pc != 0) {
                const Outcome f = run_translated(label, e, hi);
                std::snprintf(to, sizeof to,
                              "the stop at $%06X (A=$%04X X=$%04X Y=$%04X D=$%04X DB=$%02X S=$%04X P=$%02X)", hi_pc,
                              f.cpu.a, f.cpu.x, f.cpu.y, f.cpu.d, f.cpu.db, f.cpu.s, f.cpu.p);
            }
            std::printf("[sweep] %s seed %d: the runs part between the stop at $%06X (clock %llu, ending alike) "
                        "and %s (clock %llu)\n",
                        c.name.c_str(), s, lo_pc, static_cast<unsigned long long>(lo), to,
                        static_cast<unsigned long long>(hi));
        };
        // What the failing seed's reference read that nothing answers or
        // that follows the clock, printed with the parting.
        auto report_reads = [&]() {
            using routine_test::StrayKind;
            for (StrayKind k : {StrayKind::kOpenBus, StrayKind::kClockRead})
                if (const routine_test::Stray& r = routine_test::first_stray(i, k); r.kind != StrayKind::kNone)
                    std::printf("[sweep] %s seed %d: the interpreted run %s\n", c.name.c_str(), s,
                                routine_test::describe(r).c_str());
        };
        if (HasFailure()) {
            report_reads();
            report_parting(i, whole.clocks + 1, 0);
            break; // one failing seed is enough to read
        }
        note_blocks(i, whole);
        // The yield walk: every point while there are few, else spread deadlines.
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
        std::vector<uint64_t> deadlines;
        if (complete) {
            for (const routine_test::YieldPoint& p : points) {
                char what[96];
                std::snprintf(what, sizeof what, "stopped at $%06X and resumed", p.block);
                Outcome resumed = run_with_yield(label, e, p);
                if (e.dead_stack) clear_dead_stack(resumed);
                expect_no_stray(resumed, i, what);
                expect_same_clock_reads(i, resumed, what);
                expect_same_state(whole, resumed, what);
                deadlines.push_back(p.deadline);
                if (HasFailure()) break;
            }
        } else {
            const int n = rule && rule->yield_deadlines > 0 ? rule->yield_deadlines : yield_cap;
            for (int k = 0; k < n; ++k) deadlines.push_back(1 + whole.clocks * k / n + rng_() % 64);
            for (uint64_t d : deadlines) {
                uint32_t stop = 0;
                std::optional<Outcome> resumed = resumed_at(d, &stop);
                if (!resumed) continue; // the deadline lies past the end of the run
                char what[96];
                std::snprintf(what, sizeof what, "stopped at $%06X and resumed", stop);
                expect_no_stray(*resumed, i, what);
                expect_same_clock_reads(i, *resumed, what);
                expect_same_state(whole, *resumed, what);
                if (HasFailure()) break;
            }
        }
        if (HasFailure()) {
            report_reads();
            // The first deadline whose resumed run fails bounds the search.
            for (uint64_t d : deadlines) {
                uint32_t stop = 0;
                if (std::optional<Outcome> r = resumed_at(d, &stop); r && !same_state(whole, *r)) {
                    report_parting(whole, d, stop);
                    break;
                }
            }
            break;
        }
    }
    // Every block an interpreted run reached ran translated in some seed, or
    // the rule names it with the reason it runs only interpreted.
    std::vector<uint32_t> never, excused;
    int reached_blocks = 0;
    for (const auto& [block, code] : own_blocks(own, c.addr)) {
        bool hit = false, ran = false;
        for (uint32_t a : code) {
            hit |= reached.count(a) != 0;
            ran |= translated.count(a) != 0;
        }
        if (!hit) continue;
        ++reached_blocks;
        if (ran) continue;
        const bool named = rule && rule->interpreted &&
                           std::any_of(rule->interpreted_blocks.begin(), rule->interpreted_blocks.end(),
                                       [block](const std::pair<uint32_t, uint32_t>& r) {
                                           return block >= r.first && block <= r.second;
                                       });
        (named ? excused : never).push_back(block);
    }
    std::printf("[sweep] %s: %d of the %d blocks the interpreted runs reached ran translated; %d translated runs "
                "interpreted the routine's own code\n",
                c.name.c_str(), reached_blocks - static_cast<int>(never.size() + excused.size()), reached_blocks,
                lost);
    if (!excused.empty())
        std::printf("[sweep] %s: the blocks %s run interpreted: %s\n", c.name.c_str(), addr_list(excused).c_str(),
                    rule->interpreted);
    print_reach(c, own, rule, std::set<uint32_t>(own_code.begin(), own_code.end()), reached_by_compared,
                widths_by_compared);
    print_named_edges(c.name, rule);
    if (!HasFailure()) {
        EXPECT_TRUE(never.empty()) << c.name << ": the blocks " << addr_list(never)
                                   << " never ran translated, over the seeds compared, though the interpreted "
                                      "runs reached them (a hand-off to the interpreter before them); a rule "
                                      "names them in interpreted_blocks with the reason (interpreted)";
    }
    int unfinished = 0;
    std::string reasons;
    for (int k = 0; k < kSkipReasons; ++k) {
        unfinished += skipped[k];
        reasons += (k ? ", " : "") + std::to_string(skipped[k]) + " " + skip_name(static_cast<Skip>(k + 1));
    }
    // A routine none of whose seeds ends within the caps needs a rule; seeds
    // skipped for code or reads that tell nothing show in the counts
    // (scripts/sweep_counts.py --below-half lists the routines that compare
    // fewer than half their seeds).
    EXPECT_LT(skipped[static_cast<int>(Skip::kCap) - 1], seeds) << c.name << ": no seeded state ends within the step and clock caps; give it a rule";
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // The seeds compared and those skipped, by reason, for the per-bank
    // figures (scripts/sweep_counts.py reads these lines from the test log).
    // A failing seed stops the loop: the seeds after it count as neither.
    std::printf("[sweep] %s at $%06X: %d seeds from %d, %d compared (%d open bus, %d clock read, %d reads "
                "replayed), %d skipped (%s), %d runs, %.1f ms\n",
                c.name.c_str(), c.addr, seeds, base, compared, compared_open_bus, compared_clock_read, replayed_reads,
                unfinished, reasons.c_str(), runs(), ms);
    RecordProperty("seeds", seeds);
    RecordProperty("compared", compared);
    RecordProperty("compared_open_bus", compared_open_bus);
    RecordProperty("compared_clock_read", compared_clock_read);
    RecordProperty("replayed_reads", replayed_reads);
    RecordProperty("skipped", unfinished);
    for (int k = 0; k < kSkipReasons; ++k) {
        std::string key = std::string("skipped_") + skip_name(static_cast<Skip>(k + 1));
        std::replace(key.begin(), key.end(), ' ', '_');
        RecordProperty(key, skipped[k]);
    }
    RecordProperty("runs", runs());
}

INSTANTIATE_TEST_SUITE_P(Written, RoutineSweep, ::testing::ValuesIn(sweep_cases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

// Cartridge data that a listing gives (its data lines) is in every seed's
// cartridge. The barrel states whose travel step eases a travelling
// barrel's speeds reach the speed approach, whose rate calls at $BF:B1F6,
// $BF:B20E, $BF:B230 and $BF:B248 go through the rate table at $BF:B255:
// with the table zero, as the image was before the table was listed, the
// reference ran $BF:0000 there and the seed was skipped as unheld code. Every
// seed of these cases that reaches a rate call is compared, and some seed of
// each reaches one.
class SweepListedDataTest : public RoutineSweep {};

TEST_P(SweepListedDataTest, TheBarrelStatesSeedsThatReachARateCallAreCompared) {
    const SweepCase& c = GetParam();
    const Rule* rule = rule_for(c.label);
    const RoutineListing own = read_listing(c.label, 0, c.variant);
    const How how = rule ? rule->how : How::kCall;
    const bool jsl = (rule && rule->jsl) || returns_long(own);
    set_up_case(c, how, jsl);
    const std::vector<uint32_t> rate_calls = {0xBFB1F6, 0xBFB20E, 0xBFB230, 0xBFB248};
    track_code(rate_calls);
    keep_fixture();
    const KitLabel label{c.addr, c.label.c_str(), nullptr, nullptr, nullptr, nullptr};
    int reaching = 0;
    for (int s = 0; s < 20; ++s) {
        SCOPED_TRACE(testing::Message() << c.name << " seed " << s);
        const Entry e = begin_seed(c, rule, how, jsl, s);
        const Outcome reference = run_interpreted(label, e);
        const bool reaches = std::any_of(rate_calls.begin(), rate_calls.end(),
                                         [&](uint32_t a) { return reference.interpreted_code.count(a) != 0; });
        if (!reaches) continue;
        ++reaching;
        EXPECT_EQ(skip_reason(reference), Skip::kNone)
            << "a seed that reaches a rate call is skipped: the interpreted run "
            << routine_test::describe(routine_test::first_stray(reference, routine_test::StrayKind::kUnheldCode));
    }
    EXPECT_GT(reaching, 0) << c.name << ": no seed of 20 reaches a rate call of the speed approach";
}

INSTANTIATE_TEST_SUITE_P(Travelling, SweepListedDataTest, ::testing::ValuesIn([] {
                             std::vector<SweepCase> out;
                             for (const SweepCase& c : sweep_cases())
                                 for (const char* l : {"CODE_BFE4D1", "CODE_BFE67C", "CODE_BFE6C5", "CODE_BFE6DE"})
                                     if (c.label == l) out.push_back(c);
                             return out;
                         }()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

// A rule names a written label; one that outlived its routine's rewrite
// would otherwise go unnoticed.
TEST(RoutineSweepRules, EveryRuleNamesAWrittenRoutineWithAListing) {
    for (const RegisteredRule& registered : rules()) {
        const Rule& r = registered.rule;
        SCOPED_TRACE(r.label);
        const Row* row = row_named(r.label);
        ASSERT_NE(row, nullptr) << "no such label";
        EXPECT_TRUE(written(*row)) << "no variant written";
        RoutineListing l = read_listing(r.label);
        EXPECT_FALSE(l.instructions.empty()) << "no listing";
        EXPECT_TRUE(sweeps_its_listing(l.precision) || r.effect) << "precision " << l.precision;
    }
}

// A routine's first row is the one that applies; a second row for the same
// label (two families each adding one) would be silently dead.
TEST(RoutineSweepRules, EachLabelHasOneRule) {
    std::map<std::string, const char*> seen;
    for (const RegisteredRule& r : rules()) {
        auto [at, fresh] = seen.emplace(r.rule.label, r.file);
        EXPECT_TRUE(fresh) << r.rule.label << " has a second rule: " << at->second << " and " << r.file;
    }
}

// A rule sits beside its bank's tests: in game/tests/<bank>/, the bank of its
// routine's file, where whoever works on the routine finds it.
TEST(RoutineSweepRules, EachRuleSitsBesideItsBanksTests) {
    for (const RegisteredRule& r : rules()) {
        const std::string file = r.file;
        const size_t name = file.find_last_of("/\\");
        const size_t folder = name == std::string::npos ? std::string::npos : file.find_last_of("/\\", name - 1);
        const std::string dir = folder == std::string::npos ? "" : file.substr(folder + 1, name - folder - 1);
        char bank[8];
        std::snprintf(bank, sizeof bank, "%02x", (label_address(r.rule.label) >> 16) & 0xFF);
        EXPECT_EQ(dir, bank) << r.rule.label << ": its rule is in " << file;
    }
}

// A block a rule names as unreached is a block start of the routine's own
// body (the ranges' first and last blocks), and says why: a range that
// outlived a rewrite of its routine would name nothing, or the wrong code.
TEST(RoutineSweepRules, EachUnreachedBlockIsABlockStartOfTheRoutine) {
    for (const RegisteredRule& registered : rules()) {
        const Rule& r = registered.rule;
        if (r.unreached.empty()) continue;
        SCOPED_TRACE(r.label);
        const RoutineListing l = read_listing(r.label);
        std::set<uint32_t> starts;
        for (const auto& [block, code] : own_blocks(l, label_address(r.label)))
            starts.insert(listing::canonical(block));
        for (const Rule::Unreached& u : r.unreached) {
            char range[40];
            std::snprintf(range, sizeof range, "$%02X:%04X-$%02X:%04X", (u.first >> 16) & 0xFF, u.first & 0xFFFF,
                          (u.last >> 16) & 0xFF, u.last & 0xFFFF);
            EXPECT_TRUE(starts.count(listing::canonical(u.first)))
                << range << ": its first address is no block start of the routine";
            EXPECT_TRUE(starts.count(listing::canonical(u.last)))
                << range << ": its last address is no block start of the routine";
            EXPECT_LE(listing::canonical(u.first), listing::canonical(u.last)) << range << " is empty";
            EXPECT_TRUE(u.why && *u.why) << range << " gives no reason";
        }
    }
}

// An edge a rule names is an edge of a conditional branch of the routine's
// listing (its own address, as the generated line's comment gives it; the
// listings the file copies, at the bank it shows them, included: their
// branches are the body's too), named once, and says why: a name that
// outlived a rewrite of its routine would name nothing, or the wrong code.
// Prints every named edge, the list scripts/branch_coverage.py reads.
TEST(RoutineSweepRules, EachNamedEdgeIsAConditionalBranchOfTheRoutine) {
    for (const RegisteredRule& registered : rules()) {
        const Rule& r = registered.rule;
        if (r.edges.empty()) continue;
        SCOPED_TRACE(r.label);
        print_named_edges(r.label, &r);
        const RoutineListing l = read_listing(r.label);
        std::map<uint32_t, uint8_t> opcodes;
        for (const Instruction& i : l.instructions) opcodes[i.addr24 & 0xFFFFFF] = i.bytes[0];
        std::set<uint32_t> named;
        for (const Rule::NamedEdge& e : r.edges) {
            const std::string at = addr_list({e.at});
            const auto op = opcodes.find(e.at & 0xFFFFFF);
            if (op == opcodes.end()) {
                ADD_FAILURE() << at << ": no instruction of the routine's listing starts there";
            } else {
                EXPECT_TRUE(conditional_branch(op->second))
                    << at << ": the instruction there (opcode $" << std::hex << int(op->second)
                    << ") is no conditional branch";
            }
            EXPECT_TRUE(named.insert(e.at & 0xFFFFFF).second) << at << " is named twice";
            EXPECT_TRUE(e.why && *e.why) << at << " gives no reason";
        }
    }
}

// The blocks behind the named edges: only those every path from the entry
// reaches through a named edge, the edge's kind as named, and none where the
// listing's flow may enter anywhere.
TEST(RoutineSweepReach, TheBlocksBehindTheNamedEdgesAreThoseOnlyTheyLeadTo) {
    // $B6:8000 CMP #$0006; $8003 BCC $8008; $8005 LDA #$0005; $8008 BEQ $800D;
    // $800A JSR $8010; $800D RTS; $8010 (the tail) RTS.
    const std::vector<Instruction> body = {
        {0xB68000, {0xC9, 0x06, 0x00}}, {0xB68003, {0x90, 0x03}}, {0xB68005, {0xA9, 0x05, 0x00}},
        {0xB68008, {0xF0, 0x03}},       {0xB6800A, {0x20, 0x10, 0x80}}, {0xB6800D, {0x60}},
        {0xB68010, {0x60}}};
    struct Case {
        const char* what;
        std::vector<Rule::NamedEdge> edges;
        std::vector<Instruction> tail; // replaces the instruction at $8010
        std::set<uint32_t> behind;
        std::vector<uint32_t> through;
    };
    const Case cases[] = {
        {"the fall-through at $8003", {{0xB68003, Edge::kFallThrough, "x"}}, {}, {0xB68005}, {0xB68003}},
        {"the branch at $8003 (its target also follows the fall-through)", {{0xB68003, Edge::kBranch, "x"}}, {}, {}, {}},
        {"both edges at $8003", {{0xB68003, Edge::kBoth, "x"}}, {},
         {0xB68005, 0xB68008, 0xB6800A, 0xB6800D, 0xB68010}, {0xB68003}},
        {"the fall-through at $8008 (into the call)", {{0xB68008, Edge::kFallThrough, "x"}}, {},
         {0xB6800A, 0xB68010}, {0xB68008}},
        {"the fall-through at $8003, the call's tail jumping back to $8005",
         {{0xB68003, Edge::kFallThrough, "x"}}, {{0xB68010, {0x4C, 0x05, 0x80}}}, {}, {}},
        {"the fall-through at $8003, an indirect jump in the listing",
         {{0xB68003, Edge::kFallThrough, "x"}}, {{0xB68010, {0x7C, 0x00, 0x90}}}, {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RoutineListing l;
        l.instructions = body;
        if (!k.tail.empty()) l.instructions.back() = k.tail.front();
        Rule rule{.label = "CODE_B68000", .why = "x"};
        rule.edges = k.edges;
        std::vector<const Rule::NamedEdge*> through;
        EXPECT_EQ(behind_named_edges(l, 0xB68000, &rule, &through), k.behind);
        std::vector<uint32_t> at;
        for (const Rule::NamedEdge* e : through) at.push_back(e->at);
        EXPECT_EQ(at, k.through);
    }
}

// The routines with listed bytes by the precision their file gives, printed
// once per run. Instruction and reconstructed listings are swept; effect
// and step forms where a rule says the listing is complete. A word the sweep
// does not know would leave its routine unswept unnoticed.
TEST(RoutineSweepPrecision, PrintsTheCountsAndKnowsEveryWord) {
    std::map<std::string, int> kinds;
    int effect_by_rule = 0;
    std::string unknown;
    for (const Row& r : rows()) {
        if (!written(r) || listing_chunks(r.name).count == 0) continue;
        const RoutineListing l = read_listing(r.name);
        ++kinds[l.precision];
        const Rule* rule = rule_for(r.name);
        if (l.precision == "effect" && rule && rule->effect) ++effect_by_rule;
        if (!sweeps_its_listing(l.precision) && l.precision != "effect" && l.precision != "step")
            unknown += std::string(" ") + r.name + " (\"" + l.precision + "\")";
    }
    std::printf("[sweep] precision: %d instruction, %d reconstructed, %d effect (%d swept by their rule)",
                kinds["instruction"], kinds["reconstructed"], kinds["effect"], effect_by_rule);
    if (kinds["step"] > 0) std::printf(", %d step", kinds["step"]);
    std::printf("\n");
    EXPECT_TRUE(unknown.empty()) << "files with listed bytes and no precision the sweep knows:" << unknown;
}

} // namespace
} // namespace routine_sweep
