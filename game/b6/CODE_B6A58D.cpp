// Minecart: spawns a spark from the init script $B5:Y (CODE_B5802F), links
// it to the cart ($1375,Y), stores its half selector A ($13E9,Y) and runs on
// into the placement CODE_B6A59E.
//
// A failed spawn (carry set) writes nothing: the half selector is pulled and
// the routine returns (mend spark_spawn_failed_A58D at $B6:A592, on to the
// RTS of CODE_B6D7B6), so neither slot 0 nor a slot still free takes the
// link or a placement. The console's bytes write both into the slot dp $86
// names whatever the carry says (a deliberate departure of the translation).
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:A592 $86 direct page, not absolute $0086 (shortest)
// free bytes: $B6:A594 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:A58D block
// stated at: $B6:A58E JSL CODE_B5802F
// stated at: $B6:A592 block
//
// precision: reconstructed
//
//   $B6:A58D  48           PHA
//   $B6:A58E  22 2F 80 B5  JSL $B5:802F
//   $B6:A592  A4 86        LDY $86  // mend spark_spawn_failed_A58D $D7B6
//   $B6:A594  A6 82        LDX $82
//   $B6:A596  8A           TXA
//   $B6:A597  99 75 13     STA $1375,Y
//   $B6:A59A  68           PLA
//   $B6:A59B  99 E9 13     STA $13E9,Y
#include "recomp_labels.h"
#include "mends.h"

// The spawn failed: the half selector pushed at the entry is pulled (A, N and Z as PLA leaves
// them) and the routine returns.
GAME_MEND(spark_spawn_failed_A58D) {
    if (!cpu->flag_c) return false;
    cpu->a = mend_ram16(cpu, static_cast<uint16_t>(cpu->s + 1));
    cpu->s = static_cast<uint16_t>(cpu->s + 2);
    cpu->flag_n = (cpu->a & 0x8000) != 0;
    cpu->flag_z = cpu->a == 0;
    return true;
}

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A58D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A58D_M0X0", 0xB6A58D);

    KIT_BLOCK(0xB6A58D, kit_cycles(kW16, kW16, {0x48, 0x22}));
    kit_pha16(cpu);                                                      // $B6:A58D  PHA
    KIT_JSL(lbl::CODE_B5802F, 0xB6A58E);                                 // $B6:A58E  JSL $B5:802F

    if (mend::spark_spawn_failed_A58D(cpu)) KIT_JMP(lbl::CODE_B6D7B6, 0xB6A592); // mend spark_spawn_failed_A58D
    KIT_BLOCK(0xB6A592, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0x8A, 0x99, 0x68, 0x99}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A592, 0x86))); // $B6:A592  LDY $86
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A592, 0x82))); // $B6:A594  LDX $82
    kit_txa16<kNoFlags>(cpu);                                            // $B6:A596  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $B6:A597  STA $1375,Y
    kit_pla16(cpu);                                                      // $B6:A59A  PLA
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $B6:A59B  STA $13E9,Y
    KIT_JMP(lbl::CODE_B6A59E, 0xB6A59B);                                 // falls into $B6:A59E
}
