// PPU, CPU I/O and DMA register reset: zero to $2101-$212D (each twice),
// zero to $4202-$420C, the fixed writes of a blanked screen (INIDISP $8F,
// VMAIN and M7SEL $80, WRIO $FF, COLDATA $E0, CGWSEL $30, scroll registers
// zero) and zero to registers 0-10 of the eight DMA channels. Returns with
// 16-bit A and index registers, A low byte 0 and X = $FFFF.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts (the zero writes after CGWSEL are LDA #$00 then STA, which
// leaves A's low byte 0 as the routine returns it).
//
// free bytes: none
// stated at: $B8:81A3 block
// stated at: $B8:81AE block
// stated at: $B8:81B0 block
// stated at: $B8:81B8 block
// stated at: $B8:820D block
// stated at: $B8:8228 block
// stated at: $B8:822A RTL
//
// precision: reconstructed
//
//   $B8:819F  E2 30        SEP #$30  // cycles 5
//   $B8:81A1  A2 00        LDX #$00
//   $B8:81A3  9E 01 21     STZ $2101,X  // cycles 16
//   $B8:81A6  9E 01 21     STZ $2101,X
//   $B8:81A9  E8           INX
//   $B8:81AA  E0 2D        CPX #$2D
//   $B8:81AC  D0 F5        BNE $81A3
//   $B8:81AE  A2 00        LDX #$00  // cycles 2
//   $B8:81B0  9E 02 42     STZ $4202,X  // cycles 11
//   $B8:81B3  E8           INX
//   $B8:81B4  E0 0B        CPX #$0B
//   $B8:81B6  D0 F8        BNE $81B0
//   $B8:81B8  A9 8F        LDA #$8F  // cycles 109
//   $B8:81BA  8D 00 21     STA $2100
//   $B8:81BD  A9 80        LDA #$80
//   $B8:81BF  8D 15 21     STA $2115
//   $B8:81C2  8D 1A 21     STA $211A
//   $B8:81C5  9C 31 21     STZ $2131
//   $B8:81C8  9C 33 21     STZ $2133
//   $B8:81CB  9C 00 42     STZ $4200
//   $B8:81CE  A9 FF        LDA #$FF
//   $B8:81D0  8D 01 42     STA $4201
//   $B8:81D3  A9 E0        LDA #$E0
//   $B8:81D5  8D 32 21     STA $2132
//   $B8:81D8  A9 30        LDA #$30
//   $B8:81DA  8D 30 21     STA $2130
//   $B8:81DD  A9 00        LDA #$00
//   $B8:81DF  8D 06 21     STA $2106
//   $B8:81E2  8D 0D 21     STA $210D
//   $B8:81E5  8D 0D 21     STA $210D
//   $B8:81E8  8D 0F 21     STA $210F
//   $B8:81EB  8D 0F 21     STA $210F
//   $B8:81EE  8D 11 21     STA $2111
//   $B8:81F1  8D 11 21     STA $2111
//   $B8:81F4  8D 0E 21     STA $210E
//   $B8:81F7  8D 0E 21     STA $210E
//   $B8:81FA  8D 10 21     STA $2110
//   $B8:81FD  8D 10 21     STA $2110
//   $B8:8200  8D 12 21     STA $2112
//   $B8:8203  8D 12 21     STA $2112
//   $B8:8206  C2 30        REP #$30
//   $B8:8208  E2 20        SEP #$20
//   $B8:820A  A2 0A 00     LDX #$000A
//   $B8:820D  9E 00 43     STZ $4300,X  // cycles 44
//   $B8:8210  9E 10 43     STZ $4310,X
//   $B8:8213  9E 20 43     STZ $4320,X
//   $B8:8216  9E 30 43     STZ $4330,X
//   $B8:8219  9E 40 43     STZ $4340,X
//   $B8:821C  9E 50 43     STZ $4350,X
//   $B8:821F  9E 60 43     STZ $4360,X
//   $B8:8222  9E 70 43     STZ $4370,X
//   $B8:8225  CA           DEX
//   $B8:8226  10 E5        BPL $820D
//   $B8:8228  C2 20        REP #$20  // cycles 9
//   $B8:822A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8819F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8819F_M0X0", 0xB8819F);

    KIT_BLOCK(0xB8819F, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW8, {0xA2}));
    kit_sep(cpu, 0x30);                                           // $B8:819F  SEP #$30
    kit_ldx8<kNoFlags>(cpu, 0x00);                                // $B8:81A1  LDX #$00

block_81A3:
    KIT_BLOCK(0xB881A3, kit_cycles(kW8, kW8, {0x9E, 0x9E, 0xE8, 0xE0, 0xD0}));
    kit_wr8(cpu, kit_abs_x(cpu, 0x2101), 0);                      // $B8:81A3  STZ $2101,X
    kit_wr8(cpu, kit_abs_x(cpu, 0x2101), 0);                      // $B8:81A6  STZ $2101,X
    kit_inx8<kNoFlags>(cpu);                                      // $B8:81A9  INX
    kit_cpx8<kFlagZ>(cpu, 0x2D);                                  // $B8:81AA  CPX #$2D
    if (kit_branch(cpu, 0xB881A3, !cpu->flag_z)) goto block_81A3; // $B8:81AC  BNE $81A3

    KIT_BLOCK(0xB881AE, kit_cycles(kW8, kW8, {0xA2}));
    kit_ldx8<kNoFlags>(cpu, 0x00);                                // $B8:81AE  LDX #$00

