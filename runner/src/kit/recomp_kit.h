// The routine frame of translated code (entry, block starts, calls, jumps,
// returns) and the instruction helpers its instructions are written with.
// Every routine file includes this header (through the generated label
// header) and writes its variants with the KIT_* macros, which expect the CPU
// record to be named `cpu` and (after KIT_PROLOGUE) the frame to be named `kf_`.
// How to write a routine: see recomp_kit.md next to this header.
//
// This header is all a routine sees of the runtime. It includes only the
// headers its inline paths read (the bus, the call stack, the scheduler's
// yield test, the hot flags of the write traces, the I/O state record, the
// variant type and the host calls); the interpreter bridge, the I/O routing,
// the dispatch table and the call traces stay behind the kit's out-of-line
// functions (recomp_kit.cpp). The test routine_kit_narrow keeps it so. What
// the runtime, the generated tables and the tests use of the kit is in
// kit_runtime.h.
#pragma once

#include "interp/alu65816.h"
#include "bus.h"
#include "io_state.h"
#include "kit_cycles.h"
#include "kit_host_calls.h"
#include "recomp_cpu.h"
#include "recomp_stack.h"
#include "recomp_variant.h"
#include "interp/scheduler.h"

#include <cstddef>
#include <cstdint>

// Frame kinds.
enum : uint8_t { kKindNone = 0, kKindJsr = 2, kKindJsl = 3 };

// Native nesting cap: past this many active translated frames, calls and tail
// jumps continue in the interpreter, so no game data can overflow the host stack.
enum : int { kKitNativeDepthCap = 512 };

// The frame's hot paths are always inlined into the routines; their rare
// paths are out-of-line calls.
#define KIT_INLINE static inline __attribute__((always_inline))

// The frame of one running variant.
struct KitFrame {
    uint32_t entry_addr; // the label's address
    uint32_t expected;   // expected return address, kKitNoReturn without one
    uint16_t entry_s;    // entry S (handed over by a tail call)
    uint8_t kind;        // frame kind: 2 JSR, 3 JSL, 0 other
    // What the ordinary return compares, packed so that a routine keeps its
    // frame in two registers: the expected return address as the stack holds
    // it (bank << 16 | the pushed word, one less than `expected` in the low 16
    // bits; kKitNoReturn without one), and entry S | frame kind << 16.
    uint32_t ret;
    uint32_t sk;
};

enum : uint32_t { kKitNoReturn = 0xFFFFFFFFu };

// The expected return address from the bytes on the stack.
KIT_INLINE uint32_t kit_ret_to_expected(uint32_t ret) {
    return ret == kKitNoReturn ? kKitNoReturn : (ret & 0xFF0000) | static_cast<uint16_t>(ret + 1);
}

// ---------------------------------------------------------------------------
// Per-unit helpers.

KIT_INLINE uint16_t tu_get_a(const RecompCpu* cpu) { return cpu->a; }
KIT_INLINE void tu_set_a_low(RecompCpu* cpu, uint16_t v) {
    cpu->a = static_cast<uint16_t>((cpu->a & 0xFF00) | (v & 0xFF));
}
KIT_INLINE void tu_set_a_word(RecompCpu* cpu, uint16_t v) { cpu->a = v; }
KIT_INLINE void tu_set_a(RecompCpu* cpu, uint16_t v) {
    if (cpu->flag_m)
        tu_set_a_low(cpu, v);
    else
        tu_set_a_word(cpu, v);
}
KIT_INLINE uint16_t tu_get_x(const RecompCpu* cpu) { return cpu->x; }
KIT_INLINE void tu_set_x_low(RecompCpu* cpu, uint16_t v) { cpu->x = v & 0xFF; }
KIT_INLINE void tu_set_x_word(RecompCpu* cpu, uint16_t v) { cpu->x = v; }
KIT_INLINE void tu_set_x(RecompCpu* cpu, uint16_t v) {
    if (cpu->flag_x)
        tu_set_x_low(cpu, v);
    else
        tu_set_x_word(cpu, v);
}
KIT_INLINE void tu_set_y_low(RecompCpu* cpu, uint16_t v) { cpu->y = v & 0xFF; }
KIT_INLINE void tu_set_y_word(RecompCpu* cpu, uint16_t v) { cpu->y = v; }
KIT_INLINE void tu_set_y(RecompCpu* cpu, uint16_t v) {
    if (cpu->flag_x)
        tu_set_y_low(cpu, v);
    else
        tu_set_y_word(cpu, v);
}
KIT_INLINE void tu_unpack_p(RecompCpu* cpu) {
    uint8_t p = cpu->p;
    cpu->flag_c = p & 1;
    cpu->flag_z = (p >> 1) & 1;
    cpu->flag_i = (p >> 2) & 1;
    cpu->flag_d = (p >> 3) & 1;
    cpu->flag_x = (p >> 4) & 1;
    cpu->flag_m = (p >> 5) & 1;
    cpu->flag_v = (p >> 6) & 1;
    cpu->flag_n = (p >> 7) & 1;
}
KIT_INLINE void tu_pack_p(RecompCpu* cpu) {
    cpu->p = static_cast<uint8_t>((cpu->flag_c ? 0x01 : 0) | (cpu->flag_z ? 0x02 : 0) | (cpu->flag_i ? 0x04 : 0) |
                                  (cpu->flag_d ? 0x08 : 0) | (cpu->flag_x ? 0x10 : 0) | (cpu->flag_m ? 0x20 : 0) |
                                  (cpu->flag_v ? 0x40 : 0) | (cpu->flag_n ? 0x80 : 0));
}

// Trace points; they do nothing in this system.
static inline void tu_trace_block(RecompCpu*, uint16_t) {}
static inline void tu_trace_enter(RecompCpu*, uint32_t, const char*) {}
static inline void tu_trace_event(RecompCpu*, uint32_t, int, uint32_t) {}
static inline void tu_trace_exit(int) {}

// ---------------------------------------------------------------------------
// Stack bytes in bank $00.

// S wraps at 16 bits; in emulation mode it stays in page $01.
KIT_INLINE uint16_t kit_s_step(const RecompCpu* cpu, int delta) {
    uint16_t s = static_cast<uint16_t>(cpu->s + delta);
    return __builtin_expect(cpu->flag_e, 0) ? static_cast<uint16_t>(0x0100 | (s & 0xFF)) : s;
}
KIT_INLINE void kit_push8(RecompCpu* cpu, uint8_t v) {
    bus_write8(cpu, 0, cpu->s, v);
    cpu->s = kit_s_step(cpu, -1);
}
KIT_INLINE uint8_t kit_pull8(RecompCpu* cpu) {
    cpu->s = kit_s_step(cpu, +1);
    return bus_read8(cpu, 0, cpu->s);
}

// A return address in bank $00: low byte at a, high byte at a + 1, read as two
// bus_read8 would (open bus and bus address of the high byte), with one
// decode when both bytes lie in the low 8 KB of WRAM.
// A little-endian word in WRAM as one store: the return's word load that
// follows a call then takes it straight from the store.
KIT_INLINE void kit_store_le16(uint8_t* p, uint16_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    __builtin_memcpy(p, &v, 2);
#else
    p[1] = static_cast<uint8_t>(v >> 8);
    p[0] = static_cast<uint8_t>(v);
#endif
}

uint16_t kit_stack_read16_slow(RecompCpu* cpu, uint16_t a);
void kit_stack_write16_slow(RecompCpu* cpu, uint16_t a, uint16_t v);

// A little-endian word from WRAM as one load.
KIT_INLINE uint16_t kit_load_le16(const uint8_t* p) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    uint16_t v;
    __builtin_memcpy(&v, p, 2);
    return v;
#else
    return static_cast<uint16_t>(p[0] | p[1] << 8);
#endif
}

KIT_INLINE uint16_t kit_stack_read16(RecompCpu* cpu, uint16_t a) {
    if (__builtin_expect(a < 0x1FFF, 1)) {
        g_bus_address = static_cast<uint32_t>(a) + 1;
        uint16_t v = kit_load_le16(cpu->wram + a);
        cpu->open_bus = static_cast<uint8_t>(v >> 8);
        return v;
    }
    return kit_stack_read16_slow(cpu, a);
}

// Pushes a word as two bus_write8 would: high byte at a + 1, then low byte at a.
KIT_INLINE void kit_stack_write16(RecompCpu* cpu, uint16_t a, uint16_t v) {
    uint32_t a32 = a;
    if (__builtin_expect(a32 < 0x1FFF && wlog_writes_quiet(), 1)) {
        g_bus_address = a32;
        cpu->open_bus = static_cast<uint8_t>(v);
        kit_store_le16(cpu->wram + a32, v);
        return;
    }
    kit_stack_write16_slow(cpu, a, v);
}

// ---------------------------------------------------------------------------
// Clock charges.

// Master clocks per cycle for code at the address: 6 in banks $80-$FF while
// the FastROM flag is set, else 8 (bank $00 code always 8).
KIT_INLINE uint32_t kit_clock_factor(uint32_t addr24) {
    return (addr24 & 0x800000) && recomp_fastrom() ? 6 : 8;
}

// n cycles of code at the address, without a yield test.
KIT_INLINE void kit_charge(RecompCpu* cpu, uint32_t addr24, uint32_t n) {
    cpu->prev_master_clock = cpu->master_clock;
    cpu->cycles += n;
    cpu->master_clock += static_cast<uint64_t>(n) * kit_clock_factor(addr24);
}

// One conditional extra cycle inside the block at the address.
KIT_INLINE void kit_extra_cycle(RecompCpu* cpu, uint32_t block24) {
    cpu->cycles += 1;
    cpu->master_clock += kit_clock_factor(block24);
}
// Direct-page operand while the low byte of D is not 0.
KIT_INLINE void kit_charge_dp(RecompCpu* cpu, uint32_t block24) {
    if (cpu->d & 0xFF) kit_extra_cycle(cpu, block24);
}
// Indexed read whose effective address crosses a page (16-bit base + index).
KIT_INLINE void kit_charge_page_cross(RecompCpu* cpu, uint32_t block24, uint16_t base, uint16_t index) {
    if ((base ^ static_cast<uint16_t>(base + index)) & 0xFF00) kit_extra_cycle(cpu, block24);
}
// Taken conditional branch.
KIT_INLINE void kit_charge_branch(RecompCpu* cpu, uint32_t block24) { kit_extra_cycle(cpu, block24); }

// ---------------------------------------------------------------------------
// Instruction helpers. Translated code knows the register widths of every
// instruction, so each width-dependent helper comes in an 8-bit and a 16-bit
// form (suffix 8 or 16: the M width for A and memory, the X width for X and Y).
// The arithmetic is the interpreter's (alu65816.h); every flag a helper
// changes is written to its flag byte and to the same bit of `p`.

