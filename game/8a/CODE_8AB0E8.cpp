// Sound CPU bootstrap: waits for the boot ROM's ready signature $BBAA on
// ports 0 and 1, then uses the boot ROM's upload protocol to place the 40
// loader bytes of $8A:A342 at sound-CPU $04B8 (index in port 0, byte in
// port 1, each echoed), starts the loader there with the index $29 and
// port 1 = 0, waits for the echo and keeps $29 in SoundPortToggle. The
// caller's status register comes back.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths. The loader byte goes to port 1 through Y (TAY keeps
// the low byte with 8-bit index registers), so port 2 keeps the address. The
// routine ends at $8A:B12B; the two bytes before CODE_8AB12E are not its.
//
// precision: instruction
//
//   $8A:B0E8  08           PHP
//   $8A:B0E9  C2 20        REP #$20
//   $8A:B0EB  E2 10        SEP #$10
//   $8A:B0ED  A9 AA BB     LDA #$BBAA
//   $8A:B0F0  CD 40 21     CMP $2140
//   $8A:B0F3  D0 FB        BNE $B0F0
//   $8A:B0F5  A9 B8 04     LDA #$04B8
//   $8A:B0F8  8D 42 21     STA $2142
//   $8A:B0FB  A9 CC 01     LDA #$01CC
//   $8A:B0FE  8D 40 21     STA $2140
//   $8A:B101  AA           TAX
//   $8A:B102  EC 40 21     CPX $2140
//   $8A:B105  D0 FB        BNE $B102
//   $8A:B107  A2 00        LDX #$00
//   $8A:B109  BF 42 A3 8A  LDA $8A:A342,X
//   $8A:B10D  A8           TAY
//   $8A:B10E  8C 41 21     STY $2141
//   $8A:B111  8E 40 21     STX $2140
//   $8A:B114  EC 40 21     CPX $2140
//   $8A:B117  D0 FB        BNE $B114
//   $8A:B119  E8           INX
//   $8A:B11A  E0 28        CPX #$28
//   $8A:B11C  D0 EB        BNE $B109
//   $8A:B11E  E8           INX
//   $8A:B11F  8A           TXA
//   $8A:B120  8D 40 21     STA $2140
//   $8A:B123  EC 40 21     CPX $2140
//   $8A:B126  D0 FB        BNE $B123
//   $8A:B128  86 00        STX $00
//   $8A:B12A  28           PLP
//   $8A:B12B  6B           RTL
#include "recomp_labels.h"
#include "wram/shared.h"

int CODE_8AB0E8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB0E8_M0X0", 0x8AB0E8);

    KIT_BLOCK(0x8AB0E8, kit_cycles(kW16, kW16, {0x08, 0xC2, 0xE2}) + kit_cycles(kW16, kW8, {0xA9}));
    kit_php(cpu);           // PHP
    kit_rep(cpu, 0x20);     // REP #$20
    kit_sep(cpu, 0x10);     // SEP #$10
    kit_lda16(cpu, 0xBBAA); // LDA #$BBAA

block_B0F0: // the boot ROM's ready signature, both ports at once
    KIT_BLOCK(0x8AB0F0, kit_cycles(kW16, kW8, {0xCD, 0xD0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2140))); // CMP $2140
    if (!cpu->flag_z) {                                   // BNE $B0F0
        kit_charge_branch(cpu, 0x8AB0F0);
        goto block_B0F0;
    }

    KIT_BLOCK(0x8AB0F5, kit_cycles(kW16, kW8, {0xA9, 0x8D, 0xA9, 0x8D, 0xAA}));
    kit_lda16(cpu, 0x04B8);                      // LDA #$04B8
    kit_wr16(cpu, kit_abs(cpu, 0x2142), cpu->a); // STA $2142: the destination
    kit_lda16(cpu, 0x01CC);                      // LDA #$01CC
    kit_wr16(cpu, kit_abs(cpu, 0x2140), cpu->a); // STA $2140: port 1, then port 0
    kit_tax8(cpu);                               // TAX

block_B102: // the echo of $CC
    KIT_BLOCK(0x8AB102, kit_cycles(kW16, kW8, {0xEC, 0xD0}));
    kit_cpx8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2140))); // CPX $2140
    if (!cpu->flag_z) {                                // BNE $B102
        kit_charge_branch(cpu, 0x8AB102);
        goto block_B102;
    }

    KIT_BLOCK(0x8AB107, kit_cycles(kW16, kW8, {0xA2}));
    kit_ldx8(cpu, 0x00); // LDX #$00

block_B109: // one loader byte
    KIT_BLOCK(0x8AB109, kit_cycles(kW16, kW8, {0xBF, 0xA8, 0x8C, 0x8E}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x8AA342))); // LDA $8A:A342,X
    kit_tay8(cpu);                                             // TAY: the byte
    kit_wr8(cpu, kit_abs(cpu, 0x2141), cpu->y);                // STY $2141
    kit_wr8(cpu, kit_abs(cpu, 0x2140), cpu->x);                // STX $2140: the index

block_B114: // its echo
    KIT_BLOCK(0x8AB114, kit_cycles(kW16, kW8, {0xEC, 0xD0}));
    kit_cpx8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2140))); // CPX $2140
    if (!cpu->flag_z) {                                // BNE $B114
        kit_charge_branch(cpu, 0x8AB114);
        goto block_B114;
    }

    KIT_BLOCK(0x8AB119, kit_cycles(kW16, kW8, {0xE8, 0xE0, 0xD0}));
    kit_inx8(cpu);       // INX
    kit_cpx8(cpu, 0x28); // CPX #$28
    if (!cpu->flag_z) {  // BNE $B109
        kit_charge_branch(cpu, 0x8AB119);
        goto block_B109;
    }

    KIT_BLOCK(0x8AB11E, kit_cycles(kW16, kW8, {0xE8, 0x8A, 0x8D}));
    kit_inx8(cpu);                               // INX: $29
    kit_txa16(cpu);                              // TXA
    kit_wr16(cpu, kit_abs(cpu, 0x2140), cpu->a); // STA $2140: start the loader

block_B123: // the echo of $29
    KIT_BLOCK(0x8AB123, kit_cycles(kW16, kW8, {0xEC, 0xD0}));
    kit_cpx8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2140))); // CPX $2140
    if (!cpu->flag_z) {                                // BNE $B123
        kit_charge_branch(cpu, 0x8AB123);
        goto block_B123;
    }

    KIT_BLOCK(0x8AB128, kit_cycles(kW16, kW8, {0x86, 0x28, 0x6B}));
    kit_charge_dp(cpu, 0x8AB128);
    kit_wr8(cpu, kit_dp(cpu, wram::SoundPortToggle), cpu->x); // STX $00
    kit_plp(cpu);                                             // PLP
    KIT_RTL(0x8AB12B);                                        // RTL
}
