// The load-time check of the listing image against the cartridge, on a
// synthetic listing and a synthetic 256 KiB HiROM image.
#include "cart_listing_check.h"

#include "dispatch.h"
#include "game_table.h"
#include "kit_runtime.h"
#include "listing_image.h"
#include "runtime.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "synthetic_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These tests take only its address: a non-null slot marks a table row as a written routine, and
// the load test compares the pointer to see that an unaffected row kept its variant.
int some_variant(RecompCpu*) { return 0; }

const uint8_t kFirst[] = {0xA9, 0x01, 0x00, 0x60};     // $80:9000
const uint8_t kSecondA[] = {0xC2, 0x30};                // $81:A000
const uint8_t kSecondB[] = {0xE2, 0x20, 0x6B};          // $81:A010
const uint8_t kCopy[] = {0xA9, 0x01, 0x00, 0x60};       // $00:9000, the ROM of $80:9000
const uint8_t kPast[] = {0xEA, 0x6B};                   // $84:A000: past a 256 KiB image
const uint8_t kUnwritten[] = {0xEA};                    // $82:B000, no variant written
const uint8_t kUnknown[] = {0xEA};                      // a label the table does not know

// Two chunks carry the label SECOND_81A000, so a routine may be listed in pieces with a gap
// between them. A change at $81:A011 hits the second byte of kSecondB ($20), yet is reported under
// the label's own address, $81:A000. UNKNOWN and UNWRITTEN_82B000 share one address and byte, so
// the single poke at $82:B000 covers both reasons for leaving a chunk unchecked.
const ListingChunk kChunks[] = {
    {0x009000, sizeof kCopy, kCopy, "COPY_009000"},
    {0x809000, sizeof kFirst, kFirst, "FIRST_809000"},
    {0x84A000, sizeof kPast, kPast, "PAST_84A000"},
    {0x81A000, sizeof kSecondA, kSecondA, "SECOND_81A000"},
    {0x81A010, sizeof kSecondB, kSecondB, "SECOND_81A000"},
    {0x82B000, sizeof kUnknown, kUnknown, "UNKNOWN"},
    {0x82B000, sizeof kUnwritten, kUnwritten, "UNWRITTEN_82B000"},
};

const RecompTableEntry kTable[] = {
    {0x009000, 0, {some_variant, nullptr, nullptr, nullptr}, 0},
    {0x809000, 0, {some_variant, nullptr, nullptr, nullptr}, 0},
    {0x81A000, 0, {nullptr, nullptr, nullptr, some_variant}, 0},
    {0x82B000, 0, {nullptr, nullptr, nullptr, nullptr}, 0},
    {0x84A000, 0, {some_variant, nullptr, nullptr, nullptr}, 0},
};
// The numbers line up with the filled slots of kTable: 1 goes with slot 0, and 8 (bit 3) with slot
// 3 of SECOND_81A000. UNWRITTEN_82B000 has a 1 although its row is empty, and the test expects the
// empty row to decide.
const GameLabelInfo kLabels[] = {
    {"COPY_009000", 1}, {"FIRST_809000", 1}, {"SECOND_81A000", 8}, {"UNWRITTEN_82B000", 1}, {"PAST_84A000", 1}};

// The 5 is written out, unlike the chunk count: kTable and kLabels hold five entries each and must
// stay in step with it.
const ListingGame kGame{kChunks, sizeof kChunks / sizeof kChunks[0], kTable, kLabels, 5};

struct ListingCheckTest : ::testing::Test {
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000);
    ConsoleState* console = nullptr;

    // The image holds every listed byte, and at $80:A000 (offset $A000) the
    // bytes of $84:A000, which lies past its end.
    void SetUp() override {
        SyntheticImage spec;
        spec.map = SyntheticMap::kHirom;
        spec.size = 0x40000;
        // The keys are image offsets. HiROM takes the bank's low six bits times 64 KiB plus the
        // address, so $81:A010 is 0x1A010. $84:A000 would be 0x4A000, beyond the 0x40000 bytes,
        // and repeats at 0xA000. kCopy needs no entry because $00:9000 shows offset 0x9000 too.
        spec.bytes = {{0x9000, {std::begin(kFirst), std::end(kFirst)}},
                      {0x1A000, {std::begin(kSecondA), std::end(kSecondA)}},
                      {0x1A010, {std::begin(kSecondB), std::end(kSecondB)}},
                      {0x2B000, {std::begin(kUnwritten), std::end(kUnwritten)}},
                      {0xA000, {std::begin(kPast), std::end(kPast)}}};
        std::vector<uint8_t> image = synthetic_image(spec);
        console = console_create(wram.data());
        ASSERT_NE(console, nullptr);
        ASSERT_TRUE(console_load_rom(console, image.data(), static_cast<uint32_t>(image.size())));
        // The offsets above hold only for a HiROM mapping; with another one the tests would
        // compare the wrong bytes.
        ASSERT_EQ(console->cart->map_type, kMapHirom);
    }
    void TearDown() override {
        // The switched-off labels and the installed table outlive the fixture and would carry over
        // into the next test. The listing check is reset first because that puts the original
        // table back into g_dispatch, which dispatch_reset then clears up after.
        listing_check_reset();
        dispatch_reset();
        console_free(console);
    }
    // Changes the ROM byte itself, so each mirror of it shows the new value. The address must be
    // one that shows ROM.
    void poke(uint32_t addr24, uint8_t v) {
        *cart_rom_pointer(console->cart, static_cast<uint8_t>(addr24 >> 16), static_cast<uint16_t>(addr24)) = v;
    }
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (const ListingMismatch& m : listing_check_compare(kGame, console->cart))
            out.push_back(listing_mismatch_text(m));
        return out;
    }
};

