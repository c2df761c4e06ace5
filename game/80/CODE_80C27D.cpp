// Tracking camera, vertical axis: the approach step CODE_80C36D sets the y
// velocity $1A57/$1A59, its low word is kept in $1A5B for the row streaming,
// the velocity is added to the 32-bit y position $1A4B-$1A4E and the
// position's pixel word $1A4C becomes the camera y $0895; then on into the
// horizontal axis CODE_80C29C, whose RTS ends this call.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80C29C exactly, into which the routine runs on.
// free bytes: none
//
// precision: reconstructed
//
//   $80:C27D  20 6D C3     JSR $C36D
//   $80:C280  AD 57 1A     LDA $1A57
//   $80:C283  8D 5B 1A     STA $1A5B
//   $80:C286  18           CLC
//   $80:C287  6D 4B 1A     ADC $1A4B
//   $80:C28A  8D 4B 1A     STA $1A4B
//   $80:C28D  AD 59 1A     LDA $1A59
//   $80:C290  6D 4D 1A     ADC $1A4D
//   $80:C293  8D 4D 1A     STA $1A4D
//   $80:C296  AD 4C 1A     LDA $1A4C
//   $80:C299  8D 95 08     STA $0895
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C27D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C27D_M0X0", 0x80C27D);

    KIT_BLOCK(0x80C27D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C36D, 0x80C27D);                                 // $80:C27D  JSR $C36D

    KIT_BLOCK(0x80C280, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x18, 0x6D, 0x8D, 0xAD, 0x6D, 0x8D, 0xAD, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A57)));       // $80:C280  LDA $1A57
    kit_wr16(cpu, kit_abs(cpu, 0x1A5B), cpu->a);                         // $80:C283  STA $1A5B
    kit_clc(cpu);                                                        // $80:C286  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4B)));         // $80:C287  ADC $1A4B
    kit_wr16(cpu, kit_abs(cpu, 0x1A4B), cpu->a);                         // $80:C28A  STA $1A4B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A59)));       // $80:C28D  LDA $1A59
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4D))); // $80:C290  ADC $1A4D
    kit_wr16(cpu, kit_abs(cpu, 0x1A4D), cpu->a);                         // $80:C293  STA $1A4D
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4C)));                 // $80:C296  LDA $1A4C
    kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);                         // $80:C299  STA $0895
    KIT_JMP(lbl::CODE_80C29C, 0x80C299);                                 // falls into $80:C29C
}
