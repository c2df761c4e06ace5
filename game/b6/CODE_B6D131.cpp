// Delay and ramp-up of the colour ramp: the controller's delay ChildLink3 - 1, nothing more while
// it is not negative. Then MinigamePhase = 1 and the ramp counter $1A69 (CameraOffsetX) + 1: below
// $B0 COLDATA follows it (CODE_B6D1E0, carry clear); at $B0 or more the ramp state word
// (CameraZoneOffset, $1E0F) + 1, the sequencer's effect is requested ($7F:36B5 = 1), bit 14 of the
// y words of the linked sprite and the heroes at 4 and 2 is toggled (hidden) and a palette entry
// for $9034 is obtained (CODE_BDF1F0, result not used). RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D17F) fixes their length;
// reloading Y from CurrentSpriteSlot for the link is a guess that fills it.
// free bytes: $B6:D131-$D132 LDX $82 direct page (shortest)
// free bytes: $B6:D157-$D158 LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D131  A6 82        LDX $82
//   $B6:D133  DE 5D 14     DEC $145D,X
//   $B6:D136  10 14        BPL $D14C
//   $B6:D138  A9 01 00     LDA #$0001
//   $B6:D13B  9D 61 15     STA $1561,X
//   $B6:D13E  EE 69 1A     INC $1A69
//   $B6:D141  AD 69 1A     LDA $1A69
//   $B6:D144  C9 B0 00     CMP #$00B0
//   $B6:D147  B0 04        BCS $D14D
//   $B6:D149  20 E0 D1     JSR $D1E0
//   $B6:D14C  6B           RTL
//   $B6:D14D  EE 0F 1E     INC $1E0F
//   $B6:D150  A9 01 00     LDA #$0001
//   $B6:D153  8F B5 36 7F  STA $7F:36B5
//   $B6:D157  A4 82        LDY $82
//   $B6:D159  BE 75 13     LDX $1375,Y
//   $B6:D15C  BD C1 0B     LDA $0BC1,X
//   $B6:D15F  49 00 40     EOR #$4000
//   $B6:D162  9D C1 0B     STA $0BC1,X
//   $B6:D165  AD C5 0B     LDA $0BC5
//   $B6:D168  49 00 40     EOR #$4000
//   $B6:D16B  8D C5 0B     STA $0BC5
//   $B6:D16E  AD C3 0B     LDA $0BC3
//   $B6:D171  49 00 40     EOR #$4000
//   $B6:D174  8D C3 0B     STA $0BC3
//   $B6:D177  A9 34 90     LDA #$9034
//   $B6:D17A  22 F0 F1 BD  JSL $BD:F1F0
//   $B6:D17E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D131_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D131_M0X0", 0xB6D131);

    KIT_BLOCK(0xB6D131, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D131, 0x82))); // $B6:D131  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x145D));                              // $B6:D133  DEC $145D,X
    if (kit_branch(cpu, 0xB6D131, !cpu->flag_n)) goto block_D14C;        // $B6:D136  BPL $D14C

    KIT_BLOCK(0xB6D138, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xEE, 0xAD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:D138  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), cpu->a);                       // $B6:D13B  STA $1561,X
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1A69));                      // $B6:D13E  INC $1A69
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A69)));       // $B6:D141  LDA $1A69
    kit_cmp16(cpu, 0x00B0);                                              // $B6:D144  CMP #$00B0
    if (kit_branch(cpu, 0xB6D138, cpu->flag_c)) goto block_D14D;         // $B6:D147  BCS $D14D

    KIT_BLOCK(0xB6D149, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D1E0, 0xB6D149);                                 // $B6:D149  JSR $D1E0

block_D14C:
    KIT_BLOCK(0xB6D14C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D14C);                                                   // $B6:D14C  RTL

block_D14D:
    KIT_BLOCK(0xB6D14D, kit_cycles(kW16, kW16, {0xEE, 0xA9, 0x8F, 0xA4, 0xBE, 0xBD, 0x49, 0x9D, 0xAD, 0x49, 0x8D, 0xAD, 0x49, 0x8D, 0xA9, 0x22}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1E0F));                      // $B6:D14D  INC $1E0F
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:D150  LDA #$0001
    kit_wr16(cpu, kit_long(cpu, 0x7F36B5), cpu->a);                      // $B6:D153  STA $7F:36B5
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D14D, 0x82))); // $B6:D157  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D14D, 0x1375))); // $B6:D159  LDX $1375,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D14D, 0x0BC1))); // $B6:D15C  LDA $0BC1,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:D15F  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:D162  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0BC5)));       // $B6:D165  LDA $0BC5
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:D168  EOR #$4000
    kit_wr16(cpu, kit_abs(cpu, 0x0BC5), cpu->a);                         // $B6:D16B  STA $0BC5
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0BC3)));       // $B6:D16E  LDA $0BC3
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:D171  EOR #$4000
    kit_wr16(cpu, kit_abs(cpu, 0x0BC3), cpu->a);                         // $B6:D174  STA $0BC3
    kit_lda16(cpu, 0x9034);                                              // $B6:D177  LDA #$9034
    KIT_JSL(lbl::CODE_BDF1F0, 0xB6D17A);                                 // $B6:D17A  JSL $BD:F1F0

    KIT_BLOCK(0xB6D17E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D17E);                                                   // $B6:D17E  RTL
}
