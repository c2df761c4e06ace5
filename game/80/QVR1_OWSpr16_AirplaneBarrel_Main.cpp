// World-map type $16, the airplane barrel: no animation script; it moves
// vertically (CODE_80D0ED, whose A is the new y), then bobs about the band
// y 400-403: at 404 or more (unsigned) the Y speed loses $0080, below 400 it
// gains $0080, inside the band it is kept. No damping; never ends by itself.
//
// Bytes reconstructed from the routine's steps (the compare takes the new y
// from the vertical step's A); the band test has the form of the save
// barrel's, QVR1_OWSpr18_SaveBarrel_Main.
// free bytes: $80:D061-$D080 CMP #$0194/BCC and CMP #$0190/BCS, each step ending in its own RTS (shortest)
// gap: $80:D081-$D082 after the RTS at $80:D080, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $80:D05E  20 ED D0     JSR $D0ED
//   $80:D061  C9 94 01     CMP #$0194
//   $80:D064  90 0B        BCC $D071
//   $80:D066  BD F1 0E     LDA $0EF1,X
//   $80:D069  38           SEC
//   $80:D06A  E9 80 00     SBC #$0080
//   $80:D06D  9D F1 0E     STA $0EF1,X
//   $80:D070  60           RTS
//   $80:D071  C9 90 01     CMP #$0190
//   $80:D074  B0 0A        BCS $D080
//   $80:D076  BD F1 0E     LDA $0EF1,X
//   $80:D079  18           CLC
//   $80:D07A  69 80 00     ADC #$0080
//   $80:D07D  9D F1 0E     STA $0EF1,X
//   $80:D080  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr16_AirplaneBarrel_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr16_AirplaneBarrel_Main_M0X0", 0x80D05E);

    KIT_BLOCK(0x80D05E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80D0ED, 0x80D05E);                                 // $80:D05E  JSR $D0ED

    KIT_BLOCK(0x80D061, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x0194);                                      // $80:D061  CMP #$0194
    if (kit_branch(cpu, 0x80D061, !cpu->flag_c)) goto block_D071;        // $80:D064  BCC $D071

    KIT_BLOCK(0x80D066, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D066, 0x0EF1))); // $80:D066  LDA $0EF1,X
    kit_sec(cpu);                                                        // $80:D069  SEC
    kit_sbc16(cpu, 0x0080);                                              // $80:D06A  SBC #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $80:D06D  STA $0EF1,X
    KIT_RTS(0x80D070);                                                   // $80:D070  RTS

block_D071:
    KIT_BLOCK(0x80D071, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0190);                                              // $80:D071  CMP #$0190
    if (kit_branch(cpu, 0x80D071, cpu->flag_c)) goto block_D080;         // $80:D074  BCS $D080

    KIT_BLOCK(0x80D076, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D076, 0x0EF1))); // $80:D076  LDA $0EF1,X
    kit_clc(cpu);                                                        // $80:D079  CLC
    kit_adc16(cpu, 0x0080);                                              // $80:D07A  ADC #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $80:D07D  STA $0EF1,X

block_D080:
    KIT_BLOCK(0x80D080, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80D080);                                                   // $80:D080  RTS
}
