// Blink of an item display (JSR): X = CurrentSpriteSlot, Y = its controller. The display the hero
// touched ((DisplayClaim AND $1F) = its slot) is shown while its sparkle countdown is 0, else its
// blink counter goes down by one and it is shown when bit 1 of the counter is set; any other
// display is shown unless its blink enable is non-zero and the controller's DisplayPointer equals
// its ItemNumber, and then shown when the low four bits of its decremented counter are 6 or more.
// Hide: a non-zero frame is saved in DisplaySavedFrame and cleared; RTS. Show: a branch into
// CODE_B6D8CD, whose RTS returns to the caller.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D8CD) bounds them; the ten
// bytes from $B6:D8C3, after the hide's RTS, are not fixed by the steps (every show branches to
// $B6:D8CD) and are left out.
// free bytes: $B6:D87B-$D87C LDX $82 direct page (shortest)
// free bytes: $B6:D883-$D885 AND #$001F for the step's bit test (mnemonic)
// free bytes: $B6:D886-$D887 CMP $82 direct page (shortest)
// free bytes: $B6:D895-$D897 AND #$0002 for the step's bit test (mnemonic)
// free bytes: $B6:D89A-$D89B BRA $D8B7 over JMP (shortest)
// free bytes: $B6:D8AF-$D8B1 AND #$000F for the step's bit test (mnemonic)
//
// precision: reconstructed
//
//   $B6:D87B  A6 82        LDX $82
//   $B6:D87D  BC D5 11     LDY $11D5,X
//   $B6:D880  B9 E9 13     LDA $13E9,Y
//   $B6:D883  29 1F 00     AND #$001F
//   $B6:D886  C5 82        CMP $82
//   $B6:D888  D0 12        BNE $D89C
//   $B6:D88A  BD ED 0D     LDA $0DED,X
//   $B6:D88D  F0 3E        BEQ $D8CD
//   $B6:D88F  DE 59 0F     DEC $0F59,X
//   $B6:D892  BD 59 0F     LDA $0F59,X
//   $B6:D895  29 02 00     AND #$0002
//   $B6:D898  D0 33        BNE $D8CD
//   $B6:D89A  80 1B        BRA $D8B7
//   $B6:D89C  BD B9 0D     LDA $0DB9,X
//   $B6:D89F  F0 2C        BEQ $D8CD
//   $B6:D8A1  B9 75 13     LDA $1375,Y
//   $B6:D8A4  DD 09 12     CMP $1209,X
//   $B6:D8A7  D0 24        BNE $D8CD
//   $B6:D8A9  DE 59 0F     DEC $0F59,X
//   $B6:D8AC  BD 59 0F     LDA $0F59,X
//   $B6:D8AF  29 0F 00     AND #$000F
//   $B6:D8B2  C9 06 00     CMP #$0006
//   $B6:D8B5  B0 16        BCS $D8CD
//   $B6:D8B7  BD 11 0D     LDA $0D11,X
//   $B6:D8BA  F0 06        BEQ $D8C2
//   $B6:D8BC  9D BD 0E     STA $0EBD,X
//   $B6:D8BF  9E 11 0D     STZ $0D11,X
//   $B6:D8C2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D87B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D87B_M0X0", 0xB6D87B);

    KIT_BLOCK(0xB6D87B, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xB9, 0x29, 0xC5, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D87B, 0x82))); // $B6:D87B  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D87B, 0x11D5))); // $B6:D87D  LDY $11D5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D87B, 0x13E9))); // $B6:D880  LDA $13E9,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:D883  AND #$001F
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D87B, 0x82))); // $B6:D886  CMP $82
    if (kit_branch(cpu, 0xB6D87B, !cpu->flag_z)) goto block_D89C;        // $B6:D888  BNE $D89C

    KIT_BLOCK(0xB6D88A, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D88A, 0x0DED)));  // $B6:D88A  LDA $0DED,X
    if (kit_branch(cpu, 0xB6D88A, cpu->flag_z)) KIT_JMP(lbl::CODE_B6D8CD, 0xB6D88D); // $B6:D88D  BEQ $D8CD

    KIT_BLOCK(0xB6D88F, kit_cycles(kW16, kW16, {0xDE, 0xBD, 0x29, 0xD0}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x0F59));                    // $B6:D88F  DEC $0F59,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D88F, 0x0F59))); // $B6:D892  LDA $0F59,X
    kit_and16(cpu, 0x0002);                                              // $B6:D895  AND #$0002
    if (kit_branch(cpu, 0xB6D88F, !cpu->flag_z)) KIT_JMP(lbl::CODE_B6D8CD, 0xB6D898); // $B6:D898  BNE $D8CD

    KIT_BLOCK(0xB6D89A, kit_cycles(kW16, kW16, {0x80}));
    goto block_D8B7;                                                     // $B6:D89A  BRA $D8B7

block_D89C:
    KIT_BLOCK(0xB6D89C, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D89C, 0x0DB9)));  // $B6:D89C  LDA $0DB9,X
    if (kit_branch(cpu, 0xB6D89C, cpu->flag_z)) KIT_JMP(lbl::CODE_B6D8CD, 0xB6D89F); // $B6:D89F  BEQ $D8CD

    KIT_BLOCK(0xB6D8A1, kit_cycles(kW16, kW16, {0xB9, 0xDD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D8A1, 0x1375))); // $B6:D8A1  LDA $1375,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D8A1, 0x1209)));  // $B6:D8A4  CMP $1209,X
    if (kit_branch(cpu, 0xB6D8A1, !cpu->flag_z)) KIT_JMP(lbl::CODE_B6D8CD, 0xB6D8A7); // $B6:D8A7  BNE $D8CD

    KIT_BLOCK(0xB6D8A9, kit_cycles(kW16, kW16, {0xDE, 0xBD, 0x29, 0xC9, 0xB0}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x0F59));                    // $B6:D8A9  DEC $0F59,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D8A9, 0x0F59))); // $B6:D8AC  LDA $0F59,X
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $B6:D8AF  AND #$000F
    kit_cmp16(cpu, 0x0006);                                              // $B6:D8B2  CMP #$0006
    if (kit_branch(cpu, 0xB6D8A9, cpu->flag_c)) KIT_JMP(lbl::CODE_B6D8CD, 0xB6D8B5); // $B6:D8B5  BCS $D8CD

block_D8B7:
    KIT_BLOCK(0xB6D8B7, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D8B7, 0x0D11)));  // $B6:D8B7  LDA $0D11,X
    if (kit_branch(cpu, 0xB6D8B7, cpu->flag_z)) goto block_D8C2;         // $B6:D8BA  BEQ $D8C2

    KIT_BLOCK(0xB6D8BC, kit_cycles(kW16, kW16, {0x9D, 0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);                       // $B6:D8BC  STA $0EBD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $B6:D8BF  STZ $0D11,X

block_D8C2:
    KIT_BLOCK(0xB6D8C2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D8C2);                                                   // $B6:D8C2  RTS
}
