// Translated game routines run natively, each called as its callers call it
// (JSR or JSL from inside a frame) on the runtime core with the recording
// doubles of the console model: the cost of generated bodies, for comparing
// forms of the generator's output (the dead-flag pass, recomp_kit.md).
#include "bus.h"
#include "doubles.h"
#include "recomp_kit.h"
#include "listing_image.h"
#include "recomp_labels.h"
#include "runtime_state.h"
#include "diag/tier2_journal.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t> g_bench_wram(0x20000);

RecompCpu* bench_cpu() {
    // Dispatch misses go to the null device, as in the other benchmarks: a
    // run leaves no coverage files in the folder it was started from.
    tier2_apply_run_defaults();
    cpu_state_init(&g_cpu, g_bench_wram.data());
    g_cpu.flag_e = 0;
    g_cpu.flag_m = 0;
    g_cpu.flag_x = 0;
    g_cpu.p = 0x04;
    g_cpu.s = 0x01F0;
    g_cpu.pb = 0x80;
    g_cpu.entry_kind = 0;
    recomp_stack_reset();
    scheduler_reset();
    g_runtime_frame.frame_counter = 1; // past boot: the frame watchdog, unarmed
    recomp_stack_push("BenchCaller_M0X0");
    recomp_stack_set_entry_s(g_cpu.s);
    RecompCpu* cpu = &g_cpu;
    benchmark::DoNotOptimize(cpu);
    return cpu;
}

// One call per iteration with the registers of the first; the routine's
// WRAM results carry over.
template <const KitLabel& L, bool Long>
void routine(benchmark::State& state, uint16_t x, uint16_t y, uint16_t a) {
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        cpu->x = x;
        cpu->y = y;
        cpu->a = a;
        cpu->flag_m = cpu->flag_x = 0;
        int r = Long ? kit_jsl<L>(cpu, 0x80FF00) : kit_jsr<L>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
    }
}

// Sprite velocity: four 16-bit adds with carry, two sign tests.
void BM_Routine_SpriteApplyVelocity(benchmark::State& s) { routine<lbl::Sprite_ApplyVelocity, false>(s, 0, 0, 0); }
// Four digit sprites of a number: shifts, masks, table reads, stores.
void BM_Routine_CODE_B89E7C(benchmark::State& s) { routine<lbl::CODE_B89E7C, false>(s, 0x40, 0x0200, 0x1234); }
// A 16-step path fill (a loop of adds and shifts).
void BM_Routine_CODE_BCB895(benchmark::State& s) { routine<lbl::CODE_BCB895, true>(s, 0x02, 0x04, 0x0003); }
// A 32-word column copy loop.
void BM_Routine_CODE_818810(benchmark::State& s) { routine<lbl::CODE_818810, true>(s, 0, 0, 0); }
BENCHMARK(BM_Routine_SpriteApplyVelocity);
BENCHMARK(BM_Routine_CODE_B89E7C);
BENCHMARK(BM_Routine_CODE_BCB895);
BENCHMARK(BM_Routine_CODE_818810);

// Bank $B6 routines (a block of their own).
// Vertical settlement of a solid-object contact: subtractions, halvings and sign tests.
void BM_Routine_CODE_B69676(benchmark::State& s) { routine<lbl::CODE_B69676, false>(s, 0x0010, 0x0020, 0); }
// Blink step of an item display: indexed loads, a decrement and masks.
void BM_Routine_CODE_B6D87B(benchmark::State& s) { routine<lbl::CODE_B6D87B, false>(s, 0, 0, 0); }
BENCHMARK(BM_Routine_CODE_B69676);
BENCHMARK(BM_Routine_CODE_B6D87B);
// Animation-script callbacks of bank $BE (called by JSL from the engine's
// call command, X the sprite slot).
// A speed store: the vertical speed of the slot becomes $FA00.
void BM_Routine_bank_BE_B719(benchmark::State& s) { routine<lbl::bank_BE_B719, true>(s, 0x0004, 0, 0); }
// A facing test choosing one of two horizontal speeds.
void BM_Routine_CODE_BEB95F(benchmark::State& s) { routine<lbl::CODE_BEB95F, true>(s, 0x0004, 0, 0); }
BENCHMARK(BM_Routine_bank_BE_B719);
BENCHMARK(BM_Routine_CODE_BEB95F);
// Banks $80 and $B8, converted from effect bodies to listings: the world-map
// movers' free x and y steps (32-bit fixed-point adds after five or six
// shifts), an item sprite's horizontal placement and the element window test.
void BM_Routine_CODE_80D02F(benchmark::State& s) { routine<lbl::CODE_80D02F, false>(s, 0x0002, 0, 0); }
void BM_Routine_CODE_80D0ED(benchmark::State& s) { routine<lbl::CODE_80D0ED, false>(s, 0x0002, 0, 0); }
void BM_Routine_CODE_B8BC68(benchmark::State& s) { routine<lbl::CODE_B8BC68, false>(s, 0, 0x0004, 0); }
void BM_Routine_CODE_B8B7CF(benchmark::State& s) { routine<lbl::CODE_B8B7CF, true>(s, 0, 0, 0); }
BENCHMARK(BM_Routine_CODE_80D02F);
BENCHMARK(BM_Routine_CODE_80D0ED);
BENCHMARK(BM_Routine_CODE_B8BC68);
BENCHMARK(BM_Routine_CODE_B8B7CF);
// ---- Bank $BF: state routines and the sprite pass --------------------------
//
// These run on a cartridge double (4 MiB HiROM) that holds every listed byte
// plus the table words the routines read: the sprite type table's entries of
// the steel keg ($22) and the smoke puff ($0F), and the keg's state table
// word of state 8 (falling away). Everything else of the cartridge reads 0.

constexpr uint32_t kTypeKeg = 0x22;
constexpr uint32_t kTypePuff = 0x0F;
constexpr uint16_t kKegFalling = 8;

uint32_t rom_offset(uint32_t a24) { return a24 & 0x3FFFFF; }

void rom_word(std::vector<uint8_t>& rom, uint32_t a24, uint16_t w) {
    rom[rom_offset(a24)] = static_cast<uint8_t>(w);
    rom[rom_offset(a24) + 1] = static_cast<uint8_t>(w >> 8);
}