// The bits of `p` named by the mask; the callers set the flag bytes.
KIT_INLINE void kit_flags(RecompCpu* cpu, uint8_t mask, uint8_t bits) {
    cpu->p = static_cast<uint8_t>((cpu->p & ~mask) | bits);
}
// The flag helpers and every instruction helper that sets N, V, Z or C take
// a mask of the flags to compute (template argument; all by default). The
// generator passes a smaller one where a later instruction of the same block
// sets a flag again before anything reads it (the dead-flag pass, in the
// kit guide); flags outside the mask keep their bytes and bits. kNoFlags: the
// instruction's result only.
inline constexpr uint8_t kNoFlags = 0;
template <uint8_t F>
KIT_INLINE void kit_set_flags(RecompCpu* cpu, AluResult r) {
    if constexpr ((F & kFlagN) != 0) cpu->flag_n = r.n;
    if constexpr ((F & kFlagV) != 0) cpu->flag_v = r.v;
    if constexpr ((F & kFlagZ) != 0) cpu->flag_z = r.z;
    if constexpr ((F & kFlagC) != 0) cpu->flag_c = r.c;
    if constexpr (F != 0)
        kit_flags(cpu, F, static_cast<uint8_t>((r.n << 7 | r.v << 6 | r.z << 1 | r.c) & F));
}
template <uint8_t F = 0xFF>
KIT_INLINE void kit_set_nz(RecompCpu* cpu, AluResult r) { kit_set_flags<F & (kFlagN | kFlagZ)>(cpu, r); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_set_nzc(RecompCpu* cpu, AluResult r) { kit_set_flags<F & (kFlagN | kFlagZ | kFlagC)>(cpu, r); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_set_nvzc(RecompCpu* cpu, AluResult r) {
    kit_set_flags<F & (kFlagN | kFlagV | kFlagZ | kFlagC)>(cpu, r);
}
template <uint8_t F = 0xFF>
KIT_INLINE void kit_set_nz8(RecompCpu* cpu, uint32_t v) { kit_set_nz<F>(cpu, alu_nz8(v)); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_set_nz16(RecompCpu* cpu, uint32_t v) { kit_set_nz<F>(cpu, alu_nz16(v)); }

// CLC SEC CLI SEI CLD SED CLV.
KIT_INLINE void kit_clc(RecompCpu* cpu) { cpu->flag_c = 0; kit_flags(cpu, kFlagC, 0); }
KIT_INLINE void kit_sec(RecompCpu* cpu) { cpu->flag_c = 1; kit_flags(cpu, kFlagC, kFlagC); }
KIT_INLINE void kit_cli(RecompCpu* cpu) { cpu->flag_i = 0; kit_flags(cpu, kFlagI, 0); }
KIT_INLINE void kit_sei(RecompCpu* cpu) { cpu->flag_i = 1; kit_flags(cpu, kFlagI, kFlagI); }
KIT_INLINE void kit_cld(RecompCpu* cpu) { cpu->flag_d = 0; kit_flags(cpu, kFlagD, 0); }
KIT_INLINE void kit_sed(RecompCpu* cpu) { cpu->flag_d = 1; kit_flags(cpu, kFlagD, kFlagD); }
KIT_INLINE void kit_clv(RecompCpu* cpu) { cpu->flag_v = 0; kit_flags(cpu, kFlagV, 0); }

// After P changed as a whole: in emulation mode M and X stay set and S stays
// in page $01; while X is set the high bytes of X and Y are 0.
KIT_INLINE void kit_p_changed(RecompCpu* cpu) {
    if (__builtin_expect(cpu->flag_e, 0)) {
        cpu->flag_m = cpu->flag_x = 1;
        cpu->p |= kFlagM | kFlagX;
        cpu->s = static_cast<uint16_t>(0x0100 | (cpu->s & 0xFF));
    }
    if (cpu->flag_x) {
        cpu->x &= 0xFF;
        cpu->y &= 0xFF;
    }
}
// REP #mask, SEP #mask.
// Only the flags of the mask change: the others keep their bytes (the packed
// P is made from them as they stand), so a constant mask stores one or two.
KIT_INLINE void kit_p_masked(RecompCpu* cpu, uint8_t mask, uint8_t v) {
    if (mask & kFlagC) cpu->flag_c = v;
    if (mask & kFlagZ) cpu->flag_z = v;
    if (mask & kFlagI) cpu->flag_i = v;
    if (mask & kFlagD) cpu->flag_d = v;
    if (mask & kFlagX) cpu->flag_x = v;
    if (mask & kFlagM) cpu->flag_m = v;
    if (mask & kFlagV) cpu->flag_v = v;
    if (mask & kFlagN) cpu->flag_n = v;
}
KIT_INLINE void kit_rep(RecompCpu* cpu, uint8_t mask) {
    tu_pack_p(cpu);
    cpu->p = static_cast<uint8_t>(cpu->p & ~mask);
    kit_p_masked(cpu, mask, 0);
    kit_p_changed(cpu);
}
KIT_INLINE void kit_sep(RecompCpu* cpu, uint8_t mask) {
    tu_pack_p(cpu);
    cpu->p = static_cast<uint8_t>(cpu->p | mask);
    kit_p_masked(cpu, mask, 1);
    kit_p_changed(cpu);
}
// XCE: exchanges C and E; entering emulation mode sets M and X.
KIT_INLINE void kit_xce(RecompCpu* cpu) {
    uint8_t c = cpu->flag_c;
    cpu->flag_c = cpu->flag_e;
    cpu->flag_e = c;
    tu_pack_p(cpu);
    kit_p_changed(cpu);
}

// ---- Effective addresses --------------------------------------------------
// 24-bit addresses. Direct-page and stack operands lie in bank $00 with a
// 16-bit wrap of D + offset (and of their second byte); absolute operands lie
// in DB, and an index carries into the next bank; long operands name their bank.
// A direct-page or stack address carries kKitBank00Wrap above its 24 bits,
// so that a word there knows its second byte wraps within bank $00 ($00:FFFF,
// then $00:0000), where a word of any other form carries into the next bank
// ($00:FFFF, then $01:0000); byte accesses and the bus see the 24 bits alone.
constexpr uint32_t kKitBank00Wrap = 0x1000000;

// A direct-page or stack-relative operand is the last byte the CPU fetched
// before the access, so it stays on the data bus: an unmapped address reads
// it back (open bus), as the interpreter sees it after fetching the operand.
KIT_INLINE uint32_t kit_dp(RecompCpu* cpu, uint8_t off) {
    cpu->open_bus = off;
    return kKitBank00Wrap | static_cast<uint16_t>(cpu->d + off);
}
KIT_INLINE uint32_t kit_dp_x(RecompCpu* cpu, uint8_t off) {
    cpu->open_bus = off;
    return kKitBank00Wrap | static_cast<uint16_t>(cpu->d + off + cpu->x);
}
KIT_INLINE uint32_t kit_dp_y(RecompCpu* cpu, uint8_t off) {
    cpu->open_bus = off;
    return kKitBank00Wrap | static_cast<uint16_t>(cpu->d + off + cpu->y);
}
KIT_INLINE uint32_t kit_sr(RecompCpu* cpu, uint8_t off) {
    cpu->open_bus = off;
    return kKitBank00Wrap | static_cast<uint16_t>(cpu->s + off);
}
// An absolute operand's high byte is the last byte the CPU fetched before the
// access, so it is what a register's undriven bits read back (open bus), as
// the interpreter sees it after fetching the operand.
KIT_INLINE uint32_t kit_abs(RecompCpu* cpu, uint16_t a) {
    cpu->open_bus = static_cast<uint8_t>(a >> 8);
    return static_cast<uint32_t>(cpu->db) << 16 | a;
}
KIT_INLINE uint32_t kit_abs_x(RecompCpu* cpu, uint16_t a) { return (kit_abs(cpu, a) + cpu->x) & 0xFFFFFF; }
KIT_INLINE uint32_t kit_abs_y(RecompCpu* cpu, uint16_t a) { return (kit_abs(cpu, a) + cpu->y) & 0xFFFFFF; }
// A long operand's last byte is its bank, which stays on the data bus the
// same way.
KIT_INLINE uint32_t kit_long(RecompCpu* cpu, uint32_t a24) {
    cpu->open_bus = static_cast<uint8_t>(a24 >> 16);
    return a24 & 0xFFFFFF;
}
KIT_INLINE uint32_t kit_long_x(RecompCpu* cpu, uint32_t a24) { return (kit_long(cpu, a24) + cpu->x) & 0xFFFFFF; }

// ---- Memory ---------------------------------------------------------------
// Through the bus. A word's second byte follows the first: for direct page
// and stack (kKitBank00Wrap) it wraps at $FFFF within bank $00, for every
// other form it carries into the next bank.
//
// The accesses take the address's 24 bits (kit_bus_address) for everything
// but the mark's own tests, and test the mark only where a word splits. A
// direct-page or stack address is D or S plus an offset, ORed with the mark:
// where an access used the marked value itself, the compiler formed the OR on
// every access and lost the knowledge that the address is a bank-$00 word
// below $10000, so that a direct-page word's WRAM test was two compares
// instead of one. Masked, the OR vanishes from the inline paths, and a test
// of the mark folds to a constant for each addressing form (set for direct
// page and stack, clear for the others): the split test of a direct-page
// read and the whole split of an absolute or long operand other than $FFFF
// without an index leave no code.

KIT_INLINE uint32_t kit_bus_address(uint32_t ea) { return ea & 0xFFFFFF; }
KIT_INLINE uint8_t kit_rd8(RecompCpu* cpu, uint32_t ea) {
    ea = kit_bus_address(ea);
    return bus_read8(cpu, static_cast<uint8_t>(ea >> 16), static_cast<uint16_t>(ea));
}
KIT_INLINE void kit_wr8(RecompCpu* cpu, uint32_t ea, uint32_t v) {
    ea = kit_bus_address(ea);
    bus_write8(cpu, static_cast<uint8_t>(ea >> 16), static_cast<uint16_t>(ea), static_cast<uint8_t>(v));
}
// A word whose first byte is a bank's last ($xx:FFFF, bank $00's too) is two
// byte accesses, the second at kit_word_high, as the CPU makes them: the
// bus's word access would take the second byte from $0000 of the same bank,
// and past a ROM byte (bank $00's $FFFF) it writes nothing at all.
KIT_INLINE bool kit_word_splits(uint32_t ea) { return (ea & 0xFFFF) == 0xFFFF; }
// The address of a word's second byte.
KIT_INLINE uint32_t kit_word_high(uint32_t ea) {
    const uint32_t a24 = kit_bus_address(ea);
    return ea & kKitBank00Wrap ? static_cast<uint16_t>(a24 + 1) : (a24 + 1) & 0xFFFFFF;
}
// Such a word read and written (low byte first) out of line: it is rare, and
// every word access of a body would otherwise carry its two byte accesses.
uint16_t kit_rd16_split(RecompCpu* cpu, uint32_t ea);
void kit_wr16_split(RecompCpu* cpu, uint32_t ea, uint32_t v);
// The WRAM offset of a word whose two bytes the bus's inline word path takes
// in one decode (bus_read16, bus_write16: both bytes in WRAM, not the last
// byte of an 8 KB mirror or of a bank), else -1. The kit's word accesses take
// the same words with one load or store and leave the bus as that path does;
// every other word goes to the bus's general word path (bus_read16_slow,
// bus_write16_slow), where the inline path would have sent it after testing
// the same condition again.
KIT_INLINE int32_t kit_wram_word(uint32_t ea) {
    uint16_t addr = static_cast<uint16_t>(ea);
    int32_t off = wram_offset(static_cast<uint8_t>(ea >> 16), addr);
    return off >= 0 && (addr & 0x1FFF) != 0x1FFF && addr != 0xFFFF ? off : -1;
}
// A word whose two bytes lie in one plain cartridge ROM page (g_bus_rom_pages:
// nothing but one contiguous run of the image there): the bus's general word
// read takes both bytes from the page and leaves the bus as for a WRAM word
// (the low byte's address, the high byte on the data bus). Its bytes, else null.
KIT_INLINE const uint8_t* kit_rom_word(uint32_t ea) {
    ea = kit_bus_address(ea);
    if ((ea & 0x1FFF) == 0x1FFF) return nullptr;
    const uint8_t* page = g_bus_rom_pages[ea >> 13];
    return page ? page + (ea & 0x1FFF) : nullptr;
}
// A word store to WRAM at the offset (kit_wram_word), as bus_write16's inline path.
KIT_INLINE void kit_wram_store16(RecompCpu* cpu, uint32_t ea, int32_t off, uint16_t v) {
    g_bus_address = kit_bus_address(ea);
    wlog_bus_write(static_cast<uint8_t>(ea >> 16), static_cast<uint16_t>(ea), v, 2);
    kit_store_le16(cpu->wram + off, v);
    cpu->open_bus = static_cast<uint8_t>(v >> 8);
}
// A word read that the kit takes itself (WRAM or a plain ROM page), else false.
KIT_INLINE bool kit_rd16_direct(RecompCpu* cpu, uint32_t ea, uint16_t* out) {
    const uint8_t* p;
    if (int32_t off = kit_wram_word(ea); __builtin_expect(off >= 0, 1))
        p = cpu->wram + off;
    else if (!(p = kit_rom_word(ea)))
        return false;
    g_bus_address = kit_bus_address(ea);
    uint16_t v = kit_load_le16(p);
    cpu->open_bus = static_cast<uint8_t>(v >> 8);
    *out = v;
    return true;
}
// A direct-page or stack word read at $FFFF is the bus's word read, whose
// second byte is $0000 of the same bank, bank $00's, as the CPU's is; so only
// the other forms' words split (and a direct-page read carries no split).
KIT_INLINE uint16_t kit_rd16(RecompCpu* cpu, uint32_t ea) {
    const uint32_t a24 = kit_bus_address(ea);
    if (uint16_t v; __builtin_expect(kit_rd16_direct(cpu, a24, &v), 1)) return v;
    if (__builtin_expect(kit_word_splits(a24) && !(ea & kKitBank00Wrap), 0)) return kit_rd16_split(cpu, a24);
    return bus_read16_slow(cpu, static_cast<uint8_t>(a24 >> 16), static_cast<uint16_t>(a24));
}
// Stores write the low byte first.
KIT_INLINE void kit_wr16(RecompCpu* cpu, uint32_t ea, uint32_t v) {
    const uint32_t a24 = kit_bus_address(ea);
    if (int32_t off = kit_wram_word(a24); __builtin_expect(off >= 0, 1)) {
        kit_wram_store16(cpu, a24, off, static_cast<uint16_t>(v));
        return;
    }
    if (__builtin_expect(kit_word_splits(a24), 0)) {
        kit_wr16_split(cpu, ea, v);
        return;
    }
    bus_write16_slow(cpu, static_cast<uint8_t>(a24 >> 16), static_cast<uint16_t>(a24), static_cast<uint16_t>(v));
}
// Read-modify-write instructions write the high byte first (outside WRAM
// the order is visible to the registers).
KIT_INLINE void kit_wr16_rmw(RecompCpu* cpu, uint32_t ea, uint32_t v) {
    const uint32_t a24 = kit_bus_address(ea);
    if (int32_t off = kit_wram_word(a24); __builtin_expect(off >= 0, 1)) {
        kit_wram_store16(cpu, a24, off, static_cast<uint16_t>(v));
        return;
    }
    kit_wr8(cpu, kit_word_high(ea), v >> 8);
    kit_wr8(cpu, a24, v);
}

// A word of a table in the program bank (the pointer of JSR/JMP (abs,X), a
// data table read with PB as its bank), read through the bus as the CPU reads
// it: the second byte wraps within the bank.
KIT_INLINE uint16_t kit_rd16_pb(RecompCpu* cpu, uint16_t a) {
    if (uint16_t v; __builtin_expect(kit_rd16_direct(cpu, static_cast<uint32_t>(cpu->pb) << 16 | a, &v), 1)) return v;
    return bus_read16_slow(cpu, cpu->pb, a);
}

// The pointer of JMP (abs) and JML [abs]: the word at $00:Ptr (its second
// byte, and the bank byte of JML [abs] at Ptr + 2, wrap within bank $00).
// The operand's high byte is the last byte the CPU fetched before the pointer
// read, so it stays on the data bus: a pointer byte at an address nothing
// answers reads it back (and a bank byte nothing answers, the word's high
// byte), as in the interpreter.
template <uint16_t Ptr>
KIT_INLINE uint16_t kit_pointer_word(RecompCpu* cpu) {
    cpu->open_bus = static_cast<uint8_t>(Ptr >> 8);
    return kit_rd16(cpu, kKitBank00Wrap | Ptr);
}
template <uint16_t Ptr>
KIT_INLINE uint32_t kit_pointer_long(RecompCpu* cpu) {
    const uint16_t w = kit_pointer_word<Ptr>(cpu);
    return static_cast<uint32_t>(kit_rd8(cpu, static_cast<uint16_t>(Ptr + 2))) << 16 | w;
}

// Indirect addresses: the pointer lies in bank $00 at D + offset (16-bit wrap).
KIT_INLINE uint32_t kit_dp_ind(RecompCpu* cpu, uint8_t off) {
    return kit_abs(cpu, kit_rd16(cpu, kit_dp(cpu, off)));
}
KIT_INLINE uint32_t kit_dp_ind_y(RecompCpu* cpu, uint8_t off) { return (kit_dp_ind(cpu, off) + cpu->y) & 0xFFFFFF; }
KIT_INLINE uint32_t kit_dp_x_ind(RecompCpu* cpu, uint8_t off) {
    return kit_abs(cpu, kit_rd16(cpu, kit_dp_x(cpu, off)));
}
KIT_INLINE uint32_t kit_dp_ind_long(RecompCpu* cpu, uint8_t off) {
    uint32_t p = kit_dp(cpu, off);
    uint16_t w = kit_rd16(cpu, p);
    return static_cast<uint32_t>(kit_rd8(cpu, static_cast<uint16_t>(kit_bus_address(p) + 2))) << 16 | w;
}
KIT_INLINE uint32_t kit_dp_ind_long_y(RecompCpu* cpu, uint8_t off) {
    return (kit_dp_ind_long(cpu, off) + cpu->y) & 0xFFFFFF;
}
KIT_INLINE uint32_t kit_sr_ind_y(RecompCpu* cpu, uint8_t off) {
    return (kit_abs(cpu, kit_rd16(cpu, kit_sr(cpu, off))) + cpu->y) & 0xFFFFFF;
}

// ---- Charging forms (generated bodies) ----------------------------------
// The addressing helpers with their conditional cycle charged to the block
// at block24 while the address is formed (before the access), so that a
// generated body places no charge of its own: `_c` adds the direct-page cycle
// while the low byte of D is not 0; `_rd` is the form of an indexed read and
// adds the cycle of a page crossing (base + index leaving the base's page;
// the (dp),Y read also adds the direct-page cycle). Indexed stores and
// read-modify-writes take the plain forms: no extra cycle in translated code.

KIT_INLINE uint32_t kit_dp_c(RecompCpu* cpu, uint32_t block24, uint8_t off) {
    kit_charge_dp(cpu, block24);
    return kit_dp(cpu, off);
}
KIT_INLINE uint32_t kit_dp_x_c(RecompCpu* cpu, uint32_t block24, uint8_t off) {
    kit_charge_dp(cpu, block24);
    return kit_dp_x(cpu, off);
}
KIT_INLINE uint32_t kit_dp_y_c(RecompCpu* cpu, uint32_t block24, uint8_t off) {
    kit_charge_dp(cpu, block24);
    return kit_dp_y(cpu, off);
}
KIT_INLINE uint32_t kit_dp_ind_c(RecompCpu* cpu, uint32_t block24, uint8_t off) {
    kit_charge_dp(cpu, block24);
    return kit_dp_ind(cpu, off);
}
KIT_INLINE uint32_t kit_dp_ind_y_c(RecompCpu* cpu, uint32_t block24, uint8_t off) {
    kit_charge_dp(cpu, block24);
    return kit_dp_ind_y(cpu, off);
}
KIT_INLINE uint32_t kit_dp_ind_y_rd(RecompCpu* cpu, uint32_t block24, uint8_t off) {
    kit_charge_dp(cpu, block24);
    uint32_t base = kit_dp_ind(cpu, off);
    kit_charge_page_cross(cpu, block24, static_cast<uint16_t>(base), cpu->y);
    return (base + cpu->y) & 0xFFFFFF;
}
KIT_INLINE uint32_t kit_dp_x_ind_c(RecompCpu* cpu, uint32_t block24, uint8_t off) {
    kit_charge_dp(cpu, block24);
    return kit_dp_x_ind(cpu, off);
}
KIT_INLINE uint32_t kit_dp_ind_long_c(RecompCpu* cpu, uint32_t block24, uint8_t off) {
    kit_charge_dp(cpu, block24);
    return kit_dp_ind_long(cpu, off);
}
KIT_INLINE uint32_t kit_dp_ind_long_y_c(RecompCpu* cpu, uint32_t block24, uint8_t off) {
    kit_charge_dp(cpu, block24);
    return kit_dp_ind_long_y(cpu, off);
}
KIT_INLINE uint32_t kit_abs_x_rd(RecompCpu* cpu, uint32_t block24, uint16_t a) {
    kit_charge_page_cross(cpu, block24, a, cpu->x);
    return kit_abs_x(cpu, a);
}
KIT_INLINE uint32_t kit_abs_y_rd(RecompCpu* cpu, uint32_t block24, uint16_t a) {
    kit_charge_page_cross(cpu, block24, a, cpu->y);
    return kit_abs_y(cpu, a);
}
// A conditional branch: true when taken, and then its extra cycle is charged.
KIT_INLINE bool kit_branch(RecompCpu* cpu, uint32_t block24, bool taken) {
    if (taken) kit_extra_cycle(cpu, block24);
    return taken;
}

// ---- Loads, logic, arithmetic, compares -----------------------------------
// With M set a write to A keeps its high byte; with X set X and Y are
// written as value & $FF.

template <uint8_t F = 0xFF>
KIT_INLINE void kit_lda8(RecompCpu* cpu, uint32_t v) { tu_set_a_low(cpu, static_cast<uint16_t>(v)); kit_set_nz8<F>(cpu, v); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_lda16(RecompCpu* cpu, uint32_t v) { tu_set_a_word(cpu, static_cast<uint16_t>(v)); kit_set_nz16<F>(cpu, v); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_ldx8(RecompCpu* cpu, uint32_t v) { tu_set_x_low(cpu, static_cast<uint16_t>(v)); kit_set_nz8<F>(cpu, v); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_ldx16(RecompCpu* cpu, uint32_t v) { tu_set_x_word(cpu, static_cast<uint16_t>(v)); kit_set_nz16<F>(cpu, v); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_ldy8(RecompCpu* cpu, uint32_t v) { tu_set_y_low(cpu, static_cast<uint16_t>(v)); kit_set_nz8<F>(cpu, v); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_ldy16(RecompCpu* cpu, uint32_t v) { tu_set_y_word(cpu, static_cast<uint16_t>(v)); kit_set_nz16<F>(cpu, v); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_ora8(RecompCpu* cpu, uint32_t v) { kit_lda8<F>(cpu, cpu->a | v); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_ora16(RecompCpu* cpu, uint32_t v) { kit_lda16<F>(cpu, cpu->a | v); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_and8(RecompCpu* cpu, uint32_t v) { kit_lda8<F>(cpu, cpu->a & v); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_and16(RecompCpu* cpu, uint32_t v) { kit_lda16<F>(cpu, cpu->a & v); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_eor8(RecompCpu* cpu, uint32_t v) { kit_lda8<F>(cpu, cpu->a ^ v); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_eor16(RecompCpu* cpu, uint32_t v) { kit_lda16<F>(cpu, cpu->a ^ v); }

// ADC, SBC: binary or decimal by the D flag.
template <uint8_t F = 0xFF>
KIT_INLINE void kit_adc8(RecompCpu* cpu, uint32_t v) {
    AluResult r = alu_adc8(cpu->a, v, cpu->flag_c, cpu->flag_d);
    tu_set_a_low(cpu, r.value);
    kit_set_nvzc<F>(cpu, r);
}
template <uint8_t F = 0xFF>
KIT_INLINE void kit_adc16(RecompCpu* cpu, uint32_t v) {
    AluResult r = alu_adc16(cpu->a, v, cpu->flag_c, cpu->flag_d);
    tu_set_a_word(cpu, r.value);
    kit_set_nvzc<F>(cpu, r);
}
template <uint8_t F = 0xFF>
KIT_INLINE void kit_sbc8(RecompCpu* cpu, uint32_t v) {
    AluResult r = alu_sbc8(cpu->a, v, cpu->flag_c, cpu->flag_d);
    tu_set_a_low(cpu, r.value);
    kit_set_nvzc<F>(cpu, r);
}
template <uint8_t F = 0xFF>
KIT_INLINE void kit_sbc16(RecompCpu* cpu, uint32_t v) {
    AluResult r = alu_sbc16(cpu->a, v, cpu->flag_c, cpu->flag_d);
    tu_set_a_word(cpu, r.value);
    kit_set_nvzc<F>(cpu, r);
}

// CMP, CPX, CPY.
template <uint8_t F = 0xFF>
KIT_INLINE void kit_cmp8(RecompCpu* cpu, uint32_t v) { kit_set_nzc<F>(cpu, alu_cmp8(cpu->a, v)); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_cmp16(RecompCpu* cpu, uint32_t v) { kit_set_nzc<F>(cpu, alu_cmp16(cpu->a, v)); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_cpx8(RecompCpu* cpu, uint32_t v) { kit_set_nzc<F>(cpu, alu_cmp8(cpu->x, v)); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_cpx16(RecompCpu* cpu, uint32_t v) { kit_set_nzc<F>(cpu, alu_cmp16(cpu->x, v)); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_cpy8(RecompCpu* cpu, uint32_t v) { kit_set_nzc<F>(cpu, alu_cmp8(cpu->y, v)); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_cpy16(RecompCpu* cpu, uint32_t v) { kit_set_nzc<F>(cpu, alu_cmp16(cpu->y, v)); }

// BIT with a memory operand (N, V, Z) and BIT immediate (Z only).
template <uint8_t F = 0xFF>
KIT_INLINE void kit_bit_w(RecompCpu* cpu, AluResult r) { kit_set_flags<F & (kFlagN | kFlagV | kFlagZ)>(cpu, r); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_bit8(RecompCpu* cpu, uint32_t v) { kit_bit_w<F>(cpu, alu_bit8(cpu->a, v)); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_bit16(RecompCpu* cpu, uint32_t v) { kit_bit_w<F>(cpu, alu_bit16(cpu->a, v)); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_set_z(RecompCpu* cpu, uint8_t z) {
    if constexpr ((F & kFlagZ) != 0) {
        cpu->flag_z = z;
        kit_flags(cpu, kFlagZ, static_cast<uint8_t>(z << 1));
    }
}
template <uint8_t F = 0xFF>
KIT_INLINE void kit_bit_imm8(RecompCpu* cpu, uint32_t v) { kit_set_z<F>(cpu, (cpu->a & v & 0xFF) == 0); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_bit_imm16(RecompCpu* cpu, uint32_t v) { kit_set_z<F>(cpu, (cpu->a & v & 0xFFFF) == 0); }

// ---- Shifts, rotates, INC, DEC, TSB, TRB ----------------------------------
// On A (suffix _a) and on memory at a 24-bit address (read, then the new
// value written back).

enum KitRmw { kRmwAsl, kRmwLsr, kRmwRol, kRmwRor, kRmwInc, kRmwDec, kRmwTsb, kRmwTrb };

template <KitRmw K, int Wide, uint8_t F = 0xFF>
KIT_INLINE uint16_t kit_rmw_value(RecompCpu* cpu, uint32_t v) {
    AluResult r;
    if constexpr (K == kRmwAsl) r = alu_asl(v, Wide);
    else if constexpr (K == kRmwLsr) r = alu_lsr(v, Wide);
    else if constexpr (K == kRmwRol) r = alu_rol(v, cpu->flag_c, Wide);
    else if constexpr (K == kRmwRor) r = alu_ror(v, cpu->flag_c, Wide);
    else if constexpr (K == kRmwInc) r = alu_inc(v, Wide);
    else if constexpr (K == kRmwDec) r = alu_dec(v, Wide);
    else if constexpr (K == kRmwTsb) r = alu_tsb(cpu->a, v, Wide);
    else r = alu_trb(cpu->a, v, Wide);
    if constexpr (K == kRmwTsb || K == kRmwTrb) kit_set_z<F>(cpu, r.z);
    else if constexpr (K == kRmwInc || K == kRmwDec) kit_set_nz<F>(cpu, r);
    else kit_set_nzc<F>(cpu, r);
    return r.value;
}
template <KitRmw K, uint8_t F = 0xFF>
KIT_INLINE void kit_rmw_a8(RecompCpu* cpu) { tu_set_a_low(cpu, kit_rmw_value<K, 0, F>(cpu, cpu->a & 0xFF)); }
template <KitRmw K, uint8_t F = 0xFF>
KIT_INLINE void kit_rmw_a16(RecompCpu* cpu) { tu_set_a_word(cpu, kit_rmw_value<K, 1, F>(cpu, cpu->a)); }
template <KitRmw K, uint8_t F = 0xFF>
KIT_INLINE void kit_rmw8(RecompCpu* cpu, uint32_t ea) { kit_wr8(cpu, ea, kit_rmw_value<K, 0, F>(cpu, kit_rd8(cpu, ea))); }
template <KitRmw K, uint8_t F = 0xFF>
KIT_INLINE void kit_rmw16(RecompCpu* cpu, uint32_t ea) {
    kit_wr16_rmw(cpu, ea, kit_rmw_value<K, 1, F>(cpu, kit_rd16(cpu, ea)));
}

#define KIT_RMW_FORMS(name, K)                                                                              \
    template <uint8_t F = 0xFF>                                                                              \
    KIT_INLINE void kit_##name##_a8(RecompCpu* cpu) { kit_rmw_a8<K, F>(cpu); }                               \
    template <uint8_t F = 0xFF>                                                                              \
    KIT_INLINE void kit_##name##_a16(RecompCpu* cpu) { kit_rmw_a16<K, F>(cpu); }                             \
    template <uint8_t F = 0xFF>                                                                              \
    KIT_INLINE void kit_##name##8(RecompCpu* cpu, uint32_t ea) { kit_rmw8<K, F>(cpu, ea); }                  \
    template <uint8_t F = 0xFF>                                                                              \
    KIT_INLINE void kit_##name##16(RecompCpu* cpu, uint32_t ea) { kit_rmw16<K, F>(cpu, ea); }
KIT_RMW_FORMS(asl, kRmwAsl)
KIT_RMW_FORMS(lsr, kRmwLsr)
KIT_RMW_FORMS(rol, kRmwRol)
KIT_RMW_FORMS(ror, kRmwRor)
KIT_RMW_FORMS(inc, kRmwInc)
KIT_RMW_FORMS(dec, kRmwDec)
#undef KIT_RMW_FORMS
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tsb8(RecompCpu* cpu, uint32_t ea) { kit_rmw8<kRmwTsb, F>(cpu, ea); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tsb16(RecompCpu* cpu, uint32_t ea) { kit_rmw16<kRmwTsb, F>(cpu, ea); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_trb8(RecompCpu* cpu, uint32_t ea) { kit_rmw8<kRmwTrb, F>(cpu, ea); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_trb16(RecompCpu* cpu, uint32_t ea) { kit_rmw16<kRmwTrb, F>(cpu, ea); }

// INX INY DEX DEY.
template <uint8_t F = 0xFF>
KIT_INLINE void kit_inx8(RecompCpu* cpu) { kit_ldx8<F>(cpu, cpu->x + 1u); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_inx16(RecompCpu* cpu) { kit_ldx16<F>(cpu, cpu->x + 1u); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_iny8(RecompCpu* cpu) { kit_ldy8<F>(cpu, cpu->y + 1u); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_iny16(RecompCpu* cpu) { kit_ldy16<F>(cpu, cpu->y + 1u); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_dex8(RecompCpu* cpu) { kit_ldx8<F>(cpu, cpu->x - 1u); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_dex16(RecompCpu* cpu) { kit_ldx16<F>(cpu, cpu->x - 1u); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_dey8(RecompCpu* cpu) { kit_ldy8<F>(cpu, cpu->y - 1u); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_dey16(RecompCpu* cpu) { kit_ldy16<F>(cpu, cpu->y - 1u); }

// ---- Transfers --------------------------------------------------------------
// The suffix is the destination's width; TCD, TDC, TCS and TSC move 16 bits
// in every width, and TCS/TXS keep all 16 bits in emulation mode too.

template <uint8_t F = 0xFF>
KIT_INLINE void kit_tax8(RecompCpu* cpu) { kit_ldx8<F>(cpu, cpu->a); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tax16(RecompCpu* cpu) { kit_ldx16<F>(cpu, cpu->a); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tay8(RecompCpu* cpu) { kit_ldy8<F>(cpu, cpu->a); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tay16(RecompCpu* cpu) { kit_ldy16<F>(cpu, cpu->a); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_txa8(RecompCpu* cpu) { kit_lda8<F>(cpu, cpu->x); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_txa16(RecompCpu* cpu) { kit_lda16<F>(cpu, cpu->x); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tya8(RecompCpu* cpu) { kit_lda8<F>(cpu, cpu->y); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tya16(RecompCpu* cpu) { kit_lda16<F>(cpu, cpu->y); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_txy8(RecompCpu* cpu) { kit_ldy8<F>(cpu, cpu->x); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_txy16(RecompCpu* cpu) { kit_ldy16<F>(cpu, cpu->x); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tyx8(RecompCpu* cpu) { kit_ldx8<F>(cpu, cpu->y); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tyx16(RecompCpu* cpu) { kit_ldx16<F>(cpu, cpu->y); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tsx8(RecompCpu* cpu) { kit_ldx8<F>(cpu, cpu->s); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tsx16(RecompCpu* cpu) { kit_ldx16<F>(cpu, cpu->s); }
KIT_INLINE void kit_txs(RecompCpu* cpu) { cpu->s = cpu->x; }
KIT_INLINE void kit_tcs(RecompCpu* cpu) { cpu->s = cpu->a; }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tsc(RecompCpu* cpu) { cpu->a = cpu->s; kit_set_nz16<F>(cpu, cpu->a); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tcd(RecompCpu* cpu) { cpu->d = cpu->a; kit_set_nz16<F>(cpu, cpu->d); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_tdc(RecompCpu* cpu) { cpu->a = cpu->d; kit_set_nz16<F>(cpu, cpu->a); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_xba(RecompCpu* cpu) {
    cpu->a = static_cast<uint16_t>(cpu->a >> 8 | cpu->a << 8);
    kit_set_nz8<F>(cpu, cpu->a);
}

// ---- Stack instructions -----------------------------------------------------
// Bytes in bank $00; S wraps at 16 bits, and in emulation mode stays in
// page $01. A word goes high byte first, so its low byte ends at the lower
// address.

KIT_INLINE void kit_push16(RecompCpu* cpu, uint32_t v) {
    if (__builtin_expect(cpu->flag_e, 0)) {
        kit_push8(cpu, static_cast<uint8_t>(v >> 8));
        kit_push8(cpu, static_cast<uint8_t>(v));
        return;
    }
    uint16_t s = cpu->s;
    kit_stack_write16(cpu, static_cast<uint16_t>(s - 1), static_cast<uint16_t>(v));
    cpu->s = static_cast<uint16_t>(s - 2);
}
KIT_INLINE uint16_t kit_pull16(RecompCpu* cpu) {
    if (__builtin_expect(cpu->flag_e, 0)) {
        uint8_t lo = kit_pull8(cpu);
        return static_cast<uint16_t>(lo | kit_pull8(cpu) << 8);
    }
    uint16_t s = cpu->s;
    cpu->s = static_cast<uint16_t>(s + 2);
    return kit_stack_read16(cpu, static_cast<uint16_t>(s + 1));
}

// PHA PHX PHY PLA PLX PLY in the register's width.
KIT_INLINE void kit_pha8(RecompCpu* cpu) { kit_push8(cpu, static_cast<uint8_t>(cpu->a)); }
KIT_INLINE void kit_pha16(RecompCpu* cpu) { kit_push16(cpu, cpu->a); }
KIT_INLINE void kit_phx8(RecompCpu* cpu) { kit_push8(cpu, static_cast<uint8_t>(cpu->x)); }
KIT_INLINE void kit_phx16(RecompCpu* cpu) { kit_push16(cpu, cpu->x); }
KIT_INLINE void kit_phy8(RecompCpu* cpu) { kit_push8(cpu, static_cast<uint8_t>(cpu->y)); }
KIT_INLINE void kit_phy16(RecompCpu* cpu) { kit_push16(cpu, cpu->y); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_pla8(RecompCpu* cpu) { kit_lda8<F>(cpu, kit_pull8(cpu)); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_pla16(RecompCpu* cpu) { kit_lda16<F>(cpu, kit_pull16(cpu)); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_plx8(RecompCpu* cpu) { kit_ldx8<F>(cpu, kit_pull8(cpu)); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_plx16(RecompCpu* cpu) { kit_ldx16<F>(cpu, kit_pull16(cpu)); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_ply8(RecompCpu* cpu) { kit_ldy8<F>(cpu, kit_pull8(cpu)); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_ply16(RecompCpu* cpu) { kit_ldy16<F>(cpu, kit_pull16(cpu)); }
// PHP (P packed from the flag bytes first), PLP.
KIT_INLINE void kit_php(RecompCpu* cpu) {
    tu_pack_p(cpu);
    kit_push8(cpu, cpu->p);
}
KIT_INLINE void kit_plp(RecompCpu* cpu) {
    cpu->p = kit_pull8(cpu);
    tu_unpack_p(cpu);
    kit_p_changed(cpu);
}
// PHB PLB PHK PHD PLD; PEA, PEI and PER push a word (PER: the translator
// gives the word the instruction computes from its own address).
KIT_INLINE void kit_phb(RecompCpu* cpu) { kit_push8(cpu, cpu->db); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_plb(RecompCpu* cpu) {
    cpu->db = kit_pull8(cpu);
    kit_set_nz8<F>(cpu, cpu->db);
}
KIT_INLINE void kit_phk(RecompCpu* cpu) { kit_push8(cpu, cpu->pb); }
KIT_INLINE void kit_phd(RecompCpu* cpu) { kit_push16(cpu, cpu->d); }
template <uint8_t F = 0xFF>
KIT_INLINE void kit_pld(RecompCpu* cpu) {
    cpu->d = kit_pull16(cpu);
    kit_set_nz16<F>(cpu, cpu->d);
}
KIT_INLINE void kit_pea(RecompCpu* cpu, uint16_t w) { kit_push16(cpu, w); }
KIT_INLINE void kit_pei(RecompCpu* cpu, uint8_t off) { kit_push16(cpu, kit_rd16(cpu, kit_dp(cpu, off))); }
KIT_INLINE void kit_pei_c(RecompCpu* cpu, uint32_t block24, uint8_t off) {
    kit_push16(cpu, kit_rd16(cpu, kit_dp_c(cpu, block24, off)));
}

// ---- Block moves --------------------------------------------------------
// MVN (X and Y count up) and MVP (down) run the whole move at once, as the
// instruction repeating itself until A wraps from 0 to $FFFF would: one byte
// from src:X to dst:Y per step, DB = dst. The block's count holds the first
// step's 7 cycles; every further step charges 7 more.

// One step: the byte from src:X to dst:Y, A counted down, X and Y stepped
// (within 8 bits with 8-bit index registers). True when it was the last.
// The CPU fetches the instruction again for every step, its source bank
// last, so that byte is on the data bus when the step reads: a source byte
// nothing answers reads it, as in the interpreter (not the byte the step
// before wrote).
KIT_INLINE bool kit_block_move_byte(RecompCpu* cpu, uint8_t dst, uint8_t src, int step) {
    cpu->open_bus = src;
    kit_wr8(cpu, static_cast<uint32_t>(dst) << 16 | cpu->y, kit_rd8(cpu, static_cast<uint32_t>(src) << 16 | cpu->x));
    uint16_t old_a = cpu->a;
    cpu->a = static_cast<uint16_t>(old_a - 1);
    cpu->x = static_cast<uint16_t>(cpu->x + step);
    cpu->y = static_cast<uint16_t>(cpu->y + step);
    if (cpu->flag_x) {
        cpu->x &= 0xFF;
        cpu->y &= 0xFF;
    }
    return old_a == 0;
}

// A move within banks $7E-$7F with no write trace to feed: every step reads
// and writes plain WRAM, so a run of steps leaves exactly what the steps one
// by one would leave (A, X, Y, the bytes, and the bus as the last step's
// write left it). Out of line: up to `limit` steps (at least one) of the
// move; the steps taken, *done set when the last of them was the move's last.
uint32_t kit_block_move_wram(RecompCpu* cpu, uint8_t dst, uint8_t src, int step, uint32_t limit, bool* done);
KIT_INLINE bool kit_block_move_plain(uint8_t dst, uint8_t src) {
    return (dst & 0xFE) == 0x7E && (src & 0xFE) == 0x7E && wlog_writes_quiet();
}

KIT_INLINE void kit_block_move(RecompCpu* cpu, uint32_t block24, uint8_t dst, uint8_t src, int step) {
    cpu->db = dst;
    uint32_t steps = 0;
    if (kit_block_move_plain(dst, src)) {
        bool done;
        steps = kit_block_move_wram(cpu, dst, src, step, 0xFFFFFFFFu, &done) - 1;
    } else {
        while (!kit_block_move_byte(cpu, dst, src, step)) ++steps;
    }
    cpu->cycles += 7 * steps;
    cpu->master_clock += static_cast<uint64_t>(7 * steps) * kit_clock_factor(block24);
}
KIT_INLINE void kit_mvn(RecompCpu* cpu, uint32_t block24, uint8_t dst, uint8_t src) {
    kit_block_move(cpu, block24, dst, src, +1);
}
KIT_INLINE void kit_mvp(RecompCpu* cpu, uint32_t block24, uint8_t dst, uint8_t src) {
    kit_block_move(cpu, block24, dst, src, -1);
}

// ---------------------------------------------------------------------------
// Entry and block start.

// The kit's own deadline test: the CPU record of a variant is never null.
KIT_INLINE bool kit_yield_due(const RecompCpu* cpu) {
    if (__builtin_expect(cpu->master_clock >= g_sched.yield_clock, 0)) return lle_yield_due_slow(cpu) != 0;
    return false;
}

// What an entry tells its variant: run the body, yield at the entry (the
// frame is pushed and must be popped), or let the interpreter run the label
// instead (a test made it answer as a stub; nothing is pushed).
enum KitEnterResult : uint8_t { kKitEnterYield = 0, kKitEnterRun = 1, kKitEnterInterpret = 2 };

// What an entry hands its frame: the expected return address, entry S, frame
// kind, and whether the routine runs (0: it must yield at its entry).
struct KitEntry {
    uint32_t ret; // as KitFrame::ret
    uint16_t entry_s;
    uint8_t kind;
    uint8_t run; // a KitEnterResult
};

// The entry in full (out of line): every case the inline path leaves to it.
KitEntry kit_enter_slow(RecompCpu* cpu, const char* name, uint32_t addr24);

// Labels switched off at load, because their listed bytes differ from the
// player's cartridge: one bit per console address (kit_label_switch_off in
// kit_runtime.h sets it). The entry of a switched-off label's variant hands
// the label to the interpreter, so every transfer that reaches the variant
// (direct calls, tail jumps, void aliases) runs the cartridge's bytes. With
// no label switched off the test costs the inline entry one load of a bit
// that stays in the cache.
extern uint8_t g_kit_label_off[1u << 21];
KIT_INLINE bool kit_label_off(uint32_t addr24) {
    addr24 &= 0xFFFFFF;
    return (g_kit_label_off[addr24 >> 3] >> (addr24 & 7)) & 1;
}

// A direct call from translated code is being entered (handoff set) and no
// tail call's pending entry waits: one 16-bit load tests both.
KIT_INLINE bool kit_entry_is_direct_call() {
    uint16_t flags;
    __builtin_memcpy(&flags, reinterpret_cast<const unsigned char*>(&g_kit) + offsetof(KitState, call_valid), 2);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return flags == 0x0001;
#else
    return flags == 0x0100;
#endif
}

KIT_INLINE void kit_frame_set(KitFrame* f, uint32_t ret, uint16_t es, uint8_t kind) {
    f->ret = ret;
    f->sk = static_cast<uint32_t>(kind) << 16 | es;
    f->expected = kit_ret_to_expected(ret);
    f->entry_s = es;
    f->kind = kind;
}

// Variant entry: kKitEnterRun, or why the body does not run.
//
// The inline path is the entry of a direct call from translated code that
// handed over its return address (kit_call_plain: the stack in low WRAM, room
// on the call stack without the call trace watching), with no pending entry
// standing, the deadline not reached and the label not switched off: it
// pushes the frame, takes the handoff and leaves the bus as reading the
// return address back would (the last byte read is the high byte for JSR,
// the bank for JSL). A direct call always enters with entry_kind 2 or 3.
// Everything else goes to kit_enter_slow, which keeps the full order of the
// entry (handoff taken, push, yield test, pending entry).
KIT_INLINE int kit_enter(RecompCpu* cpu, KitFrame* f, const char* name, uint32_t addr24) {
    static_assert(offsetof(KitState, pending) == offsetof(KitState, call_valid) + 1);
    RecompStack& st = g_recomp_stack;
    int d = st.depth;
    // The new frame's index; the handing call made sure it is below the push
    // limit, so below the capacity.
    size_t i = static_cast<uint32_t>(d);
    uint32_t es = cpu->s;
    f->entry_addr = addr24;
    if (__builtin_expect(kit_entry_is_direct_call() && cpu->master_clock < g_sched.yield_clock &&
                             !kit_label_off(addr24),
                         1)) {
        uint32_t kind = cpu->entry_kind;
        uint32_t ret = g_kit.call_ret;
        uint8_t last = g_kit.call_last;
        g_kit.call_valid = 0;
        st.name_slots[i + 1] = name;
        st.kinds[i] = static_cast<uint8_t>(kind);
        st.entry_s[i] = static_cast<uint16_t>(es);
        st.depth = d + 1;
        recomp_trace_function(name);
        tu_trace_enter(cpu, addr24, name);
        g_bus_address = es + kind;
        cpu->open_bus = last;
        kit_frame_set(f, ret, static_cast<uint16_t>(es), static_cast<uint8_t>(kind));
        return kKitEnterRun;
    }
    KitEntry e = kit_enter_slow(cpu, name, addr24);
    kit_frame_set(f, e.ret, e.entry_s, e.kind);
    return e.run;
}

// The end of an entry that does not run its body (out of line): pops the
// frame and yields at the label, or hands the label to the interpreter.
int kit_entry_stopped(RecompCpu* cpu, int how, uint32_t addr24);

// Block start. False when the routine must yield at the block's address
// (before the block's cycles are counted).
KIT_INLINE bool kit_block(RecompCpu* cpu, uint32_t addr24, uint32_t n) {
    tu_trace_block(cpu, static_cast<uint16_t>(addr24));
    recomp_watchdog_tick();
    if (kit_yield_due(cpu)) return false;
    kit_charge(cpu, addr24, n);
    return true;
}

// ---------------------------------------------------------------------------
// Calls to labels. Every label has a constant descriptor (generated from the
// registry into namespace lbl); calls name it as a template argument, so each
// resolves at build time to a direct call of the variant for the current
// widths, and an absent variant (or a call past the nesting cap) compiles to
// the interpreter fallback.

struct KitLabel {
    uint32_t addr;    // 24-bit address of the label
    const char* name; // the bare label
    RecompVariant v0, v1, v2, v3; // M0X0 M0X1 M1X0 M1X1, null = not written
};

// The interpreter's side of calls and jumps (out of line).
// A call whose return address the caller has pushed (kind 2 JSR, 3 JSL): the
// interpreter runs the callee at `target24` and returns as a variant would.
int kit_call_interp(RecompCpu* cpu, uint32_t target24, uint32_t site, uint8_t kind);
// A tail jump: the interpreter continues at `target24` on behalf of the frame
// (its entry S and kind).
int kit_jump_interp(RecompCpu* cpu, uint32_t target24, uint32_t site, uint16_t entry_s, uint8_t kind);
// JSR to a target the translator did not know: pushes the return address and
// calls the variant the dispatch table has there, else the interpreter.
int kit_jsr_other(RecompCpu* cpu, uint32_t target24, uint32_t site);
// A gap of a partial listing that the flow runs through: the interpreter
// runs the cartridge's bytes from `from24` on behalf of the frame and hands
// the frame back when it reaches `to24` (a listed instruction of the routine,
// or a label) with the widths `widths` ((M 8 bits ? 2 : 0) | (X 8 bits ? 1 :
// 0), kKitGapAnyWidths for a label): the result is then kKitGapHandBack and
// the translation goes on there. Where the run ends otherwise (the routine
// returned, a yield, a non-local return) or reaches `to24` with other widths
// (the interpreter then goes on from there, as a tail jump hands it on), the
// result is the routine's, as a tail jump's. Out of line.
enum : int { kKitGapHandBack = -1 };
enum : uint8_t { kKitGapAnyWidths = 0xFF };
int kit_interpret_gap(RecompCpu* cpu, const KitFrame& f, uint32_t from24, uint32_t to24, uint8_t widths);

template <const KitLabel& L>
static inline RecompVariant kit_variant(int index) {
    switch (index) {
    case 0: return L.v0;
    case 1: return L.v1;
    case 2: return L.v2;
    default: return L.v3;
    }
}

// Calls the variant directly, handing it the return address the call pushed
// (bank << 16 | word) and the last byte that reading it back would see. The
// call is no tail call, so it leaves no pending entry standing (none can be:
// every entry takes the one its jump set). One 32-bit store writes the last
// byte, the handoff flag and the cleared pending entry, so the entry's 16-bit
// test of the flag and the pending entry reads from that one store.
// (The call's site is not stored: an entry that needs it, the forwarding
// definition of a variant not written, finds it from the return address.)
KIT_INLINE int kit_call_handing_over(RecompCpu* cpu, RecompVariant v, uint32_t ret, uint8_t last) {
    static_assert(offsetof(KitState, call_valid) == offsetof(KitState, call_last) + 1 &&
                  offsetof(KitState, pending_kind) == offsetof(KitState, call_last) + 3);
    g_kit.call_ret = ret;
    uint32_t word = static_cast<uint32_t>(last) | 1u << 8; // call_last, call_valid, pending, pending_kind
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    __builtin_memcpy(reinterpret_cast<unsigned char*>(&g_kit) + offsetof(KitState, call_last), &word, 4);
#else
    g_kit.call_last = last;
    g_kit.call_valid = 1;
    g_kit.pending = 0;
    g_kit.pending_kind = 0;
#endif
    return v(cpu);
}

// M and X both clear (the flag index is 0): one 16-bit test of the two flag bytes.
KIT_INLINE bool kit_flags_m0x0(const RecompCpu* cpu) {
    static_assert(offsetof(RecompCpu, flag_x) == offsetof(RecompCpu, flag_m) + 1);
    uint16_t mx;
    __builtin_memcpy(&mx, reinterpret_cast<const unsigned char*>(cpu) + offsetof(RecompCpu, flag_m), 2);
    return mx == 0;
}

// The variant a call of label L reaches directly for the current widths, or
// null where the interpreter takes the call (no such variant, or the native
// nesting cap reached).
template <const KitLabel& L>
KIT_INLINE RecompVariant kit_call_target(const RecompCpu* cpu) {
    if (recomp_stack_true_depth() >= kKitNativeDepthCap) return nullptr;
    if constexpr (L.v0 != nullptr && L.v1 == nullptr && L.v2 == nullptr && L.v3 == nullptr) {
        // Most labels have only their M0X0 variant.
        return kit_flags_m0x0(cpu) ? L.v0 : nullptr;
    } else {
        return kit_variant<L>(recomp_flag_index(cpu));
    }
}

// A call whose callee takes the fast entry: the return address goes to low
// WRAM with no write trace to feed, and its bytes (up to the bank of a JSL)
// stay below $2000 (`a`, the address of the pushed word, below $1FFD: entry S
// below $1FFC); the callee's push fits in the stored entries with no call-trace
// probe. The call stores the word and hands it over with the bus left to the
// callee, whose entry reads the word back as the bus would see it
// (kit_enter) or first puts the bus as the pushes left it (kit_enter_slow);
// nothing runs in between that could see the bus. Any other direct call
// pushes through the bus and hands nothing over, and the callee's entry reads
// its return address back from the stack.
// The tests are combined without short cuts (all are plain loads), so the
// call's fast path is one branch rather than a chain of taken ones.
KIT_INLINE bool kit_call_plain(uint32_t a) {
    return (a < 0x1FFD) & (g_recomp_stack.depth < g_recomp_stack.push_limit) & wlog_writes_quiet();
}

// A direct call that hands nothing over: the callee's entry reads its return
// address back from the stack. No tail call either, so no pending entry stands.
KIT_INLINE int kit_call_direct(RecompCpu* cpu, RecompVariant v, uint32_t site) {
    g_kit.pending = 0;
    g_kit.call_site = site;
    return v(cpu);
}

// The variant a call of label L hands its return address to (kit_call_plain
// holds; the push limit lies far below the native nesting cap), null when the
// call takes the general path. A constant for the labels with only their M0X0
// variant, so the call is a direct one.
template <const KitLabel& L>
KIT_INLINE RecompVariant kit_call_fast_target(const RecompCpu* cpu, uint32_t a) {
    if constexpr (L.v0 != nullptr && L.v1 == nullptr && L.v2 == nullptr && L.v3 == nullptr) {
        if (__builtin_expect((int)kit_flags_m0x0(cpu) & (int)kit_call_plain(a), 1)) return L.v0;
        return nullptr;
    } else {
        RecompVariant v = kit_variant<L>(recomp_flag_index(cpu));
        return v && kit_call_plain(a) ? v : nullptr;
    }
}

// JSR abs at `site` to label L (in the current program bank).
template <const KitLabel& L>
KIT_INLINE int kit_jsr(RecompCpu* cpu, uint32_t site) {
    uint16_t ret = static_cast<uint16_t>(site + 2);
    uint32_t s = cpu->s;
    uint32_t a = static_cast<uint16_t>(s - 1);
    RecompVariant fast = kit_call_fast_target<L>(cpu, a);
    if (__builtin_expect(fast != nullptr, 1)) {
        kit_store_le16(cpu->wram + a, ret);
        cpu->s = static_cast<uint16_t>(s - 2);
        cpu->entry_kind = kKindJsr;
        return kit_call_handing_over(cpu, fast, static_cast<uint32_t>(cpu->pb) << 16 | ret,
                                     static_cast<uint8_t>(ret >> 8));
    }
    kit_stack_write16(cpu, static_cast<uint16_t>(a), ret);
    cpu->s = static_cast<uint16_t>(s - 2);
    cpu->entry_kind = kKindJsr;
    if (RecompVariant v = kit_call_target<L>(cpu)) return kit_call_direct(cpu, v, site);
    return kit_call_interp(cpu, static_cast<uint32_t>(cpu->pb) << 16 | (L.addr & 0xFFFF), site, kKindJsr);
}

// JSL long at `site` to label L.
template <const KitLabel& L>
KIT_INLINE int kit_jsl(RecompCpu* cpu, uint32_t site) {
    uint16_t ret = static_cast<uint16_t>(site + 3);
    uint32_t s = cpu->s;
    uint32_t a = static_cast<uint16_t>(s - 2);
    uint8_t saved_pb = cpu->pb;
    bus_write8(cpu, 0, static_cast<uint16_t>(s), saved_pb);
    int r;
    RecompVariant fast = kit_call_fast_target<L>(cpu, a);
    if (__builtin_expect(fast != nullptr, 1)) {
        kit_store_le16(cpu->wram + a, ret);
        cpu->s = static_cast<uint16_t>(s - 3);
        cpu->entry_kind = kKindJsl;
        cpu->pb = static_cast<uint8_t>(L.addr >> 16);
        r = kit_call_handing_over(cpu, fast, static_cast<uint32_t>(saved_pb) << 16 | ret, saved_pb);
    } else {
        kit_stack_write16(cpu, static_cast<uint16_t>(a), ret);
        cpu->s = static_cast<uint16_t>(s - 3);
        cpu->entry_kind = kKindJsl;
        cpu->pb = static_cast<uint8_t>(L.addr >> 16);
        RecompVariant v = kit_call_target<L>(cpu);
        r = v ? kit_call_direct(cpu, v, site) : kit_call_interp(cpu, L.addr, site, kKindJsl);
    }
    cpu->pb = saved_pb;
    return r;
}

// Tail jump (JMP/JML or fall-through) to label L: the target takes over this
// frame (entry S, kind and expected return handed over). A fallback to the
// interpreter leaves no pending entry behind.
template <const KitLabel& L>
KIT_INLINE int kit_jump(RecompCpu* cpu, const KitFrame& f, uint32_t site, bool long_jump) {
    uint8_t kind = static_cast<uint8_t>(f.sk >> 16);
    uint16_t es = static_cast<uint16_t>(f.sk);
    cpu->entry_kind = kind;
    g_kit.call_site = site;
    if (long_jump) cpu->pb = static_cast<uint8_t>(L.addr >> 16);
    uint32_t target = long_jump ? L.addr : static_cast<uint32_t>(cpu->pb) << 16 | (L.addr & 0xFFFF);
    if (recomp_stack_true_depth() < kKitNativeDepthCap) {
        RecompVariant v = kit_variant<L>(recomp_flag_index(cpu));
        if (v) {
            recomp_set_pending_frame(es, kind, f.ret);
            return v(cpu);
        }
    }
    return kit_jump_interp(cpu, target, site, es, kind);
}

// Jump to a target the translator did not know (an indirect jump's other
// targets): the interpreter continues there on behalf of this frame.
static inline int kit_jump_other(RecompCpu* cpu, const KitFrame& f, uint32_t target24, uint32_t site) {
    uint8_t kind = static_cast<uint8_t>(f.sk >> 16);
    cpu->entry_kind = kind;
    return kit_jump_interp(cpu, target24 & 0xFFFFFF, site, static_cast<uint16_t>(f.sk), kind);
}

// ---------------------------------------------------------------------------
// Calls and jumps through a table: JSR (abs,X) and JMP (abs,X) at Site. The
// word at PB:(Table + X) is the target in the program bank. The translator
// names the labels the image's table holds: a word that is one of them is a
// direct call or tail jump (kit_jsr, kit_jump), any other word goes where the
// console would send it (the dispatch table or the interpreter), so nothing
// is skipped. The labels must lie in the bank of the site (or its mirror).

template <uint32_t Site, const KitLabel&... Ls>
constexpr bool kit_table_in_bank() {
    return ((((Ls.addr ^ Site) & 0x7F0000) == 0) && ...);
}

// The table word at PB:(Table + X). The operand's high byte is the last byte
// the CPU fetched before the pointer read (the interpreter reads the pointer
// of JSR (abs,X) before its pushes too), so it stays on the data bus: a word
// at an address nothing answers reads it back, as in the interpreter.
template <uint16_t Table>
KIT_INLINE uint16_t kit_table_word(RecompCpu* cpu) {
    cpu->open_bus = static_cast<uint8_t>(Table >> 8);
    return kit_rd16_pb(cpu, static_cast<uint16_t>(Table + cpu->x));
}

// JSR (abs,X): PB is put back after the call, whatever its result.
template <uint32_t Site, uint16_t Table, const KitLabel&... Ls>
static inline int kit_jsr_table(RecompCpu* cpu) {
    static_assert(kit_table_in_bank<Site, Ls...>(), "a table target lies outside the bank of the call");
    uint16_t w = kit_table_word<Table>(cpu);
    uint8_t saved_pb = cpu->pb;
    int r = 0;
    if (!((w == static_cast<uint16_t>(Ls.addr) && (r = kit_jsr<Ls>(cpu, Site), true)) || ...))
        r = kit_jsr_other(cpu, static_cast<uint32_t>(saved_pb) << 16 | w, Site);
    cpu->pb = saved_pb;
    return r;
}

// JMP (abs,X): the target takes over the frame.
template <uint32_t Site, uint16_t Table, const KitLabel&... Ls>
static inline int kit_jump_table(RecompCpu* cpu, const KitFrame& f) {
    static_assert(kit_table_in_bank<Site, Ls...>(), "a table target lies outside the bank of the jump");
    uint16_t w = kit_table_word<Table>(cpu);
    int r = 0;
    if (((w == static_cast<uint16_t>(Ls.addr) && (r = kit_jump<Ls>(cpu, f, Site, false), true)) || ...)) return r;
    return kit_jump_other(cpu, f, static_cast<uint32_t>(cpu->pb) << 16 | w, Site);
}

// The unit's hook for an index call past its targets (kit_jsr_indexed): the
// site's 24-bit address and the index. It does nothing; the call ignores its
// result. Each unit has its own copy, where a trace can be attached.
static inline int kit_table_miss(RecompCpu*, uint32_t /*site24*/, uint32_t /*index*/) { return 0; }

// JSR (abs,X) at Site that picks its target by the index X / 2 among the
// listed labels and reads no table word (the listing's `by_index`): the
// return address is pushed and the frame kind set as for a JSR; index k below
// the count calls the k-th label with PB set to its bank (kit_jsr: its
// variant directly, or the interpreter), PB put back after it, whatever the
// result; an index at or past the count calls the unit's hook
// (kit_table_miss), drops the pushed return address and goes on after the
// JSR as though the callee had returned at once, registers and flags
// unchanged.
template <uint32_t Site, const KitLabel&... Ls>
static inline int kit_jsr_indexed(RecompCpu* cpu) {
    static_assert(kit_table_in_bank<Site, Ls...>(), "an index call's target lies outside the bank of the call");
    const uint32_t index = static_cast<uint32_t>(cpu->x) >> 1;
    if (__builtin_expect(index >= sizeof...(Ls), 0)) {
        kit_stack_write16(cpu, static_cast<uint16_t>(cpu->s - 1), static_cast<uint16_t>(Site + 2));
        cpu->entry_kind = kKindJsr;
        (void)kit_table_miss(cpu, Site, index);
        return 0; // S as before the push: the return address is dropped
    }
    const uint8_t saved_pb = cpu->pb;
    uint32_t k = 0;
    int r = 0;
    (void)((k++ == index && (cpu->pb = static_cast<uint8_t>(Ls.addr >> 16), r = kit_jsr<Ls>(cpu, Site), true)) || ...);
    cpu->pb = saved_pb;
    return r;
}

// ---------------------------------------------------------------------------
// Returns.

// The return rules past the ordinary return (out of line).
// S before the return's pulls is cpu->s - k.
// The frame is passed packed (KitFrame::ret and sk), the pulled address as
// the stack held it (bank << 16 | word).
int kit_return_slow(RecompCpu* cpu, uint32_t ret, uint32_t sk, int k, uint32_t pulled, uint32_t site);
// The whole return with a stack outside the low 8 KB of WRAM.
int kit_return_far(RecompCpu* cpu, uint32_t ret, uint32_t sk, int k, uint32_t site);

// RTS (k = 2) or RTL (k = 3) at `site`. The pulls read the stack as
// bus_read8 would: the last byte read (high byte or bank) stays on the bus.
KIT_INLINE int kit_return(RecompCpu* cpu, const KitFrame& f, int k, uint32_t site) {
    uint32_t s0 = cpu->s;
    if (__builtin_expect(s0 >= 0x1FFC, 0)) return kit_return_far(cpu, f.ret, f.sk, k, site);
    const uint8_t* w = cpu->wram + s0;
    uint16_t word = kit_load_le16(w + 1);
    // The last byte pulled: the bank of an RTL, the word's high byte of an RTS.
    uint8_t last = k == kKindJsl ? w[3] : static_cast<uint8_t>(word >> 8);
    uint32_t bank = k == kKindJsl ? last : cpu->pb;
    uint32_t pulled = bank << 16 | word;
    uint32_t s1 = s0 + k; // no wrap below $1FFC
    g_bus_address = s1;
    cpu->open_bus = last;
    cpu->s = static_cast<uint16_t>(s1);
    // The ordinary return, with a pop the inline path can make.
    RecompStack& st = g_recomp_stack;
    int d = st.depth;
    if (__builtin_expect(f.sk - (static_cast<uint32_t>(k) << 16) == s0, 1) && __builtin_expect(pulled == f.ret, 1) &&
        __builtin_expect(d > st.pop_limit, 1)) {
        st.depth = d - 1;
        return 0;
    }
    return kit_return_slow(cpu, f.ret, f.sk, k, pulled, site);
}

// RTI: pulls P and a four-byte interrupt frame in every mode (the native form
// the interrupt entries push), pops the frame, returns 0.
static inline int kit_rti(RecompCpu* cpu) {
    cpu->p = kit_pull8(cpu);
    tu_unpack_p(cpu);
    kit_p_changed(cpu);
    kit_pull8(cpu);
    kit_pull8(cpu);
    kit_pull8(cpu);
    recomp_stack_pop();
    return 0;
}

// WAI: the routine ends. Under the scheduler it yields with the next address
// (barrier or not), so the next frame's interrupt ends the wait; else 0.
static inline int kit_wai(RecompCpu* cpu, uint32_t next24) {
    recomp_stack_pop();
    if (lle_active()) return lle_yield(cpu, next24);
    return 0;
}

// ---------------------------------------------------------------------------
// Routines described only by their effect (no block or call-site addresses).
// They yield only at their entry; while one runs the scheduler's barrier is up,
// so no nested routine yields at the deadline. Their calls push return
// addresses by one rule: the call is taken to sit at the routine's entry
// address, so a JSR pushes entry + 2 and a JSL entry + 3.

typedef int (*KitEffectBody)(RecompCpu* cpu, KitFrame& kf_);

// The scheduler's barrier held by a routine with blocks over a stretch that a
// yield must not cut (a resumed interpreted run could not finish it): the
// blocks then yield only to a frame abort. Declared before the routine's
// first block; released when the routine returns, on every path.
struct KitBarrierHold {
    bool held = false;
    void enter() {
        if (!held) {
            lle_barrier_enter();
            held = true;
        }
    }
    ~KitBarrierHold() {
        if (held) lle_barrier_leave();
    }
};

static inline int kit_run_effect(RecompCpu* cpu, const char* name, uint32_t addr24, KitEffectBody body) {
    KitFrame f;
    int how = kit_enter(cpu, &f, name, addr24);
    if (__builtin_expect(how != kKitEnterRun, 0)) return kit_entry_stopped(cpu, how, addr24);
    lle_barrier_enter();
    int r = body(cpu, f);
    lle_barrier_leave();
    return r;
}

static inline uint32_t kit_effect_site(const KitFrame& f) { return f.entry_addr; }

// ---------------------------------------------------------------------------
// Macros of the routine frame.

#define KIT_RESULT_UP(r_)                                                                                   \
    do {                                                                                                    \
        if (__builtin_expect((r_) != 0, 0)) {                                                               \
            tu_trace_exit(2);                                                                               \
            recomp_stack_pop();                                                                             \
            return (r_) - 1;                                                                                \
        }                                                                                                   \
    } while (0)

// Variant entry: name is the variant's name ("CODE_808020_M0X0"), addr the label's.
#define KIT_PROLOGUE(name, addr)                                                                            \
    KitFrame kf_;                                                                                           \
    if (int how_ = kit_enter(cpu, &kf_, (name), (addr)); __builtin_expect(how_ != kKitEnterRun, 0))         \
        return kit_entry_stopped(cpu, how_, (addr));

// A routine that under the scheduler always stops at its entry, so that the
// interpreter runs it from the cartridge (the joypad readers): while a
// scheduler run is active it yields at the label; otherwise the body goes on.
// First in the body (after KIT_PROLOGUE, or first in an effect body).
#define KIT_YIELD_AT_ENTRY_IF_SCHEDULED()                                                                   \
    do {                                                                                                    \
        if (lle_active()) return kit_entry_stopped(cpu, kKitEnterYield, kf_.entry_addr);                    \
    } while (0)

// Block start with the block's cycle count. Also the per-pass start of a
// loop inside an effect body, at the routine's own address
// (KIT_BLOCK(kf_.entry_addr, cycles of one pass)): it ticks the watchdog and
// charges the pass; with the barrier up it yields only to a frame abort,
// which must end the loop.
#define KIT_BLOCK(addr, n)                                                                                  \
    do {                                                                                                    \
        if (__builtin_expect(!kit_block(cpu, (addr), (n)), 0)) {                                            \
            recomp_stack_pop();                                                                             \
            return lle_yield(cpu, (addr));                                                                  \
        }                                                                                                   \
    } while (0)

// The block move that can stop inside the move, as the console's CPU can
// between two of its steps: each step past the first charges its 7 cycles
// before it moves its byte, and after every byte but the last the frame
// deadline is tested. False when the move must stop there: A, X and Y then
// hold the remaining count less one and the next source and destination, so
// the interpreter resumes the instruction at its own address and finishes
// the move. The generated bodies use it through KIT_MVN / KIT_MVP.
KIT_INLINE bool kit_block_move_yielding(RecompCpu* cpu, uint32_t block24, uint8_t dst, uint8_t src, int step) {
    cpu->db = dst;
    const uint64_t factor = kit_clock_factor(block24);
    bool first = true;
    // The steps whose deadline test cannot pass (the clock still short of the
    // scheduler's yield clock after the step's charge) run as one plain run,
    // charged at once; the test then goes on step by step.
    if (kit_block_move_plain(dst, src) && cpu->master_clock < g_sched.yield_clock) {
        uint64_t room = g_sched.yield_clock - cpu->master_clock;
        uint64_t per = 7 * factor;
        uint64_t safe = (room + per - 1) / per; // steps k with clock + per * (k - 1) < yield clock
        bool done;
        uint32_t limit = safe > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(safe);
        uint32_t n = kit_block_move_wram(cpu, dst, src, step, limit, &done);
        cpu->cycles += 7 * static_cast<uint64_t>(n - 1);
        cpu->master_clock += static_cast<uint64_t>(n - 1) * per;
        if (done) return true;
        first = false;
    }
    for (;; first = false) {
        if (!first) {
            cpu->cycles += 7;
            cpu->master_clock += 7 * factor;
        }
        if (kit_block_move_byte(cpu, dst, src, step)) return true;
        if (kit_yield_due(cpu)) return false;
    }
}

// MVN and MVP of the generated bodies: the move that stops inside itself at
// the frame deadline (above), yielding at the instruction's own address.
#define KIT_MVN(site, block, dst, src)                                                                      \
    do {                                                                                                    \
        if (__builtin_expect(!kit_block_move_yielding(cpu, (block), (dst), (src), +1), 0)) {                \
            recomp_stack_pop();                                                                             \
            return lle_yield(cpu, (site));                                                                  \
        }                                                                                                   \
    } while (0)
#define KIT_MVP(site, block, dst, src)                                                                      \
    do {                                                                                                    \
        if (__builtin_expect(!kit_block_move_yielding(cpu, (block), (dst), (src), -1), 0)) {                \
            recomp_stack_pop();                                                                             \
            return lle_yield(cpu, (site));                                                                  \
        }                                                                                                   \
    } while (0)

// Calls; `site` is the address of the call instruction.
#define KIT_JSR(L, site)                                                                                    \
    do {                                                                                                    \
        int r_ = kit_jsr<L>(cpu, (site));                                                                   \
        KIT_RESULT_UP(r_);                                                                                  \
    } while (0)
#define KIT_JSL(L, site)                                                                                    \
    do {                                                                                                    \
        int r_ = kit_jsl<L>(cpu, (site));                                                                   \
        KIT_RESULT_UP(r_);                                                                                  \
    } while (0)
// JSR (abs,X) whose target is only known at run time (pb:target).
#define KIT_JSR_DISPATCH(target24, site)                                                                    \
    do {                                                                                                    \
        int r_ = kit_jsr_other(cpu, (target24), (site));                                                    \
        KIT_RESULT_UP(r_);                                                                                  \
    } while (0)

// Tail jumps; they end the routine.
#define KIT_JMP(L, site)                                                                                    \
    do {                                                                                                    \
        int r_ = kit_jump<L>(cpu, kf_, (site), false);                                                      \
        recomp_stack_pop();                                                                                 \
        return r_;                                                                                          \
    } while (0)
#define KIT_JML(L, site)                                                                                    \
    do {                                                                                                    \
        int r_ = kit_jump<L>(cpu, kf_, (site), true);                                                       \
        recomp_stack_pop();                                                                                 \
        return r_;                                                                                          \
    } while (0)
// JSR (abs,X) at `site` through the table at `table` in the program bank;
// the rest are the labels the table holds (lbl::A, lbl::B, ...).
#define KIT_JSR_TABLE(site, table, ...)                                                                     \
    do {                                                                                                    \
        int r_ = kit_jsr_table<(site), (table), __VA_ARGS__>(cpu);                                          \
        KIT_RESULT_UP(r_);                                                                                  \
    } while (0)
// JSR (abs,X) at `site` that calls the label of the index X / 2 and reads no
// table word (kit_jsr_indexed); the rest are the labels, index 0 first.
#define KIT_JSR_INDEXED(site, ...)                                                                          \
    do {                                                                                                    \
        int r_ = kit_jsr_indexed<(site), __VA_ARGS__>(cpu);                                                 \
        KIT_RESULT_UP(r_);                                                                                  \
    } while (0)
// JMP (abs,X) at `site` through the table at `table`; ends the routine.
#define KIT_JMP_TABLE(site, table, ...)                                                                     \
    do {                                                                                                    \
        int r_ = kit_jump_table<(site), (table), __VA_ARGS__>(cpu, kf_);                                    \
        recomp_stack_pop();                                                                                 \
        return r_;                                                                                          \
    } while (0)
// The default case of a known-target indirect jump.
#define KIT_JMP_OTHER(target24, site)                                                                       \
    do {                                                                                                    \
        int r_ = kit_jump_other(cpu, kf_, (target24), (site));                                              \
        recomp_stack_pop();                                                                                 \
        return r_;                                                                                          \
    } while (0)

// A gap that the flow runs through (kit_interpret_gap): the interpreter runs
// it from `from24`; back at the listed instruction `to24` with `widths` the
// body goes on at its `label`, else the routine ends with the run's result.
#define KIT_INTERPRET_GAP(from24, to24, widths, label)                                                      \
    do {                                                                                                    \
        int r_ = kit_interpret_gap(cpu, kf_, (from24), (to24), (widths));                                   \
        if (r_ == kKitGapHandBack) goto label;                                                              \
        recomp_stack_pop();                                                                                 \
        return r_;                                                                                          \
    } while (0)
// The same for a gap that runs on into the label L: back at L's address, a
// tail jump hands the frame to L.
#define KIT_INTERPRET_GAP_INTO(from24, L)                                                                   \
    do {                                                                                                    \
        int r_ = kit_interpret_gap(cpu, kf_, (from24), (L).addr, kKitGapAnyWidths);                         \
        if (r_ == kKitGapHandBack) r_ = kit_jump<L>(cpu, kf_, (L).addr, false);                             \
        recomp_stack_pop();                                                                                 \
        return r_;                                                                                          \
    } while (0)

// Returns; `site` is the address of the return instruction.
#define KIT_RTS(site) return kit_return(cpu, kf_, kKindJsr, (site))
#define KIT_RTL(site) return kit_return(cpu, kf_, kKindJsl, (site))
#define KIT_RTI() return kit_rti(cpu)
#define KIT_WAI(next24) return kit_wai(cpu, (next24))

// Routines described only by effect.
#define KIT_EFFECT_BODY(fn) static int fn(RecompCpu* cpu, KitFrame& kf_)
#define KIT_EFFECT_JSR(L)                                                                                   \
    do {                                                                                                    \
        int r_ = kit_jsr<L>(cpu, kit_effect_site(kf_));                                                     \
        KIT_RESULT_UP(r_);                                                                                  \
    } while (0)
#define KIT_EFFECT_JSL(L)                                                                                   \
    do {                                                                                                    \
        int r_ = kit_jsl<L>(cpu, kit_effect_site(kf_));                                                     \
        KIT_RESULT_UP(r_);                                                                                  \
    } while (0)

// A label descriptor written by hand (the build generates the game's).
#define KIT_LABEL(Name, address, p0, p1, p2, p3) inline constexpr KitLabel Name{(address), #Name, p0, p1, p2, p3}

// ---- Branch-edge coverage (the QVR1_BRANCH_COVERAGE build only) -------------
// Under the build option QVR1_BRANCH_COVERAGE (scripts/branch_coverage.py
// builds it in a folder of its own) every kit_branch call records, at its
// own call site (file and line), whether it was taken and whether it fell
// through: one static record per site, a load and a test on its hot path,
// the rest out of line (coverage/kit_branch_coverage.cpp, compiled into the routines'
// library only under the option). The records are written at exit to the
// folder QVR1_BRANCH_COVERAGE_DIR names; nothing is written without it. The
// default build compiles none of this: kit_branch above is its only form.
#if defined(QVR1_BRANCH_COVERAGE)
#include <atomic>

struct KitBranchSite {
    const char* file;
    unsigned line;
    std::atomic<unsigned char> seen; // bit 0: taken, bit 1: fell through
    KitBranchSite* next;             // the recorded sites, once first seen
};
void kit_branch_coverage_note(KitBranchSite* site, unsigned char edge);

KIT_INLINE bool kit_branch_at(RecompCpu* cpu, uint32_t block24, bool taken, KitBranchSite* site) {
    const unsigned char edge = taken ? 1 : 2;
    if (!(site->seen.load(std::memory_order_relaxed) & edge)) kit_branch_coverage_note(site, edge);
    return (kit_branch)(cpu, block24, taken);
}

// The site record of the line the macro stands on: a lambda per expansion,
// so each call site has a static of its own (constant-initialised, no guard).
#define kit_branch(cpu, block24, ...)                                                                         \
    kit_branch_at((cpu), (block24), (__VA_ARGS__), [] {                                                       \
        static constinit KitBranchSite site_{__FILE__, __LINE__, {0}, nullptr};                               \
        return &site_;                                                                                        \
    }())
#endif
