// Begins the OAM build of a level frame: DrawOrderList is re-sorted
// (CODE_B88344), the write pointers are reset ($0200, high table $0400) and
// the high table cleared; in scene mode 4 dp $3C follows FadeState; while
// SpritePassCountdown runs a marker is drawn around the marked sprite
// (CODE_BCB38E). Then the writers in their fixed order: the extra slots, the
// banana counter, the element and lives displays, the sprite drawing pass
// between the widescreen margin-proxy hooks, and the effect list, whose RTS
// returns for this routine (tail jump).
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// The drawing pass runs between the widescreen margin-proxy hooks
// (host_around margin_proxies_inject margin_proxies_restore at $80:A1B9):
// the proxies go in right before the JSL and come out after it however it
// returns, and a yield at the call's block runs the restore first, so that
// the interpreter resuming there draws without them.
//
// free bytes: $80:A1E3 BRL $A1AB, not BRA: the stated addresses fix its length (stated)
// free bytes: $80:A157 $80:A1DB $80:A1E1 $8E direct page, not absolute $008E (shortest)
// free bytes: $80:A15C $6E direct page, not absolute $006E (shortest)
// free bytes: $80:A18E $32 direct page, not absolute $0032 (shortest)
// free bytes: $80:A19D $80:A1A4 $3C direct page, not absolute $003C (shortest)
// free bytes: $80:A1CA $80:A1D8 $76 direct page, not absolute $0076 (shortest)
// free bytes: $80:A1CC $4A direct page, not absolute $004A (shortest)
// free bytes: $80:A1D6 $77 direct page, not absolute $0077 (shortest)
// free bytes: $80:A19F BRA, not JMP (shortest)
// stated at: $80:A150 JSL CODE_B88344
// stated at: $80:A154 block
// stated at: $80:A195 block
// stated at: $80:A19A block
// stated at: $80:A1A1 block
// stated at: $80:A1A6 block
// stated at: $80:A1AB JSR CODE_80A503
// stated at: $80:A1AE JSR HUD_UpdateBananaCounter
// stated at: $80:A1B1 JSL CODE_B8B529
// stated at: $80:A1B5 JSL CODE_B88708
// stated at: $80:A1B9 JSL CODE_BBA849
// stated at: $80:A1BD JMP CODE_80A49D
// stated at: $80:A1C0 block
// stated at: $80:A1DD JSL CODE_BCB38E
// stated at: $80:A1E1 block
//
// precision: reconstructed
//
//   $80:A150  22 44 83 B8  JSL $B8:8344
//   $80:A154  A9 00 02     LDA #$0200
//   $80:A157  85 8E        STA $8E
//   $80:A159  A9 00 04     LDA #$0400
//   $80:A15C  85 6E        STA $6E
//   $80:A15E  9C 00 04     STZ $0400
//   $80:A161  9C 02 04     STZ $0402
//   $80:A164  9C 04 04     STZ $0404
//   $80:A167  9C 06 04     STZ $0406
//   $80:A16A  9C 08 04     STZ $0408
//   $80:A16D  9C 0A 04     STZ $040A
//   $80:A170  9C 0C 04     STZ $040C
//   $80:A173  9C 0E 04     STZ $040E
//   $80:A176  9C 10 04     STZ $0410
//   $80:A179  9C 12 04     STZ $0412
//   $80:A17C  9C 14 04     STZ $0414
//   $80:A17F  9C 16 04     STZ $0416
//   $80:A182  9C 18 04     STZ $0418
//   $80:A185  9C 1A 04     STZ $041A
//   $80:A188  9C 1C 04     STZ $041C
//   $80:A18B  9C 1E 04     STZ $041E
//   $80:A18E  A5 32        LDA $32
//   $80:A190  C9 04 00     CMP #$0004
//   $80:A193  D0 11        BNE $A1A6
//   $80:A195  AD F1 1D     LDA $1DF1
//   $80:A198  F0 07        BEQ $A1A1
//   $80:A19A  A9 14 00     LDA #$0014
//   $80:A19D  85 3C        STA $3C
//   $80:A19F  80 05        BRA $A1A6
//   $80:A1A1  A9 2C 00     LDA #$002C
//   $80:A1A4  85 3C        STA $3C
//   $80:A1A6  AD 35 05     LDA $0535
//   $80:A1A9  D0 15        BNE $A1C0
//   $80:A1AB  20 03 A5     JSR $A503
//   $80:A1AE  20 45 A3     JSR $A345
//   $80:A1B1  22 29 B5 B8  JSL $B8:B529
//   $80:A1B5  22 08 87 B8  JSL $B8:8708
//   $80:A1B9  22 49 A8 BB  JSL $BB:A849  // host_around margin_proxies_inject margin_proxies_restore
//   $80:A1BD  4C 9D A4     JMP $A49D
//   $80:A1C0  AE 45 1E     LDX $1E45
//   $80:A1C3  BD 19 0B     LDA $0B19,X
//   $80:A1C6  38           SEC
//   $80:A1C7  ED 8B 08     SBC $088B
//   $80:A1CA  85 76        STA $76
//   $80:A1CC  A5 4A        LDA $4A
//   $80:A1CE  38           SEC
//   $80:A1CF  FD C1 0B     SBC $0BC1,X
//   $80:A1D2  38           SEC
//   $80:A1D3  ED 95 08     SBC $0895
//   $80:A1D6  85 77        STA $77
//   $80:A1D8  A5 76        LDA $76
//   $80:A1DA  AA           TAX
//   $80:A1DB  A4 8E        LDY $8E
//   $80:A1DD  22 8E B3 BC  JSL $BC:B38E
//   $80:A1E1  84 8E        STY $8E
//   $80:A1E3  82 C5 FF     BRL $A1AB
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int OAM_BeginFrameAndDrawHUD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("OAM_BeginFrameAndDrawHUD_M0X0", 0x80A150);

    KIT_BLOCK(0x80A150, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88344, 0x80A150);                                 // $80:A150  JSL $B8:8344

    KIT_BLOCK(0x80A154, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:A154  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A154, 0x8E), cpu->a);                // $80:A157  STA $8E
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $80:A159  LDA #$0400
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A154, 0x6E), cpu->a);                // $80:A15C  STA $6E
    kit_wr16(cpu, kit_abs(cpu, 0x0400), 0);                              // $80:A15E  STZ $0400
    kit_wr16(cpu, kit_abs(cpu, 0x0402), 0);                              // $80:A161  STZ $0402
    kit_wr16(cpu, kit_abs(cpu, 0x0404), 0);                              // $80:A164  STZ $0404
    kit_wr16(cpu, kit_abs(cpu, 0x0406), 0);                              // $80:A167  STZ $0406
    kit_wr16(cpu, kit_abs(cpu, 0x0408), 0);                              // $80:A16A  STZ $0408
    kit_wr16(cpu, kit_abs(cpu, 0x040A), 0);                              // $80:A16D  STZ $040A
    kit_wr16(cpu, kit_abs(cpu, 0x040C), 0);                              // $80:A170  STZ $040C
    kit_wr16(cpu, kit_abs(cpu, 0x040E), 0);                              // $80:A173  STZ $040E
    kit_wr16(cpu, kit_abs(cpu, 0x0410), 0);                              // $80:A176  STZ $0410
    kit_wr16(cpu, kit_abs(cpu, 0x0412), 0);                              // $80:A179  STZ $0412
    kit_wr16(cpu, kit_abs(cpu, 0x0414), 0);                              // $80:A17C  STZ $0414
    kit_wr16(cpu, kit_abs(cpu, 0x0416), 0);                              // $80:A17F  STZ $0416
    kit_wr16(cpu, kit_abs(cpu, 0x0418), 0);                              // $80:A182  STZ $0418
    kit_wr16(cpu, kit_abs(cpu, 0x041A), 0);                              // $80:A185  STZ $041A
    kit_wr16(cpu, kit_abs(cpu, 0x041C), 0);                              // $80:A188  STZ $041C
    kit_wr16(cpu, kit_abs(cpu, 0x041E), 0);                              // $80:A18B  STZ $041E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A154, 0x32))); // $80:A18E  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0004);                             // $80:A190  CMP #$0004
    if (kit_branch(cpu, 0x80A154, !cpu->flag_z)) goto block_A1A6;        // $80:A193  BNE $A1A6

    KIT_BLOCK(0x80A195, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));         // $80:A195  LDA $1DF1
    if (kit_branch(cpu, 0x80A195, cpu->flag_z)) goto block_A1A1;         // $80:A198  BEQ $A1A1

    KIT_BLOCK(0x80A19A, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x80}));
    kit_lda16(cpu, 0x0014);                                              // $80:A19A  LDA #$0014
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A19A, 0x3C), cpu->a);                // $80:A19D  STA $3C
    goto block_A1A6;                                                     // $80:A19F  BRA $A1A6