void bf_machine() {
    static bool made = false;
    if (made) return;
    made = true;
    std::vector<uint8_t> rom(0x400000);
    for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
        const ListingChunk& c = g_listing_chunks[i];
        for (uint32_t k = 0; k < c.len; ++k)
            rom[rom_offset((c.addr24 & 0xFF0000) | ((c.addr24 + k) & 0xFFFF))] = c.bytes[k];
    }
    rom_word(rom, 0xBF8177 + 4 * kTypeKeg, static_cast<uint16_t>(lbl::QVR1_NorSpr22_SteelKeg_Main.addr));
    rom_word(rom, 0xBF8177 + 4 * kTypePuff, static_cast<uint16_t>(lbl::QVR1_NorSpr0F_SmokePuff_Main.addr));
    rom_word(rom, 0xBFCE9E + 2 * kKegFalling, static_cast<uint16_t>(lbl::CODE_BFD14E.addr));
    // The X-speed approach's rate table: its nine step routines by index.
    const KitLabel* rates[] = {&lbl::CODE_BFB278, &lbl::CODE_BFB277, &lbl::CODE_BFB276,
                               &lbl::CODE_BFB275, &lbl::CODE_BFB274, &lbl::CODE_BFB273,
                               &lbl::CODE_BFB279, &lbl::CODE_BFB27A, &lbl::CODE_BFB267};
    for (uint32_t i = 0; i < 9; ++i) rom_word(rom, 0xBFB255 + 2 * i, static_cast<uint16_t>(rates[i]->addr));
    CartState* cart = doubles_make_cart(2, rom.data(), static_cast<uint32_t>(rom.size()), 0x800);
    doubles_bus_configure(doubles_make_console(g_bench_wram.data(), cart), cart);
}

void wram16(uint32_t addr, uint16_t v) {
    g_bench_wram[addr] = static_cast<uint8_t>(v);
    g_bench_wram[addr + 1] = static_cast<uint8_t>(v >> 8);
}

// An animation timer that stays positive (rate 0) and no per-frame routine
// ($130D = 0): each tick returns at once without reading a script.
void anim_idle(uint16_t slot) {
    wram16(0x1105 + slot, 0x4000);
    wram16(0x1139 + slot, 0);
    wram16(0x130D + slot, 0);
}

// A keg in the given state (type word, state, a long countdown), placed
// before each call: the removal outside the window may free the slot.
void keg_slot(uint16_t slot, uint16_t keg_state = kKegFalling) {
    wram16(0x0D45 + slot, kTypeKeg);
    wram16(0x1029 + slot, keg_state);
    wram16(0x1491 + slot, 0x4000);
    anim_idle(slot);
}

template <const KitLabel& L>
void bf_state_routine(benchmark::State& state, uint16_t slot, uint16_t keg_state) {
    bf_machine();
    std::memset(g_bench_wram.data(), 0, 0x2000);
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        keg_slot(slot, keg_state);
        wram16(0x82, slot);
        cpu->x = slot;
        cpu->y = slot;
        cpu->a = 0;
        cpu->flag_m = cpu->flag_x = 0;
        cpu->db = 0x7E;
        int r = kit_jsl<L>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
        g_doubles.log.clear();
    }
}

// Keg state "falling away": gravity, the X speed approach, the move by the
// speeds, an animation tick and the window test.
//
// On a machine whose cores are shared (a virtual machine under load), a
// process measures this one at one of two speeds about 1.9x apart, and the
// speed follows the CPU it runs on: one process moved from CPU to CPU
// between runs takes both, and one CPU changes speed over minutes. Nothing
// of the fixture moves it: the native stack's offset within its page and
// its page, WRAM's offset and pages, a fresh cartridge copy and a layout
// without address randomisation leave a process's speed as it is, and the
// work per call is the same at every iteration count (within 0.4 % from
// 1,000 to 200,000 iterations). Compare builds by their instruction counts
// (scripts/routine_callgrind.py), or time them by turns pinned to one CPU.
void BM_Routine_CODE_BFD14E(benchmark::State& s) { bf_state_routine<lbl::CODE_BFD14E>(s, 0x10, kKegFalling); }
// Keg state "touch break": the keg's box against the active hero, then an
// animation tick and the window test (no contact).
void BM_Routine_CODE_BFD10C(benchmark::State& s) { bf_state_routine<lbl::CODE_BFD10C>(s, 0x10, 6); }

// The sprite pass with every main slot (2 to $32) in use: kegs falling away
// and smoke puffs by turns, each slot through the type dispatch to its main
// routine and state routine.
void BM_Routine_CODE_BF8000(benchmark::State& state) {
    bf_machine();
    std::memset(g_bench_wram.data(), 0, 0x2000);
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        for (uint16_t slot = 2; slot < 0x34; slot += 2) {
            if (slot & 2) {
                keg_slot(slot);
            } else {
                wram16(0x0D45 + slot, kTypePuff);
                anim_idle(slot);
            }
        }
        cpu->x = cpu->y = cpu->a = 0;
        cpu->flag_m = cpu->flag_x = 0;
        cpu->db = 0x7E;
        int r = kit_jsl<lbl::CODE_BF8000>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
        g_doubles.log.clear();
    }
}
BENCHMARK(BM_Routine_CODE_BFD14E);
BENCHMARK(BM_Routine_CODE_BFD10C);
BENCHMARK(BM_Routine_CODE_BF8000);
// ---- end of bank $BF ---------------------------------------------------------
// Effect routines of banks $81 and $BB-$BD converted to generated listings.
// A palette load into the upload queue (its write index wraps at 16).
void BM_Routine_CODE_BDF266(benchmark::State& s) { routine<lbl::CODE_BDF266, false>(s, 0x0002, 0, 0x0010); }
// A walk for a run of free sprite VRAM blocks (the first call takes one,
// later calls walk every start and fail).
void BM_Routine_CODE_BDF2EB(benchmark::State& s) { routine<lbl::CODE_BDF2EB, false>(s, 0x0002, 0, 0x0002); }
BENCHMARK(BM_Routine_CODE_BDF266);
BENCHMARK(BM_Routine_CODE_BDF2EB);
// ---- Bank $BC: the bounded pick walk and the cursor drawer -------------------
// The pick walk "select previous" over the 26 main slots, none of type 3 (all
// 26 offsets examined, the start last); the blinking cursor's four OAM entries
// at $0300 (room in the buffer).
void BM_Routine_CODE_BCADBF(benchmark::State& s) { routine<lbl::CODE_BCADBF, false>(s, 0, 0, 0); }
void BM_Routine_CODE_BCB392(benchmark::State& s) { routine<lbl::CODE_BCB392, false>(s, 0x4080, 0x0300, 0); }
BENCHMARK(BM_Routine_CODE_BCADBF);
BENCHMARK(BM_Routine_CODE_BCB392);
// ---- end of bank $BC pick walk and cursor ------------------------------------

