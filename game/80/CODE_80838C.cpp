// Mount hand-over at the heroes' set-up: on an area whose LevelFlags bit 6
// is clear both heroes' mount words ($0512, $0514) become 0 and
// CarriedMountType is left pending; with bit 6 set a carried mount type is
// consumed (CarriedMountType = 0) and the active hero's mount word becomes 2,
// a request that the hero entry turns into a spawned mount.
//
// Bytes reconstructed from the routine's steps, each of their three returns
// an RTS of its own; they meet CODE_8083B1.
// free bytes: $80:838F AND #$0040 for "test bit 6 ($0040)" (mnemonic)
// free bytes: $80:83A8-$83A9 DEY, DEY for "Y = Y - 2" (shortest)
// free bytes: $80:839E-$83A0 BNE over an RTS of its own for the return of step 3, not a BEQ
// to the RTS of step 4: the next label's address needs the byte (stated)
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
//   $80:839E  D0 01        BNE $83A1
//   $80:83A0  60           RTS
//   $80:83A1  9C 5D 05     STZ $055D
//   $80:83A4  22 9C 9B 80  JSL $80:9B9C
//   $80:83A8  88           DEY
//   $80:83A9  88           DEY
//   $80:83AA  A9 02 00     LDA #$0002
//   $80:83AD  99 12 05     STA $0512,Y
//   $80:83B0  60           RTS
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
    KIT_BLOCK(0x80839B, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x055D)));           // $80:839B  LDA $055D
    if (kit_branch(cpu, 0x80839B, !cpu->flag_z)) goto block_83A1;  // $80:839E  BNE $83A1

    KIT_BLOCK(0x8083A0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x8083A0);                                             // $80:83A0  RTS

block_83A1:
    KIT_BLOCK(0x8083A1, kit_cycles(kW16, kW16, {0x9C, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x055D), 0);                        // $80:83A1  STZ $055D
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0x8083A4);             // $80:83A4  JSL $80:9B9C

    KIT_BLOCK(0x8083A8, kit_cycles(kW16, kW16, {0x88, 0x88, 0xA9, 0x99, 0x60}));
    kit_dey16<kNoFlags>(cpu);                                      // $80:83A8  DEY
    kit_dey16<kNoFlags>(cpu);                                      // $80:83A9  DEY
    kit_lda16(cpu, 0x0002);                                        // $80:83AA  LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x0512), cpu->a);                 // $80:83AD  STA $0512,Y
    KIT_RTS(0x8083B0);                                             // $80:83B0  RTS
}
