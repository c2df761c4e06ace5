// First block of the NMI routine: saves A, X and Y as 16-bit words,
// acknowledges the NMI (RDNMI read), forces blank (INIDISP = $8F) and hands
// the rest of the routine, from $80:A97D, to the interpreter on behalf of
// this frame. An interrupt can arrive with any widths, so all four variants
// exist; they are identical, since the first instruction sets both widths.
// The bytes are reconstructed from the routine's steps.
//
// free bytes: none
// extent: $80:A96C-$A97C, the routine's stated addresses
//
// precision: reconstructed
//
//   $80:A96C  C2 30        REP #$30  // cycles 31
//   $80:A96E  48           PHA
//   $80:A96F  DA           PHX
//   $80:A970  5A           PHY
//   $80:A971  E2 20        SEP #$20
//   $80:A973  AD 10 42     LDA $4210
//   $80:A976  A9 8F        LDA #$8F
//   $80:A978  8D 00 21     STA $2100
//   $80:A97B  C2 20        REP #$20  // interpret
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_80_A96C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_80_A96C_M0X0", 0x80A96C);

    KIT_BLOCK(0x80A96C, kit_cycles(kW16, kW16, {0xC2, 0x48, 0xDA, 0x5A, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xC2}));
    kit_rep(cpu, 0x30);                                          // $80:A96C  REP #$30
    kit_pha16(cpu);                                              // $80:A96E  PHA
    kit_phx16(cpu);                                              // $80:A96F  PHX
    kit_phy16(cpu);                                              // $80:A970  PHY
    kit_sep(cpu, 0x20);                                          // $80:A971  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210))); // $80:A973  LDA $4210
    kit_lda8(cpu, 0x8F);                                         // $80:A976  LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                  // $80:A978  STA $2100
    kit_rep(cpu, 0x20);                                          // $80:A97B  REP #$20
    KIT_JMP_OTHER(0x80A97D, 0x80A97D);                           // the interpreter runs on from $80:A97D
}

int bank_80_A96C_M0X1(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_80_A96C_M0X1", 0x80A96C);

    KIT_BLOCK(0x80A96C, kit_cycles(kW16, kW8, {0xC2}) + kit_cycles(kW16, kW16, {0x48, 0xDA, 0x5A, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xC2}));
    kit_rep(cpu, 0x30);                                          // $80:A96C  REP #$30
    kit_pha16(cpu);                                              // $80:A96E  PHA
    kit_phx16(cpu);                                              // $80:A96F  PHX
    kit_phy16(cpu);                                              // $80:A970  PHY
    kit_sep(cpu, 0x20);                                          // $80:A971  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210))); // $80:A973  LDA $4210
    kit_lda8(cpu, 0x8F);                                         // $80:A976  LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                  // $80:A978  STA $2100
    kit_rep(cpu, 0x20);                                          // $80:A97B  REP #$20
    KIT_JMP_OTHER(0x80A97D, 0x80A97D);                           // the interpreter runs on from $80:A97D
}

int bank_80_A96C_M1X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_80_A96C_M1X0", 0x80A96C);

    KIT_BLOCK(0x80A96C, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x48, 0xDA, 0x5A, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xC2}));
    kit_rep(cpu, 0x30);                                          // $80:A96C  REP #$30
    kit_pha16(cpu);                                              // $80:A96E  PHA
    kit_phx16(cpu);                                              // $80:A96F  PHX
    kit_phy16(cpu);                                              // $80:A970  PHY
    kit_sep(cpu, 0x20);                                          // $80:A971  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210))); // $80:A973  LDA $4210
    kit_lda8(cpu, 0x8F);                                         // $80:A976  LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                  // $80:A978  STA $2100
    kit_rep(cpu, 0x20);                                          // $80:A97B  REP #$20
    KIT_JMP_OTHER(0x80A97D, 0x80A97D);                           // the interpreter runs on from $80:A97D
}

int bank_80_A96C_M1X1(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_80_A96C_M1X1", 0x80A96C);

    KIT_BLOCK(0x80A96C, kit_cycles(kW8, kW8, {0xC2}) + kit_cycles(kW16, kW16, {0x48, 0xDA, 0x5A, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xC2}));
    kit_rep(cpu, 0x30);                                          // $80:A96C  REP #$30
    kit_pha16(cpu);                                              // $80:A96E  PHA
    kit_phx16(cpu);                                              // $80:A96F  PHX
    kit_phy16(cpu);                                              // $80:A970  PHY
    kit_sep(cpu, 0x20);                                          // $80:A971  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210))); // $80:A973  LDA $4210
    kit_lda8(cpu, 0x8F);                                         // $80:A976  LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                  // $80:A978  STA $2100
    kit_rep(cpu, 0x20);                                          // $80:A97B  REP #$20
    KIT_JMP_OTHER(0x80A97D, 0x80A97D);                           // the interpreter runs on from $80:A97D
}
