// The paused level frame: one count off FrameCounter, the pause delay counted
// down in PauseDelayTimer (a Start press during the delay reloads it with
// $0010), then, armed, Start resumes play with sound effect $2D and Select
// alone leaves the level for PauseExitEntrance when the running entrance, the
// level flags and the exit entrance's progress byte allow it. Runs in the
// frame routine's call frame: its RTS ends the frame. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: $80:9AFF $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:9B29 $80:9B6E $3E direct page, not absolute $003E (shortest)
// free bytes: $80:9B6C $40 direct page, not absolute $0040 (shortest)
// extent: $80:9AFF-$9B8B, the routine's stated addresses, up to the next label CODE_809B8C
// stated at: $80:9B14 RTS
// stated at: $80:9B23 RTS
// stated at: $80:9B5D JSR CODE_809B8C
// stated at: $80:9B77 RTS
// stated at: $80:9B8B RTS
//
// precision: reconstructed
//
//   $80:9AFF  C6 28        DEC $28
//   $80:9B01  CE 33 1E     DEC $1E33
//   $80:9B04  30 0F        BMI $9B15
//   $80:9B06  AD 10 05     LDA $0510
//   $80:9B09  29 00 10     AND #$1000
//   $80:9B0C  F0 06        BEQ $9B14
//   $80:9B0E  A9 10 00     LDA #$0010
//   $80:9B11  8D 33 1E     STA $1E33
//   $80:9B14  60           RTS
//   $80:9B15  A9 FF FF     LDA #$FFFF
//   $80:9B18  8D 33 1E     STA $1E33
//   $80:9B1B  AD 10 05     LDA $0510
//   $80:9B1E  29 00 30     AND #$3000
//   $80:9B21  D0 01        BNE $9B24
//   $80:9B23  60           RTS
//   $80:9B24  29 00 10     AND #$1000
//   $80:9B27  D0 4F        BNE $9B78
//   $80:9B29  A5 3E        LDA $3E
//   $80:9B2B  C9 68 00     CMP #$0068
//   $80:9B2E  F0 47        BEQ $9B77
//   $80:9B30  C9 E0 00     CMP #$00E0
//   $80:9B33  B0 42        BCS $9B77
//   $80:9B35  AD 15 1E     LDA $1E15
//   $80:9B38  29 00 04     AND #$0400
//   $80:9B3B  D0 3A        BNE $9B77
//   $80:9B3D  AD 63 05     LDA $0563
//   $80:9B40  C9 EA 00     CMP #$00EA
//   $80:9B43  D0 03        BNE $9B48
//   $80:9B45  A9 01 00     LDA #$0001
//   $80:9B48  AA           TAX
//   $80:9B49  BD 83 05     LDA $0583,X
//   $80:9B4C  29 01 00     AND #$0001
//   $80:9B4F  F0 26        BEQ $9B77
//   $80:9B51  9C 16 05     STZ $0516
//   $80:9B54  9C 18 05     STZ $0518
//   $80:9B57  9C 12 05     STZ $0512
//   $80:9B5A  9C 14 05     STZ $0514
//   $80:9B5D  20 8C 9B     JSR $9B8C
//   $80:9B60  AD 79 05     LDA $0579
//   $80:9B63  29 BF FF     AND #$FFBF
//   $80:9B66  8D 79 05     STA $0579
//   $80:9B69  AD 63 05     LDA $0563
//   $80:9B6C  85 40        STA $40
//   $80:9B6E  85 3E        STA $3E
//   $80:9B70  9C 37 05     STZ $0537
//   $80:9B73  5C F8 E1 80  JML $80:E1F8
//   $80:9B77  60           RTS
//   $80:9B78  9C 3D 1E     STZ $1E3D
//   $80:9B7B  AD 79 05     LDA $0579
//   $80:9B7E  29 BF FF     AND #$FFBF
//   $80:9B81  8D 79 05     STA $0579
//   $80:9B84  A9 2D 00     LDA #$002D
//   $80:9B87  22 27 FB BF  JSL $BF:FB27
//   $80:9B8B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809AFF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809AFF_M0X0", 0x809AFF);

    KIT_BLOCK(0x809AFF, kit_cycles(kW16, kW16, {0xC6, 0xCE, 0x30}));
    kit_dec16<kNoFlags>(cpu, kit_dp_c(cpu, 0x809AFF, 0x28));             // $80:9AFF  DEC $28
    kit_dec16<kFlagN>(cpu, kit_abs(cpu, 0x1E33));                        // $80:9B01  DEC $1E33
    if (kit_branch(cpu, 0x809AFF, cpu->flag_n)) goto block_9B15;         // $80:9B04  BMI $9B15

    KIT_BLOCK(0x809B06, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0510)));       // $80:9B06  LDA $0510
    kit_and16(cpu, 0x1000);                                              // $80:9B09  AND #$1000
    if (kit_branch(cpu, 0x809B06, cpu->flag_z)) goto block_9B14;         // $80:9B0C  BEQ $9B14

    KIT_BLOCK(0x809B0E, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x0010);                                              // $80:9B0E  LDA #$0010
    kit_wr16(cpu, kit_abs(cpu, 0x1E33), cpu->a);                         // $80:9B11  STA $1E33

