// Mount hand-over at the heroes' set-up: on an area whose LevelFlags bit 6
// is clear both heroes' mount words ($0512, $0514) become 0 and
// CarriedMountType is left pending; with bit 6 set a carried mount type is
// consumed (CarriedMountType = 0) and the active hero's mount word becomes 2,
// a request that the hero entry turns into a spawned mount.
//
// Bytes reconstructed from the routine's steps; they end with the RTS, one
// byte before CODE_8083B1.
// free bytes: $80:838F AND #$0040 for "test bit 6 ($0040)" (mnemonic)
// free bytes: $80:83A7-$83A8 DEY, DEY for "Y = Y - 2" (shortest)
// gap: $80:83B0 after the RTS at $80:83AF, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $80:838C  AD 15 1E     LDA $1E15
//   $80:838F  29 40 00     AND #$0040
//   $80:8392  D0 07        BNE $839B
//   $80:8394  9C 12 05     STZ $0512
//   $80:8397  9C 14 05     STZ $0514
//   $80:839A  60           RTS
//   $80:839B  AD 5D 05     LDA $055D
//   $80:839E  F0 0F        BEQ $83AF
//   $80:83A0  9C 5D 05     STZ $055D
//   $80:83A3  22 9C 9B 80  JSL $80:9B9C
//   $80:83A7  88           DEY
//   $80:83A8  88           DEY
//   $80:83A9  A9 02 00     LDA #$0002
//   $80:83AC  99 12 05     STA $0512,Y
//   $80:83AF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80838C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80838C_M0X0", 0x80838C);

    KIT_BLOCK(0x80838C, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15))); // $80:838C  LDA $1E15
    kit_and16(cpu, 0x0040);                                        // $80:838F  AND #$0040
    if (kit_branch(cpu, 0x80838C, !cpu->flag_z)) goto block_839B;  // $80:8392  BNE $839B

    KIT_BLOCK(0x808394, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x0512), 0);                        // $80:8394  STZ $0512
    kit_wr16(cpu, kit_abs(cpu, 0x0514), 0);                        // $80:8397  STZ $0514
    KIT_RTS(0x80839A);                                             // $80:839A  RTS

block_839B:
    KIT_BLOCK(0x80839B, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x055D)));           // $80:839B  LDA $055D
    if (kit_branch(cpu, 0x80839B, cpu->flag_z)) goto block_83AF;   // $80:839E  BEQ $83AF

    KIT_BLOCK(0x8083A0, kit_cycles(kW16, kW16, {0x9C, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x055D), 0);                        // $80:83A0  STZ $055D
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0x8083A3);             // $80:83A3  JSL $80:9B9C

    KIT_BLOCK(0x8083A7, kit_cycles(kW16, kW16, {0x88, 0x88, 0xA9, 0x99}));
    kit_dey16<kNoFlags>(cpu);                                      // $80:83A7  DEY
    kit_dey16<kNoFlags>(cpu);                                      // $80:83A8  DEY
    kit_lda16(cpu, 0x0002);                                        // $80:83A9  LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x0512), cpu->a);                 // $80:83AC  STA $0512,Y

block_83AF:
    KIT_BLOCK(0x8083AF, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x8083AF);                                             // $80:83AF  RTS
}
