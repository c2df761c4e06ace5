#include "routine_harness.h"

#include "snes/apu/apu_sync.h"
#include "bus.h"
#include "snes/system/system_bus.h"
#include "diag/call_trace.h"
#include "util/env.h"
#include "game_table.h"
#include "interp/interp_bridge.h"
#include "interp/interp_hooks.h"
#include "kit_index_call.h"
#include "kit_mend.h"
#include "snes/system/io_routing.h"
#include "kit_runtime.h"
#include "listing_image.h"
#include "recomp_kit.h"
#include "recomp_stack.h"
#include "interp/scheduler.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "snes/system/dma.h"
#include "snes/ppu/ppu.h"
#include "synthetic_image.h"
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"
#include "diag/tier2_journal.h"

#include "listing.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

namespace routine_test {

namespace {

// The stubs of the running test and the calls they saw.
struct StubEntry {
    uint32_t addr;
    std::string name;
    StubBehaviour behaviour;
};
struct StubRegistry {
    std::vector<StubEntry> stubs;
    std::vector<StubCall> calls;
};
StubRegistry g_stubs;

// Set when the interpreter reached the routine's own entry: the translated
// run did not run the variant.
bool g_routine_interpreted = false;
int64_t routine_entry_hook(RecompCpu*, uint32_t) {
    g_routine_interpreted = true;
    return 0;
}

int64_t stub_hook(RecompCpu* cpu, uint32_t pc24) {
    for (StubEntry& e : g_stubs.stubs) {
        if (((e.addr ^ pc24) & 0x7FFFFF) != 0) continue;
        uint8_t p = cpu->p;
        tu_pack_p(cpu);
        g_stubs.calls.push_back(StubCall{e.addr, cpu->a, cpu->x, cpu->y, cpu->s, cpu->db, cpu->p, cpu->pb});
        cpu->p = p;
        if (e.behaviour) {
            e.behaviour(cpu);
            tu_pack_p(cpu);
        }
        break;
    }
    return 0;
}

// The sound-CPU stand-in of the running test: its script or function, and
// per run the values the CPU wrote and the reads of each port so far.
struct ApuStandIn {
    std::vector<ApuRead> script;
    ApuAnswer answer;
    uint8_t written[4] = {};
    int reads[4] = {};
    std::vector<ApuWrite> log; // every write, in order
};
ApuStandIn g_apu;

uint8_t apu_stand_in_read(void*, int port) {
    int index = g_apu.reads[port]++;
    if (g_apu.answer) return g_apu.answer(port, g_apu.written, index);
    uint8_t value = 0;
    int seen = 0;
    for (const ApuRead& r : g_apu.script) {
        if (r.port != port) continue;
        value = r.value;
        if (seen++ == index) break;
    }
    return value;
}
void apu_stand_in_write(void*, int port, uint8_t value) {
    g_apu.written[port] = value;
    g_apu.log.push_back({static_cast<uint8_t>(port), value});
}
const ApuPortStandIn kApuStandIn{apu_stand_in_read, apu_stand_in_write, nullptr};

// The dispatcher stand-in of a tail-jump entry in translated runs: entered
// by the caller's call at its own address, it takes the call's frame and
// hands it to the routine as a translated dispatcher's JMP does (the routine
// enters with the pending entry), or to the interpreter where the routine
// has no variant for the widths.
struct TailJumper {
    uint32_t site = 0;   // the stand-in's address (its JMP)
    uint32_t target = 0; // the routine
};
TailJumper g_jumper;

int tail_jumper_variant(RecompCpu* cpu) {
    KIT_PROLOGUE("tail_jump_stand_in", g_jumper.site);
    KIT_BLOCK(g_jumper.site, kit_cycles(kW16, kW16, {0x4C}));
    cpu->entry_kind = kf_.kind;
    g_kit.call_site = g_jumper.site;
    RecompVariant v = nullptr;
    if (const RecompTableEntry* t = recomp_lookup(g_jumper.target)) v = t->variants[recomp_flag_index(cpu)];
    int r;
    if (v) {
        recomp_set_pending_entry(kf_.entry_s, kf_.kind);
        r = v(cpu);
    } else {
        r = interp_call_auto(cpu, g_jumper.target, g_jumper.site, kf_.entry_s, kf_.kind);
    }
    recomp_stack_pop();
    return r;
}

// The runtime's millisecond clock in the fixture's runs: it stands still, so
// no run depends on how long the host took (the sound CPU's pacing gives it
// wall-clock time while its output makes no progress, and the frame
// watchdog measures the frame's wall-clock time). A test that needs the
// clock to move sets its own in a console_init callback.
uint64_t still_clock() { return 0; }

// The address of the dispatcher stand-in of a tail-jump entry.
uint32_t jumper_address(const KitLabel& routine) { return caller_address(routine.addr) + 0x10; }

// The size of a console snapshot (the same for every run of the process).
size_t console_snapshot_size(ConsoleState* c) {
    static size_t size = 0;
    if (size == 0) size = static_cast<size_t>(state_stream_count([c](StateStream* s) { console_save_state(c, s); }));
    return size;
}

// The image: zero bytes, a HiROM header (FastROM, 4 MiB, 2 KiB battery RAM)
// that the cartridge loader recognises, and the reset vector at $8000.
std::vector<uint8_t> make_fixture_image() {
    SyntheticImage spec;
    spec.map = SyntheticMap::kHirom;
    spec.size = 0x400000;
    spec.sram_size = 0x800;
    spec.fast_rom = true;
    spec.title = "ROUTINE FIXTURE";
    return synthetic_image(spec);
}

// The address-range write trace, pointed at the system banks' I/O window.
std::vector<IoWrite> read_io_log(const std::string& path) {
    std::vector<IoWrite> out;
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return out;
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        unsigned bank = 0, addr = 0, value = 0;
        int width = 0;
        if (std::sscanf(line, "f%*d %x:%x=%x w%d", &bank, &addr, &value, &width) != 4) continue;
        if (bank & 0x40) continue; // WRAM and ROM banks
        // A word is its two bytes, each kept where it lands in the window: a
        // word at $1FFF or $5FFF writes one byte inside, as two byte writes do.
        for (int k = 0; k < (width == 2 ? 2 : 1); ++k) {
            const uint32_t at = addr + static_cast<uint32_t>(k);
            if (at >= 0x2000 && at < 0x6000)
                out.push_back({static_cast<uint16_t>(at), static_cast<uint8_t>(value >> (8 * k))});
        }
    }
    std::fclose(f);
    return out;
}

// The written variant of the label for the entry's widths, from the
// generated table (the label's descriptor names its target variants whether
// written or not), or null.
// The row of a sorted table at the address, or null.
template <class Row>
Row* table_row(Row* begin, Row* end, uint32_t addr) {
    Row* at = std::lower_bound(begin, end, addr, [](const RecompTableEntry& t, uint32_t a) { return t.address < a; });
    return at != end && at->address == addr ? at : nullptr;
}

RecompVariant written_variant(const KitLabel& l, const Entry& e) {
    const RecompTableEntry* row =
        table_row(g_recomp_game_table, g_recomp_game_table + g_recomp_game_table_count, l.addr);
    return row ? row->variants[(e.m8 ? 2 : 0) | (e.x8 ? 1 : 0)] : nullptr;
}

// ---- Stray code and open-bus reads ---------------------------------------------
//
// Every run watches the addresses interpreted code runs (the interpreter's
// step watch) and the reads the console's map answers with nothing (the
// bus's unanswered-read observer), and keeps the first such event in the
// outcome (Outcome::stray). What interpreted code may run is a bitmap over
// the 24-bit addresses, built per fixture from the listing image and the
// bytes the test places, at every address that shows the same ROM byte; the
// bytes that gap lines and interpret flows of the routine files name are read
// from the files once per process, when a run first steps outside the bitmap.

constexpr uint32_t kPages = 2048; // 8 KiB pages of the 24-bit address space

// The ROM offset of each page's first byte (-1: the page is not one run of
// ROM), and by ROM page the pages that show it. The fixture's map is the same
// in every test; SetUp fills them from its cartridge.
int32_t g_page_rom[kPages];
std::vector<std::vector<uint16_t>> g_rom_page_views;

void map_rom_pages(CartState* cart) {
    g_rom_page_views.assign(cart->rom_size / 0x2000 + 1, {});
    for (uint32_t p = 0; p < kPages; ++p) {
        const uint8_t bank = static_cast<uint8_t>(p >> 3);
        const uint16_t first = static_cast<uint16_t>((p & 7) << 13);
        const uint8_t* lo = cart_rom_pointer(cart, bank, first);
        const uint8_t* hi = cart_rom_pointer(cart, bank, static_cast<uint16_t>(first + 0x1FFF));
        const bool run = lo && hi && hi - lo == 0x1FFF && (lo - cart->rom) % 0x2000 == 0;
        g_page_rom[p] = run ? static_cast<int32_t>(lo - cart->rom) : -1;
        if (run) g_rom_page_views[static_cast<size_t>(g_page_rom[p]) / 0x2000].push_back(static_cast<uint16_t>(p));
    }
}

int32_t rom_offset_of(uint32_t addr24) {
    const int32_t base = g_page_rom[(addr24 & 0xFFFFFF) >> 13];
    return base < 0 ? -1 : base + static_cast<int32_t>(addr24 & 0x1FFF);
}

void set_bit(std::vector<uint8_t>& bits, uint32_t i) { bits[i >> 3] |= static_cast<uint8_t>(1u << (i & 7)); }
bool bit(const std::vector<uint8_t>& bits, uint32_t i) { return bits[i >> 3] >> (i & 7) & 1; }

// The listing image's bytes by ROM offset (one bit each), once per process.
const std::vector<uint8_t>& listed_rom(uint32_t rom_size) {
    static const std::vector<uint8_t> bits = [rom_size] {
        std::vector<uint8_t> out(rom_size / 8 + 1, 0);
        for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
            const ListingChunk& c = g_listing_chunks[i];
            for (uint32_t k = 0; k < c.len; ++k) {
                const int32_t o = rom_offset_of((c.addr24 & 0xFF0000) | ((c.addr24 + k) & 0xFFFF));
                if (o >= 0) set_bit(out, static_cast<uint32_t>(o));
            }
        }
        return out;
    }();
    return bits;
}

