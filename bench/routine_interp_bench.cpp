// The same game routines run three ways on the real console model, each
// entered as its callers enter it (JSR or JSL from inside a frame, the
// caller's return address on the stack):
//   - translated: the routine's variant, called as translated code calls it;
//   - interpreted: the routine's listed bytes run by the interpreter bridge,
//     as a routine without a translated body runs (the call handed to the
//     interpreter, which also runs every callee: no dispatch table is
//     installed for it to hand calls back);
//   - bare: the bare interpreter stepping the same bytes over the bus, the
//     bridge's bookkeeping left out.
// The cartridge holds every listed byte (the routine tests' fixture image).
// "insn/s" counts the routine's own instructions (callees included) per
// second; the count of one call ("insn/call") comes from a bare interpreted
// call from the same state, and every routine here takes the same path on
// every call. The JSR + RTS pair is measured the same three ways.
#include "bus.h"
#include "dispatch.h"
#include "interp/interp65816.h"
#include "interp/interp_bridge.h"
#include "io_state.h"
#include "kit_runtime.h"
#include "listing_image.h"
#include "recomp_kit.h"
#include "recomp_labels.h"
#include "runtime_state.h"
#include "interp/scheduler.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "snes/system/system_bus.h"
#include "synthetic_image.h"
#include "diag/tier2_journal.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t> g_wram(0x20000);
ConsoleState* g_console = nullptr;

// The bench's own code, at $C0:0100 (ROM offset $000100, which no routine
// file lists): kPairs JSR $0200 and an RTL, and at $C0:0200 an RTS.
constexpr uint32_t kPairCode = 0xC00100;
constexpr uint32_t kPairLeaf = 0xC00200;
constexpr int kPairs = 64;

uint8_t* rom_at(uint32_t a24) { return cart_rom_pointer(g_console->cart, (uint8_t)(a24 >> 16), (uint16_t)a24); }

bool listed(uint32_t a24) {
    for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
        const ListingChunk& c = g_listing_chunks[i];
        if ((c.addr24 & 0x3FFFFF) <= (a24 & 0x3FFFFF) && (a24 & 0x3FFFFF) < (c.addr24 & 0x3FFFFF) + c.len) return true;
    }
    return false;
}

// The console, once: a 4 MiB HiROM image holding every listed byte and the
// pair code, the bus configured on it, tier-two records to the null device.
bool machine() {
    if (g_console) return true;
    tier2_apply_run_defaults();
    g_console = console_create(g_wram.data());
    SyntheticImage spec;
    spec.map = SyntheticMap::kHirom;
    spec.size = 0x400000;
    spec.sram_size = 0x800;
    spec.fast_rom = true;
    spec.title = "ROUTINE BENCH";
    std::vector<uint8_t> image = synthetic_image(spec);
    if (!console_load_rom(g_console, image.data(), (uint32_t)image.size())) return false;
    for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
        const ListingChunk& c = g_listing_chunks[i];
        for (uint32_t k = 0; k < c.len; ++k) {
            uint8_t* p = rom_at((c.addr24 & 0xFF0000) | ((c.addr24 + k) & 0xFFFF));
            if (p) *p = c.bytes[k];
        }
    }
    for (int i = 0; i < kPairs; ++i) {
        if (listed(kPairCode + 3 * i)) return false;
        uint8_t* p = rom_at(kPairCode + 3 * i);
        p[0] = 0x20;
        p[1] = (uint8_t)kPairLeaf;
        p[2] = (uint8_t)(kPairLeaf >> 8);
    }
    *rom_at(kPairCode + 3 * kPairs) = 0x6B; // RTL
    *rom_at(kPairLeaf) = 0x60;              // RTS
    console_reset(g_console, 1);
    bus_configure(g_console, g_console->cart, g_console->cart->rom, g_console->cart->rom_size);
    return true;
}

// The registers a call starts from.
struct Regs {
    uint16_t a, x, y;
};