// ---- Bank $B8: the save record builder and the save file writer ------------
// The live game's record: a 278-byte clear, the progress count, the fields,
// a 256-byte copy and the check values.
void BM_Routine_CODE_B89359(benchmark::State& s) { routine<lbl::CODE_B89359, false>(s, 0, 0, 0); }
// Save file 0 outside mode 2: the record built and copied into save RAM.
void BM_Routine_CODE_B89542(benchmark::State& s) { routine<lbl::CODE_B89542, false>(s, 0, 0, 0); }
BENCHMARK(BM_Routine_CODE_B89359);
BENCHMARK(BM_Routine_CODE_B89542);
// ---- end of bank $B8 save records --------------------------------------------
// ---- Bank $B8: the element walk and the draw-order exchange pass -------------
// The walk over a column of four records in view and one left of it, up to
// the terminator (group mask 0: nothing drawn); the exchange pass over the
// 26 entries of the draw-order list with falling keys (the first call
// sorts them, the later ones only compare).
void element_walk_array() {
    auto w16 = [](uint32_t a, uint16_t v) {
        g_bench_wram[a] = static_cast<uint8_t>(v);
        g_bench_wram[a + 1] = static_cast<uint8_t>(v >> 8);
    };
    const uint16_t xs[] = {0x0380, 0x0420, 0x0420, 0x0420, 0x0420, 0xFFFF};
    const uint16_t ys[] = {0x0200, 0x0200, 0x0220, 0x0240, 0x0260, 0xFFFF};
    for (uint32_t i = 0; i < 6; ++i) {
        const uint32_t r = 0xC000 + 16 * i;
        w16(r, xs[i]);
        w16(r + 2, ys[i]);
        w16(r + 6, 8);
        w16(r + 8, 1);
        w16(r + 14, static_cast<uint16_t>(16 * (i + 1)));
    }
    w16(0xBE, 0x0400);
    w16(0xC0, 0x0200);
    w16(0xC2, 0);
    w16(0xC4, 0);
}
void draw_order_list() {
    for (uint32_t i = 0; i < 26; ++i) {
        g_bench_wram[0x0AB1 + 2 * i] = static_cast<uint8_t>(2 * i);
        g_bench_wram[0x0AB2 + 2 * i] = 0;
        g_bench_wram[0x0A7D + 2 * i] = static_cast<uint8_t>(i * 7);
        g_bench_wram[0x0A7E + 2 * i] = 0;
    }
}
void BM_Routine_CODE_B8B918(benchmark::State& s) {
    element_walk_array();
    routine<lbl::CODE_B8B918, false>(s, 0, 0, 0);
}
void BM_Routine_CODE_B88344(benchmark::State& s) {
    draw_order_list();
    routine<lbl::CODE_B88344, true>(s, 0, 0, 0);
}
BENCHMARK(BM_Routine_CODE_B8B918);
BENCHMARK(BM_Routine_CODE_B88344);
// ---- end of the element walk and the exchange pass ---------------------------
// ---- Bank $B8: the element drawing body ------------------------------------
// One element of four columns in view, every row mask open, 16 items (four
// per column, in both bytes of the column words): 16 entries through the
// WRAM port and four completed high-table bytes. The row tables are the
// drawing fixture's (the next set without its lowest row, 8 pixels a row),
// written into bank $B8 of the cartridge double.
void element_draw_machine() {
    bf_machine();
    auto rom8 = [](uint32_t a24, uint8_t v) {
        if (uint8_t* p = doubles_rom_pointer(g_bus.cart, static_cast<uint8_t>(a24 >> 16), static_cast<uint16_t>(a24)))
            *p = v;
    };
    for (uint32_t k = 0xB8BCD8; k < 0xB8BD1C; ++k) rom8(k, 0xFF); // both row-mask tables
    for (uint32_t c = 0; c < 32; ++c) {
        rom8(0xB8BD9C + 2 * c, static_cast<uint8_t>(8 * c));
        rom8(0xB8BD9D + 2 * c, 0);
        rom8(0xB8BD5C + 2 * c, static_cast<uint8_t>(c & 3));
    }
    for (uint32_t s = 0; s < 256; ++s) {
        const uint32_t low = s ? static_cast<uint32_t>(__builtin_ctz(s)) : 0;
        rom8(0xB8BDDE + s, static_cast<uint8_t>(s & (s - 1)));
        rom8(0xB8BFDE + s, static_cast<uint8_t>(8 * low));
        rom8(0xB8BEDE + s, static_cast<uint8_t>(8 * (low + 8)));
    }
}
void BM_Routine_CODE_B8B9B5(benchmark::State& state) {
    element_draw_machine();
    std::memset(g_bench_wram.data(), 0, 0x2000);
    RecompCpu* cpu = bench_cpu();
    wram16(0xC000, 0x0440); // x, y, 8 column bytes, 32 pixels, words at $D000
    wram16(0xC002, 0x0240);
    wram16(0xC004, 0x0008);
    wram16(0xC006, 0x0020);
    wram16(0xC00A, 0xD000);
    for (uint32_t c = 0; c < 4; ++c) wram16(0xD000 + 2 * c, 0x0303);
    wram16(0xBE, 0x0400);
    wram16(0xC0, 0x0200);
    wram16(0xD1, 0x71E0);
    wram16(0x28, 0x0123);
    for (auto _ : state) {
        wram16(0x52, 0x0060);
        g_bench_wram[0x64] = 0x80;
        g_bench_wram[0x55] = 0x7E;
        cpu->x = 0;
        cpu->y = cpu->a = 0;
        cpu->flag_m = cpu->flag_x = 0;
        cpu->db = 0xB8;
        cpu->d = 0;
        cpu->s = 0x01F0;
        int r = kit_jsr<lbl::CODE_B8B9B5>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
        g_doubles.log.clear();
    }
}
BENCHMARK(BM_Routine_CODE_B8B9B5);
// ---- end of the element drawing body -----------------------------------------