// The bytes that the routine files' gap lines name and their interpret flows
// reach (from where the flow enters up to the file's next listed byte in the
// bank, or the next label), by ROM offset. A file names bytes only around
// its own listing: a byte is looked up in the files whose listed bytes in
// its 64 KiB of ROM lie from the label before the byte to the label after it
// (read once each, when a run first steps there).
struct NamedBytes {
    std::vector<uint8_t> named, checked; // one bit per ROM offset
    // Per label and 64 KiB of ROM: the first and last listed byte, widened
    // to the labels around them.
    struct Span {
        int32_t first, last;
        const char* label;
    };
    std::vector<Span> spans;
    std::set<std::string> read; // the files read
    std::set<int32_t> labels;   // every label's ROM offset
};

NamedBytes& named_bytes(uint32_t rom_size) {
    static NamedBytes n = [rom_size] {
        NamedBytes out;
        out.named.assign(rom_size / 8 + 1, 0);
        out.checked.assign(rom_size / 8 + 1, 0);
        for (uint32_t i = 0; i < g_recomp_game_table_count; ++i)
            out.labels.insert(rom_offset_of(g_recomp_game_table[i].address));
        std::map<std::pair<std::string, int32_t>, NamedBytes::Span> by_label; // (label, 64 KiB) -> listed span
        for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
            const ListingChunk& c = g_listing_chunks[i];
            for (uint32_t k = 0; k < c.len; ++k) {
                const int32_t o = rom_offset_of((c.addr24 & 0xFF0000) | ((c.addr24 + k) & 0xFFFF));
                if (o < 0) continue;
                auto [at, fresh] = by_label.try_emplace({c.label, o >> 16}, NamedBytes::Span{o, o, c.label});
                if (!fresh) {
                    at->second.first = std::min(at->second.first, o);
                    at->second.last = std::max(at->second.last, o);
                }
            }
        }
        for (const auto& [key, span] : by_label) {
            auto before = out.labels.lower_bound(span.first);
            auto after = out.labels.upper_bound(span.last);
            const int32_t first = before == out.labels.begin() ? 0 : *std::prev(before);
            const int32_t last = after == out.labels.end() ? span.last | 0xFFFF : *after - 1;
            out.spans.push_back({std::max(first, span.first & ~0xFFFF), std::min(last, span.last | 0xFFFF), span.label});
        }
        return out;
    }();
    return n;
}

// The routine file of a label: game/<bank>/<label>.cpp, the bank its label's row gives.
std::string routine_file(const char* label) {
    for (uint32_t i = 0; i < g_recomp_game_table_count; ++i)
        if (std::strcmp(g_recomp_game_labels[i].name, label) == 0) {
            char bank[8];
            std::snprintf(bank, sizeof bank, "%02x", (g_recomp_game_table[i].address >> 16) & 0xFF);
            return std::string(QVR1_GAME_DIR) + "/" + bank + "/" + label + ".cpp";
        }
    return "";
}

// The bytes the file's gap lines and interpret flows name, into n.named.
void read_named(NamedBytes& n, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string t = text.str();
    if (t.find("gap:") == std::string::npos && t.find("// interpret") == std::string::npos) return;
    std::vector<std::string> faults; // the listing step's to report
    const listing::FileInfo f = listing::parse_file({path, t}, faults);
    auto name = [&](uint32_t a24) {
        const int32_t o = rom_offset_of(a24);
        if (o >= 0) set_bit(n.named, static_cast<uint32_t>(o));
    };
    for (const listing::Stretch& g : f.gaps)
        for (uint32_t a = g.first; a <= ((g.first & 0xFF0000) | (g.last & 0xFFFF)); ++a) name(a);
    const std::set<uint32_t> listed_at = listing::listed_bytes(f);
    std::set<int32_t> listed;
    for (uint32_t a : listed_at) listed.insert(rom_offset_of(a));
    for (const auto& [e, line] : listing::interpret_entries_of(f, listed_at))
        for (uint32_t a = e; (a & 0xFF0000) == (e & 0xFF0000) && !listed.count(rom_offset_of(a)) &&
                             (a == e || !n.labels.count(rom_offset_of(a)));
             ++a)
            name(a);
}

// A ROM byte that a gap line or an interpret flow names.
bool named_byte(uint32_t rom_size, int32_t o) {
    NamedBytes& n = named_bytes(rom_size);
    const uint32_t u = static_cast<uint32_t>(o);
    if (!bit(n.checked, u)) {
        for (const NamedBytes::Span& s : n.spans)
            if (o >= s.first && o <= s.last && n.read.insert(s.label).second) read_named(n, routine_file(s.label));
        set_bit(n.checked, u);
    }
    return bit(n.named, u);
}

// The running fixture's watch and what it saw: the first event of each
// kind, and which kind came first.
struct StrayEvent {
    StrayKind kind = StrayKind::kNone;
    uint32_t addr = 0;
    char where[128] = {};
};
struct StrayWatch {
    InterpStepWatch step{};
    std::vector<uint8_t>* held = nullptr; // the fixture's bitmap
    uint32_t rom_size = 0;
    StrayKind first = StrayKind::kNone;
    StrayEvent seen[kStrayKinds];
};
StrayWatch g_watch;

void unhold_everywhere(std::vector<uint8_t>& held, int32_t rom_offset) {
    for (uint16_t page : g_rom_page_views[static_cast<size_t>(rom_offset) / 0x2000]) {
        const uint32_t i = static_cast<uint32_t>(page) << 13 | (static_cast<uint32_t>(rom_offset) & 0x1FFF);
        held[i >> 3] = static_cast<uint8_t>(held[i >> 3] & ~(1u << (i & 7)));
    }
}