block_A1A1:
    KIT_BLOCK(0x80A1A1, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16<kNoFlags>(cpu, 0x002C);                                    // $80:A1A1  LDA #$002C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A1A1, 0x3C), cpu->a);                // $80:A1A4  STA $3C

block_A1A6:
    KIT_BLOCK(0x80A1A6, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));                 // $80:A1A6  LDA $0535
    if (kit_branch(cpu, 0x80A1A6, !cpu->flag_z)) goto block_A1C0;        // $80:A1A9  BNE $A1C0

block_A1AB:
    KIT_BLOCK(0x80A1AB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A503, 0x80A1AB);                                 // $80:A1AB  JSR $A503

    KIT_BLOCK(0x80A1AE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::HUD_UpdateBananaCounter, 0x80A1AE);                     // $80:A1AE  JSR $A345

    KIT_BLOCK(0x80A1B1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B529, 0x80A1B1);                                 // $80:A1B1  JSL $B8:B529

    KIT_BLOCK(0x80A1B5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88708, 0x80A1B5);                                 // $80:A1B5  JSL $B8:8708

    if (kit_yield_due(cpu)) kit_host_hook(cpu, host_call::margin_proxies_restore); // host_around: before a yield
    KIT_BLOCK(0x80A1B9, kit_cycles(kW16, kW16, {0x22}));
    {
        kit_host_hook(cpu, host_call::margin_proxies_inject);            // host_around margin_proxies_inject
        int r_ = kit_jsl<lbl::CODE_BBA849>(cpu, 0x80A1B9);               // $80:A1B9  JSL $BB:A849
        kit_host_hook(cpu, host_call::margin_proxies_restore);           // host_around margin_proxies_restore: also after a non-local return
        KIT_RESULT_UP(r_);
    }

    KIT_BLOCK(0x80A1BD, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80A49D, 0x80A1BD);                                 // $80:A1BD  JMP $A49D