// The runtime and the CPU record as a translated caller in the routine's
// bank has them: inside a frame, M = X = 0, D = 0, DB = $7E, FastROM on.
RecompCpu* caller(uint8_t pb) {
    lle_set_deadline(0);
    interp_bridge_reset();
    scheduler_reset();
    recomp_stack_reset();
    kit_reset();
    dispatch_reset();
    g_io.fastrom = 1;
    cpu_state_init(&g_cpu, g_wram.data());
    g_cpu.flag_e = 0;
    g_cpu.flag_m = 0;
    g_cpu.flag_x = 0;
    g_cpu.p = 0x04;
    g_cpu.s = 0x01F0;
    g_cpu.d = 0;
    g_cpu.db = 0x7E;
    g_cpu.pb = pb;
    g_cpu.entry_kind = 0;
    g_runtime_frame.frame_counter = 1; // past boot: the frame watchdog, unarmed
    recomp_stack_push("BenchCaller_M0X0");
    recomp_stack_set_entry_s(g_cpu.s);
    RecompCpu* cpu = &g_cpu;
    benchmark::DoNotOptimize(cpu);
    return cpu;
}

void set_regs(RecompCpu* cpu, const Regs& r) {
    cpu->a = r.a;
    cpu->x = r.x;
    cpu->y = r.y;
    cpu->flag_m = cpu->flag_x = 0;
}

// The call's site: $xx:FF00 of the routine's bank.
uint32_t site_of(uint32_t addr24) { return (addr24 & 0xFF0000) | 0xFF00; }

// The interpreter's side of a call, as the kit takes it for a callee with
// no variant: the return address pushed, then the bridge runs the callee.
int call_interpreted(RecompCpu* cpu, uint32_t target24, bool jsl) {
    const uint32_t site = site_of(target24);
    const uint16_t s = cpu->s;
    if (jsl) {
        const uint8_t saved_pb = cpu->pb;
        bus_write8(cpu, 0, s, saved_pb);
        kit_stack_write16(cpu, (uint16_t)(s - 2), (uint16_t)(site + 3));
        cpu->s = (uint16_t)(s - 3);
        cpu->entry_kind = kKindJsl;
        cpu->pb = (uint8_t)(target24 >> 16);
        int r = kit_call_interp(cpu, target24, site, kKindJsl);
        cpu->pb = saved_pb;
        return r;
    }
    kit_stack_write16(cpu, (uint16_t)(s - 1), (uint16_t)(site + 2));
    cpu->s = (uint16_t)(s - 2);
    cpu->entry_kind = kKindJsr;
    return kit_call_interp(cpu, target24, site, kKindJsr);
}

uint8_t bus_cb_read(void* user, uint32_t a) {
    return bus_read8(static_cast<RecompCpu*>(user), (uint8_t)(a >> 16), (uint16_t)a);
}
void bus_cb_write(void* user, uint32_t a, uint8_t v) {
    bus_write8(static_cast<RecompCpu*>(user), (uint8_t)(a >> 16), (uint16_t)a, v);
}

// One call run by the bare interpreter over the bus: the caller's return
// address pushed, steps until the routine returns to the instruction after
// the call. The steps taken.
int64_t call_bare(Interp65816* c, RecompCpu* cpu, uint32_t target24, bool jsl, const Regs& r) {
    const uint32_t site = site_of(target24);
    set_regs(cpu, r);
    recomp_to_interp_state(cpu, c);
    uint16_t s = c->s;
    if (jsl) {
        bus_write8(cpu, 0, s, c->pb);
        bus_write8(cpu, 0, (uint16_t)(s - 1), (uint8_t)((site + 3) >> 8));
        bus_write8(cpu, 0, (uint16_t)(s - 2), (uint8_t)(site + 3));
        c->s = (uint16_t)(s - 3);
    } else {
        bus_write8(cpu, 0, s, (uint8_t)((site + 2) >> 8));
        bus_write8(cpu, 0, (uint16_t)(s - 1), (uint8_t)(site + 2));
        c->s = (uint16_t)(s - 2);
    }
    const uint16_t back = (uint16_t)(site + (jsl ? 4 : 3));
    const uint8_t back_pb = c->pb;
    c->pb = (uint8_t)(target24 >> 16);
    c->pc = (uint16_t)target24;
    int64_t steps = 0;
    do {
        interp_step(c);
        ++steps;
    } while (!(c->pc == back && c->pb == back_pb && c->s == s) && steps < 1000000);
    interp_to_recomp_state(c, cpu);
    return steps;
}

