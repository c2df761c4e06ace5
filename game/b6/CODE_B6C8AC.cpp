// Phased item spawner: DB = $B6; $FFFF into the divider's dividend ($4204, a word: low byte
// first); Y = the item list of MinigameItemListTable ($B6:F276) for the controller's $10D1; its
// count byte N to the divisor ($4206, one byte); DP $4C = N - 1, DP $4E = the first entry;
// MinigameKind 3, MinigamePhase 0, MinigameState 0; the quotient ($4214) into ChildLink3 (the
// phase step); DP $4E = 0; then for each entry (A = the word, Y kept on the stack) CODE_B6C90B
// makes one item, while DP $4C, counted down, is not negative; then ChildLink1, ChildLink2 and
// ChildLink5 0 and ChildLink3 = DP $4E + 1 (the group count). RTL. A count of 0 divides by zero:
// the quotient $FFFF, and one item.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; their length is not fixed by the
// description: they end 1 byte before the next label ($B6:C90B), which stay unlisted.
//
// precision: effect
//
//   $B6:C8AC  4B           PHK
//   $B6:C8AD  AB           PLB
//   $B6:C8AE  A6 82        LDX $82
//   $B6:C8B0  A9 FF FF     LDA #$FFFF
//   $B6:C8B3  8D 04 42     STA $4204
//   $B6:C8B6  BD D1 10     LDA $10D1,X
//   $B6:C8B9  0A           ASL A
//   $B6:C8BA  A8           TAY
//   $B6:C8BB  B9 76 F2     LDA $F276,Y
//   $B6:C8BE  A8           TAY
//   $B6:C8BF  B9 00 00     LDA $0000,Y
//   $B6:C8C2  29 FF 00     AND #$00FF
//   $B6:C8C5  E2 20        SEP #$20
//   $B6:C8C7  8D 06 42     STA $4206
//   $B6:C8CA  C2 20        REP #$20
//   $B6:C8CC  3A           DEC A
//   $B6:C8CD  85 4C        STA $4C
//   $B6:C8CF  C8           INY
//   $B6:C8D0  84 4E        STY $4E
//   $B6:C8D2  A9 03 00     LDA #$0003
//   $B6:C8D5  9D 2D 15     STA $152D,X
//   $B6:C8D8  9E 61 15     STZ $1561,X
//   $B6:C8DB  9E 29 10     STZ $1029,X
//   $B6:C8DE  AD 14 42     LDA $4214
//   $B6:C8E1  9D 5D 14     STA $145D,X
//   $B6:C8E4  A4 4E        LDY $4E
//   $B6:C8E6  64 4E        STZ $4E
//   $B6:C8E8  4B           PHK
//   $B6:C8E9  AB           PLB
//   $B6:C8EA  B9 00 00     LDA $0000,Y
//   $B6:C8ED  5A           PHY
//   $B6:C8EE  20 0B C9     JSR $C90B
//   $B6:C8F1  7A           PLY
//   $B6:C8F2  C8           INY
//   $B6:C8F3  C8           INY
//   $B6:C8F4  C6 4C        DEC $4C
//   $B6:C8F6  10 F0        BPL $C8E8
//   $B6:C8F8  A6 82        LDX $82
//   $B6:C8FA  9E 75 13     STZ $1375,X
//   $B6:C8FD  9E E9 13     STZ $13E9,X
//   $B6:C900  9E C5 14     STZ $14C5,X
//   $B6:C903  A5 4E        LDA $4E
//   $B6:C905  1A           INC A
//   $B6:C906  9D 5D 14     STA $145D,X
//   $B6:C909  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C8AC_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    phk_plb(cpu, e);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_imm(cpu, e, 0xFFFF);
    sta_abs(cpu, e, 0x4204);                 // dividend
    lda_x(cpu, e, MinigameItemList);
    asl_a(cpu, e);
    tay(cpu, e);
    lda_y(cpu, e, 0xF276);                   // MinigameItemListTable
    tay(cpu, e);
    lda_y(cpu, e, 0x0000);
    and_imm(cpu, e, 0x00FF);
    sta_abs8(cpu, e, 0x4206);                // divisor: the division starts
    dec_a(cpu, e);
    sta_dp(cpu, e, ItemsLeft);
    iny(cpu, e);
    sty_dp(cpu, e, GroupMax);
    lda_imm(cpu, e, 0x0003);
    sta_x(cpu, e, MinigameKind);
    stz_x(cpu, e, MinigamePhase);
    stz_x(cpu, e, MinigameState);
    lda_abs(cpu, e, 0x4214);                 // quotient
    sta_x(cpu, e, ChildLink3);
    ldy_dp(cpu, e, GroupMax);
    stz_dp(cpu, e, GroupMax);
    for (;;) {
        KIT_BLOCK(e, 0);
        phk_plb(cpu, e);
        lda_y(cpu, e, 0x0000);
        phy(cpu, e);
        MG_JSR(lbl::CODE_B6C90B);
        ply(cpu, e);
        iny(cpu, e);
        iny(cpu, e);
        dec_dp(cpu, e, ItemsLeft);
        if (!branch(cpu, e, !cpu->flag_n)) break;
    }
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    stz_x(cpu, e, ChildLink1);
    stz_x(cpu, e, ChildLink2);
    stz_x(cpu, e, ChildLink5);
    lda_dp(cpu, e, GroupMax);
    inc_a(cpu, e);
    sta_x(cpu, e, ChildLink3);
    MG_RTL();
}

} // namespace CODE_B6C8AC_ns

int CODE_B6C8AC_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C8AC_M0X0", 0xB6C8AC, CODE_B6C8AC_ns::body); }