block_A1C0:
    KIT_BLOCK(0x80A1C0, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0x38, 0xED, 0x85, 0xA5, 0x38, 0xFD, 0x38, 0xED, 0x85, 0xA5, 0xAA, 0xA4, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));       // $80:A1C0  LDX $1E45
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A1C0, 0x0B19))); // $80:A1C3  LDA $0B19,X
    kit_sec(cpu);                                                        // $80:A1C6  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:A1C7  SBC $088B
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A1C0, 0x76), cpu->a);                // $80:A1CA  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A1C0, 0x4A))); // $80:A1CC  LDA $4A
    kit_sec(cpu);                                                        // $80:A1CE  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A1C0, 0x0BC1))); // $80:A1CF  SBC $0BC1,X
    kit_sec(cpu);                                                        // $80:A1D2  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:A1D3  SBC $0895
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A1C0, 0x77), cpu->a);                // $80:A1D6  STA $77
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A1C0, 0x76))); // $80:A1D8  LDA $76
    kit_tax16<kNoFlags>(cpu);                                            // $80:A1DA  TAX
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A1C0, 0x8E)));        // $80:A1DB  LDY $8E
    KIT_JSL(lbl::CODE_BCB38E, 0x80A1DD);                                 // $80:A1DD  JSL $BC:B38E

    KIT_BLOCK(0x80A1E1, kit_cycles(kW16, kW16, {0x84, 0x82}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A1E1, 0x8E), cpu->y);                // $80:A1E1  STY $8E
    goto block_A1AB;                                                     // $80:A1E3  BRL $A1AB
}