// The instructions of one call from the state the benchmarks start from.
int64_t insns_per_call(uint32_t addr24, bool jsl, const Regs& r) {
    RecompCpu* cpu = caller((uint8_t)(addr24 >> 16));
    Interp65816* c = interp_create(cpu, bus_cb_read, bus_cb_write);
    int64_t n = call_bare(c, cpu, addr24, jsl, r);
    interp_free(c);
    return n;
}

void rate(benchmark::State& state, int64_t insns) {
    state.counters["insn/call"] = (double)insns;
    state.counters["insn/s"] = benchmark::Counter((double)state.iterations() * (double)insns,
                                                  benchmark::Counter::kIsRate);
}

template <const KitLabel& L, bool Jsl>
void translated(benchmark::State& state, Regs r) {
    if (!machine()) return state.SkipWithError("the bench cartridge did not load");
    std::memset(g_wram.data(), 0, g_wram.size());
    const int64_t insns = insns_per_call(L.addr, Jsl, r);
    std::memset(g_wram.data(), 0, g_wram.size());
    RecompCpu* cpu = caller((uint8_t)(L.addr >> 16));
    const uint32_t site = site_of(L.addr);
    for (auto _ : state) {
        set_regs(cpu, r);
        int res = Jsl ? kit_jsl<L>(cpu, site) : kit_jsr<L>(cpu, site);
        benchmark::DoNotOptimize(res);
    }
    rate(state, insns);
}

template <const KitLabel& L, bool Jsl>
void interpreted(benchmark::State& state, Regs r) {
    if (!machine()) return state.SkipWithError("the bench cartridge did not load");
    std::memset(g_wram.data(), 0, g_wram.size());
    const int64_t insns = insns_per_call(L.addr, Jsl, r);
    std::memset(g_wram.data(), 0, g_wram.size());
    RecompCpu* cpu = caller((uint8_t)(L.addr >> 16));
    const uint64_t steps0 = interp_step_count();
    for (auto _ : state) {
        set_regs(cpu, r);
        int res = call_interpreted(cpu, L.addr, Jsl);
        benchmark::DoNotOptimize(res);
    }
    // The bridge's own count, as a check that it ran the whole routine.
    state.counters["bridge_steps/call"] =
        state.iterations() ? (double)(interp_step_count() - steps0) / (double)state.iterations() : 0.0;
    rate(state, insns);
}

template <const KitLabel& L, bool Jsl>
void bare(benchmark::State& state, Regs r) {
    if (!machine()) return state.SkipWithError("the bench cartridge did not load");
    std::memset(g_wram.data(), 0, g_wram.size());
    const int64_t insns = insns_per_call(L.addr, Jsl, r);
    std::memset(g_wram.data(), 0, g_wram.size());
    RecompCpu* cpu = caller((uint8_t)(L.addr >> 16));
    Interp65816* c = interp_create(cpu, bus_cb_read, bus_cb_write);
    for (auto _ : state) {
        int64_t n = call_bare(c, cpu, L.addr, Jsl, r);
        benchmark::DoNotOptimize(n);
    }
    interp_free(c);
    rate(state, insns);
}

// A tight loop: the partner's 16-step path fill (adds, sign-keeping shifts,
// indexed stores).
constexpr Regs kPathFill{0x0003, 0x0002, 0x0004};
// A table walk: 32 words of the column scratch copied into the tilemap
// column buffer, the index wrapping.
constexpr Regs kColumnCopy{0, 0, 0};
// Table reads: four digit sprites of a number, each tile word read from a
// ROM table by a long indexed load.
constexpr Regs kDigits{0x1234, 0x0040, 0x0200};
// JSR-heavy: two world-map nodes linked, six JSRs into four small helpers
// (the table lookup, the neighbour-list search and store, the swap, the
// pair record); nodes 0 and 0, so every call takes the whole path.
constexpr Regs kMapLink{0, 0, 0};