// ---- Bank $BB: the sprite-frame drawers -------------------------------------
// One frame of 4 large and 2 + 2 small pieces, its definition in work RAM at
// $7E:2000, drawn at OAM entry 0 on every call (the unflipped drawer entered
// past its header stub, the drawer for both flips loading its header itself).
constexpr uint16_t kFrameDef = 0x2000;

void frame_def() {
    const uint8_t def[] = {4, 2, 0x20, 2, 0x30, 0x11, 0x22, 0x03, 0x80, 0x80, 0x90, 0x80, 0x80, 0x90,
                           0x90, 0x90, 0x70, 0x70, 0x78, 0x78, 0xA0, 0x60, 0x60, 0xA0};
    std::memcpy(&g_bench_wram[kFrameDef], def, sizeof def);
}

template <const KitLabel& L>
void frame_drawer(benchmark::State& state, bool own_header) {
    bf_machine();
    std::memset(g_bench_wram.data(), 0, 0x2000);
    frame_def();
    RecompCpu* cpu = bench_cpu();
    cpu->db = 0xBB;
    for (auto _ : state) {
        for (uint16_t i = 0; i < 8; ++i) g_bench_wram[0x50 + i] = g_bench_wram[kFrameDef + i];
        wram16(0x5A, kFrameDef);
        wram16(0x5C, 0x007E);
        wram16(0x5E, kFrameDef + 1);
        wram16(0x60, 0x007E);
        wram16(0x4C, 0x3004);
        wram16(0x4E, 0x3004);
        wram16(0x8E, 0x0200);
        wram16(0x90, static_cast<uint16_t>(100 - 0x80));
        wram16(0x92, static_cast<uint16_t>(100 - 0x80 + 0x10));
        g_bench_wram[0x6F] = 0x04;
        cpu->x = 0;
        cpu->y = own_header ? 0 : 8;
        cpu->a = 0;
        cpu->flag_m = cpu->flag_x = 0;
        int r = kit_jsr<L>(cpu, 0xBBFF00);
        benchmark::DoNotOptimize(r);
        g_doubles.log.clear();
    }
}
void BM_Routine_CODE_BBAAFE(benchmark::State& s) { frame_drawer<lbl::CODE_BBAAFE>(s, false); }
void BM_Routine_CODE_BBAFAD(benchmark::State& s) { frame_drawer<lbl::CODE_BBAFAD>(s, true); }
BENCHMARK(BM_Routine_CODE_BBAAFE);
BENCHMARK(BM_Routine_CODE_BBAFAD);
// ---- end of bank $BB drawers -------------------------------------------------
// ---- Bank $B6: the path follower and the wall's opening state ---------------
// WRAM words for one slot, set before the first call; the calls leave them.
void bench_wram_word(uint32_t addr, uint16_t v) {
    g_bench_wram[addr] = static_cast<uint8_t>(v);
    g_bench_wram[addr + 1] = static_cast<uint8_t>(v >> 8);
}
// The path follower's arrival test on x, the point still ahead (no record read).
void BM_Routine_CODE_B6AAB7(benchmark::State& s) {
    bench_wram_word(0x1375 + 0x0C, 0x9000); // path pointer
    bench_wram_word(0x13E9 + 0x0C, 0x0100); // speed word
    bench_wram_word(0x145D + 0x0C, 0x0100); // target x
    bench_wram_word(0x0B19 + 0x0C, 0x0080); // x
    bench_wram_word(0x0E89 + 0x0C, 0x0100); // x velocity toward the point
    routine<lbl::CODE_B6AAB7, true>(s, 0x0C, 0, 0);
}
// The wall's first opening state with a hero moving away from the passage: the
// hero lookup, the direction test and the narrow window test (inside).
void BM_Routine_CODE_B6C599(benchmark::State& s) {
    bench_wram_word(0x82, 0x0C);            // CurrentSpriteSlot: the wall
    bench_wram_word(0x145D + 0x0C, 0x0000); // passage leads right
    bench_wram_word(0x0E89 + 0x02, 0xFF00); // the hero moves left
    bench_wram_word(0x0B19 + 0x0C, 0x0064); // wall x, y inside the window
    bench_wram_word(0x0BC1 + 0x0C, 0x0064);
    bench_wram_word(0x4A, 0x00C8);          // YReference
    routine<lbl::CODE_B6C599, true>(s, 0x0C, 0, 0);
}
BENCHMARK(BM_Routine_CODE_B6AAB7);
BENCHMARK(BM_Routine_CODE_B6C599);
// ---- end of bank $B6 path follower and wall ---------------------------------

// ---- Bank $BF: the barrel's travel step and the explosion spawner -----------
// A barrel travelling horizontally inside its limits (no turn): the limit
// test, the move by the speeds and the velocity's approach to the speed.
void BM_Routine_CODE_BFE8F1(benchmark::State& state) {
    bf_machine();
    std::memset(g_bench_wram.data(), 0, 0x2000);
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        const uint16_t slot = 0x10;
        wram16(0x82, slot);
        wram16(0x145D + slot, 0x0040); // travelling, horizontal
        wram16(0x1375 + slot, 0x0100); // home
        wram16(0x13E9 + slot, 0x2030); // extents
        wram16(0x0B19 + slot, 0x0100);
        wram16(0x0F25 + slot, 0x0080);
        wram16(0x0E89 + slot, 0x0040);
        cpu->x = cpu->y = cpu->a = 0;
        cpu->flag_m = cpu->flag_x = 0;
        cpu->db = 0x7E;
        cpu->pb = 0xBF; // called by JSR from a state routine of bank $BF
        int r = kit_jsr<lbl::CODE_BFE8F1>(cpu, 0xBFFF00);
        benchmark::DoNotOptimize(r);
    }
}
// The explosion spawner on a frame without a piece or a strike: the move by
// its speeds and the two countdowns.
void BM_Routine_ExplosionSpawner(benchmark::State& state) {
    bf_machine();
    std::memset(g_bench_wram.data(), 0, 0x2000);
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        const uint16_t slot = 0x10;
        wram16(0x82, slot);
        wram16(0x1491 + slot, 0x4000); // strike delay running
        wram16(0x1375 + slot, 0x4000); // no piece due
        wram16(0x145D + slot, 3);
        wram16(0x0E89 + slot, 0x0100);
        cpu->x = cpu->y = cpu->a = 0;
        cpu->flag_m = cpu->flag_x = 0;
        cpu->db = 0x7E;
        int r = kit_jsl<lbl::QVR1_NorSpr35_ExplosionSpawner_Main>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Routine_CODE_BFE8F1);
