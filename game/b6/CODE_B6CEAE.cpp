// Checking state of the item-order game. The touch lock (bit 15 of MinigameReport) is cleared
// while the active hero (Player_GetIndexOffset_Far) stands on the ground. A report (bits 0-4 = the
// item's slot) is evaluated once (bit 14 set): an ordinary item (number below $80) equal to the
// progress count ChildLink1 counts it up, and reaching the total ChildLink3 posts message 1 with
// argument 8 and state 2; out of order posts message 1 with argument 6 and state 1; a special item
// jumps through the reaction table at $B6:CF2D (site $B6:CF2A) by its bits 0-6. An evaluated
// report is dropped (the lock kept) once the item's countdown $0DED has run out.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the reaction jump at $B6:CF2A fixes
// their length; the choice of the bit tests (a shift of the collision word, of the report word) is
// a guess that fits it.
//
// precision: effect
//
//   $B6:CEAE  22 9C 9B 80  JSL $80:9B9C
//   $B6:CEB2  A6 82        LDX $82
//   $B6:CEB4  B9 A5 12     LDA $12A5,Y
//   $B6:CEB7  4A           LSR A
//   $B6:CEB8  BD E9 13     LDA $13E9,X
//   $B6:CEBB  90 06        BCC $CEC3
//   $B6:CEBD  29 FF 7F     AND #$7FFF
//   $B6:CEC0  9D E9 13     STA $13E9,X
//   $B6:CEC3  29 1F 00     AND #$001F
//   $B6:CEC6  A8           TAY
//   $B6:CEC7  F0 14        BEQ $CEDD
//   $B6:CEC9  BD E9 13     LDA $13E9,X
//   $B6:CECC  0A           ASL A
//   $B6:CECD  10 0F        BPL $CEDE
//   $B6:CECF  B9 ED 0D     LDA $0DED,Y
//   $B6:CED2  D0 09        BNE $CEDD
//   $B6:CED4  BD E9 13     LDA $13E9,X
//   $B6:CED7  29 00 80     AND #$8000
//   $B6:CEDA  9D E9 13     STA $13E9,X
//   $B6:CEDD  6B           RTL
//   $B6:CEDE  BD E9 13     LDA $13E9,X
//   $B6:CEE1  09 00 40     ORA #$4000
//   $B6:CEE4  9D E9 13     STA $13E9,X
//   $B6:CEE7  B9 09 12     LDA $1209,Y
//   $B6:CEEA  C9 80 00     CMP #$0080
//   $B6:CEED  B0 36        BCS $CF25
//   $B6:CEEF  DD 75 13     CMP $1375,X
//   $B6:CEF2  F0 13        BEQ $CF07
//   $B6:CEF4  A9 01 FF     LDA #$FF01
//   $B6:CEF7  9D C5 14     STA $14C5,X
//   $B6:CEFA  A9 06 00     LDA #$0006
//   $B6:CEFD  9D F9 14     STA $14F9,X
//   $B6:CF00  A9 01 00     LDA #$0001
//   $B6:CF03  9D 61 15     STA $1561,X
//   $B6:CF06  6B           RTL
//   $B6:CF07  FE 75 13     INC $1375,X
//   $B6:CF0A  BD 75 13     LDA $1375,X
//   $B6:CF0D  DD 5D 14     CMP $145D,X
//   $B6:CF10  90 12        BCC $CF24
//   $B6:CF12  A9 01 FF     LDA #$FF01
//   $B6:CF15  9D C5 14     STA $14C5,X
//   $B6:CF18  A9 08 00     LDA #$0008
//   $B6:CF1B  9D F9 14     STA $14F9,X
//   $B6:CF1E  A9 02 00     LDA #$0002
//   $B6:CF21  9D 61 15     STA $1561,X
//   $B6:CF24  6B           RTL
//   $B6:CF25  29 7F 00     AND #$007F
//   $B6:CF28  0A           ASL A
//   $B6:CF29  AA           TAX
//   $B6:CF2A  7C 2D CF     JMP ($CF2D,X)
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CEAE_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    MG_JSL(lbl::Player_GetIndexOffset_Far);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_y(cpu, e, wram::SpriteCollisionFlags);
    lsr_a(cpu, e);
    lda_x(cpu, e, MinigameReport);
    if (!branch(cpu, e, !cpu->flag_c)) {  // the hero stands on the ground: the lock is lifted
        and_imm(cpu, e, 0x7FFF);
        sta_x(cpu, e, MinigameReport);
    }
    and_imm(cpu, e, 0x001F);
    tay(cpu, e);
    if (branch(cpu, e, cpu->flag_z)) MG_RTL();
    lda_x(cpu, e, MinigameReport);
    asl_a(cpu, e);
    if (branch(cpu, e, !cpu->flag_n)) goto fresh;
    lda_y(cpu, e, ItemReportTimer);  // evaluated: wait for the item's countdown
    if (branch(cpu, e, !cpu->flag_z)) MG_RTL();
    lda_x(cpu, e, MinigameReport);
    and_imm(cpu, e, 0x8000);
    sta_x(cpu, e, MinigameReport);
    MG_RTL();
fresh:
    lda_x(cpu, e, MinigameReport);
    ora_imm(cpu, e, 0x4000);
    sta_x(cpu, e, MinigameReport);
    lda_y(cpu, e, ItemNumber);
    cmp_imm(cpu, e, 0x0080);
    if (branch(cpu, e, cpu->flag_c)) goto special;
    cmp_x(cpu, e, ChildLink1);
    if (branch(cpu, e, cpu->flag_z)) goto in_order;
    lda_imm(cpu, e, 0xFF01);
    sta_x(cpu, e, MinigameMessage);
    lda_imm(cpu, e, 0x0006);
    sta_x(cpu, e, MinigameParam);
    lda_imm(cpu, e, 0x0001);
    sta_x(cpu, e, MinigamePhase);
    MG_RTL();
in_order:
    inc_x(cpu, e, ChildLink1);
    lda_x(cpu, e, ChildLink1);
    cmp_x(cpu, e, ChildLink3);
    if (branch(cpu, e, !cpu->flag_c)) MG_RTL();
    lda_imm(cpu, e, 0xFF01);
    sta_x(cpu, e, MinigameMessage);
    lda_imm(cpu, e, 0x0008);
    sta_x(cpu, e, MinigameParam);
    lda_imm(cpu, e, 0x0002);
    sta_x(cpu, e, MinigamePhase);
    MG_RTL();
special:
    and_imm(cpu, e, 0x007F);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6CF2A, 0xCF2D, lbl::CODE_B6CF39, lbl::CODE_B6CF3A, lbl::CODE_B6CF49, lbl::CODE_B6CF52);
}

} // namespace CODE_B6CEAE_ns

int CODE_B6CEAE_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CEAE_M0X0", 0xB6CEAE, CODE_B6CEAE_ns::body); }
