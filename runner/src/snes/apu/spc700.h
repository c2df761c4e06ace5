// The SPC700 sound CPU of the audio processor. One call of spc_step runs one
// whole instruction; every memory access, instruction fetches and stack
// included, goes through the owning APU's bus (apu_read / apu_write), where
// some reads have side effects, so the order and number of accesses of each
// instruction are part of its behaviour.
#pragma once

#include <cstddef>
#include <cstdint>

struct ApuState;
struct StateStream;

struct SpcState {
    ApuState* apu; // owning APU, whose bus every access uses
    uint8_t a;
    uint8_t x;
    uint8_t y;
    uint8_t sp;    // the stack lives at $0100 + sp
    uint16_t pc;
    // Flags live unpacked; PSW is packed only by PUSH PSW, POP PSW, BRK, RETI.
    uint8_t c;
    uint8_t z;
    uint8_t v;
    uint8_t n;
    uint8_t i;
    uint8_t h;
    uint8_t p;     // direct page: 0 = page 0, 1 = page 1
    uint8_t b;
    uint8_t stopped; // set by SLEEP and STOP
    uint8_t cycles;  // cycle count of the instruction being run
    // Not saved: set at the start of every instruction when its opcode and
    // up to three operand bytes lie in plain RAM ($0100-$FFBE, away from the
    // registers and the boot program), so they are fetched without the
    // bus's address checks.
    uint8_t code_plain;
};

// Size of the state block of spc_save_state.
constexpr size_t kSpcStateBytes = 15;
// Largest cycle count any instruction takes (DIV).
constexpr uint8_t kSpcMaxInstructionCycles = 12;

// Published cycle counts of the 256 opcodes (an untaken branch; a taken
// conditional branch adds 2).
extern const uint8_t spc_cycle_table[256];

SpcState* spc_create(ApuState* apu);
void spc_free(SpcState* spc);

// Registers and flags 0, PC from the word at $FFFE through the APU bus.
void spc_reset(SpcState* spc);

// Runs one instruction and returns its cycle count (at least 1). A stopped
// CPU touches nothing and returns 1.
uint8_t spc_step(SpcState* spc);

// Packs the flags into the PSW byte (N V P B H I Z C from bit 7 down).
uint8_t spc_get_psw(const SpcState* spc);
void spc_set_psw(SpcState* spc, uint8_t psw);

// Transfers the 15-byte block A, X, Y, SP, PC low, PC high, C, Z, V, N, I, H,
// P, B, stopped. On load the block is checked first (every flag byte and the
// stopped byte 0 or 1); a bad block marks the stream failed and changes
// nothing.
void spc_save_state(SpcState* spc, StateStream* stream);

// Checks a 15-byte block as spc_save_state would load it.
bool spc_state_block_valid(const uint8_t block[kSpcStateBytes]);
// Copies a checked 15-byte block into the registers.
void spc_state_block_apply(SpcState* spc, const uint8_t block[kSpcStateBytes]);