BENCHMARK(BM_Routine_ExplosionSpawner);
// ---- end of the barrel's travel step and the explosion spawner --------------

// ---- Bank $B6: the minigame controller's child set-up and countdown -------
// The row set-up's child set-up for a made child (carry clear): the child's
// fields, the spacing step with its fold at the bound, the count. The row's
// scratch words are set again before every call, so each takes one path.
void BM_Routine_CODE_B6C84B(benchmark::State& state) {
    RecompCpu* cpu = bench_cpu();
    const uint16_t ctl = 0x10, child = 0x12;
    wram16(0x0DB9 + ctl, 0x0040);           // the row's bound, 64
    wram16(0x0B19 + ctl, 0x0200);
    wram16(0x0C69 + child, 0x7000);
    for (auto _ : state) {
        wram16(0x4C, 4);                    // children left
        wram16(0x4E, 0x0030);               // the step
        wram16(0x50, 0x0030);               // the offset: this step folds it
        wram16(0x52, 0x0100);               // the speed
        cpu->x = ctl;
        cpu->y = child;
        cpu->flag_m = cpu->flag_x = 0;
        cpu->flag_c = 0;                    // the spawn made the child
        int r = kit_jsr<lbl::CODE_B6C84B>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
    }
}
// The kind-5 set-up state on a frame of its countdown: the timer test, the
// decrement and the return.
void BM_Routine_CODE_B6C97B(benchmark::State& state) {
    RecompCpu* cpu = bench_cpu();
    const uint16_t ctl = 0x10;
    for (auto _ : state) {
        wram16(0x1105 + ctl, 1000);         // MinigameTimer, far from 90 and 0
        cpu->x = cpu->a = 16;
        cpu->y = ctl;
        cpu->flag_m = cpu->flag_x = 0;
        int r = kit_jsl<lbl::CODE_B6C97B>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Routine_CODE_B6C84B);
BENCHMARK(BM_Routine_CODE_B6C97B);
// ---- end of bank $B6 child set-up and countdown ---------------------------
// ---- Bank $B6: the draw-order placement and the barrel's blank-display check --
// A new sprite whose key differs from its spawner's: both list scans and the
// exchange (the calls alternate the pair's order).
void BM_Routine_CODE_B6E775(benchmark::State& s) {
    for (uint16_t i = 0; i < 26; ++i) bench_wram_word(0x0AB1 + 2 * i, 2 * i); // draw-order list
    bench_wram_word(0x82, 0x04);            // CurrentSpriteSlot: the spawner
    bench_wram_word(0x86, 0x20);            // SpawnedSpriteSlot: the new sprite
    bench_wram_word(0x0A7D + 0x04, 0x0010); // the spawner's key
    bench_wram_word(0x0B8D + 0x20, 0x0030); // the new sprite's first key
    routine<lbl::CODE_B6E775, false>(s, 0, 0, 0);
}
// A barrel whose display shows a frame: the display lookup and the frame test.
void BM_Routine_CODE_B6D32D(benchmark::State& s) {
    bench_wram_word(0x82, 0x08);            // CurrentSpriteSlot: the barrel
    bench_wram_word(0x13E9 + 0x08, 0x0A);   // its display
    bench_wram_word(0x0D11 + 0x0A, 0x0123); // the display's frame
    routine<lbl::CODE_B6D32D, true>(s, 0x08, 0, 0);
}
BENCHMARK(BM_Routine_CODE_B6E775);
BENCHMARK(BM_Routine_CODE_B6D32D);
// ---- end of bank $B6 draw-order placement and blank-display check ----------
// ---- Bank $B8: the camera-zone step and the zone search ---------------------
// On a cartridge double (4 MiB HiROM) with every listed byte and a zone table
// at $B8:B35F (the table of scene modes other than 3). The step: zone 0 with
// two links, the first refused (an up link below its neighbours), the second
// opening the box to the right, then the clamp; the search: eight zones, the
// point in the last.
struct BenchZone {
    uint16_t x_min;
    uint8_t x_ext;
    uint16_t y_min;
    uint8_t y_ext;
    std::vector<uint8_t> links;
};
void zone_machine(const std::vector<BenchZone>& zones) {
    std::vector<uint8_t> rom(0x400000);
    for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
        const ListingChunk& c = g_listing_chunks[i];
        for (uint32_t k = 0; k < c.len; ++k)
            rom[(c.addr24 & 0x3F0000) | ((c.addr24 + k) & 0xFFFF)] = c.bytes[k];
    }
    uint32_t at = 0x38B35F, rec = static_cast<uint32_t>(2 * (zones.size() + 1));
    auto put16 = [&rom](uint32_t a, uint32_t v) {
        rom[a] = static_cast<uint8_t>(v);
        rom[a + 1] = static_cast<uint8_t>(v >> 8);
    };
    for (const BenchZone& z : zones) {
        put16(at, rec);
        at += 2;
        rec += 6 + static_cast<uint32_t>(z.links.size());
    }
    put16(at, rec);
    at += 2;
    for (const BenchZone& z : zones) {
        put16(at, z.x_min);
        rom[at + 2] = z.x_ext;
        put16(at + 3, z.y_min);
        rom[at + 5] = z.y_ext;
        at += 6;
        for (uint8_t b : z.links) rom[at++] = b;
    }
    CartState* cart = doubles_make_cart(2, rom.data(), static_cast<uint32_t>(rom.size()), 0x800);
    doubles_bus_configure(doubles_make_console(g_bench_wram.data(), cart), cart);
}
void BM_Routine_CODE_B8A853(benchmark::State& state) {
    zone_machine({{0x0400, 0x80, 0x0100, 0x40, {0x61, 0x32}},
                  {0x0200, 0x90, 0x0100, 0x40, {}},
                  {0x0310, 0x80, 0x0100, 0x40, {}}});
    std::memset(g_bench_wram.data(), 0, 0x2000);
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        wram16(0x1E0F, 0);
        wram16(0x1A5E, 0x0420);
        wram16(0x1A50, 0x0300);
        cpu->x = cpu->y = cpu->a = 0;
        cpu->flag_m = cpu->flag_x = 0;
        cpu->db = 0x80;
        int r = kit_jsl<lbl::CODE_B8A853>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
        g_doubles.log.clear();
    }
}
void BM_Routine_CODE_B8A7E7(benchmark::State& state) {
    std::vector<BenchZone> zones;
    for (uint16_t i = 0; i < 8; ++i)
        zones.push_back({static_cast<uint16_t>(0x0100 + 0x0400 * i), 0x40, static_cast<uint16_t>(i & 1 ? 0x0800 : 0),
                         0x40, {}});
    zone_machine(zones);
    std::memset(g_bench_wram.data(), 0, 0x2000);
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        wram16(0x1A5E, 0x1D80); // Px $1E00: zone 7's x range
        wram16(0x1A50, 0x0808); // Py $0880: zone 7's y range
        cpu->x = cpu->y = cpu->a = 0;
        cpu->flag_m = cpu->flag_x = 0;
        cpu->db = 0x80;
        int r = kit_jsl<lbl::CODE_B8A7E7>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
        g_doubles.log.clear();
    }
}
BENCHMARK(BM_Routine_CODE_B8A853);
BENCHMARK(BM_Routine_CODE_B8A7E7);
// ---- end of the camera-zone step and the zone search ------------------------

