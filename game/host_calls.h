// The game's calls into the host: the places where the host extends the
// console code (the widescreen picture, the prefetch guard of the sprite
// walk). Each is named by the routines that make it and keyed by the console
// address of its call site, as the listing annotation `host NAME` on that
// line names it; a call made at several places is keyed by one of them and
// lists the others. The call runs before the instruction at its site, and a
// value or combine call stands for that instruction's operand or result.
//
// The host puts its functions behind these objects at start-up
// (host/game/game_hooks.cpp); without one each call gives its stock answer,
// the console code's own. The calls a listing line names also run for
// interpreted code where they act at one instruction (the column select,
// the element items' x word, the window values): host/game/interp_host_calls.h. Only the routines that make a call include this
// header (it is not in the routines' precompiled header), so a new call
// rebuilds those routines and the host, not the whole game.
#pragma once

#include "kit_host_calls.h"

namespace host_call {

// ---- Hooks ---------------------------------------------------------------------
// Around the sprite drawing pass (JSL $BB:A849) of the OAM passes: the
// margin proxies go in before it and come out after it returns, also after a
// non-local return and before a yield at the block of the call.
// Sites: CODE_80C96F $80:C9AD; OAM_BeginFrameAndDrawHUD $80:A1B9.
inline constinit KitHostHook margin_proxies_inject{0x80C9AD};
// Sites: CODE_80C96F $80:C9B1 (and before a yield at $80:C973);
// OAM_BeginFrameAndDrawHUD $80:A1BD (and before a yield at $80:A1B9).
inline constinit KitHostHook margin_proxies_restore{0x80C9B1};

// Level x of the tilemap column a column builder or upload is about to use:
// in A, replaced by the column to use (flags left as they were).
// Sites: CODE_8188A8 $81:88CE; Level_BuildTilemapColumn_TypeA $81:8722;
// Level_BuildTilemapColumn_TypeB $81:8E17; Level_DMATilemapColumnToVRAM $81:8868.
inline constinit KitHostHook stream_column_select{0x8188CE};

// The element pass's drawing body, right after an item's screen x word is
// formed: in A, replaced by the word whose bit 15 becomes the entry's OAM x
// bit 8 (the host sets bit 15 for an x right of 255 in the widened view;
// flags left as they were). Sites: CODE_B8B9B5 $B8:BA6D (rows of bits
// 8-15), $B8:BAD0 (rows of bits 0-7). The body also reads x_to_wide (left
// threshold $000F, right limit $0107) and the element walk CODE_B8B918
// x_to_wide ($0100) and x_right_edge ($010F).
inline constinit KitHostHook obj_size_bit{0xB8BA6D};

// End of an actor's main routine in the sprite walk, after a normal return
// (the transaction prefetch_begin opened, if any).
// Sites: CODE_BF8000 $BF:8033; CODE_BF804B $BF:806D.
inline constinit KitHostHook prefetch_end{0xBF8033};

// ---- Values --------------------------------------------------------------------
// Row builders, a new row: the camera shift's start; passed 0 for the main
// layer, 1 for the second layer.
// Sites: CODE_81890E $81:891A (0); CODE_818CEF $81:8CFB (1).
inline constinit KitHostValue stream_shift_begin{0x81891A};
// Row tail (the RTL): the builder to run again (1 main, 2 second layer), 0
// none; passed 0. Sites: CODE_818A18 $81:8A45, $81:8A6E.
inline constinit KitHostValue stream_shift_end{0x818A45};
// Row builders: a camera shift is under way (non-zero); passed 0. The row is
// then built whole, without a yield.
// Sites: CODE_81890E $81:891A; CODE_818CEF $81:8CFB.
inline constinit KitHostValue stream_shift_active{0x81891A};
// The back-step before a screen of columns; passed the native distance.
// Sites: CODE_809E32 $80:9EC4 (SBC #$0100); CODE_80C501 $80:C56E.
inline constinit KitHostValue stream_backstep{0x809EC4};
// The number of columns of a screen; passed the native count.
// Sites: CODE_809E32 $80:9ED6 (LDA #$0020); CODE_80C501 $80:C57D.
inline constinit KitHostValue stream_column_count{0x809ED6};

// Horizontal window tests of sprites: a left margin or offset from camera x
// (SBC #$0020, ADC #$0120), and a window width (ADC #$0140); the host widens
// them. Sites: CODE_BDF502 $BD:F591, $BD:F5AA, $BD:F5EA; CODE_BDF6FF
// $BD:F705; CODE_BDF751 $BD:F757; CODE_BDF78C $BD:F792; CODE_BDF88A
// $BD:F88E; the placement commands CODE_BDF8D5 $BD:F8D9, CODE_BDF9A2
// $BD:F9A6, CODE_BDF9E8 $BD:F9EC, CODE_BDFA31 $BD:FA35, CODE_BDFADB $BD:FADF,
// CODE_BDFB0D $BD:FB11, CODE_BDFCCC $BD:FCD0, CODE_BDFD00 $BD:FD04;
// CODE_BDFE7F $BD:FE95; CODE_BDFEE6 $BD:FF2E; CODE_BDFF9B $BD:FFB2.
inline constinit KitHostValue screen_x_adjust{0xBDF591};
// Sites: CODE_BDF502 $BD:F5F3; CODE_BDF6FF $BD:F710; CODE_BDF78C $BD:F79D;
// CODE_BDF88A $BD:F89C; CODE_BDF8D5 $BD:F8E5, CODE_BDF9A2 $BD:F9B7,
// CODE_BDF9E8 $BD:F9F5, CODE_BDFA31 $BD:FA3E, CODE_BDFADB $BD:FAE8,
// CODE_BDFB0D $BD:FB1E, CODE_BDFCCC $BD:FCD9, CODE_BDFD00 $BD:FD0D;
// CODE_BDFEE6 $BD:FF3C; CODE_BDFF9B $BD:FFBF.
inline constinit KitHostValue screen_x_adjust_right{0xBDF5F3};

// Visibility tests of the drawing pass: the left bound (ADC #$0030, #$0058)
// and the right edge (CMP #$0160, #$01B0) of the screen-x window.
// Sites: CODE_BBA849 $BB:A8D5, $BB:A918.
inline constinit KitHostValue x_to_wide{0xBBA8D5};
// Also the rope columns' window (CMP #$0100, passed 256).
// Sites: CODE_80A7ED $80:A809; CODE_BBA849 $BB:A8D8, $BB:A91B.
inline constinit KitHostValue x_right_edge{0x80A809};

// Sprite walk, before an actor's main routine runs: non-zero when the host
// opened a transaction that the main routine must complete whole (the
// routine then holds the yield barrier until prefetch_end); passed 0.
// Sites: CODE_BF8000 $BF:802F; CODE_BF804B $BF:8069.
inline constinit KitHostValue prefetch_begin{0xBF802F};

// Rope columns: a native screen x in the wide picture; passed x (before the
// BMI that tests it). Site: CODE_80A7ED $80:A807.
inline constinit KitHostValue x_rebase{0x80A807};

// Placement command 5, its first action: non-zero when the host took over
// a group already placed whose members lie in the widened view (it has set
// dp $76/$78, pushed EntryIndex, set EntryIndex and Y to the first member),
// so that the command runs its member loop; passed 0.
// Site: CODE_BDFB76 $BD:FB76.
inline constinit KitHostValue stream_wide_spawn_fixup{0xBDFB76};


// ---- Combines ------------------------------------------------------------------
// The OAM high-table bits of a rope column's entry. Before the ORA: a is the
// entry's size mask, b the flag word; stock: a. Site: CODE_80A7ED $80:A892.
inline constinit KitHostCombine ws_oam_high_merge{0x80A892};
// After the ORA: a is the mask, b the high-table word, c the native screen
// x; stock: a | b (A as the ORA left it). Site: CODE_80A7ED $80:A892.
inline constinit KitHostCombine ws_oam_high_merge2{0x80A892};

} // namespace host_call