void hold_everywhere(std::vector<uint8_t>& held, int32_t rom_offset) {
    for (uint16_t page : g_rom_page_views[static_cast<size_t>(rom_offset) / 0x2000])
        set_bit(held, static_cast<uint32_t>(page) << 13 | (static_cast<uint32_t>(rom_offset) & 0x1FFF));
}

std::string addr_text(uint32_t a24) {
    char b[16];
    std::snprintf(b, sizeof b, "$%02X:%04X", (a24 >> 16) & 0xFF, a24 & 0xFFFF);
    return b;
}

// Where interpreted code was: `step` ("after" the step that led there, or
// "at" the step that reads), and the translated frame it runs in, if any.
void note_interpreted_where(StrayEvent& e, const char* step) {
    const uint32_t last = g_watch.step.last;
    int n = last == 0 ? std::snprintf(e.where, sizeof e.where, "interpreted, the run's first step")
                      : std::snprintf(e.where, sizeof e.where, "interpreted %s $%02X:%04X", step,
                                      (last >> 16) & 0xFF, last & 0xFFFF);
    if (recomp_stack_depth() > 0 && n > 0 && static_cast<size_t>(n) < sizeof e.where)
        std::snprintf(e.where + n, sizeof e.where - static_cast<size_t>(n), " in the frame of %s",
                      recomp_current_function_name());
}

// The tracked instructions of the running test (track_code): their ROM
// offsets in ascending order with their tracked addresses, and per run which
// of them the interpreter ran. Their bits are clear in the held bitmap, so
// each interpreted step there reaches note_unheld_step.
struct CodeTrack {
    std::vector<std::pair<int32_t, uint32_t>> code; // ROM offset, tracked address
    std::vector<uint32_t> seen;                     // times run, per instruction
};
CodeTrack g_track;

bool note_tracked_step(int32_t rom_offset) {
    auto at = std::lower_bound(g_track.code.begin(), g_track.code.end(), std::make_pair(rom_offset, 0u));
    if (at == g_track.code.end() || at->first != rom_offset) return false;
    ++g_track.seen[static_cast<size_t>(at - g_track.code.begin())];
    return true;
}

// The kind's event slot when this is its first event of the run, else null.
StrayEvent* first_event(StrayKind kind, uint32_t addr24) {
    StrayEvent& e = g_watch.seen[static_cast<int>(kind) - 1];
    if (e.kind != StrayKind::kNone) return nullptr;
    e.kind = kind;
    e.addr = addr24;
    if (g_watch.first == StrayKind::kNone) g_watch.first = kind;
    return &e;
}

// A read's event: where interpreted code read it, or the translated routine.
void note_read(StrayKind kind, uint32_t addr24) {
    StrayEvent* e = first_event(kind, addr24);
    if (!e) return;
    if (interp_bridge_is_active())
        note_interpreted_where(*e, "at");
    else
        std::snprintf(e->where, sizeof e->where, "in translated code of %s", recomp_current_function_name());
}

void note_unheld_step(uint32_t pc24) {
    const int32_t o = rom_offset_of(pc24);
    // A tracked instruction: counted, and unheld for the next step there.
    if (o >= 0 && !g_track.code.empty() && note_tracked_step(o)) return;
    // A byte a gap line or an interpret flow names: held from now on.
    if (o >= 0 && named_byte(g_watch.rom_size, o)) {
        hold_everywhere(*g_watch.held, o);
        return;
    }
    if (StrayEvent* e = first_event(StrayKind::kUnheldCode, pc24)) note_interpreted_where(*e, "after");
}

void note_unanswered_read(uint32_t addr24) { note_read(StrayKind::kOpenBus, addr24); }

void note_clock_read(uint32_t addr24) { note_read(StrayKind::kClockRead, addr24); }

// The running fixture's clock-following reads: the reference's to give, in
// order (none: every read gives the console's byte), and this run's.
struct ClockReplay {
    const std::vector<ClockRead>* reference = nullptr;
    std::vector<ClockRead> seen;
    bool ports = false; // the console's own APU answers the ports (no stand-in)
};
ClockReplay g_clock;

uint8_t replay_clock_read(uint32_t addr24, bool dma, uint8_t value) {
    const uint16_t a = static_cast<uint16_t>(addr24);
    if (a >= 0x2140 && a <= 0x217F && !g_clock.ports) return value; // the stand-in answers alike
    ClockRead r{addr24 & 0xFFFFFF, dma, value};
    const size_t n = g_clock.seen.size();
    // The CPU's read of the counter latch keeps the run's own byte: only its
    // place in the sequence follows the clock.
    const bool latch = a == 0x2137 && !dma;
    if (!latch && g_clock.reference && n < g_clock.reference->size()) {
        const ClockRead& ref = (*g_clock.reference)[n];
        if (ref.addr == r.addr && ref.dma == dma) r.value = ref.value;
    }
    g_clock.seen.push_back(r);
    return r.value;
}

// The watch on for the run about to start, with nothing seen yet.
void arm_watch(std::vector<uint8_t>* held, uint32_t rom_size) {
    g_watch.held = held;
    g_watch.rom_size = rom_size;
    g_watch.first = StrayKind::kNone;
    for (StrayEvent& e : g_watch.seen) e = StrayEvent{};
    g_watch.step.held = held->data();
    g_watch.step.unheld = note_unheld_step;
    g_watch.step.last = 0;
    g_interp_step_watch = &g_watch.step;
    g_bus_unanswered_read = note_unanswered_read;
    g_dma_clock_read = note_clock_read;
    g_clock.seen.clear();
    g_io_clock_read = replay_clock_read;
}

} // namespace

std::string describe(const Stray& s) {
    switch (s.kind) {
    case StrayKind::kNone: return "nothing stray";
    case StrayKind::kUnheldCode:
        return "ran " + addr_text(s.addr) + ", a byte no listing, gap or interpret line holds, " + s.where;
    case StrayKind::kOpenBus: return "read " + addr_text(s.addr) + ", which nothing answers (open bus), " + s.where;
    case StrayKind::kClockRead:
        return "copied " + addr_text(s.addr) + " by DMA, a register whose value follows the clock, " + s.where;
    }
    return "";
}

// The fixture's bitmap: one buffer for the process (one fixture runs at a
// time), set afresh by every SetUp from the listing image's bits at every
// address that shows them, built once.
static std::vector<uint8_t>& held_bits() {
    static std::vector<uint8_t> bits(kPages * 0x2000 / 8, 0);
    return bits;
}

// The fixture as kept, and what changed in the cartridge since: every byte
// written over, with the byte it held (put back latest first), and the
// bytes held since (rom() holds what it places) that were not held then.
struct RoutineTest::FixtureCopy {
    std::vector<std::pair<uint8_t*, uint8_t>> rom_written;
    std::vector<int32_t> held_since; // ROM offsets
    std::vector<StubEntry> stubs;
    ApuStandIn apu;
    CodeTrack track;
    decltype(RoutineTest::fixture_wram_) wram;
    decltype(RoutineTest::fixture_vram_) vram;
    decltype(RoutineTest::fixture_io_) io;
    decltype(RoutineTest::fixture_console_) console;
    decltype(RoutineTest::fixture_sram_) sram;
    bool apu_on = false;
    std::vector<ClockRead> replay;
    bool stub_jumps_return = false;
    std::vector<uint32_t> interpreted_callees;
    uint64_t clock_cap = 0;
    std::string step_cap; // the interpreter's step cap as set
    decltype(RoutineTest::kept_hooks_) kept_hooks;
    size_t host_hooks = 0, host_values = 0; // host_hook / host_value calls made
};

void RoutineTest::build_held() {
    static const std::vector<uint8_t> listed_everywhere = [cart = console->cart] {
        map_rom_pages(cart);
        const std::vector<uint8_t>& listed = listed_rom(cart->rom_size);
        std::vector<uint8_t> out(kPages * 0x2000 / 8, 0);
        for (uint32_t p = 0; p < kPages; ++p)
            if (g_page_rom[p] >= 0)
                std::memcpy(&out[p * 0x400], &listed[static_cast<size_t>(g_page_rom[p]) / 8], 0x400);
        return out;
    }();
    held_bits() = listed_everywhere;
}

