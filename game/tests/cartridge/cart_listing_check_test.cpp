// The player's cartridge checks the translation (host/game/cart_listing_check.h):
// a callee whose bytes differ from the cartridge is switched off and runs in
// the interpreter, under its translated caller or entered by a dispatcher's
// tail jump, with the result of the all-interpreted run of the same bytes.
#include "cart_listing_check.h"
#include "routine_harness.h"

#include "listing_image.h"
#include "snes/system/console.h"

#include <string>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

const ListingGame kGame{g_listing_chunks, g_listing_chunk_count, g_recomp_game_table, g_recomp_game_labels,
                        g_recomp_game_table_count};

class CartListingCheckTest : public routine_test::RoutineTest {
protected:
    void TearDown() override {
        listing_check_reset();
        RoutineTest::TearDown();
    }
};

// Player_GetIndexOffset_Far ($80:9B9C) is JSR $9BA0; RTL. The callee
// Player_GetIndexOffset starts with LDY #$0002; this cartridge says #$0006.
TEST_F(CartListingCheckTest, ACalleeWhoseBytesDifferRunsInterpretedUnderItsTranslatedCaller) {
    // Before any run places its caller: the fixture holds every listed byte.
    EXPECT_TRUE(listing_check_compare(kGame, console->cart).empty());
    rom(0x809BA1, {0x06});
    listing_check_set_game(&kGame);
    testing::internal::CaptureStderr();
    EXPECT_EQ(listing_check_at_load(console->cart), 1u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "listing check: Player_GetIndexOffset ($80:9BA0): $80:9BA1 is $06 in this cartridge, $02 in the "
              "listing\n"
              "listing check: 1 routine runs interpreted: its bytes differ from this cartridge\n");

    Entry entry;
    entry.jsl = true;
    Outcome mixed = run_translated(lbl::Player_GetIndexOffset_Far, entry);
    Outcome interpreted = run_interpreted(lbl::Player_GetIndexOffset_Far, entry);
    expect_same_state(interpreted, mixed, "caller translated, callee interpreted");
    EXPECT_EQ(mixed.cpu.y, 0x0006);

    // The callee's variant entered natively, by a call and by a dispatcher's
    // tail jump (the pending entry handed over): the interpreter runs it.
    for (bool tail_jump : {false, true}) {
        SCOPED_TRACE(tail_jump ? "tail jump" : "call");
        Entry e;
        e.tail_jump = tail_jump;
        Outcome d = run_direct(Player_GetIndexOffset_M0X0, lbl::Player_GetIndexOffset, e);
        expect_same_state(run_interpreted(lbl::Player_GetIndexOffset, e), d, "callee", false);
        EXPECT_EQ(d.cpu.y, 0x0006);
    }

    // Switched on again, the translation follows its listing, not this cartridge.
    listing_check_reset();
    EXPECT_EQ(run_translated(lbl::Player_GetIndexOffset_Far, entry).cpu.y, 0x0002);
}

} // namespace
