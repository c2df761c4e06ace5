// A callback-driven 65816 interpreter. The CPU knows nothing of the console:
// every memory access goes through the owner's callbacks, passed the owner's
// `user` pointer and a 24-bit address (bank in bits 16-23).
//
// Owners create a record, reset it (or set the registers themselves), raise
// `irq_line` / `nmi_pending` between steps as their sources demand, and turn
// the cycle counts that `interp_step` returns into time.
#pragma once

#include <cstddef>
#include <cstdint>

struct StateStream;

// The step's helpers are forced inline: the step is the interpreter's hot path.
#if defined(_MSC_VER)
#define INTERP_ALWAYS_INLINE __forceinline
#else
#define INTERP_ALWAYS_INLINE inline __attribute__((always_inline))
#endif

using InterpReadFn = uint8_t (*)(void* user, uint32_t address);
using InterpWriteFn = void (*)(void* user, uint32_t address, uint8_t value);
// Optional word accesses: return non-zero when the access was served.
using InterpRead16Fn = int (*)(void* user, uint32_t low_address, uint32_t high_address,
                               uint16_t* out);
using InterpWrite16Fn = int (*)(void* user, uint32_t low_address, uint32_t high_address,
                                uint16_t value, int high_first);

struct Interp65816 {
    void* user;
    InterpReadFn read_cb;
    InterpWriteFn write_cb;
    InterpRead16Fn read16_cb;   // null: words are two byte reads
    InterpWrite16Fn write16_cb; // null: words are two byte writes
    // Saved block (28 bytes, record order): a .. brk_ignored.
    uint16_t a;
    uint16_t x; // high byte 0 while flag_x is set
    uint16_t y;
    uint16_t s; // stack in bank $00
    uint16_t pc; // wraps within pb
    uint16_t d;
    uint8_t pb;
    uint8_t db;
    uint8_t flag_c;
    uint8_t flag_z;
    uint8_t flag_v;
    uint8_t flag_n;
    uint8_t flag_i;
    uint8_t flag_d;
    uint8_t flag_x;
    uint8_t flag_m;
    uint8_t flag_e;
    uint8_t irq_line;    // set by the owner, cleared when the IRQ is taken
    uint8_t nmi_pending; // set by the owner, cleared when the NMI is taken
    uint8_t waiting;     // WAI
    uint8_t stopped;     // STP; only the owner clears it
    uint8_t brk_ignored; // BRK is a one-byte no-operation while set
    uint8_t last_cycles; // cycles of the step in progress or last completed
    uint8_t opcode;      // opcode byte of the instruction fetched last
};

constexpr size_t kInterpStateBytes = 28;
static_assert(offsetof(Interp65816, brk_ignored) + 1 - offsetof(Interp65816, a) ==
              kInterpStateBytes);
static_assert(offsetof(Interp65816, pb) - offsetof(Interp65816, a) == 12);
static_assert(offsetof(Interp65816, flag_c) - offsetof(Interp65816, a) == 14);
static_assert(offsetof(Interp65816, irq_line) - offsetof(Interp65816, a) == 23);

// Life cycle. interp_create returns a zeroed record with the callbacks stored
// and brk_ignored = 1, or null when memory runs out; it does not reset.
Interp65816* interp_create(void* user, InterpReadFn read_cb, InterpWriteFn write_cb);
void interp_free(Interp65816* cpu);
// Power-on state; pc from the vector at $00:FFFC. Keeps callbacks and brk_ignored.
void interp_reset(Interp65816* cpu);
void interp_set_brk_ignored(Interp65816* cpu, uint8_t value);

// One step: an instruction, an interrupt entry, or an idle step while stopped
// or waiting. Returns the cycles of the step.
int interp_step(Interp65816* cpu);
// Executes one already fetched opcode (pc past the opcode byte; last_cycles
// holding its base count) and counts it in the process-wide totals.
void interp_execute_opcode(Interp65816* cpu, uint8_t opcode);

// Packed status byte: N V M X D I Z C from bit 7 down.
uint8_t interp_get_p(const Interp65816* cpu);
// Stores the eight status bits, then: in emulation mode M and X become 1 and
// s moves into page $01; with X set the high bytes of x and y are cleared.
void interp_set_p(Interp65816* cpu, uint8_t p);

// Transfers the 28-byte register block through a state stream (save or load).
void interp_save_state(Interp65816* cpu, StateStream* stream);

// Process-wide values over all instances (main thread only).
uint32_t interp_last_opcode_pc(); // pb:pc of the opcode fetched last
uint64_t interp_total_steps();    // instructions executed
uint64_t interp_total_cycles();   // their cycles
// The game's build has one instruction, PEA $C2AE, that must also clear y.
// Off by default; the game host switches it on.
void interp_set_pea_c2ae_clears_y(bool on);
bool interp_pea_c2ae_clears_y();
// Back to the start-up values (counters 0, switch off).
void interp_process_state_reset();