void RoutineTest::hold_byte(uint32_t addr24) {
    const int32_t o = rom_offset_of(addr24);
    if (o < 0) return;
    if (kept_ && !bit(held_bits(), addr24 & 0xFFFFFF)) kept_->held_since.push_back(o);
    hold_everywhere(held_bits(), o);
}

void RoutineTest::interpret_callees(const std::vector<KitLabel>& labels) {
    interpreted_callees_.clear();
    for (const KitLabel& l : labels) interpreted_callees_.push_back(l.addr & 0xFFFFFF);
}

void RoutineTest::track_code(const std::vector<uint32_t>& addrs24) {
    g_track.code.clear();
    for (uint32_t a : addrs24) {
        const int32_t o = rom_offset_of(a);
        EXPECT_GE(o, 0) << std::hex << "$" << a << " shows no ROM byte";
        if (o >= 0) g_track.code.push_back({o, a & 0xFFFFFF});
    }
    std::sort(g_track.code.begin(), g_track.code.end());
    g_track.code.erase(std::unique(g_track.code.begin(), g_track.code.end(),
                                   [](const auto& x, const auto& y) { return x.first == y.first; }),
                       g_track.code.end());
    g_track.seen.assign(g_track.code.size(), 0);
}

void RoutineTest::SetUp() {
    // The journal, the manifest and the I/O log go to a folder of the
    // test's own, removed with them in TearDown.
    scratch_ = std::make_unique<ScratchFolder>("qvr1_routine_");
    ASSERT_FALSE(scratch_->path.empty()) << "no folder of the test's own under " << scratch_base() << ": "
                                         << std::strerror(errno);
    const std::string base = scratch_->path + "/run";
    env_set("KESTRUN_TIER2_JOURNAL", (base + ".jsonl").c_str());
    env_set("KESTRUN_TIER2_MANIFEST", (base + ".json").c_str());
    env_set("KESTRUN_INTERP_STEP_CAP", "100000");
    io_log_path_ = base + ".io";
    env_set("KESTRUN_WLOG_ADDR", ("2000:5FFF:" + io_log_path_).c_str());
    g_stubs = StubRegistry{};
    g_apu = ApuStandIn{};
    g_track = CodeTrack{};
    stub_jumps_return_ = false;
    interpreted_callees_.clear();
    fixture_wram_.clear();
    fixture_vram_.clear();
    fixture_io_.clear();
    fixture_console_.clear();
    fixture_sram_.clear();
    apu_on_ = false;
    replay_.clear();
    clock_cap_ = 60ull * kClocksPerFrame;
    runs_ = 0;
    kept_.reset();
    wram.assign(kWramSize, 0);
    console = console_create(wram.data());
    ASSERT_NE(console, nullptr);
    std::vector<uint8_t> image = make_fixture_image();
    ASSERT_TRUE(console_load_rom(console, image.data(), static_cast<uint32_t>(image.size())));
    ASSERT_EQ(console->cart->map_type, kMapHirom);
    ASSERT_EQ(console->cart->sram_size, 0x800u);
    // Every listed byte, before anything the test places.
    for (uint32_t i = 0; i < g_listing_chunk_count; ++i) place_chunk(g_listing_chunks[i]);
    build_held();
}

void RoutineTest::TearDown() {
    for (auto it = saved_host_hooks_.rbegin(); it != saved_host_hooks_.rend(); ++it)
        kit_host_hook_set(*it->first, it->second);
    saved_host_hooks_.clear();
    for (auto it = saved_host_values_.rbegin(); it != saved_host_values_.rend(); ++it)
        kit_host_value_set(*it->first, it->second);
    saved_host_values_.clear();
    lle_set_deadline(0);
    recomp_set_clock(nullptr);
    call_trace_reset();
    interp_bridge_reset();
    scheduler_reset();
    recomp_stack_reset();
    kit_reset();
    kit_labels_switch_on();
    dispatch_reset();
    bus_reset();
    tier2_reset();
    apu_set_port_stand_in(nullptr);
    g_interp_step_watch = nullptr;
    g_bus_unanswered_read = nullptr;
    g_dma_clock_read = nullptr;
    g_io_clock_read = nullptr;
    g_clock = ClockReplay{};
    g_watch = StrayWatch{};
    g_track = CodeTrack{};
    console_free(console);
    console = nullptr;
    g_stubs = StubRegistry{};
    g_apu = ApuStandIn{};
    scratch_.reset(); // the test's folder and all the runs wrote in it
    env_set("KESTRUN_WLOG_ADDR", nullptr);
    env_set("KESTRUN_INTERP_STEP_CAP", nullptr);
}

// ---- Fixture cartridge --------------------------------------------------------

void RoutineTest::rom(uint32_t addr24, std::initializer_list<uint8_t> bytes) {
    rom(addr24, std::vector<uint8_t>(bytes));
}

void RoutineTest::rom(uint32_t addr24, const std::vector<uint8_t>& bytes) {
    uint32_t a = addr24;
    for (uint8_t b : bytes) {
        uint8_t* p = cart_rom_pointer(console->cart, static_cast<uint8_t>(a >> 16), static_cast<uint16_t>(a));
        ASSERT_NE(p, nullptr) << std::hex << a;
        if (kept_) kept_->rom_written.push_back({p, *p});
        *p = b;
        hold_byte(a);
        a = (a & 0xFF0000) | static_cast<uint16_t>(a + 1);
    }
}

void RoutineTest::rom_word(uint32_t addr24, uint16_t value) {
    rom(addr24, {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)});
}

uint8_t RoutineTest::rom_byte(uint32_t addr24) {
    return *cart_rom_pointer(console->cart, static_cast<uint8_t>(addr24 >> 16), static_cast<uint16_t>(addr24));
}

void RoutineTest::place_chunk(const ListingChunk& c) {
    for (uint32_t k = 0; k < c.len; ++k) {
        uint32_t a = (c.addr24 & 0xFF0000) | ((c.addr24 + k) & 0xFFFF);
        uint8_t* p = cart_rom_pointer(console->cart, static_cast<uint8_t>(a >> 16), static_cast<uint16_t>(a));
        ASSERT_NE(p, nullptr) << std::hex << "listed byte at $" << a << " (" << c.label << ") is not ROM";
        if (kept_) kept_->rom_written.push_back({p, *p});
        *p = c.bytes[k];
    }
}

void RoutineTest::rom_listing(const KitLabel& label) { rom_listing(label.name); }

void RoutineTest::rom_listing(const char* name) {
    ListingSpan span = listing_chunks(name);
    EXPECT_GT(span.count, 0u) << "no file lists " << name;
    for (uint32_t i = 0; i < span.count; ++i) place_chunk(span.first[i]);
}

void RoutineTest::rom_listings(std::initializer_list<KitLabel> labels) {
    for (const KitLabel& label : labels) rom_listing(label);
}

// ---- WRAM builder ---------------------------------------------------------------

namespace {
// WRAM offset of a builder address: below $10000 the offset itself (bank
// $7E), else a long address in banks $7E/$7F.
uint32_t builder_offset(uint32_t addr) {
    if (addr <= 0xFFFF) return addr;
    int32_t off = wram_offset(static_cast<uint8_t>(addr >> 16), static_cast<uint16_t>(addr));
    EXPECT_GE(off, 0) << std::hex << "$" << addr << " is not WRAM";
    return off >= 0 ? static_cast<uint32_t>(off) : 0;
}
} // namespace

void RoutineTest::wram_word(uint32_t addr, uint16_t value) { fixture_wram_.push_back({builder_offset(addr), {value, 2}}); }
void RoutineTest::wram_byte(uint32_t addr, uint8_t value) { fixture_wram_.push_back({builder_offset(addr), {value, 1}}); }
void RoutineTest::io_init(uint16_t addr, uint8_t value) { fixture_io_.push_back({addr, value}); }
void RoutineTest::console_init(std::function<void(ConsoleState*)> init) { fixture_console_.push_back(std::move(init)); }
void RoutineTest::vram_word(uint16_t word_addr, uint16_t value) {
    fixture_vram_.push_back({static_cast<uint16_t>(word_addr & 0x7FFF), value});
}
void RoutineTest::sram_byte(uint16_t offset, uint8_t value) {
    EXPECT_LT(offset, 0x800) << "the battery RAM has 2 KiB";
    fixture_sram_.push_back({static_cast<uint16_t>(offset & 0x7FF), value});
}
void RoutineTest::sram_word(uint16_t offset, uint16_t value) {
    sram_byte(offset, static_cast<uint8_t>(value));
    sram_byte(static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(value >> 8));
}

