// Banana counter digits: $057B divided by 100 and 10 with the hardware
// divider into the hundreds ($052D), tens ($052C) and ones ($052B) bytes.
//
// Bytes assembled from the routine's steps; they fit its block address and
// cycle count (six NOPs after each division start give the divider its time).
//
// free bytes: none
// stated at: $B8:999A RTL
//
// precision: reconstructed
//
//   $B8:994E  A2 00 00     LDX #$0000  // cycles 124
//   $B8:9951  AD 7B 05     LDA $057B
//   $B8:9954  8D 04 42     STA $4204
//   $B8:9957  A9 64 00     LDA #$0064
//   $B8:995A  E2 20        SEP #$20
//   $B8:995C  8D 06 42     STA $4206
//   $B8:995F  C2 20        REP #$20
//   $B8:9961  E2 20        SEP #$20
//   $B8:9963  EA           NOP
//   $B8:9964  EA           NOP
//   $B8:9965  EA           NOP
//   $B8:9966  EA           NOP
//   $B8:9967  EA           NOP
//   $B8:9968  EA           NOP
//   $B8:9969  AD 14 42     LDA $4214
//   $B8:996C  9D 2D 05     STA $052D,X
//   $B8:996F  C2 20        REP #$20
//   $B8:9971  AD 16 42     LDA $4216
//   $B8:9974  8D 04 42     STA $4204
//   $B8:9977  E2 20        SEP #$20
//   $B8:9979  A9 0A        LDA #$0A
//   $B8:997B  8D 06 42     STA $4206
//   $B8:997E  C2 20        REP #$20
//   $B8:9980  E2 20        SEP #$20
//   $B8:9982  EA           NOP
//   $B8:9983  EA           NOP
//   $B8:9984  EA           NOP
//   $B8:9985  EA           NOP
//   $B8:9986  EA           NOP
//   $B8:9987  EA           NOP
//   $B8:9988  AD 14 42     LDA $4214
//   $B8:998B  9D 2C 05     STA $052C,X
//   $B8:998E  C2 20        REP #$20
//   $B8:9990  AD 16 42     LDA $4216
//   $B8:9993  E2 20        SEP #$20
//   $B8:9995  9D 2B 05     STA $052B,X
//   $B8:9998  C2 20        REP #$20
//   $B8:999A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8994E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8994E_M0X0", 0xB8994E);

    KIT_BLOCK(0xB8994E, kit_cycles(kW16, kW16, {0xA2, 0xAD, 0x8D, 0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xAD, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xAD, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0xE2}) + kit_cycles(kW8, kW16, {0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                              // $B8:994E  LDX #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057B))); // $B8:9951  LDA $057B
    kit_wr16(cpu, kit_abs(cpu, 0x4204), cpu->a);                   // $B8:9954  STA $4204
    kit_lda16(cpu, 0x0064);                                        // $B8:9957  LDA #$0064
    kit_sep(cpu, 0x20);                                            // $B8:995A  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4206), cpu->a);                    // $B8:995C  STA $4206
    kit_rep(cpu, 0x20);                                            // $B8:995F  REP #$20
    kit_sep(cpu, 0x20);                                            // $B8:9961  SEP #$20
                                                                  // $B8:9963  NOP
                                                                  // $B8:9964  NOP
                                                                  // $B8:9965  NOP
                                                                  // $B8:9966  NOP
                                                                  // $B8:9967  NOP
                                                                  // $B8:9968  NOP
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4214)));             // $B8:9969  LDA $4214
    kit_wr8(cpu, kit_abs_x(cpu, 0x052D), cpu->a);                  // $B8:996C  STA $052D,X
    kit_rep(cpu, 0x20);                                            // $B8:996F  REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));           // $B8:9971  LDA $4216
    kit_wr16(cpu, kit_abs(cpu, 0x4204), cpu->a);                   // $B8:9974  STA $4204
    kit_sep(cpu, 0x20);                                            // $B8:9977  SEP #$20
    kit_lda8(cpu, 0x0A);                                           // $B8:9979  LDA #$0A
    kit_wr8(cpu, kit_abs(cpu, 0x4206), cpu->a);                    // $B8:997B  STA $4206
    kit_rep(cpu, 0x20);                                            // $B8:997E  REP #$20
    kit_sep(cpu, 0x20);                                            // $B8:9980  SEP #$20
                                                                  // $B8:9982  NOP
                                                                  // $B8:9983  NOP
                                                                  // $B8:9984  NOP
                                                                  // $B8:9985  NOP
                                                                  // $B8:9986  NOP
                                                                  // $B8:9987  NOP
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4214)));             // $B8:9988  LDA $4214
    kit_wr8(cpu, kit_abs_x(cpu, 0x052C), cpu->a);                  // $B8:998B  STA $052C,X
    kit_rep(cpu, 0x20);                                            // $B8:998E  REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));           // $B8:9990  LDA $4216
    kit_sep(cpu, 0x20);                                            // $B8:9993  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x052B), cpu->a);                  // $B8:9995  STA $052B,X
    kit_rep(cpu, 0x20);                                            // $B8:9998  REP #$20
    KIT_RTL(0xB8999A);                                             // $B8:999A  RTL
}