// ---- Bus primitives ---------------------------------------------------------
static INTERP_ALWAYS_INLINE uint8_t interp_read8(Interp65816* cpu, uint32_t address) {
    return cpu->read_cb(cpu->user, address);
}

static INTERP_ALWAYS_INLINE void interp_write8(Interp65816* cpu, uint32_t address, uint32_t value) {
    cpu->write_cb(cpu->user, address, (uint8_t)(value & 0xFF));
}

// Byte at pb:pc, then pc + 1 (wrapping within the bank). pc moves before the
// read so that the next fetch does not wait for the callback.
static INTERP_ALWAYS_INLINE uint8_t interp_fetch8(Interp65816* cpu) {
    const uint16_t pc = cpu->pc;
    cpu->pc = (uint16_t)(pc + 1);
    return cpu->read_cb(cpu->user, ((uint32_t)cpu->pb << 16) | pc);
}

// Two fetches, low byte first.
static INTERP_ALWAYS_INLINE uint16_t interp_fetch16(Interp65816* cpu) {
    const uint16_t pc = cpu->pc;
    const uint32_t bank = (uint32_t)cpu->pb << 16;
    cpu->pc = (uint16_t)(pc + 2);
    const uint32_t lo = cpu->read_cb(cpu->user, bank | pc);
    const uint32_t hi = cpu->read_cb(cpu->user, bank | (uint16_t)(pc + 1));
    return (uint16_t)(lo | (hi << 8));
}

// Write at $00:s, then s - 1 (kept in page $01 in emulation mode).
static INTERP_ALWAYS_INLINE void interp_push8(Interp65816* cpu, uint32_t value) {
    const uint16_t s = cpu->s;
    uint16_t next = (uint16_t)(s - 1);
    if (cpu->flag_e) next = (uint16_t)(0x0100 | (next & 0xFF));
    cpu->s = next;
    cpu->write_cb(cpu->user, s, (uint8_t)(value & 0xFF));
}

static INTERP_ALWAYS_INLINE uint8_t interp_pull8(Interp65816* cpu) {
    cpu->s = (uint16_t)(cpu->s + 1);
    if (cpu->flag_e) cpu->s = (uint16_t)(0x0100 | (cpu->s & 0xFF));
    return cpu->read_cb(cpu->user, cpu->s);
}

// High byte first, then low byte, each as interp_push8.
static INTERP_ALWAYS_INLINE void interp_push16(Interp65816* cpu, uint32_t value) {
    const uint16_t s = cpu->s;
    uint16_t s1 = (uint16_t)(s - 1);
    uint16_t s2 = (uint16_t)(s - 2);
    if (cpu->flag_e) {
        s1 = (uint16_t)(0x0100 | (s1 & 0xFF));
        s2 = (uint16_t)(0x0100 | (s2 & 0xFF));
    }
    cpu->s = s2;
    cpu->write_cb(cpu->user, s, (uint8_t)(value >> 8));
    cpu->write_cb(cpu->user, s1, (uint8_t)value);
}

static INTERP_ALWAYS_INLINE uint16_t interp_pull16(Interp65816* cpu) {
    const uint32_t lo = interp_pull8(cpu);
    const uint32_t hi = interp_pull8(cpu);
    return (uint16_t)(lo | (hi << 8));
}

static INTERP_ALWAYS_INLINE uint16_t interp_read_word(Interp65816* cpu, uint32_t low_address,
                                        uint32_t high_address) {
    if (cpu->read16_cb) {
        uint16_t w = 0;
        if (cpu->read16_cb(cpu->user, low_address, high_address, &w)) return w;
    }
    const uint32_t lo = cpu->read_cb(cpu->user, low_address);
    const uint32_t hi = cpu->read_cb(cpu->user, high_address);
    return (uint16_t)(lo | (hi << 8));
}

// Stores write low first; read-modify-write instructions write high first.
static INTERP_ALWAYS_INLINE void interp_write_word(Interp65816* cpu, uint32_t low_address,
                                     uint32_t high_address, uint32_t value, int high_first) {
    if (cpu->write16_cb &&
        cpu->write16_cb(cpu->user, low_address, high_address, (uint16_t)value, high_first))
        return;
    if (high_first) {
        cpu->write_cb(cpu->user, high_address, (uint8_t)(value >> 8));
        cpu->write_cb(cpu->user, low_address, (uint8_t)value);
    } else {
        cpu->write_cb(cpu->user, low_address, (uint8_t)value);
        cpu->write_cb(cpu->user, high_address, (uint8_t)(value >> 8));
    }
}