// ---- Sound CPU stand-in and step cap ----------------------------------------------

void RoutineTest::apu_script(std::vector<ApuRead> reads) {
    for (const ApuRead& r : reads) EXPECT_LT(r.port, 4) << "APU ports are 0-3";
    g_apu.script = std::move(reads);
    g_apu.answer = nullptr;
    apu_on_ = true;
}

void RoutineTest::apu_answer(ApuAnswer answer) {
    g_apu.script.clear();
    g_apu.answer = std::move(answer);
    apu_on_ = true;
}

// ---- Reads that follow the clock ----------------------------------------------------

void RoutineTest::replay_clock_reads(const Outcome* reference) {
    replay_ = reference ? std::vector<ClockRead>(reference->clock_reads) : std::vector<ClockRead>{};
}

void RoutineTest::expect_same_clock_reads(const Outcome& reference, const Outcome& run, const char* what) {
    auto text = [](const ClockRead& r) { return addr_text(r.addr) + (r.dma ? " by DMA" : ""); };
    const std::vector<ClockRead>& ref = reference.clock_reads;
    const std::vector<ClockRead>& got = run.clock_reads;
    for (size_t i = 0; i < ref.size() && i < got.size(); ++i)
        if (ref[i].addr != got[i].addr || ref[i].dma != got[i].dma) {
            ADD_FAILURE() << what << ": its clock-following read " << i << " is of " << text(got[i])
                          << ", where the reference's read " << i << " is of " << text(ref[i]);
            return;
        }
    if (ref.size() != got.size())
        ADD_FAILURE() << what << " made " << got.size() << " clock-following reads, where the reference made "
                      << ref.size() << (got.size() > ref.size() ? " (the first past them: " + text(got[ref.size()]) + ")"
                                                                 : " (the first it did not make: " +
                                                                       text(ref[got.size()]) + ")");
}

void RoutineTest::step_cap(int64_t steps) {
    env_set("KESTRUN_INTERP_STEP_CAP", std::to_string(steps < 1000 ? 1000 : steps).c_str());
}

void RoutineTest::clock_cap(uint64_t master_clocks) { clock_cap_ = master_clocks; }

// ---- Stubs --------------------------------------------------------------------------

// Any label can answer as a stub, written or not: the run's table leaves out
// the variants of the stubbed labels and of their bank mirrors (so the
// interpreter runs them, and the stub's hook answers), and the kit hands
// every entry of a stubbed label from translated code to the interpreter.
void RoutineTest::stub(const KitLabel& label, StubReturn ret, StubBehaviour behaviour) {
    rom(label.addr, {static_cast<uint8_t>(ret)});
    for (StubEntry& e : g_stubs.stubs)
        if (e.addr == label.addr) {
            e.behaviour = std::move(behaviour);
            return;
        }
    g_stubs.stubs.push_back(StubEntry{label.addr, label.name, std::move(behaviour)});
}

void RoutineTest::host_hook(KitHostHook& call, KitHostHookFn fn) {
    saved_host_hooks_.emplace_back(&call, kit_host_hook_get(call));
    kit_host_hook_set(call, fn);
}

void RoutineTest::keep_pre_opcode_hooks() {
    kept_hooks_.clear();
    for (int i = 0; i < g_interp_hooks.count; ++i) kept_hooks_.push_back({g_interp_hooks.keys[i], g_interp_hooks.callbacks[i]});
}

void RoutineTest::host_value(KitHostValue& call, KitHostValueFn fn) {
    saved_host_values_.emplace_back(&call, kit_host_value_get(call));
    kit_host_value_set(call, fn);
}

Recorded<std::string> RoutineTest::call_names(const Outcome& o) {
    std::vector<std::string> out;
    for (const StubCall& c : o.calls) {
        std::string name = "?";
        for (const StubEntry& e : g_stubs.stubs)
            if (e.addr == c.target) name = e.name;
        out.push_back(name);
    }
    return out;
}

// ---- Runs ---------------------------------------------------------------------------

void RoutineTest::prepare_run(const KitLabel& routine, const Entry& entry, bool translated, bool reference) {
    ++runs_;
    lle_set_deadline(0);
    call_trace_reset(); // closes the I/O log; the next write opens it afresh
    std::remove(io_log_path_.c_str());
    interp_bridge_reset();
    tier2_reset();
    scheduler_reset();
    recomp_stack_reset();
    kit_reset();
    io_routing_reset();
    recomp_set_clock(still_clock);
    console_reset(console, 1);
    if (entry.previous) restore_previous(*entry.previous);
    console->clock_anchor = 0;
    install_run_table(routine, entry, translated, reference);
    // The bus from its unconfigured state: bus_configure keeps the counts of
    // I/O and APU-port accesses, against which the sound CPU is paced
    // (io_routing_reset starts the pacing from 0), so a run after one that
    // touched the ports would run the sound CPU on by the earlier run's
    // accesses.
    bus_reset();
    bus_configure(console, console->cart, console->cart->rom, console->cart->rom_size);
    // The game's mends act on interpreted code as on translated code (the
    // cartridge here is the listing, so every site stands as listed); a
    // stub or a kept hook at the same address takes its place.
    // So do the calls by index (kit_index_call.h): past its targets a
    // site's JSR goes on after itself, as the translated call does.
    kit_mend_sites_clear();
    kit_index_call_sites_clear();
    for (uint32_t i = 0; i < g_listing_host_site_count; ++i) {
        const ListingHostSite& ms = g_listing_host_sites[i];
        if (ms.kind == 'm') kit_mend_site_add(ms.addr24, ms.target24, kit_mend_named(ms.call));
        if (ms.kind == 'i') kit_index_call_site_add(ms.addr24, ms.target24);
    }
    for (const StubEntry& e : g_stubs.stubs) interp_add_pre_opcode_hook(e.addr, stub_hook); // either mirror
    for (auto [addr, hook] : kept_hooks_) interp_add_pre_opcode_hook(addr, hook);
    g_stubs.calls.clear();
    std::fill(std::begin(g_apu.written), std::end(g_apu.written), 0);
    std::fill(std::begin(g_apu.reads), std::end(g_apu.reads), 0);
    g_apu.log.clear();
    apu_set_port_stand_in(apu_on_ ? &kApuStandIn : nullptr);
    g_clock.reference = &replay_;
    g_clock.ports = !apu_on_;
    if (!entry.previous) {
        for (const auto& [addr, vw] : fixture_wram_) {
            wram[addr] = static_cast<uint8_t>(vw.first);
            if (vw.second == 2) wram[(addr + 1) & 0x1FFFF] = static_cast<uint8_t>(vw.first >> 8);
        }
        for (const auto& [addr, value] : fixture_vram_) console->ppu->mem.vram[addr] = value;
        std::memset(console->cart->sram, 0, console->cart->sram_size);
        for (const auto& [offset, value] : fixture_sram_) console->cart->sram[offset] = value;
        for (const auto& [addr, value] : fixture_io_) io_write8(addr, value);
    }
    for (const auto& init : fixture_console_) init(console);
    g_io.fastrom = entry.fastrom ? 1 : 0;

    RecompCpu* c = &g_cpu;
    cpu_state_init(c, wram.data());
    c->flag_e = entry.emulation ? 1 : 0;
    c->a = entry.a;
    c->x = entry.x;
    c->y = entry.y;
    c->d = entry.d;
    c->db = entry.db;
    c->s = entry.s;
    c->pb = static_cast<uint8_t>(entry.pb >= 0 ? entry.pb : static_cast<int>(routine.addr >> 16));
    c->p = static_cast<uint8_t>((entry.flags & ~(kFlagM | kFlagX)) | (entry.m8 ? kFlagM : 0) | (entry.x8 ? kFlagX : 0));
    tu_unpack_p(c);
    c->master_clock = c->prev_master_clock = c->cycles = 0;
    c->entry_kind = 0;
    place_caller(routine, entry);
    arm_watch(&held_bits(), console->cart->rom_size);
    // The tracked instructions stay unheld whatever the test placed since.
    for (const auto& [offset, addr] : g_track.code) unhold_everywhere(held_bits(), offset);
    std::fill(g_track.seen.begin(), g_track.seen.end(), 0);
}