TEST_F(ListingCheckTest, ListsTheWrittenRoutinesWhoseBytesDiffer) {
    struct Case {
        const char* what;
        // 0 means that nothing is poked.
        uint32_t addr;
        uint8_t value;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"identical image", 0, 0, {}},
        {"one byte differs", 0x81A011, 0x30,
         {"SECOND_81A000 ($81:A000): $81:A011 is $30 in this cartridge, $20 in the listing"}},
        // $00:9000 and $80:9000 show one ROM byte: both labels differ.
        {"a label in the mirror bank", 0x809001, 0x02,
         {"COPY_009000 ($00:9000): $00:9001 is $02 in this cartridge, $01 in the listing",
          "FIRST_809000 ($80:9000): $80:9001 is $02 in this cartridge, $01 in the listing"}},
        // Bank $84 lies past the image's end: compared with what the console
        // shows there, the image repeated ($80:A000 once more).
        {"bytes past the image end", 0x80A001, 0x60,
         {"PAST_84A000 ($84:A000): $84:A001 is $60 in this cartridge, $6B in the listing"}},
        // Not checked: a row without a variant, a label the table lacks.
        {"a routine not written", 0x82B000, 0x00, {}},
    };
    for (const Case& c : cases) {
        // Without the restored copy a changed byte would stay for the next case: the $30 at
        // $81:A011 would add a SECOND_81A000 line to each later list.
        std::vector<uint8_t> saved(console->cart->rom, console->cart->rom + console->cart->rom_size);
        if (c.addr) poke(c.addr, c.value);
        EXPECT_EQ(lines(), c.expected) << c.what;
        std::copy(saved.begin(), saved.end(), console->cart->rom);
    }
}

TEST_F(ListingCheckTest, AListedByteWithoutROMBehindItDiffers) {
    static const uint8_t kWram[] = {0xEA};
    // Bank $7E is work RAM, so there is no ROM byte to compare. The row has a variant, so the
    // chunk is checked and must count as a difference instead of being skipped.
    const ListingChunk chunks[] = {{0x7E2000, 1, kWram, "WRAM_7E2000"}};
    const RecompTableEntry table[] = {{0x7E2000, 0, {some_variant, nullptr, nullptr, nullptr}, 0}};
    const GameLabelInfo labels[] = {{"WRAM_7E2000", 1}};
    const ListingGame game{chunks, 1, table, labels, 1};
    std::vector<ListingMismatch> off = listing_check_compare(game, console->cart);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(listing_mismatch_text(off[0]),
              "WRAM_7E2000 ($7E:2000): $7E:2000 shows no ROM byte in this cartridge, $EA in the listing");
}

// At load: the differing routines' labels are switched off in the kit and
// their rows of the installed table cleared; the rest stays; the reset puts
// everything back.
TEST_F(ListingCheckTest, AtLoadSwitchesTheDifferingRoutinesOff) {
    runtime_set_dispatch_table(kTable, 5);
    recomp_table_install(kTable, 5);
    EXPECT_EQ(listing_check_at_load(console->cart), 0u) << "no game registered";
    listing_check_set_game(&kGame);
    EXPECT_EQ(listing_check_at_load(console->cart), 0u);
    EXPECT_EQ(g_dispatch.table, kTable);

    // The same cartridge has just passed the check, so this also shows that a later load compares
    // the bytes again.
    poke(0x81A011, 0x30);
    testing::internal::CaptureStderr();
    EXPECT_EQ(listing_check_at_load(console->cart), 1u);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "listing check: SECOND_81A000 ($81:A000): $81:A011 is $30 in this cartridge, $20 in the listing\n"
                   "listing check: 1 routine runs interpreted: its bytes differ from this cartridge\n");
    // The log above covers only the singular wording, so the plural is asked for directly.
    EXPECT_EQ(listing_check_summary(2), "2 routines run interpreted: their bytes differ from this cartridge");
    EXPECT_TRUE(kit_label_off(0x81A000));
    EXPECT_FALSE(kit_label_off(0x809000));
    EXPECT_FALSE(kit_label_off(0x01A000)) << "a mirror is a label of its own";
    // kTable is const, so the cleared row has to be in another table. The count stays 5 because
    // the row remains and only its variant goes: the lookup of $81:A000 still finds a row, with
    // slot 3 null.
    ASSERT_NE(g_dispatch.table, kTable);
    ASSERT_EQ(g_dispatch.count, 5u);
    EXPECT_EQ(recomp_lookup(0x81A000)->variants[3], nullptr);
    EXPECT_EQ(recomp_lookup(0x809000)->variants[0], &some_variant);

    // TearDown calls this reset again, so it must also work with nothing left to put back.
    listing_check_reset();
    EXPECT_FALSE(kit_label_off(0x81A000));
    EXPECT_EQ(g_dispatch.table, kTable);
}

} // namespace