// ---- the map screen's set-up body -------------------------------------------
// One-player map 1 with an empty entrance list (no extra-sprite search); the
// body ends in its jump to the screen hand-over, which runs as well.
void BM_Routine_CODE_80E37B(benchmark::State& state) {
    std::memset(g_bench_wram.data(), 0, 0x2000);
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        wram16(0x0002, 0x0001); // MapNumber
        cpu->x = cpu->y = cpu->a = 0;
        cpu->flag_m = cpu->flag_x = 0;
        cpu->db = 0x80;
        cpu->d = 0;
        cpu->s = 0x01F0;
        int r = kit_jsr<lbl::CODE_80E37B>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
        g_doubles.log.clear();
    }
}
BENCHMARK(BM_Routine_CODE_80E37B);

// The set-up's entry CODE_80E225 on its two roads that run the body inside the
// entry: the full build with bit 1 of ScreenFlags set (no song; the RAM clear
// CODE_B88261 runs, then slot 0, the shared tail and the body), and the
// re-entry (bit 2: the four words moved, then the body). On a cartridge double
// (4 MiB HiROM) with every listed byte and, in the three bytes after the RAM
// clear's return ($80:E2B9-$E2BB) that no listing holds, three NOPs standing
// in for the cartridge's own.
void map_entry_machine() {
    std::vector<uint8_t> rom(0x400000);
    for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
        const ListingChunk& c = g_listing_chunks[i];
        for (uint32_t k = 0; k < c.len; ++k)
            rom[rom_offset((c.addr24 & 0xFF0000) | ((c.addr24 + k) & 0xFFFF))] = c.bytes[k];
    }
    for (uint32_t a = 0x80E2B9; a <= 0x80E2BB; ++a) rom[rom_offset(a)] = 0xEA;
    for (uint32_t a = 0x80AEEA; a <= 0x80AEF7; ++a) rom[rom_offset(a)] = 0xEA;
    CartState* cart = doubles_make_cart(2, rom.data(), static_cast<uint32_t>(rom.size()), 0x800);
    doubles_bus_configure(doubles_make_console(g_bench_wram.data(), cart), cart);
}
void map_entry(benchmark::State& state, uint16_t screen_flags) {
    map_entry_machine();
    std::memset(g_bench_wram.data(), 0, 0x2000);
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        wram16(0x057D, screen_flags); // ScreenFlags (the re-entry clears bit 2)
        wram16(0x003E, 0x0021);       // EntranceNumber
        cpu->x = cpu->y = 0;
        cpu->a = 0x0001; // the map number
        cpu->flag_m = cpu->flag_x = 0;
        cpu->db = 0x80;
        cpu->d = 0;
        cpu->s = 0x01F0;
        int r = kit_jsr<lbl::CODE_80E225>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
        g_doubles.log.clear();
    }
}
void BM_Routine_CODE_80E225(benchmark::State& s) { map_entry(s, 0x0002); }
void BM_Routine_CODE_80E225_ReEntry(benchmark::State& s) { map_entry(s, 0x0004); }
BENCHMARK(BM_Routine_CODE_80E225);
BENCHMARK(BM_Routine_CODE_80E225_ReEntry);
// ---- end of the map screen's set-up body -------------------------------------

// ---- the colour-table loader of two flash entrances -------------------------
// CODE_80ADA2 by JSL: the four passes over the palette and the two band
// tables, then the fade core CODE_80AEF8 over all 372 entries. On the map
// entry's cartridge double; the 14 bytes before the fade core that no listing
// holds ($80:AEEA-$AEF7) stand as NOPs for the cartridge's own there.
void BM_Routine_CODE_80ADA2(benchmark::State& state) {
    map_entry_machine();
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        cpu->x = cpu->y = cpu->a = 0;
        cpu->flag_m = cpu->flag_x = 0;
        cpu->db = 0x80;
        cpu->d = 0;
        cpu->s = 0x01F0;
        int r = kit_jsl<lbl::CODE_80ADA2>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
        g_doubles.log.clear();
    }
}
BENCHMARK(BM_Routine_CODE_80ADA2);
// ---- end of the colour-table loader -------------------------------------------

} // namespace

