// Hands a 16-bit sound command (X) to the sound driver: waits until port 0
// reads back SoundPortToggle (the echo of the previous message), writes the
// command to ports 1 and 2 as one word, then stamps port 0 with the new
// toggle, (old XOR $80) OR $01. The caller's status register comes back; the
// accumulator's low byte holds the new stamp. One body for both accumulator
// widths.
//
// Bytes reconstructed from the routine's steps; the block addresses and the
// next label at $8A:B1C6 fix the instruction lengths.
//
// precision: instruction
//
//   $8A:B1AA  08           PHP
//   $8A:B1AB  E2 20        SEP #$20
//   $8A:B1AD  C2 10        REP #$10
//   $8A:B1AF  AD 40 21     LDA $2140
//   $8A:B1B2  C5 00        CMP $00
//   $8A:B1B4  D0 F9        BNE $B1AF
//   $8A:B1B6  8E 41 21     STX $2141
//   $8A:B1B9  A5 00        LDA $00
//   $8A:B1BB  49 80        EOR #$80
//   $8A:B1BD  09 01        ORA #$01
//   $8A:B1BF  85 00        STA $00
//   $8A:B1C1  8D 40 21     STA $2140
//   $8A:B1C4  28           PLP
//   $8A:B1C5  6B           RTL
#include "recomp_labels.h"
#include "wram/shared.h"

namespace APU_SubmitCommand_ns {

inline int submit(RecompCpu* cpu, const char* name) {
    KIT_PROLOGUE(name, 0x8AB1AA);

    KIT_BLOCK(0x8AB1AA, kit_cycles(kW16, kW16, {0x08, 0xE2, 0xC2}));
    kit_php(cpu);       // PHP
    kit_sep(cpu, 0x20); // SEP #$20
    kit_rep(cpu, 0x10); // REP #$10

block_B1AF: // wait for the echo of the previous message
    KIT_BLOCK(0x8AB1AF, kit_cycles(kW8, kW16, {0xAD, 0xC5, 0xD0}));
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2140))); // LDA $2140
    kit_charge_dp(cpu, 0x8AB1AF);
    kit_cmp8(cpu, kit_rd8(cpu, kit_dp(cpu, wram::SoundPortToggle))); // CMP $00
    if (!cpu->flag_z) {                                              // BNE $B1AF
        kit_charge_branch(cpu, 0x8AB1AF);
        goto block_B1AF;
    }

    KIT_BLOCK(0x8AB1B6, kit_cycles(kW8, kW16, {0x8E, 0xA5, 0x49, 0x09, 0x85, 0x8D, 0x28, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x2141), cpu->x); // STX $2141: port 2, then port 1
    kit_charge_dp(cpu, 0x8AB1B6);
    kit_lda8(cpu, kit_rd8(cpu, kit_dp(cpu, wram::SoundPortToggle))); // LDA $00
    kit_eor8(cpu, 0x80);                                             // EOR #$80
    kit_ora8(cpu, 0x01);                                             // ORA #$01
    kit_charge_dp(cpu, 0x8AB1B6);
    kit_wr8(cpu, kit_dp(cpu, wram::SoundPortToggle), cpu->a); // STA $00
    kit_wr8(cpu, kit_abs(cpu, 0x2140), cpu->a);               // STA $2140
    kit_plp(cpu);                                             // PLP
    KIT_RTL(0x8AB1C5);                                        // RTL
}

} // namespace APU_SubmitCommand_ns

int APU_SubmitCommand_M0X0(RecompCpu* cpu) { return APU_SubmitCommand_ns::submit(cpu, "APU_SubmitCommand_M0X0"); }
int APU_SubmitCommand_M1X0(RecompCpu* cpu) { return APU_SubmitCommand_ns::submit(cpu, "APU_SubmitCommand_M1X0"); }
