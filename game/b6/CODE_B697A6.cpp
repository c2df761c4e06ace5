// Enemy spawn barrel, state 1 (releasing): the touch reaction and the hit
// check (a knock-out ends the frame), then the countdown $13E9. When it
// fires, with DB = $B6: the current record (address in $1375) gives the
// parameter ($14C5) and the next delay ($13E9); unless the skip flag (bit 15
// of $1491) is set, the record's routine is called by JSR ($0000,X) with
// X = Y = the record's address (a target only the run knows: the runtime's
// dispatch by address). Then the next record, or, past a zero word, the
// record whose address follows it; back to state 0.
//
// Bytes assembled from the routine's instructions; their block addresses fix
// the encodings. Not fixed by them: Y is loaded by LDA $1375,X and TAY (the
// one byte more that places the call at $97CD), and Y + 6 is six INY (TYA,
// CLC, ADC #6, TAY has the same length).
//
// free bytes: $B6:97AE $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:97A6 JSR CODE_B696D2
// stated at: $B6:97A9 block
// stated at: $B6:97AC block
// stated at: $B6:97AE block
// stated at: $B6:97B5 RTL
// stated at: $B6:97B6 block
// stated at: $B6:97CD block
// stated at: $B6:97D3 block
// stated at: $B6:97D7 block
// stated at: $B6:97E2 block
// stated at: $B6:97E6 block
// stated at: $B6:97ED RTL
//
// precision: reconstructed
//
//   $B6:97A6  20 D2 96     JSR $96D2
//   $B6:97A9  20 1A 98     JSR $981A
//   $B6:97AC  B0 07        BCS $97B5
//   $B6:97AE  A6 82        LDX $82
//   $B6:97B0  DE E9 13     DEC $13E9,X
//   $B6:97B3  30 01        BMI $97B6
//   $B6:97B5  6B           RTL
//   $B6:97B6  4B           PHK
//   $B6:97B7  AB           PLB
//   $B6:97B8  BD 75 13     LDA $1375,X
//   $B6:97BB  A8           TAY
//   $B6:97BC  B9 04 00     LDA $0004,Y
//   $B6:97BF  9D C5 14     STA $14C5,X
//   $B6:97C2  B9 02 00     LDA $0002,Y
//   $B6:97C5  9D E9 13     STA $13E9,X
//   $B6:97C8  3C 91 14     BIT $1491,X
//   $B6:97CB  30 0A        BMI $97D7
//   $B6:97CD  5A           PHY
//   $B6:97CE  DA           PHX
//   $B6:97CF  BB           TYX
//   $B6:97D0  FC 00 00     JSR ($0000,X)
//   $B6:97D3  FA           PLX
//   $B6:97D4  7A           PLY
//   $B6:97D5  4B           PHK
//   $B6:97D6  AB           PLB
//   $B6:97D7  C8           INY
//   $B6:97D8  C8           INY
//   $B6:97D9  C8           INY
//   $B6:97DA  C8           INY
//   $B6:97DB  C8           INY
//   $B6:97DC  C8           INY
//   $B6:97DD  B9 00 00     LDA $0000,Y
//   $B6:97E0  D0 04        BNE $97E6
//   $B6:97E2  B9 02 00     LDA $0002,Y
//   $B6:97E5  A8           TAY
//   $B6:97E6  98           TYA
//   $B6:97E7  9D 75 13     STA $1375,X
//   $B6:97EA  9E 29 10     STZ $1029,X
//   $B6:97ED  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B697A6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B697A6_M0X0", 0xB697A6);

    KIT_BLOCK(0xB697A6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B696D2, 0xB697A6);                                 // $B6:97A6  JSR $96D2

    KIT_BLOCK(0xB697A9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6981A, 0xB697A9);                                 // $B6:97A9  JSR $981A

    KIT_BLOCK(0xB697AC, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB697AC, cpu->flag_c)) goto block_97B5;         // $B6:97AC  BCS $97B5

    KIT_BLOCK(0xB697AE, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB697AE, 0x82))); // $B6:97AE  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                              // $B6:97B0  DEC $13E9,X
    if (kit_branch(cpu, 0xB697AE, cpu->flag_n)) goto block_97B6;         // $B6:97B3  BMI $97B6

block_97B5:
    KIT_BLOCK(0xB697B5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB697B5);                                                   // $B6:97B5  RTL

block_97B6:
    KIT_BLOCK(0xB697B6, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBD, 0xA8, 0xB9, 0x9D, 0xB9, 0x9D, 0x3C, 0x30}));
    kit_phk(cpu);                                                        // $B6:97B6  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:97B7  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB697B6, 0x1375))); // $B6:97B8  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:97BB  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB697B6, 0x0004))); // $B6:97BC  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:97BF  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB697B6, 0x0002))); // $B6:97C2  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:97C5  STA $13E9,X
    kit_bit16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB697B6, 0x1491))); // $B6:97C8  BIT $1491,X
    if (kit_branch(cpu, 0xB697B6, cpu->flag_n)) goto block_97D7;         // $B6:97CB  BMI $97D7

    KIT_BLOCK(0xB697CD, kit_cycles(kW16, kW16, {0x5A, 0xDA, 0xBB, 0xFC}));
    kit_phy16(cpu);                                                      // $B6:97CD  PHY
    kit_phx16(cpu);                                                      // $B6:97CE  PHX
    kit_tyx16(cpu);                                                      // $B6:97CF  TYX
    KIT_JSR_DISPATCH(static_cast<uint32_t>(cpu->pb) << 16 | kit_table_word<0x0000>(cpu), 0xB697D0); // $B6:97D0  JSR ($0000,X)

    KIT_BLOCK(0xB697D3, kit_cycles(kW16, kW16, {0xFA, 0x7A, 0x4B, 0xAB}));
    kit_plx16<kNoFlags>(cpu);                                            // $B6:97D3  PLX
    kit_ply16<kNoFlags>(cpu);                                            // $B6:97D4  PLY
    kit_phk(cpu);                                                        // $B6:97D5  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:97D6  PLB

block_97D7:
    KIT_BLOCK(0xB697D7, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xB9, 0xD0}));
    kit_iny16<kNoFlags>(cpu);                                            // $B6:97D7  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:97D8  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:97D9  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:97DA  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:97DB  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:97DC  INY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB697D7, 0x0000))); // $B6:97DD  LDA $0000,Y
    if (kit_branch(cpu, 0xB697D7, !cpu->flag_z)) goto block_97E6;        // $B6:97E0  BNE $97E6

    KIT_BLOCK(0xB697E2, kit_cycles(kW16, kW16, {0xB9, 0xA8}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB697E2, 0x0002))); // $B6:97E2  LDA $0002,Y
    kit_tay16<kNoFlags>(cpu);                                            // $B6:97E5  TAY

block_97E6:
    KIT_BLOCK(0xB697E6, kit_cycles(kW16, kW16, {0x98, 0x9D, 0x9E, 0x6B}));
    kit_tya16(cpu);                                                      // $B6:97E6  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:97E7  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $B6:97EA  STZ $1029,X
    KIT_RTL(0xB697ED);                                                   // $B6:97ED  RTL
}