// ---- Bank $80: the save-slot menu's frame routine ---------------------------
//
// One whole frame of the menu on the cartridge double (the listed bytes):
// the palette uploads, the pads read, the button sequences, the cursor and
// the choice tests, the fade step, and the wait, which ends the call outside
// the scheduler. The music test is off (bit 3 of $056B clear) and the
// brightness word $000F keeps the screen in its input phase.
void BM_Routine_CODE_80F894(benchmark::State& state) {
    bf_machine();
    RecompCpu* cpu = bench_cpu();
    wram16(0x051A, 0x000F);
    wram16(0x0028, 0x0100);
    wram16(0x0581, 0x0001);
    for (auto _ : state) {
        cpu->flag_m = cpu->flag_x = 0;
        cpu->d = 0;
        cpu->db = 0x80;
        wram16(0x056D, 0);
        wram16(0x056B, 0);
        int r = kit_jsr<lbl::CODE_80F894>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Routine_CODE_80F894);

// ---- Bounded loops: the rising band and the text roll -----------------------
//
// On a cartridge double (4 MiB HiROM) with every listed byte, a rising row
// table at $BC:F0AC and three lines of text at $81:FB00.
namespace {

void bounds_machine() {
    std::vector<uint8_t> rom(0x400000);
    for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
        const ListingChunk& c = g_listing_chunks[i];
        for (uint32_t k = 0; k < c.len; ++k)
            rom[rom_offset((c.addr24 & 0xFF0000) | ((c.addr24 + k) & 0xFFFF))] = c.bytes[k];
    }
    for (uint32_t i = 0; i < 128; ++i) rom[rom_offset(0xBCF0AC + i)] = static_cast<uint8_t>(2 * i + 0x40);
    uint32_t at = rom_offset(0x81FB00);
    for (int line = 0; line < 3; ++line) {
        const char text[] = "A LINE OF TEXT";
        for (size_t k = 0; k + 1 < sizeof text; ++k)
            rom[at++] = static_cast<uint8_t>(text[k] | (k + 2 == sizeof text ? 0x80 : 0));
    }
    rom[at++] = 0x00;
    rom[at++] = 0x00;
    CartState* cart = doubles_make_cart(2, rom.data(), static_cast<uint32_t>(rom.size()), 0x800);
    doubles_bus_configure(doubles_make_console(g_bench_wram.data(), cart), cart);
}

// The first rising band with a band of 128 lines (countdown $00A1): the
// countdown step, the table start and the 224 lines.
void BM_Routine_CODE_80DC94(benchmark::State& state) {
    bounds_machine();
    std::memset(g_bench_wram.data(), 0, 0x2000);
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        wram16(0x76, 0x00A1);
        cpu->flag_m = cpu->flag_x = 0;
        cpu->d = 0;
        cpu->db = 0x80;
        int r = kit_jsr<lbl::CODE_80DC94>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
        g_doubles.log.clear();
    }
}
// One frame of the text roll on an even frame (no rise): three lines of 14
// cells, one a space, drawn from OamWritePointer $0200.
void BM_Routine_CODE_81EED0(benchmark::State& state) {
    bounds_machine();
    std::memset(g_bench_wram.data(), 0, g_bench_wram.size());
    RecompCpu* cpu = bench_cpu();
    wram16(0x10000 + 0x376B, 0xFB00); // TextRollLine
    wram16(0x10000 + 0x376F, 0xFFFF); // TextRollEnd: not reached
    wram16(0x10000 + 0x36BB, 0x3380); // the tile word
    for (auto _ : state) {
        wram16(0x10000 + 0x376D, 0x50FD); // TextRollPosition
        wram16(0x8E, 0x0200);             // OamWritePointer
        wram16(0x28, 0x0000);             // FrameCounter: even
        cpu->flag_m = cpu->flag_x = 0;
        cpu->d = 0;
        cpu->db = 0x80;
        int r = kit_jsl<lbl::CODE_81EED0>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
        g_doubles.log.clear();
    }
}
BENCHMARK(BM_Routine_CODE_80DC94);
BENCHMARK(BM_Routine_CODE_81EED0);

} // namespace
// ---- end of the rising band and the text roll --------------------------------

