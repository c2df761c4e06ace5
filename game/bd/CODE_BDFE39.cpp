// The scanner core, entered by the tick's JMP (its RTL returns to the frame
// routine that called the tick): sets DB = $BD (not restored); for a
// sectioned entrance ($1E03 non-zero) runs the section stepping
// (CODE_BDFEE6) and, while PendingCursor is non-zero, the pending pass:
// cursor advance with X = 2, EntryIndex = the cursor, SpawnedSpriteSlot
// (dp $86) = 0, dispatch (CODE_BDFE70). Unless that pass left
// SpawnedSpriteSlot non-zero, the current pass follows: cursor advance with
// X = 0, EntryIndex = CurrentCursor, dispatch.
//
// The bytes are reconstructed from the routine's steps; they fit the JSR of
// the section stepping at $BD:FE40 and fill the stretch up to the
// dispatcher's continuation exactly.
//
// free bytes: $BD:FE46 $BD:FE4D $BD:FE60 $A0 direct page, not absolute $00A0 (shortest)
// free bytes: $BD:FE4F $BD:FE62 $A4 direct page, not absolute $00A4 (shortest)
// free bytes: $BD:FE51 $BD:FE56 $86 direct page, not absolute $0086 (shortest)
// stated at: $BD:FE40 JSR CODE_BDFEE6
//
// precision: reconstructed
//
//   $BD:FE39  4B           PHK
//   $BD:FE3A  AB           PLB
//   $BD:FE3B  AD 03 1E     LDA $1E03
//   $BD:FE3E  F0 1A        BEQ $FE5A
//   $BD:FE40  20 E6 FE     JSR $FEE6
//   $BD:FE43  A2 02 00     LDX #$0002
//   $BD:FE46  B5 A0        LDA $A0,X
//   $BD:FE48  F0 10        BEQ $FE5A
//   $BD:FE4A  20 7F FE     JSR $FE7F
//   $BD:FE4D  B5 A0        LDA $A0,X
//   $BD:FE4F  85 A4        STA $A4
//   $BD:FE51  64 86        STZ $86
//   $BD:FE53  20 70 FE     JSR $FE70
//   $BD:FE56  A5 86        LDA $86
//   $BD:FE58  D0 0D        BNE $FE67
//   $BD:FE5A  A2 00 00     LDX #$0000
//   $BD:FE5D  20 7F FE     JSR $FE7F
//   $BD:FE60  B5 A0        LDA $A0,X
//   $BD:FE62  85 A4        STA $A4
//   $BD:FE64  20 70 FE     JSR $FE70
//   $BD:FE67  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFE39_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFE39_M0X0", 0xBDFE39);

    KIT_BLOCK(0xBDFE39, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xAD, 0xF0}));
    kit_phk(cpu);                                                   // $BD:FE39  PHK
    kit_plb<kNoFlags>(cpu);                                         // $BD:FE3A  PLB
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E03)));            // $BD:FE3B  LDA $1E03
    if (kit_branch(cpu, 0xBDFE39, cpu->flag_z)) goto block_FE5A;    // $BD:FE3E  BEQ $FE5A

    KIT_BLOCK(0xBDFE40, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDFEE6, 0xBDFE40);                            // $BD:FE40  JSR $FEE6

    KIT_BLOCK(0xBDFE43, kit_cycles(kW16, kW16, {0xA2, 0xB5, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, 0x0002);                               // $BD:FE43  LDX #$0002
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0xBDFE43, 0xA0))); // $BD:FE46  LDA $A0,X
    if (kit_branch(cpu, 0xBDFE43, cpu->flag_z)) goto block_FE5A;    // $BD:FE48  BEQ $FE5A

    KIT_BLOCK(0xBDFE4A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDFE7F, 0xBDFE4A);                            // $BD:FE4A  JSR $FE7F

    KIT_BLOCK(0xBDFE4D, kit_cycles(kW16, kW16, {0xB5, 0x85, 0x64, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0xBDFE4D, 0xA0))); // $BD:FE4D  LDA $A0,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFE4D, 0xA4), cpu->a);           // $BD:FE4F  STA $A4
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFE4D, 0x86), 0);                // $BD:FE51  STZ $86
    KIT_JSR(lbl::CODE_BDFE70, 0xBDFE53);                            // $BD:FE53  JSR $FE70

    KIT_BLOCK(0xBDFE56, kit_cycles(kW16, kW16, {0xA5, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFE56, 0x86)));   // $BD:FE56  LDA $86
    if (kit_branch(cpu, 0xBDFE56, !cpu->flag_z)) goto block_FE67;   // $BD:FE58  BNE $FE67

block_FE5A:
    KIT_BLOCK(0xBDFE5A, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x0000);                                         // $BD:FE5A  LDX #$0000
    KIT_JSR(lbl::CODE_BDFE7F, 0xBDFE5D);                            // $BD:FE5D  JSR $FE7F

    KIT_BLOCK(0xBDFE60, kit_cycles(kW16, kW16, {0xB5, 0x85, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0xBDFE60, 0xA0))); // $BD:FE60  LDA $A0,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFE60, 0xA4), cpu->a);           // $BD:FE62  STA $A4
    KIT_JSR(lbl::CODE_BDFE70, 0xBDFE64);                            // $BD:FE64  JSR $FE70

block_FE67:
    KIT_BLOCK(0xBDFE67, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDFE67);                                              // $BD:FE67  RTL
}