block_9B14:
    KIT_BLOCK(0x809B14, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809B14);                                                   // $80:9B14  RTS

block_9B15:
    KIT_BLOCK(0x809B15, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                    // $80:9B15  LDA #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x1E33), cpu->a);                         // $80:9B18  STA $1E33
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0510)));       // $80:9B1B  LDA $0510
    kit_and16(cpu, 0x3000);                                              // $80:9B1E  AND #$3000
    if (kit_branch(cpu, 0x809B15, !cpu->flag_z)) goto block_9B24;        // $80:9B21  BNE $9B24

    KIT_BLOCK(0x809B23, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809B23);                                                   // $80:9B23  RTS

block_9B24:
    KIT_BLOCK(0x809B24, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16<kFlagZ>(cpu, 0x1000);                                      // $80:9B24  AND #$1000
    if (kit_branch(cpu, 0x809B24, !cpu->flag_z)) goto block_9B78;        // $80:9B27  BNE $9B78

    KIT_BLOCK(0x809B29, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809B29, 0x3E))); // $80:9B29  LDA $3E
    kit_cmp16(cpu, 0x0068);                                              // $80:9B2B  CMP #$0068
    if (kit_branch(cpu, 0x809B29, cpu->flag_z)) goto block_9B77;         // $80:9B2E  BEQ $9B77

    KIT_BLOCK(0x809B30, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x00E0);                                              // $80:9B30  CMP #$00E0
    if (kit_branch(cpu, 0x809B30, cpu->flag_c)) goto block_9B77;         // $80:9B33  BCS $9B77

    KIT_BLOCK(0x809B35, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $80:9B35  LDA $1E15
    kit_and16(cpu, 0x0400);                                              // $80:9B38  AND #$0400
    if (kit_branch(cpu, 0x809B35, !cpu->flag_z)) goto block_9B77;        // $80:9B3B  BNE $9B77

    KIT_BLOCK(0x809B3D, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0563)));       // $80:9B3D  LDA $0563
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00EA);                             // $80:9B40  CMP #$00EA
    if (kit_branch(cpu, 0x809B3D, !cpu->flag_z)) goto block_9B48;        // $80:9B43  BNE $9B48

    KIT_BLOCK(0x809B45, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $80:9B45  LDA #$0001

block_9B48:
    KIT_BLOCK(0x809B48, kit_cycles(kW16, kW16, {0xAA, 0xBD, 0x29, 0xF0}));
    kit_tax16<kNoFlags>(cpu);                                            // $80:9B48  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x809B48, 0x0583))); // $80:9B49  LDA $0583,X
    kit_and16(cpu, 0x0001);                                              // $80:9B4C  AND #$0001
    if (kit_branch(cpu, 0x809B48, cpu->flag_z)) goto block_9B77;         // $80:9B4F  BEQ $9B77

    KIT_BLOCK(0x809B51, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x0516), 0);                              // $80:9B51  STZ $0516
    kit_wr16(cpu, kit_abs(cpu, 0x0518), 0);                              // $80:9B54  STZ $0518
    kit_wr16(cpu, kit_abs(cpu, 0x0512), 0);                              // $80:9B57  STZ $0512
    kit_wr16(cpu, kit_abs(cpu, 0x0514), 0);                              // $80:9B5A  STZ $0514
    KIT_JSR(lbl::CODE_809B8C, 0x809B5D);                                 // $80:9B5D  JSR $9B8C

    KIT_BLOCK(0x809B60, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D, 0xAD, 0x85, 0x85, 0x9C, 0x5C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:9B60  LDA $0579
    kit_and16<kNoFlags>(cpu, 0xFFBF);                                    // $80:9B63  AND #$FFBF
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $80:9B66  STA $0579
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0563)));                 // $80:9B69  LDA $0563
    kit_wr16(cpu, kit_dp_c(cpu, 0x809B60, 0x40), cpu->a);                // $80:9B6C  STA $40
    kit_wr16(cpu, kit_dp_c(cpu, 0x809B60, 0x3E), cpu->a);                // $80:9B6E  STA $3E
    kit_wr16(cpu, kit_abs(cpu, 0x0537), 0);                              // $80:9B70  STZ $0537
    KIT_JML(lbl::CODE_80E1F8, 0x809B73);                                 // $80:9B73  JML $80:E1F8

block_9B77:
    KIT_BLOCK(0x809B77, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809B77);                                                   // $80:9B77  RTS

block_9B78:
    KIT_BLOCK(0x809B78, kit_cycles(kW16, kW16, {0x9C, 0xAD, 0x29, 0x8D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E3D), 0);                              // $80:9B78  STZ $1E3D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:9B7B  LDA $0579
    kit_and16<kNoFlags>(cpu, 0xFFBF);                                    // $80:9B7E  AND #$FFBF
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $80:9B81  STA $0579
    kit_lda16(cpu, 0x002D);                                              // $80:9B84  LDA #$002D
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0x809B87);                     // $80:9B87  JSL $BF:FB27

    KIT_BLOCK(0x809B8B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809B8B);                                                   // $80:9B8B  RTS
}
