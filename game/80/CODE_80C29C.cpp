// Tracking camera, horizontal axis and scroll limits: the approach step
// CODE_80C2D4 sets the x velocity $1A65/$1A67, its low word is kept in $0A75
// for the column streaming, the velocity is added to the 32-bit x position
// $1A61-$1A64 and the pixel word $1A62 becomes the camera x $088B. Then the
// camera x is raised to the lower bound $1B23 (also when it is negative) and a
// negative camera y $0895 becomes 0; the positions themselves are not limited.
//
// Bytes reconstructed from the routine's steps, the left limit with the form
// of CODE_80C246; they fill the space up to CODE_80C2D4 exactly.
// free bytes: $80:C2C3 BIT $088B for "if bit 15 of $088B is set", A kept for the store (mnemonic)
//
// precision: reconstructed
//
//   $80:C29C  20 D4 C2     JSR $C2D4
//   $80:C29F  AD 65 1A     LDA $1A65
//   $80:C2A2  8D 75 0A     STA $0A75
//   $80:C2A5  18           CLC
//   $80:C2A6  6D 61 1A     ADC $1A61
//   $80:C2A9  8D 61 1A     STA $1A61
//   $80:C2AC  AD 67 1A     LDA $1A67
//   $80:C2AF  6D 63 1A     ADC $1A63
//   $80:C2B2  8D 63 1A     STA $1A63
//   $80:C2B5  AD 62 1A     LDA $1A62
//   $80:C2B8  8D 8B 08     STA $088B
//   $80:C2BB  AD 23 1B     LDA $1B23
//   $80:C2BE  CD 8B 08     CMP $088B
//   $80:C2C1  B0 05        BCS $C2C8
//   $80:C2C3  2C 8B 08     BIT $088B
//   $80:C2C6  10 03        BPL $C2CB
//   $80:C2C8  8D 8B 08     STA $088B
//   $80:C2CB  AD 95 08     LDA $0895
//   $80:C2CE  10 03        BPL $C2D3
//   $80:C2D0  9C 95 08     STZ $0895
//   $80:C2D3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C29C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C29C_M0X0", 0x80C29C);

    KIT_BLOCK(0x80C29C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C2D4, 0x80C29C);                                 // $80:C29C  JSR $C2D4

    KIT_BLOCK(0x80C29F, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x18, 0x6D, 0x8D, 0xAD, 0x6D, 0x8D, 0xAD, 0x8D, 0xAD, 0xCD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A65)));       // $80:C29F  LDA $1A65
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), cpu->a);                         // $80:C2A2  STA $0A75
    kit_clc(cpu);                                                        // $80:C2A5  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A61)));         // $80:C2A6  ADC $1A61
    kit_wr16(cpu, kit_abs(cpu, 0x1A61), cpu->a);                         // $80:C2A9  STA $1A61
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A67)));       // $80:C2AC  LDA $1A67
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A63)));         // $80:C2AF  ADC $1A63
    kit_wr16(cpu, kit_abs(cpu, 0x1A63), cpu->a);                         // $80:C2B2  STA $1A63
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A62)));       // $80:C2B5  LDA $1A62
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                         // $80:C2B8  STA $088B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23)));       // $80:C2BB  LDA $1B23
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));         // $80:C2BE  CMP $088B
    if (kit_branch(cpu, 0x80C29F, cpu->flag_c)) goto block_C2C8;         // $80:C2C1  BCS $C2C8

    KIT_BLOCK(0x80C2C3, kit_cycles(kW16, kW16, {0x2C, 0x10}));
    kit_bit16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:C2C3  BIT $088B
    if (kit_branch(cpu, 0x80C2C3, !cpu->flag_n)) goto block_C2CB;        // $80:C2C6  BPL $C2CB

block_C2C8:
    KIT_BLOCK(0x80C2C8, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                         // $80:C2C8  STA $088B

block_C2CB:
    KIT_BLOCK(0x80C2CB, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $80:C2CB  LDA $0895
    if (kit_branch(cpu, 0x80C2CB, !cpu->flag_n)) goto block_C2D3;        // $80:C2CE  BPL $C2D3

    KIT_BLOCK(0x80C2D0, kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);                              // $80:C2D0  STZ $0895

block_C2D3:
    KIT_BLOCK(0x80C2D3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80C2D3);                                                   // $80:C2D3  RTS
}
