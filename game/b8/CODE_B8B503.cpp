// Per-frame element step of every level frame routine (JSL), just before
// CODE_80A203: a negative LivesDisplaySlot (an extra life pending) is
// cleared and CODE_B6A84B grants the life (spawning the lives display,
// whose slot then replaces the marker); then the element window inputs dp
// $BE = $088B - $1B23 (camera x over the lower bound, wrapping) and dp $C0 =
// $0895 AND $3FFF, and the element pass CODE_B8B7CF (cursor) and
// CODE_B8B89F (OAM entries). A, X and Y are what CODE_B8B89F leaves.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_B8B529 exactly.
// free bytes: $B8:B506 BPL over the grant for "bit 15 of the word $1E25 is set" (shortest)
//
// precision: reconstructed
//
//   $B8:B503  AD 25 1E     LDA $1E25
//   $B8:B506  10 07        BPL $B50F
//   $B8:B508  9C 25 1E     STZ $1E25
//   $B8:B50B  22 4B A8 B6  JSL $B6:A84B
//   $B8:B50F  AD 8B 08     LDA $088B
//   $B8:B512  38           SEC
//   $B8:B513  ED 23 1B     SBC $1B23
//   $B8:B516  85 BE        STA $BE
//   $B8:B518  AD 95 08     LDA $0895
//   $B8:B51B  29 FF 3F     AND #$3FFF
//   $B8:B51E  85 C0        STA $C0
//   $B8:B520  22 CF B7 B8  JSL $B8:B7CF
//   $B8:B524  22 9F B8 B8  JSL $B8:B89F
//   $B8:B528  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8B503_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8B503_M0X0", 0xB8B503);

    KIT_BLOCK(0xB8B503, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E25)));                 // $B8:B503  LDA $1E25
    if (kit_branch(cpu, 0xB8B503, !cpu->flag_n)) goto block_B50F;        // $B8:B506  BPL $B50F

    KIT_BLOCK(0xB8B508, kit_cycles(kW16, kW16, {0x9C, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E25), 0);                              // $B8:B508  STZ $1E25
    KIT_JSL(lbl::CODE_B6A84B, 0xB8B50B);                                 // $B8:B50B  JSL $B6:A84B

block_B50F:
    KIT_BLOCK(0xB8B50F, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x85, 0xAD, 0x29, 0x85, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $B8:B50F  LDA $088B
    kit_sec(cpu);                                                        // $B8:B512  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23))); // $B8:B513  SBC $1B23
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B50F, 0xBE), cpu->a);                // $B8:B516  STA $BE
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $B8:B518  LDA $0895
    kit_and16(cpu, 0x3FFF);                                              // $B8:B51B  AND #$3FFF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B50F, 0xC0), cpu->a);                // $B8:B51E  STA $C0
    KIT_JSL(lbl::CODE_B8B7CF, 0xB8B520);                                 // $B8:B520  JSL $B8:B7CF

    KIT_BLOCK(0xB8B524, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B89F, 0xB8B524);                                 // $B8:B524  JSL $B8:B89F

    KIT_BLOCK(0xB8B528, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8B528);                                                   // $B8:B528  RTL
}