// The console as the previous run left it, with that outcome's memories.
void RoutineTest::restore_previous(const Outcome& previous) {
    ASSERT_TRUE(previous.console_state) << "the previous outcome holds no console state";
    std::vector<uint8_t> bytes = *previous.console_state;
    StateStreamMem in;
    state_stream_mem_init(&in, bytes.data(), bytes.size(), false);
    console_save_state(console, &in.base);
    ASSERT_FALSE(in.base.failed) << "the console state did not load";
    ASSERT_EQ(previous.wram.size(), wram.size());
    std::copy(previous.wram.begin(), previous.wram.end(), wram.begin());
    std::copy(previous.vram.begin(), previous.vram.end(), console->ppu->mem.vram);
    std::copy(previous.sram.begin(), previous.sram.end(), console->cart->sram);
}

// The run's table: the game's without the stubbed labels' variants (and the
// kit told), without those of labels switched off (kit_label_switch_off) and,
// in a reference run, without those of interpret_callees' labels, plus the
// dispatcher stand-in of a translated tail-jump entry.
void RoutineTest::install_run_table(const KitLabel& routine, const Entry& entry, bool translated, bool reference) {
    run_table_.assign(g_recomp_game_table, g_recomp_game_table + g_recomp_game_table_count);
    auto drop_variants = [&](uint32_t addr) {
        RecompTableEntry* rows[2] = {
            table_row(run_table_.data(), run_table_.data() + run_table_.size(), addr),
            recomp_mirrored_bank(addr)
                ? table_row(run_table_.data(), run_table_.data() + run_table_.size(), addr ^ 0x800000)
                : nullptr};
        for (RecompTableEntry* row : rows)
            if (row)
                for (RecompVariant& v : row->variants) v = nullptr;
    };
    std::vector<uint32_t> stubbed;
    for (const StubEntry& e : g_stubs.stubs) {
        stubbed.push_back(e.addr);
        drop_variants(e.addr);
    }
    if (reference)
        for (uint32_t addr : interpreted_callees_) drop_variants(addr);
    if (translated && entry.tail_jump) {
        g_jumper.site = jumper_address(routine);
        g_jumper.target = routine.addr;
        RecompTableEntry row{};
        row.address = g_jumper.site;
        for (RecompVariant& v : row.variants) v = tail_jumper_variant;
        auto at = std::lower_bound(run_table_.begin(), run_table_.end(), row.address,
                                   [](const RecompTableEntry& t, uint32_t a) { return t.address < a; });
        run_table_.insert(at, row);
    }
    kit_table_switch_off(run_table_.data(), static_cast<uint32_t>(run_table_.size()));
    recomp_table_install(run_table_.data(), static_cast<uint32_t>(run_table_.size()));
    kit_stub_arm(stubbed.data(), static_cast<int>(stubbed.size()));
    kit_stub_jumps_return(stub_jumps_return_);
}

// The caller: JSR or JSL to the routine at $xx:FF00 and a wait after it; for
// a tail-jump entry the call goes to the dispatcher stand-in at $xx:FF10,
// whose bytes are a JMP to the routine.
void RoutineTest::place_caller(const KitLabel& routine, const Entry& entry) {
    uint32_t at = caller_address(routine.addr);
    uint32_t callee = entry.tail_jump ? jumper_address(routine) : routine.addr;
    uint16_t a = static_cast<uint16_t>(callee);
    if (entry.jsl)
        rom(at,
            {0x22, static_cast<uint8_t>(a), static_cast<uint8_t>(a >> 8), static_cast<uint8_t>(callee >> 16), 0xCB});
    else
        rom(at, {0x20, static_cast<uint8_t>(a), static_cast<uint8_t>(a >> 8), 0xCB});
    if (entry.tail_jump) {
        uint16_t r = static_cast<uint16_t>(routine.addr);
        rom(callee, {0x4C, static_cast<uint8_t>(r), static_cast<uint8_t>(r >> 8)});
    }
}

Outcome RoutineTest::finish_run(uint64_t clock0) {
    Outcome o;
    o.cpu = g_cpu;
    o.cpu.wram = nullptr;
    o.wram = wram;
    o.vram.assign(console->ppu->mem.vram, console->ppu->mem.vram + 32768);
    o.sram.assign(console->cart->sram, console->cart->sram + console->cart->sram_size);
    o.fastrom = g_io.fastrom != 0;
    call_trace_reset(); // flushes and closes the I/O log
    o.io = read_io_log(io_log_path_);
    o.calls = g_stubs.calls;
    o.apu_writes = g_apu.log;
    o.stop_pc = lle_resume_pc();
    o.wai_stop = interp_take_wai_stop() != 0;
    o.clocks = g_cpu.master_clock - clock0;
    for (int k = 0; k < kStrayKinds; ++k) {
        const StrayEvent& e = g_watch.seen[k];
        o.strays[k] = Stray{e.kind, e.addr, e.where};
    }
    if (g_watch.first != StrayKind::kNone) o.stray = first_stray(o, g_watch.first);
    o.clock_reads = g_clock.seen;
    for (size_t i = 0; i < g_track.code.size(); ++i)
        if (g_track.seen[i]) o.interpreted_code[g_track.code[i].second] = g_track.seen[i];
    auto state = std::make_shared<std::vector<uint8_t>>(console_snapshot_size(console));
    StateStreamMem out;
    state_stream_mem_init(&out, state->data(), state->size(), true);
    console_save_state(console, &out.base);
    EXPECT_FALSE(out.base.failed) << "the console state did not save";
    o.console_state = std::move(state);
    return o;
}

Outcome RoutineTest::run_translated(const KitLabel& routine, const Entry& entry, uint64_t deadline) {
    EXPECT_NE(written_variant(routine, entry), nullptr) << routine.name << " has no variant for the entry widths";
    prepare_run(routine, entry, true);
    g_routine_interpreted = false;
    // Without a deadline of its own the run has the clock cap as one, far
    // past anything the routine's entry could stop at.
    const bool capped = deadline == 0 && clock_cap_ != 0;
    if (deadline == 0) interp_add_pre_opcode_hook(routine.addr, routine_entry_hook);
    lle_set_deadline(capped ? clock_cap_ : deadline);
    int r = interp_run_from_host(&g_cpu, caller_address(routine.addr));
    lle_set_deadline(0);
    EXPECT_FALSE(g_routine_interpreted) << routine.name << ": the interpreter ran the routine, not its variant";
    Outcome o = finish_run(0);
    o.result = r;
    if (capped && g_cpu.master_clock >= clock_cap_ && !o.wai_stop)
        ADD_FAILURE() << routine.name << ": the translated run did not end within " << clock_cap_
                      << " master clocks (stopped at $" << std::hex << o.stop_pc << ")";
    return o;
}

Outcome RoutineTest::run_interpreted(const KitLabel& routine, const Entry& entry) {
    prepare_run(routine, entry, false, true);
    uint32_t target = routine.addr;
    interp_set_forced_targets(&target, 1);
    lle_set_deadline(clock_cap_);
    int r = interp_run_from_host(&g_cpu, caller_address(routine.addr));
    lle_set_deadline(0);
    interp_set_forced_targets(nullptr, 0);
    Outcome o = finish_run(0);
    o.result = r;
    return o;
}

