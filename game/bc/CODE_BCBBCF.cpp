// Restores the saved used bits of entries 0-127 (PlacementUsedCopy to
// $1A2B-$1A3A) and rebuilds all 256 PlacementFlags bytes from the 32 copy
// bytes, most significant bit first (entry 8k + j from bit 7 - j of copy
// byte k), with 8-bit registers: each copy byte is rotated out through the
// carry, so only the first rotation takes the carry the routine was entered
// with, and the copy is left 0 (copy byte 0 $80 after an entry with the
// carry set). The bytes are reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BC:BBCF  A2 10 00     LDX #$0010
//   $BC:BBD2  80 06        BRA $BBDA
//   $BC:BBD4  BD 39 05     LDA $0539,X
//   $BC:BBD7  9D 2B 1A     STA $1A2B,X
//   $BC:BBDA  CA           DEX
//   $BC:BBDB  CA           DEX
//   $BC:BBDC  10 F6        BPL $BBD4
//   $BC:BBDE  A2 00 00     LDX #$0000
//   $BC:BBE1  9B           TXY
//   $BC:BBE2  E2 30        SEP #$30
//   $BC:BBE4  A9 00        LDA #$00
//   $BC:BBE6  3E 39 05     ROL $0539,X
//   $BC:BBE9  2A           ROL A
//   $BC:BBEA  99 2B 19     STA $192B,Y
//   $BC:BBED  A9 00        LDA #$00
//   $BC:BBEF  3E 39 05     ROL $0539,X
//   $BC:BBF2  2A           ROL A
//   $BC:BBF3  99 2C 19     STA $192C,Y
//   $BC:BBF6  A9 00        LDA #$00
//   $BC:BBF8  3E 39 05     ROL $0539,X
//   $BC:BBFB  2A           ROL A
//   $BC:BBFC  99 2D 19     STA $192D,Y
//   $BC:BBFF  A9 00        LDA #$00
//   $BC:BC01  3E 39 05     ROL $0539,X
//   $BC:BC04  2A           ROL A
//   $BC:BC05  99 2E 19     STA $192E,Y
//   $BC:BC08  A9 00        LDA #$00
//   $BC:BC0A  3E 39 05     ROL $0539,X
//   $BC:BC0D  2A           ROL A
//   $BC:BC0E  99 2F 19     STA $192F,Y
//   $BC:BC11  A9 00        LDA #$00
//   $BC:BC13  3E 39 05     ROL $0539,X
//   $BC:BC16  2A           ROL A
//   $BC:BC17  99 30 19     STA $1930,Y
//   $BC:BC1A  A9 00        LDA #$00
//   $BC:BC1C  3E 39 05     ROL $0539,X
//   $BC:BC1F  2A           ROL A
//   $BC:BC20  99 31 19     STA $1931,Y
//   $BC:BC23  A9 00        LDA #$00
//   $BC:BC25  3E 39 05     ROL $0539,X
//   $BC:BC28  2A           ROL A
//   $BC:BC29  99 32 19     STA $1932,Y
//   $BC:BC2C  E8           INX
//   $BC:BC2D  98           TYA
//   $BC:BC2E  18           CLC
//   $BC:BC2F  69 08        ADC #$08
//   $BC:BC31  A8           TAY
//   $BC:BC32  D0 B0        BNE $BBE4
//   $BC:BC34  C2 30        REP #$30
//   $BC:BC36  6B           RTL
#include "recomp_labels.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_support.h"

namespace ss = wram::sprite_slots;

int CODE_BCBBCF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBBCF_M0X0", 0xBCBBCF);

    KIT_BLOCK(0xBCBBCF, kit_cycles(kW16, kW16, {0xA2, 0x80}));
    kit_ldx16(cpu, 0x0010);                                                     // LDX #$0010
    goto block_BBDA;                                                            // BRA $BBDA

block_BBD4:
    KIT_BLOCK(0xBCBBD4, kit_cycles(kW16, kW16, {0xBD, 0x9D}));
    kit_charge_page_cross(cpu, 0xBCBBD4, wram::PlacementUsedCopy, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::PlacementUsedCopy)));    // LDA $0539,X
    kit_wr16(cpu, kit_abs_x(cpu, wram::PlacementUsedBits), cpu->a);            // STA $1A2B,X

block_BBDA:
    KIT_BLOCK(0xBCBBDA, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0x10}));
    kit_dex16(cpu);                                                             // DEX
    kit_dex16(cpu);                                                             // DEX
    if (!cpu->flag_n) {                                                         // BPL $BBD4
        kit_charge_branch(cpu, 0xBCBBDA);
        goto block_BBD4;
    }

    KIT_BLOCK(0xBCBBDE, kit_cycles(kW16, kW16, {0xA2, 0x9B, 0xE2}));
    kit_ldx16(cpu, 0x0000);                                                     // LDX #$0000
    kit_txy16(cpu);                                                             // TXY
    kit_sep(cpu, 0x30);                                                         // SEP #$30

block_BBE4:
    KIT_BLOCK(0xBCBBE4, 8 * kit_cycles(kW8, kW8, {0xA9, 0x3E, 0x2A, 0x99}) +
                            kit_cycles(kW8, kW8, {0xE8, 0x98, 0x18, 0x69, 0xA8, 0xD0}));
    for (uint16_t j = 0; j < 8; ++j) {
        kit_lda8(cpu, 0x00);                                                    // LDA #$00
        kit_charge_page_cross(cpu, 0xBCBBE4, wram::PlacementUsedCopy, cpu->x);
        kit_rol8(cpu, kit_abs_x(cpu, wram::PlacementUsedCopy));                 // ROL $0539,X
        kit_rol_a8(cpu);                                                        // ROL A
        kit_wr8(cpu, kit_abs_y(cpu, static_cast<uint16_t>(ss::PlacementFlags + j)), cpu->a); // STA $192B+j,Y
    }
    kit_inx8(cpu);                                                              // INX
    kit_tya8(cpu);                                                              // TYA
    kit_clc(cpu);                                                               // CLC
    kit_adc8(cpu, 0x08);                                                        // ADC #$08
    kit_tay8(cpu);                                                              // TAY
    if (!cpu->flag_z) {                                                         // BNE $BBE4
        kit_charge_branch(cpu, 0xBCBBE4);
        goto block_BBE4;
    }

    KIT_BLOCK(0xBCBC34, kit_cycles(kW8, kW8, {0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_rep(cpu, 0x30);                                                         // REP #$30
    KIT_RTL(0xBCBC36);                                                          // RTL
}
