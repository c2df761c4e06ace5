// The host calls of interpreted code (host/game/interp_host_calls.h): a
// routine whose bytes differ from the cartridge elsewhere than at its host
// call sites runs interpreted with the same widescreen result as its
// translation on the unchanged image; a site whose bytes differ gets no hook;
// the column select runs once across a yield and the interpreter's resume;
// the element drawer's size bit, a hook that rewrites A, acts interpreted too.
#include "cart_listing_check.h"
#include "host_calls.h"
#include "interp_host_calls.h"
#include "kit_index_call.h"
#include "routine_harness.h"

#include "listing_image.h"
#include "interp/interp_hooks.h"
#include "snes/system/console.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
namespace ss = wram::sprite_slots;

const ListingGame kGame{g_listing_chunks,     g_listing_chunk_count,     g_recomp_game_table,
                        g_recomp_game_labels, g_recomp_game_table_count, g_listing_host_sites,
                        g_listing_host_site_count};

constexpr uint16_t kSlot = 6;

class InterpHostCallsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(ss::YReference, 512);
        wram_word(ss::CameraY, 256);
        // The host's widened window: margin 75, width 406 (camera x 256: x 182 to 587 inside).
        host_value(host_call::screen_x_adjust, [](RecompCpu*, uint16_t) -> uint16_t { return 75; });
        host_value(host_call::screen_x_adjust_right, [](RecompCpu*, uint16_t) -> uint16_t { return 406; });
    }
    void TearDown() override {
        listing_check_reset();
        RoutineTest::TearDown();
    }
    void at(uint16_t camera_x, uint16_t x, uint16_t y) {
        wram_word(ss::CameraX, camera_x);
        wram_word(ss::PosX + kSlot, x);
        wram_word(ss::PosY + kSlot, y);
    }
    // The load-time checks on the fixture cartridge as it now stands.
    std::string load() {
        listing_check_set_game(&kGame);
        testing::internal::CaptureStderr();
        listing_check_at_load(console->cart);
        keep_pre_opcode_hooks(); // each run resets the bridge: its hooks go in again
        return testing::internal::GetCapturedStderr();
    }
};