#define ROUTINE_BENCH(Name, Label, Jsl, R)                                                            \
    void BM_RoutineTranslated_##Name(benchmark::State& s) { translated<lbl::Label, Jsl>(s, R); }    \
    void BM_RoutineInterpreted_##Name(benchmark::State& s) { interpreted<lbl::Label, Jsl>(s, R); }  \
    void BM_RoutineBareInterp_##Name(benchmark::State& s) { bare<lbl::Label, Jsl>(s, R); }          \
    BENCHMARK(BM_RoutineTranslated_##Name);                                                         \
    BENCHMARK(BM_RoutineInterpreted_##Name);                                                        \
    BENCHMARK(BM_RoutineBareInterp_##Name)

ROUTINE_BENCH(TightLoop_CODE_BCB895, CODE_BCB895, true, kPathFill);
ROUTINE_BENCH(TableWalk_CODE_818810, CODE_818810, true, kColumnCopy);
ROUTINE_BENCH(TableReads_CODE_B89E7C, CODE_B89E7C, false, kDigits);
ROUTINE_BENCH(JsrHeavy_CODE_BCB9C6, CODE_BCB9C6, false, kMapLink);

// ---- The JSR + RTS pair -------------------------------------------------------

int PairLeaf_M0X0(RecompCpu* cpu);
KIT_LABEL(PairLeaf, kPairLeaf, PairLeaf_M0X0, nullptr, nullptr, nullptr);

// A leaf that only returns, in a translation unit of its own as far as the
// compiler may assume (noipa: no clone specialised for its one caller).
__attribute__((noipa)) int PairLeaf_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("PairLeaf_M0X0", kPairLeaf);
    KIT_BLOCK(kPairLeaf, 6);
    KIT_RTS(kPairLeaf);
}

void pair_rate(benchmark::State& state, int pairs_per_iteration) {
    state.counters["pair_ns"] = benchmark::Counter((double)state.iterations() * pairs_per_iteration,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Translated: one JSR to a leaf variant and its RTS per iteration, from
// inside a frame, over the configured console bus.
void BM_JsrRtsPairTranslated(benchmark::State& state) {
    if (!machine()) return state.SkipWithError("the bench cartridge did not load");
    RecompCpu* cpu = caller((uint8_t)(kPairLeaf >> 16));
    for (auto _ : state) {
        int r = kit_jsr<PairLeaf>(cpu, kPairCode);
        benchmark::DoNotOptimize(r);
    }
    pair_rate(state, 1);
}
BENCHMARK(BM_JsrRtsPairTranslated);

// Interpreted by the bridge: a JSL to the pair code, whose 64 JSR + RTS
// pairs the interpreter runs, then its RTL (the call and the RTL counted in,
// spread over the 64 pairs).
void BM_JsrRtsPairInterpreted(benchmark::State& state) {
    if (!machine()) return state.SkipWithError("the bench cartridge did not load");
    RecompCpu* cpu = caller((uint8_t)(kPairCode >> 16));
    for (auto _ : state) {
        int r = call_interpreted(cpu, kPairCode, true);
        benchmark::DoNotOptimize(r);
    }
    pair_rate(state, kPairs);
}
BENCHMARK(BM_JsrRtsPairInterpreted);

// The same code on the bare interpreter over the bus.
void BM_JsrRtsPairBareInterp(benchmark::State& state) {
    if (!machine()) return state.SkipWithError("the bench cartridge did not load");
    RecompCpu* cpu = caller((uint8_t)(kPairCode >> 16));
    Interp65816* c = interp_create(cpu, bus_cb_read, bus_cb_write);
    for (auto _ : state) {
        int64_t n = call_bare(c, cpu, kPairCode, true, Regs{0, 0, 0});
        benchmark::DoNotOptimize(n);
    }
    interp_free(c);
    pair_rate(state, kPairs);
}
BENCHMARK(BM_JsrRtsPairBareInterp);

} // namespace