// ---- Bank $B8: the level-start element set-up -------------------------------
// On a cartridge double (4 MiB HiROM) with every listed byte and a level:
// entrance 0 is level 1, whose list holds twelve elements in three strips
// (PosY rising within each), of three shapes of two to four columns with the
// masks $8000, $4000 and $0001. Each call rebuilds the whole array, the
// column words and both link passes.
namespace {
void element_level_machine() {
    std::vector<uint8_t> rom(0x400000);
    for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
        const ListingChunk& c = g_listing_chunks[i];
        for (uint32_t k = 0; k < c.len; ++k)
            rom[(c.addr24 & 0x3F0000) | ((c.addr24 + k) & 0xFFFF)] = c.bytes[k];
    }
    auto put16 = [&rom](uint32_t a24, uint32_t v) {
        rom[a24 & 0x3FFFFF] = static_cast<uint8_t>(v);
        rom[(a24 + 1) & 0x3FFFFF] = static_cast<uint8_t>(v >> 8);
    };
    rom[0x38B41D] = 0x01;                // entrance 0: level 1
    put16(0xB8C0E1 + 2, 0x0100);         // level 1's list at $B8:C0E1 + $0100
    put16(0xB8B7AF, 0x8000);             // mask codes 1-3
    put16(0xB8B7B1, 0x4000);
    put16(0xB8B7B3, 0x0001);
    constexpr uint16_t kShapes = 0xE000;
    put16(0xB8C0DF, kShapes);
    const std::vector<std::vector<uint8_t>> shapes = {
        {2, 1, 0x34, 0x12, 0x78, 0x56},   // two columns of 16 bits
        {3, 2, 0xFF, 0x7F, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00},
        {4, 3, 0x05, 0x00},               // one bit a column
    };
    uint16_t at = static_cast<uint16_t>(2 * shapes.size());
    for (size_t s = 0; s < shapes.size(); ++s) {
        put16(0xB80000u + kShapes + 2 * s, at);
        for (size_t k = 0; k < shapes[s].size(); ++k) rom[(0x380000u + kShapes + at + k) & 0x3FFFFF] = shapes[s][k];
        at = static_cast<uint16_t>(at + shapes[s].size());
    }
    const uint16_t ys[12] = {0x080, 0x100, 0x100, 0x300, 0x040, 0x0C0, 0x280, 0x400, 0x000, 0x200, 0x200, 0x600};
    uint32_t list = 0xB8C0E1 + 0x0100;
    for (uint32_t i = 0; i < 12; ++i) {
        const uint32_t v = 1u | (i % 3) << 1 | uint32_t{ys[i] / 8u} << 10 | (0x100u * (i / 4) + 8 * i) / 8u << 21;
        put16(list, v & 0xFFFF);
        put16(list + 2, v >> 16);
        list += 4;
    }
    put16(list, 0);
    CartState* cart = doubles_make_cart(2, rom.data(), static_cast<uint32_t>(rom.size()), 0x800);
    doubles_bus_configure(doubles_make_console(g_bench_wram.data(), cart), cart);
}
void BM_Routine_CODE_B8B580(benchmark::State& state) {
    element_level_machine();
    std::memset(g_bench_wram.data(), 0, 0x2000);
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        cpu->x = cpu->y = cpu->a = 0;
        cpu->flag_m = cpu->flag_x = 0;
        cpu->d = 0;
        cpu->db = 0x80;
        int r = kit_jsl<lbl::CODE_B8B580>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
        g_doubles.log.clear();
    }
}
BENCHMARK(BM_Routine_CODE_B8B580);
} // namespace
// ---- end of the level-start element set-up -----------------------------------
// ---- Bank $81 and $80: two readings of one set of bytes, and block copies per width
//
// The sine multiply with 16-bit registers calls the factor fetch's M0X0
// variant, the bytes of the 8-bit listing read anew (CMP #$F040, ASL $AA);
// the water-surface HDMA tables (even frame, d >= 0) run the 8-bit copy of
// the block at $80:B478.
namespace {
void BM_Routine_CODE_81CCA5(benchmark::State& s) { routine<lbl::CODE_81CCA5, false>(s, 0x0010, 0x3456, 0x0040); }
void BM_Routine_CODE_80B3D7(benchmark::State& s) { routine<lbl::CODE_80B3D7, false>(s, 0, 0, 0); }
BENCHMARK(BM_Routine_CODE_81CCA5);
BENCHMARK(BM_Routine_CODE_80B3D7);
} // namespace
// ---- end of the two readings and the block copies ------------------------------

// ---- Bank $BD: placement command 5 (a group) --------------------------------
//
// On a cartridge double (4 MiB HiROM) with every listed byte and a placement
// list at $BD:A000: the group entry at index 4, its three members at indices
// 7 to 9, already present (their flag bytes set), so each member call returns
// at its flag test. Before each call the entry's flag byte and the tracker's
// slot are cleared again: the range tests, the walk to the last member, the
// tracker in slot 2, the entry marked and the member loop.
void BM_Routine_CODE_BDFB76(benchmark::State& state) {
    constexpr uint16_t kEntry = 4, kFirst = 7, kMembers = 3;
    constexpr uint32_t kList = 0xBDA000;
    std::vector<uint8_t> rom(0x400000);
    for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
        const ListingChunk& c = g_listing_chunks[i];
        for (uint32_t k = 0; k < c.len; ++k)
            rom[rom_offset((c.addr24 & 0xFF0000) | ((c.addr24 + k) & 0xFFFF))] = c.bytes[k];
    }
    const uint32_t entry = kList + 8 * kEntry;
    rom_word(rom, entry, 5);
    rom_word(rom, entry + 6, static_cast<uint16_t>(kList + 8 * kFirst - 8));
    for (uint16_t m = 0; m < kMembers; ++m) {
        const uint32_t at = kList + 8u * (kFirst + m);
        rom_word(rom, at, 1);
        rom_word(rom, at + 2, static_cast<uint16_t>(1100 + 50 * m));
        rom_word(rom, at + 4, 300);
        rom_word(rom, at + 6, 0x8C40);
    }
    CartState* cart = doubles_make_cart(2, rom.data(), static_cast<uint32_t>(rom.size()), 0x800);
    doubles_bus_configure(doubles_make_console(g_bench_wram.data(), cart), cart);
    std::memset(g_bench_wram.data(), 0, 0x2000);
    RecompCpu* cpu = bench_cpu();
    wram16(0x088B, 1000); // camera x: R = 1288, B = 968
    for (uint16_t m = 0; m < kMembers; ++m) g_bench_wram[0x192B + kFirst + m] = 0x10;
    for (auto _ : state) {
        g_bench_wram[0x192B + kEntry] = 0;
        wram16(0x0D45 + 2, 0);
        wram16(0x00A4, kEntry);
        cpu->x = cpu->a = 0;
        cpu->y = static_cast<uint16_t>(entry);
        cpu->flag_m = cpu->flag_x = 0;
        cpu->d = 0;
        cpu->db = 0xBD;
        int r = kit_jsr<lbl::CODE_BDFB76>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
        g_doubles.log.clear();
    }
    // The group was placed: the entry marked, the tracker in slot 2.
    if (g_bench_wram[0x192B + kEntry] != 0xFF || g_bench_wram[0x0D45 + 2] != 0x44)
        state.SkipWithError("the group was not placed");
}
BENCHMARK(BM_Routine_CODE_BDFB76);
// ---- end of placement command 5 ----------------------------------------------

// ---- The rope columns ---------------------------------------------------------
namespace {
// The rope columns: one rope sprite drawn as five segments into the OAM
// shadow (the pointer put back each call).
void BM_Routine_CODE_80A7ED(benchmark::State& state) {
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        g_bench_wram[0x8E] = 0x00;
        g_bench_wram[0x8F] = 0x03;
        g_bench_wram[0x4A] = 0x40;
        g_bench_wram[0x4B] = 0x00;
        cpu->x = 0x20;
        cpu->y = 0;
        cpu->a = 0;
        cpu->flag_m = cpu->flag_x = 0;
        int r = kit_jsr<lbl::CODE_80A7ED>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Routine_CODE_80A7ED);
} // namespace