Outcome RoutineTest::run_direct(RecompVariant variant, const KitLabel& routine, const Entry& entry) {
    prepare_run(routine, entry, false);
    // The caller's call: its return address on the stack and the frame kind.
    RecompCpu* c = &g_cpu;
    uint32_t at = caller_address(routine.addr);
    auto call = [&]() {
        if (!entry.scheduler) return variant(c);
        lle_activity_enter();
        lle_set_anchor(1, 0);
        int r = variant(c);
        lle_set_anchor(0, -1);
        lle_activity_leave();
        return r;
    };
    if (entry.interrupt) {
        int r = call();
        Outcome o = finish_run(0);
        o.result = r;
        EXPECT_EQ(recomp_stack_depth(), 0) << "a path of " << routine.name << " left its call-stack entry";
        return o;
    }
    if (entry.jsl) {
        bus_write8(c, 0, c->s, static_cast<uint8_t>(at >> 16));
        c->s = static_cast<uint16_t>(c->s - 1);
    }
    uint16_t ret = static_cast<uint16_t>(at + (entry.jsl ? 3 : 2));
    bus_write8(c, 0, c->s, static_cast<uint8_t>(ret >> 8));
    bus_write8(c, 0, static_cast<uint16_t>(c->s - 1), static_cast<uint8_t>(ret));
    c->s = static_cast<uint16_t>(c->s - 2);
    c->entry_kind = entry.jsl ? 3 : 2;
    // A tail-jump entry: the dispatcher hands over the frame it took.
    if (entry.tail_jump) recomp_set_pending_entry(c->s, c->entry_kind);
    int r = call();
    Outcome o = finish_run(0);
    o.result = r;
    EXPECT_EQ(recomp_stack_depth(), 0) << "a path of " << routine.name << " left its call-stack entry";
    return o;
}

Outcome RoutineTest::run_interpreted_at(const KitLabel& routine, const Entry& entry) {
    prepare_run(routine, entry, false, true);
    lle_set_deadline(clock_cap_);
    int r = interp_run_from_host(&g_cpu, routine.addr);
    lle_set_deadline(0);
    Outcome o = finish_run(0);
    o.result = r;
    return o;
}

Outcome RoutineTest::run_differential(const KitLabel& routine, const Entry& entry) {
    Outcome interpreted = run_interpreted(routine, entry);
    Outcome translated = run_translated(routine, entry);
    if (entry.dead_stack) {
        clear_dead_stack(interpreted);
        clear_dead_stack(translated);
    }
    expect_same_state(interpreted, translated, routine.name);
    return translated;
}

Recorded<YieldPoint> RoutineTest::yield_points(const KitLabel& routine, const Entry& entry) {
    const uint32_t wait = caller_address(routine.addr) + (entry.jsl ? 4 : 3);
    std::vector<YieldPoint> out;
    uint64_t deadline = 1;
    for (int guard = 0; guard < 100000; ++guard) {
        // A run that reaches the clock cap fails uninterrupted: the walk ends
        // there instead of stopping it at each block head up to the guard.
        if (clock_cap_ != 0 && deadline >= clock_cap_) {
            ADD_FAILURE() << routine.name << ": the walk over the yield points reached the clock cap: the "
                          << "translated run did not end within " << clock_cap_ << " master clocks";
            return out;
        }
        Outcome o = run_translated(routine, entry, deadline);
        // A wait ends the walk: back in the caller, or the routine's own wait.
        if (o.wai_stop || o.stop_pc == wait) return out;
        out.push_back(YieldPoint{o.stop_pc, deadline});
        deadline = o.cpu.master_clock + 1;
    }
    ADD_FAILURE() << routine.name << ": the walk over the yield points does not end";
    return out;
}

Outcome RoutineTest::run_with_yield(const KitLabel& routine, const Entry& entry, const YieldPoint& at) {
    prepare_run(routine, entry, true);
    lle_set_deadline(at.deadline);
    interp_run_from_host(&g_cpu, caller_address(routine.addr));
    lle_set_deadline(0);
    uint32_t stop = lle_resume_pc();
    EXPECT_EQ(stop, at.block) << std::hex << "stopped at $" << stop << " instead of $" << at.block;
    EXPECT_FALSE(interp_take_wai_stop());
    // The interpreter goes on up to the clock cap, as an interpreted run: a
    // run that does not end there fails the test instead of hanging it.
    lle_set_deadline(clock_cap_);
    int r = interp_run_from_host(&g_cpu, stop);
    lle_set_deadline(0);
    Outcome o = finish_run(0);
    o.result = r;
    if (clock_cap_ != 0 && g_cpu.master_clock >= clock_cap_ && !o.wai_stop)
        ADD_FAILURE() << routine.name << ": the interpreter, resumed at $" << std::hex << stop
                      << ", did not end within " << std::dec << clock_cap_ << " master clocks (stopped at $"
                      << std::hex << o.stop_pc << ")";
    return o;
}

bool RoutineTest::reached_clock_cap(const Outcome& o) const {
    return clock_cap_ != 0 && o.clocks >= clock_cap_ && !o.wai_stop;
}

void RoutineTest::expect_every_yield_resumes(const KitLabel& routine, const Entry& entry) {
    Outcome whole = run_translated(routine, entry);
    // A run that did not end has failed the test with the cap; its yield
    // points would only repeat that, one run each up to the cap.
    if (reached_clock_cap(whole)) return;
    if (entry.dead_stack) clear_dead_stack(whole);
    std::vector<YieldPoint> points = yield_points(routine, entry);
    EXPECT_FALSE(points.empty());
    for (const YieldPoint& p : points) {
        char what[96];
        std::snprintf(what, sizeof what, "%s stopped at $%06X and resumed", routine.name, p.block);
        Outcome resumed = run_with_yield(routine, entry, p);
        if (entry.dead_stack) clear_dead_stack(resumed);
        expect_same_state(whole, resumed, what);
    }
}

Recorded<uint32_t> RoutineTest::expect_yields_resume_at(const KitLabel& routine, const Entry& entry,
                                                        const std::vector<uint64_t>& deadlines) {
    Outcome whole = run_translated(routine, entry);
    std::vector<uint32_t> stops;
    if (reached_clock_cap(whole)) return stops; // failed with the cap, as above
    if (entry.dead_stack) clear_dead_stack(whole);
    for (uint64_t deadline : deadlines) {
        Outcome first = run_translated(routine, entry, deadline);
        if (first.wai_stop) continue; // the deadline lies past the end of the run
        YieldPoint at{first.stop_pc, deadline};
        stops.push_back(at.block);
        char what[96];
        std::snprintf(what, sizeof what, "%s stopped at $%06X and resumed", routine.name, at.block);
        Outcome resumed = run_with_yield(routine, entry, at);
        if (entry.dead_stack) clear_dead_stack(resumed);
        expect_same_state(whole, resumed, what);
    }
    return stops;
}

FrameRun RoutineTest::run_scheduled_frames(const KitLabel& routine, const Entry& entry, uint64_t clocks_per_frame,
                                           int max_frames) {
    FrameRun run;
    EXPECT_NE(written_variant(routine, entry), nullptr) << routine.name << " has no variant for the entry widths";
    EXPECT_GT(clocks_per_frame, 0u);
    if (clocks_per_frame == 0) return run;
    prepare_run(routine, entry, true);
    g_routine_interpreted = false;
    interp_add_pre_opcode_hook(routine.addr, routine_entry_hook);
    const uint32_t wait = caller_address(routine.addr) + (entry.jsl ? 4 : 3);
    uint32_t pc = caller_address(routine.addr);
    uint64_t deadline = g_cpu.master_clock + clocks_per_frame;
    bool wai = false;
    int r = 0;
    while (run.frames < max_frames) {
        lle_set_deadline(deadline);
        r = interp_run_from_host(&g_cpu, pc);
        lle_set_deadline(0);
        pc = lle_resume_pc() & 0xFFFFFF;
        wai = interp_take_wai_stop() != 0;
        if (++run.frames == 1) {
            EXPECT_FALSE(g_routine_interpreted) << routine.name << ": the interpreter ran the routine, not its variant";
        }
        // Back in the caller: stopped at its wait, or past it once it ran.
        if (pc == wait || (wai && pc == wait + 1)) {
            run.returned = true;
            break;
        }
        if (r == 0) break;
        // A deadline, or a wait of the routine's own, ended the frame.
        run.stops.push_back(pc);
        // The frame's end, then the next frame's.
        if (g_cpu.master_clock < deadline) {
            g_cpu.master_clock = deadline;
            console_advance_clock(console, deadline);
        }
        while (deadline <= g_cpu.master_clock) deadline += clocks_per_frame;
    }
    run.outcome = finish_run(0);
    run.outcome.result = r;
    run.outcome.wai_stop = wai;
    return run;
}