block_81B0:
    KIT_BLOCK(0xB881B0, kit_cycles(kW8, kW8, {0x9E, 0xE8, 0xE0, 0xD0}));
    kit_wr8(cpu, kit_abs_x(cpu, 0x4202), 0);                      // $B8:81B0  STZ $4202,X
    kit_inx8<kNoFlags>(cpu);                                      // $B8:81B3  INX
    kit_cpx8<kFlagZ | kFlagC>(cpu, 0x0B);                         // $B8:81B4  CPX #$0B
    if (kit_branch(cpu, 0xB881B0, !cpu->flag_z)) goto block_81B0; // $B8:81B6  BNE $81B0

    KIT_BLOCK(0xB881B8, kit_cycles(kW8, kW8, {0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0x9C, 0x9C, 0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0x8D, 0x8D, 0x8D, 0x8D, 0x8D, 0x8D, 0x8D, 0x8D, 0x8D, 0x8D, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2}));
    kit_lda8<kNoFlags>(cpu, 0x8F);                                // $B8:81B8  LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                   // $B8:81BA  STA $2100
    kit_lda8<kNoFlags>(cpu, 0x80);                                // $B8:81BD  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2115), cpu->a);                   // $B8:81BF  STA $2115
    kit_wr8(cpu, kit_abs(cpu, 0x211A), cpu->a);                   // $B8:81C2  STA $211A
    kit_wr8(cpu, kit_abs(cpu, 0x2131), 0);                        // $B8:81C5  STZ $2131
    kit_wr8(cpu, kit_abs(cpu, 0x2133), 0);                        // $B8:81C8  STZ $2133
    kit_wr8(cpu, kit_abs(cpu, 0x4200), 0);                        // $B8:81CB  STZ $4200
    kit_lda8<kNoFlags>(cpu, 0xFF);                                // $B8:81CE  LDA #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x4201), cpu->a);                   // $B8:81D0  STA $4201
    kit_lda8<kNoFlags>(cpu, 0xE0);                                // $B8:81D3  LDA #$E0
    kit_wr8(cpu, kit_abs(cpu, 0x2132), cpu->a);                   // $B8:81D5  STA $2132
    kit_lda8<kNoFlags>(cpu, 0x30);                                // $B8:81D8  LDA #$30
    kit_wr8(cpu, kit_abs(cpu, 0x2130), cpu->a);                   // $B8:81DA  STA $2130
    kit_lda8(cpu, 0x00);                                          // $B8:81DD  LDA #$00
    kit_wr8(cpu, kit_abs(cpu, 0x2106), cpu->a);                   // $B8:81DF  STA $2106
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                   // $B8:81E2  STA $210D
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                   // $B8:81E5  STA $210D
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                   // $B8:81E8  STA $210F
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                   // $B8:81EB  STA $210F
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                   // $B8:81EE  STA $2111
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                   // $B8:81F1  STA $2111
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                   // $B8:81F4  STA $210E
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                   // $B8:81F7  STA $210E
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                   // $B8:81FA  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                   // $B8:81FD  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                   // $B8:8200  STA $2112
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                   // $B8:8203  STA $2112
    kit_rep(cpu, 0x30);                                           // $B8:8206  REP #$30
    kit_sep(cpu, 0x20);                                           // $B8:8208  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x000A);                             // $B8:820A  LDX #$000A

block_820D:
    KIT_BLOCK(0xB8820D, kit_cycles(kW8, kW16, {0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0xCA, 0x10}));
    kit_wr8(cpu, kit_abs_x(cpu, 0x4300), 0);                      // $B8:820D  STZ $4300,X
    kit_wr8(cpu, kit_abs_x(cpu, 0x4310), 0);                      // $B8:8210  STZ $4310,X
    kit_wr8(cpu, kit_abs_x(cpu, 0x4320), 0);                      // $B8:8213  STZ $4320,X
    kit_wr8(cpu, kit_abs_x(cpu, 0x4330), 0);                      // $B8:8216  STZ $4330,X
    kit_wr8(cpu, kit_abs_x(cpu, 0x4340), 0);                      // $B8:8219  STZ $4340,X
    kit_wr8(cpu, kit_abs_x(cpu, 0x4350), 0);                      // $B8:821C  STZ $4350,X
    kit_wr8(cpu, kit_abs_x(cpu, 0x4360), 0);                      // $B8:821F  STZ $4360,X
    kit_wr8(cpu, kit_abs_x(cpu, 0x4370), 0);                      // $B8:8222  STZ $4370,X
    kit_dex16(cpu);                                               // $B8:8225  DEX
    if (kit_branch(cpu, 0xB8820D, !cpu->flag_n)) goto block_820D; // $B8:8226  BPL $820D

    KIT_BLOCK(0xB88228, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_rep(cpu, 0x20);                                           // $B8:8228  REP #$20
    KIT_RTL(0xB8822A);                                            // $B8:822A  RTL
}