// CODE_BDF6FF's window test with x = 182: outside the console's window (its
// left edge is camera x - 32), inside the widened one. This cartridge
// differs from the listing at $BD:F744, on a path the run does not take.
TEST_F(InterpHostCallsTest, ARoutineWhoseBytesDifferAwayFromItsSitesKeepsTheWidenedWindowInterpreted) {
    at(256, 182, 100);
    Entry e;
    const Outcome translated = run_translated(lbl::CODE_BDF6FF, e);
    EXPECT_FALSE(translated.cpu.flag_c); // inside
    EXPECT_TRUE(run_interpreted(lbl::CODE_BDF6FF, e).cpu.flag_c) << "interpreted without the hooks: the console's window";

    rom(0xBDF744, {0x01});
    const std::string log = load();
    EXPECT_NE(log.find("listing check: CODE_BDF6FF ($BD:F6FF): $BD:F744 is $01 in this cartridge"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("host call"), std::string::npos) << log; // both sites hold the listed instruction

    expect_same_state(translated, run_interpreted(lbl::CODE_BDF6FF, e), "interpreted with the hooks");
    // Reached through its (switched-off) variant, the interpreter runs it with the same result.
    expect_same_state(translated, run_direct(CODE_BDF6FF_M0X0, lbl::CODE_BDF6FF, e), "through the variant", false);
}

// A site whose bytes differ gets no hook (the other site of the routine
// keeps its own): the left margin is the cartridge's own.
TEST_F(InterpHostCallsTest, ASiteWhoseBytesDifferGetsNoHook) {
    rom(0xBDF706, {0x21}); // SBC #$0021
    const std::string log = load();
    EXPECT_NE(log.find("host call screen_x_adjust at $BD:F705 (CODE_BDF6FF): $BD:F706 is $21 in this cartridge, "
                       "$20 in the listing: no hook for interpreted code"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("$BD:F710"), std::string::npos) << log;
    at(256, 182, 100);
    EXPECT_TRUE(run_interpreted(lbl::CODE_BDF6FF, Entry{}).cpu.flag_c); // the console's margin: outside
    at(256, 224, 100); // x 224 to 256 - 33 + 406 = 629 inside
    EXPECT_FALSE(run_interpreted(lbl::CODE_BDF6FF, Entry{}).cpu.flag_c);
    at(256, 629, 100);
    EXPECT_FALSE(run_interpreted(lbl::CODE_BDF6FF, Entry{}).cpu.flag_c); // the widened width still applies
    at(256, 630, 100);
    EXPECT_TRUE(run_interpreted(lbl::CODE_BDF6FF, Entry{}).cpu.flag_c);
}

// The column upload: the host's column select before the LSR at $81:8868
// moves the column; made once whether the translation runs through, yields
// at that block and the interpreter resumes there, or the interpreter runs
// it all.
int g_selects = 0;
TEST_F(InterpHostCallsTest, TheColumnSelectRunsOnceAcrossAYieldAndResume) {
    host_hook(host_call::stream_column_select, [](RecompCpu* cpu) {
        ++g_selects;
        cpu->a = static_cast<uint16_t>(cpu->a + 0x40);
    });
    wram_word(wram::sprite_slots::CameraX, 0x0123);
    wram_word(0x08A3, 0);
    wram_word(0x0A75, 0);
    EXPECT_EQ(load(), "");
    Entry e;
    e.jsl = true;
    g_selects = 0;
    const Outcome through = run_translated(lbl::Level_DMATilemapColumnToVRAM, e);
    EXPECT_EQ(g_selects, 1);
    bool stopped_there = false;
    for (const routine_test::YieldPoint& p : yield_points(lbl::Level_DMATilemapColumnToVRAM, e)) {
        if ((p.block & 0xFFFFFF) != 0x818868) continue;
        stopped_there = true;
        g_selects = 0;
        expect_same_state(through, run_with_yield(lbl::Level_DMATilemapColumnToVRAM, e, p), "yield at $81:8868");
        EXPECT_EQ(g_selects, 1);
    }
    EXPECT_TRUE(stopped_there);
    g_selects = 0;
    expect_same_state(through, run_interpreted(lbl::Level_DMATilemapColumnToVRAM, e), "interpreted");
    EXPECT_EQ(g_selects, 1);
}

// The element walk CODE_B8B918: its window's right edge and the left test's
// margin are host values at $B8:B91B and $B8:B945. With its bytes changed on
// the path for records left of the view (not taken here), it runs
// interpreted with the widened window all the same.
TEST_F(InterpHostCallsTest, TheElementWalkKeepsItsWidenedWindowInterpreted) {
    host_value(host_call::x_to_wide, [](RecompCpu*, uint16_t x) -> uint16_t { return static_cast<uint16_t>(x + 24); });
    host_value(host_call::x_right_edge,
               [](RecompCpu*, uint16_t x) -> uint16_t { return static_cast<uint16_t>(x + 64); });
    stub(lbl::CODE_B8B9B5, routine_test::StubReturn::kRts);
    stub(lbl::CODE_B8BB2E, routine_test::StubReturn::kRts);
    // One column in view, one starting in the widened margin only, then the terminator.
    const uint16_t records[][3] = {{0x0450, 0x0210, 0x0010}, {0x0510, 0x0210, 0x0020}, {0xFFFF, 0xFFFF, 0}};
    for (uint32_t i = 0; i < 3; ++i) {
        wram_word(0xC000 + 16 * i, records[i][0]);
        wram_word(0xC002 + 16 * i, records[i][1]);
        wram_word(0xC006 + 16 * i, 8);
        wram_word(0xC008 + 16 * i, 1);
        wram_word(0xC00E + 16 * i, records[i][2]);
    }
    wram_word(0xBE, 0x0400);
    wram_word(0xC0, 0x0200);
    wram_word(0xC2, 0);
    wram_word(0xC4, 1);
    Entry e;
    e.db = 0xB8;
    const Outcome translated = run_translated(lbl::CODE_B8B918, e);
    ASSERT_EQ(translated.calls.size(), 4u); // both records drawn and collected
    EXPECT_EQ(run_interpreted(lbl::CODE_B8B918, e).calls.size(), 2u) << "without the hooks: the console's window";

    rom(0xB8B97E, {0x61}); // CMP $61 on the path left of the view
    const std::string log = load();
    EXPECT_NE(log.find("listing check: CODE_B8B918 ($B8:B918): $B8:B97E is $61 in this cartridge"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("host call"), std::string::npos) << log;
    expect_same_state(translated, run_interpreted(lbl::CODE_B8B918, e), "interpreted with the hooks");
}

// The element drawing body CODE_B8B9B5: its right limit is a host value
// (LDA #$0107 at $B8:BA14) and the size bit rewrites each item's x word in A
// before the SEP right after the addition that forms it ($B8:BA6D for rows of
// bits 8-15, $B8:BAD0 for rows of bits 0-7). With its bytes changed on the
// path for records left of the view (not taken here), it runs interpreted
// with the widened limit and the entries' x bit 8 all the same.
TEST_F(InterpHostCallsTest, TheElementDrawerKeepsItsWidenedLimitAndSizeBitInterpreted) {
    host_value(host_call::x_to_wide, [](RecompCpu*, uint16_t x) -> uint16_t { return static_cast<uint16_t>(x + 24); });
    host_hook(host_call::obj_size_bit, [](RecompCpu* cpu) {
        if (cpu->a & 0x0100) cpu->a = static_cast<uint16_t>(cpu->a | 0x8000);
    });
    for (uint32_t k = 0; k < 66; k += 2) rom_word(0xB8BCD8 + k, 0xFFFF); // every row drawn
    for (uint32_t c = 0; c < 4; ++c) rom_word(0xB8BD9C + 2 * c, static_cast<uint16_t>(8 * c));
    for (uint32_t v = 0; v < 256; ++v) {
        const uint8_t low = static_cast<uint8_t>(v ? __builtin_ctz(v) : 0);
        rom(0xB8BDDE + v, {static_cast<uint8_t>(v & (v - 1))});
        rom(0xB8BFDE + v, {static_cast<uint8_t>(8 * low)});
        rom(0xB8BEDE + v, {static_cast<uint8_t>(8 * (low + 8))});
    }
    // Two columns at x 248 and 256 of the view (the second right of the
    // console's limit), a row of bits 8-15 in the first, of bits 0-7 in the second.
    wram_word(0xC000, 0x04F8);
    wram_word(0xC002, 0x0220);
    wram_word(0xC004, 4);
    wram_word(0xC006, 16);
    wram_word(0xC00A, 0xD000);
    wram_word(0xD000, 0x0100);
    wram_word(0xD002, 0x0001);
    wram_word(0xBE, 0x0400);
    wram_word(0xC0, 0x0200);
    wram_word(0xD1, 0x71E0);
    wram_word(0x52, 0x0060);
    wram_byte(0x64, 0x80);
    wram_byte(0x55, 0x7E);
    Entry e;
    e.db = 0xB8;
    auto port = [](const Outcome& o) {
        std::vector<uint8_t> v;
        for (const auto& w : o.io)
            if (w.addr == 0x2180) v.push_back(w.value);
        return v;
    };
    const Outcome translated = run_translated(lbl::CODE_B8B9B5, e);
    ASSERT_EQ(port(translated).size(), 8u); // both items drawn
    EXPECT_EQ(port(translated)[0], 0x00);   // x 256 first (the last drawn column), its low byte
    EXPECT_EQ(translated.wram[0x64], 0xB8); // its pair has x bit 8, the second's not
    EXPECT_EQ(port(run_interpreted(lbl::CODE_B8B9B5, e)).size(), 4u) << "without the hooks: the console's limit";

    rom(0xB8BA02, {0x38}); // SEC for the CLC on the path left of the view
    const std::string log = load();
    EXPECT_NE(log.find("listing check: CODE_B8B9B5 ($B8:B9B5): $B8:BA02 is $38 in this cartridge"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("host call"), std::string::npos) << log;
    EXPECT_EQ(log.find("mend "), std::string::npos) << log;
    expect_same_state(translated, run_interpreted(lbl::CODE_B8B9B5, e), "interpreted with the hooks");
}

} // namespace

// A mend's hook for interpreted code goes in only where the cartridge holds
// both the site's and the target's listed instructions; either differing is
// logged with its byte and leaves the site without one.
TEST_F(InterpHostCallsTest, AMendIsHookedOnlyWhereItsSiteAndTargetStandAsListed) {
    auto looked = [&]() {
        testing::internal::CaptureStderr();
        std::vector<InterpHostSite> sites = interp_host_calls_at_load(console->cart, g_listing_host_sites,
                                                                      g_listing_host_site_count);
        const std::string log = testing::internal::GetCapturedStderr();
        bool hooked = false;
        for (const InterpHostSite& s : sites)
            if (s.site->kind == 'm' && s.site->addr24 == 0xB6C7C6) hooked = s.registered;
        interp_host_calls_reset();
        return std::make_pair(hooked, log);
    };
    auto [as_listed, quiet] = looked();
    EXPECT_TRUE(as_listed);
    EXPECT_EQ(quiet.find("mend spawn_failed at $B6:C7C6"), std::string::npos) << quiet;
    EXPECT_EQ(interp_hook_find(0xB6C7C6), nullptr) << "the reset takes the hook out";

    const struct {
        uint32_t at;
        uint8_t byte;
        const char* text;
    } cases[] = {
        {0xB6C7C7, 0xFB, "$B6:C7C7 is $FB in this cartridge, $F9 in the listing"}, // the site: LDA $14FB,X
        {0xB6C7D1, 0x84, "$B6:C7D1 is $84 in this cartridge, $82 in the listing"}, // the target: LDX $84
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const uint8_t was = rom_byte(c.at);
        rom(c.at, {c.byte});
        auto [hooked, log] = looked();
        EXPECT_FALSE(hooked);
        EXPECT_NE(log.find(std::string("mend spawn_failed at $B6:C7C6 to $B6:C7D0 (CODE_B6C7A8): ") + c.text +
                           ": no hook for interpreted code"),
                  std::string::npos)
            << log;
        rom(c.at, {was});
    }
}

// The speed approach's six calls by index get their hook for interpreted code
// where the cartridge holds the listed JSR; one whose bytes differ is logged
// with its byte and left without one, the others keep theirs.
TEST_F(InterpHostCallsTest, ACallByIndexIsHookedOnlyWhereItsJsrStandsAsListed) {
    const uint32_t kSites[] = {0xBFB1A4, 0xBFB1C0, 0xBFB1F6, 0xBFB20E, 0xBFB230, 0xBFB248};
    auto hooked_sites = [&](std::string* log) {
        testing::internal::CaptureStderr();
        std::vector<InterpHostSite> sites =
            interp_host_calls_at_load(console->cart, g_listing_host_sites, g_listing_host_site_count);
        *log = testing::internal::GetCapturedStderr();
        std::vector<uint32_t> hooked;
        for (const InterpHostSite& s : sites)
            if (s.site->kind == 'i' && s.registered) {
                EXPECT_EQ(s.site->target24, 9u) << "the nine rate routines";
                EXPECT_EQ(interp_hook_find(s.site->addr24), kit_index_call_preop);
                hooked.push_back(s.site->addr24);
            }
        interp_host_calls_reset();
        return hooked;
    };
    std::string log;
    EXPECT_EQ(hooked_sites(&log), std::vector<uint32_t>(std::begin(kSites), std::end(kSites)));
    EXPECT_EQ(log.find("call by index"), std::string::npos) << log;
    EXPECT_EQ(interp_hook_find(0xBFB230), nullptr) << "the reset takes the hooks out";

    const uint8_t was = rom_byte(0xBFB231);
    rom(0xBFB231, {0x57}); // JSR ($B257,X)
    std::vector<uint32_t> hooked = hooked_sites(&log);
    rom(0xBFB231, {was});
    EXPECT_EQ(hooked.size(), 5u);
    EXPECT_EQ(std::count(hooked.begin(), hooked.end(), 0xBFB230u), 0);
    EXPECT_NE(log.find("call by index of 9 targets at $BF:B230 (CODE_BFB21F): $BF:B231 is $57 in this cartridge, $55 in "
                       "the listing: no hook for interpreted code"),
              std::string::npos)
        << log;
}

// The rope columns' values of A and combines have no interpreted form, so
// their routine's window value gets no hook either (half its widening would
// draw the margins wrong); the same call elsewhere keeps its hook.
TEST_F(InterpHostCallsTest, ARoutineWithATranslatedOnlyCallHooksNoneOfItsCalls) {
    std::vector<InterpHostSite> sites =
        interp_host_calls_at_load(console->cart, g_listing_host_sites, g_listing_host_site_count);
    int rope = 0, drawing_pass = 0;
    for (const InterpHostSite& s : sites) {
        if (s.site->addr24 == 0x80A809) {
            ++rope;
            EXPECT_FALSE(s.registered);
            EXPECT_TRUE(s.translated_only);
            EXPECT_NE(interp_host_site_text(s).find("translated code only"), std::string::npos) << interp_host_site_text(s);
        }
        if (s.site->addr24 == 0xBBA8D8) drawing_pass += s.registered ? 1 : 0;
    }
    EXPECT_EQ(rope, 1);
    EXPECT_EQ(drawing_pass, 1);
    EXPECT_EQ(interp_hook_find(0x80A809), nullptr);
    interp_host_calls_reset();
}