// ---- Comparisons ----------------------------------------------------------------------

void RoutineTest::expect_same_state(const Outcome& e, const Outcome& a, const char* what, bool compare_stop) {
    SCOPED_TRACE(what);
    const RecompCpu& x = e.cpu;
    const RecompCpu& y = a.cpu;
    EXPECT_EQ(x.a, y.a) << "A";
    EXPECT_EQ(x.x, y.x) << "X";
    EXPECT_EQ(x.y, y.y) << "Y";
    EXPECT_EQ(x.s, y.s) << "S";
    EXPECT_EQ(x.d, y.d) << "D";
    EXPECT_EQ(x.db, y.db) << "DB";
    EXPECT_EQ(x.pb, y.pb) << "PB";
    EXPECT_EQ(x.p, y.p) << "P";
    const uint8_t fx[] = {x.flag_n, x.flag_v, x.flag_m, x.flag_x, x.flag_d, x.flag_i, x.flag_z, x.flag_c, x.flag_e};
    const uint8_t fy[] = {y.flag_n, y.flag_v, y.flag_m, y.flag_x, y.flag_d, y.flag_i, y.flag_z, y.flag_c, y.flag_e};
    EXPECT_EQ(0, std::memcmp(fx, fy, sizeof fx)) << "flag bytes (N V M X D I Z C E)";
    if (compare_stop) {
        EXPECT_EQ(e.stop_pc, a.stop_pc) << "stop address";
        EXPECT_EQ(e.wai_stop, a.wai_stop) << "stopped by a wait";
    }
    if (e.wram != a.wram) {
        for (size_t i = 0; i < e.wram.size() && i < a.wram.size(); ++i)
            if (e.wram[i] != a.wram[i]) {
                ADD_FAILURE() << std::hex << "first WRAM difference at $" << i << ": $" << int(e.wram[i]) << " vs $"
                              << int(a.wram[i]);
                break;
            }
    }
    for (size_t i = 0; i < e.vram.size() && i < a.vram.size(); ++i)
        if (e.vram[i] != a.vram[i]) {
            ADD_FAILURE() << std::hex << "first VRAM difference at word $" << i << ": $" << e.vram[i] << " vs $"
                          << a.vram[i];
            break;
        }
    for (size_t i = 0; i < e.sram.size() && i < a.sram.size(); ++i)
        if (e.sram[i] != a.sram[i]) {
            ADD_FAILURE() << std::hex << "first battery RAM difference at offset $" << i << ": $" << int(e.sram[i])
                          << " vs $" << int(a.sram[i]);
            break;
        }
    EXPECT_EQ(e.io, a.io) << "I/O writes";
    EXPECT_EQ(e.calls, a.calls) << "stub calls";
}

void RoutineTest::clear_dead_stack(Outcome& o) {
    uint16_t s = o.cpu.s;
    if (s >= 0x2000 || o.wram.size() < 0x2000) return; // only a stack in low WRAM
    uint16_t low = s >= 0xFF ? static_cast<uint16_t>(s - 0xFF) : 0;
    std::fill(o.wram.begin() + low, o.wram.begin() + s + 1, 0);
}

// ---- The fixture as a whole ------------------------------------------------------

void RoutineTest::keep_fixture() {
    auto c = std::make_shared<FixtureCopy>();
    c->stubs = g_stubs.stubs;
    c->apu = g_apu;
    c->track = g_track;
    c->wram = fixture_wram_;
    c->vram = fixture_vram_;
    c->io = fixture_io_;
    c->console = fixture_console_;
    c->sram = fixture_sram_;
    c->apu_on = apu_on_;
    c->replay = replay_;
    c->stub_jumps_return = stub_jumps_return_;
    c->interpreted_callees = interpreted_callees_;
    c->clock_cap = clock_cap_;
    const char* cap = env_value("KESTRUN_INTERP_STEP_CAP");
    c->step_cap = cap ? cap : "";
    c->kept_hooks = kept_hooks_;
    c->host_hooks = saved_host_hooks_.size();
    c->host_values = saved_host_values_.size();
    kept_ = std::move(c);
}

void RoutineTest::restore_fixture() {
    ASSERT_TRUE(kept_) << "restore_fixture without keep_fixture";
    FixtureCopy& c = *kept_;
    for (auto it = c.rom_written.rbegin(); it != c.rom_written.rend(); ++it) *it->first = it->second;
    c.rom_written.clear();
    for (int32_t o : c.held_since) unhold_everywhere(held_bits(), o);
    c.held_since.clear();
    g_stubs.stubs = c.stubs;
    g_stubs.calls.clear();
    g_apu = c.apu;
    g_track = c.track;
    fixture_wram_ = c.wram;
    fixture_vram_ = c.vram;
    fixture_io_ = c.io;
    fixture_console_ = c.console;
    fixture_sram_ = c.sram;
    apu_on_ = c.apu_on;
    replay_ = c.replay;
    stub_jumps_return_ = c.stub_jumps_return;
    interpreted_callees_ = c.interpreted_callees;
    clock_cap_ = c.clock_cap;
    env_set("KESTRUN_INTERP_STEP_CAP", c.step_cap.empty() ? nullptr : c.step_cap.c_str());
    kept_hooks_ = c.kept_hooks;
    // The host's hooks set since: the ones before them back, latest first.
    while (saved_host_hooks_.size() > c.host_hooks) {
        kit_host_hook_set(*saved_host_hooks_.back().first, saved_host_hooks_.back().second);
        saved_host_hooks_.pop_back();
    }
    while (saved_host_values_.size() > c.host_values) {
        kit_host_value_set(*saved_host_values_.back().first, saved_host_values_.back().second);
        saved_host_values_.pop_back();
    }
}

Entry continuing(const Outcome& previous) {
    Entry e;
    const RecompCpu& c = previous.cpu;
    e.a = c.a;
    e.x = c.x;
    e.y = c.y;
    e.d = c.d;
    e.db = c.db;
    e.s = c.s;
    e.m8 = c.flag_m != 0;
    e.x8 = c.flag_x != 0;
    e.flags = static_cast<uint8_t>((c.flag_c ? 0x01 : 0) | (c.flag_z ? 0x02 : 0) | (c.flag_i ? 0x04 : 0) |
                                   (c.flag_d ? 0x08 : 0) | (c.flag_v ? 0x40 : 0) | (c.flag_n ? 0x80 : 0));
    e.emulation = c.flag_e != 0;
    e.fastrom = previous.fastrom;
    e.previous = &previous;
    return e;
}

} // namespace routine_test

// Printers for failure messages.
namespace routine_test {
void PrintTo(const IoWrite& w, std::ostream* os) {
    char b[24];
    std::snprintf(b, sizeof b, "$%04X=$%02X", w.addr, w.value);
    *os << b;
}
void PrintTo(const ClockRead& r, std::ostream* os) {
    char b[40];
    std::snprintf(b, sizeof b, "%s$%02X:%04X=$%02X", r.dma ? "DMA " : "", (r.addr >> 16) & 0xFF, r.addr & 0xFFFF,
                  r.value);
    *os << b;
}
void PrintTo(const StubCall& c, std::ostream* os) {
    char b[112];
    std::snprintf(b, sizeof b, "$%06X(A=%04X X=%04X Y=%04X S=%04X DB=%02X P=%02X PB=%02X)", c.target, c.a, c.x, c.y,
                  c.s, c.db, c.p, c.pb);
    *os << b;
}
} // namespace routine_test
