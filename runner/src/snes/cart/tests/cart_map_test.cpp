/*
 * Loads made-up cartridge images and checks which header position wins, how ROM and SRAM are
 * sized, which boards are refused and where CPU addresses land. The tests describe an image with a
 * TestRom or SyntheticImage, build its bytes, hand them to console_load_rom and then inspect
 * console->cart; the scoring test calls rom_header_score on the bytes directly. Several tests load
 * more than once into the same console, and some keep the CartState pointer from the first load,
 * so they rely on a reload filling the same object. Messages are checked by capturing stdout
 * around the load.
 */
#include <gtest/gtest.h>

#include <string>

#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "snes/system/tests/console_test_support.h"

namespace {

using CartLoad = ConsoleTest;

// Turns the pointer into an offset from the start of the loaded ROM, so a table row can state the
// expected place as a number. An unmapped address becomes $FFFFFFFF, which lies far above the
// largest image used here (4 MiB).
uint32_t rom_offset(CartState* cart, uint8_t bank, uint16_t addr) {
    uint8_t* p = cart_rom_pointer(cart, bank, addr);
    return p ? (uint32_t)(p - cart->rom) : 0xFFFFFFFFu;
}

// Must stay equal to what rom_offset returns for a null pointer, because the rows for unmapped
// addresses compare against it.
constexpr uint32_t kNull = 0xFFFFFFFFu;

} // namespace

// Crosses both header positions with and without a 512-byte copier header. The expected size is
// that of the bare image in all four rows, so a loader that kept the extra 512 bytes would fail on
// size as well as on content.
TEST_F(CartLoad, HeaderPositionPicksMapAndDropsCopierHeader) {
    struct Case {
        bool hirom, copier;
        uint32_t size;
        uint8_t map;
    } cases[] = {
        {false, false, 0x100000, kMapLorom},
        {false, true, 0x100000, kMapLorom},
        {true, false, 0x400000, kMapHirom},
        {true, true, 0x400000, kMapHirom},
    };
    for (const Case& c : cases) {
        TestRom spec;
        spec.hirom = c.hirom;
        spec.copier = c.copier;
        spec.size = c.size;
        spec.map_byte = c.hirom ? 0x21 : 0x20;
        std::vector<uint8_t> file = make_test_rom(spec);
        SCOPED_TRACE(testing::Message() << "hirom " << c.hirom << " copier " << c.copier);
        ASSERT_TRUE(console_load_rom(console, file.data(), (uint32_t)file.size()));
        CartState* cart = console->cart;
        EXPECT_EQ(cart->map_type, c.map);
        EXPECT_EQ(cart->rom_size, c.size);
        // With a copier header the image proper starts 512 bytes into the file. Comparing from the
        // start of the file would be off by that much.
        const uint8_t* image = file.data() + (c.copier ? 512 : 0);
        EXPECT_EQ(0, std::memcmp(cart->rom, image, c.size));
        // Chips nibble 2 (ROM, RAM, battery) and RAM byte 1: 2 KiB of SRAM.
        EXPECT_EQ(cart->sram_size, 2048u);
    }
}

// Covers choosing between candidates when the scores give no clear winner: two equal headers, the
// same pair shifted by 512 bytes, and an image in which nothing looks like a header.
TEST_F(CartLoad, TiesAndLowScoresKeepTheEarliestCandidate) {
    // Identical valid headers at $7FC0 and $FFC0: the LoROM one wins.
    TestRom spec;
    std::vector<uint8_t> image = make_test_rom(spec);
    // The $40 bytes run from $7FC0 to $7FFF, so the vectors are copied along with the title and
    // the checksum fields.
    std::memcpy(image.data() + 0xFFC0, image.data() + 0x7FC0, 0x40);
    // The copied reset vector is $8000, which a HiROM reading finds at image offset $8000 instead
    // of offset 0. An SEI opcode there gives the second header an equally good reset opcode;
    // otherwise the two would not tie.
    image[0x8000] = 0x78;
    ASSERT_TRUE(console_load_rom(console, image.data(), (uint32_t)image.size()));
    EXPECT_EQ(console->cart->map_type, kMapLorom);

    // The same behind a copier header: the $81C0 candidate wins, the copier
    // header is dropped.
    std::vector<uint8_t> file(512, 0);
    // The 512 zero bytes move the header from $7FC0 to $7FC0 + $200 = $81C0 in the file.
    file.insert(file.end(), image.begin(), image.end());
    ASSERT_TRUE(console_load_rom(console, file.data(), (uint32_t)file.size()));
    EXPECT_EQ(console->cart->map_type, kMapLorom);
    EXPECT_EQ(console->cart->rom_size, (uint32_t)image.size());
    // Reads the title's first byte at its unshifted place, which shows that the 512 bytes were
    // removed from the loaded ROM.
    EXPECT_EQ(console->cart->rom[0x7FC0], image[0x7FC0]);

    // No candidate above 0: the $7FC0 one, no SRAM (chips nibble 0).
    std::vector<uint8_t> blank(0x20000, 0);
    ASSERT_TRUE(console_load_rom(console, blank.data(), (uint32_t)blank.size()));
    EXPECT_EQ(console->cart->map_type, kMapLorom);
    EXPECT_EQ(console->cart->sram_size, 0u);
}

// Pins the score as a sum of independent rules: first a header that passes them all, then one
// changed byte at a time. It needs no console, since the scorer works on plain bytes.
TEST(RomHeaderScore, AddsEveryRule) {
    TestRom spec;
    std::vector<uint8_t> image = make_test_rom(spec);
    CartHeader h;
    rom_header_score(&h, image.data(), (uint32_t)image.size(), 0x7FC0);
    // The terms add up to 47, the base that the deltas below are counted from.
    EXPECT_EQ(h.score, 5 + 5 + 5 + 5 + 5 + 8 + 8 + 6);
    EXPECT_EQ(std::string(h.title), "SYNTHETIC CART       ");
    EXPECT_EQ(h.version, 1);

    // delta is the change from 47, not the value of a single rule. A broken rule can both lose its
    // bonus and add a penalty, which is how one byte can cost 14 or 28.
    struct Change {
        uint32_t offset;
        uint8_t value;
        int delta;
    } changes[] = {
        {0x7FC0 + 0x15, 0x40, -9},  // speed nibble 4
        {0x7FC0 + 0x15, 0x24, -7},  // map nibble 4
        {0x7FC0 + 0x16, 0x62, -7},  // coprocessor nibble 6
        {0x7FC0 + 0x16, 0x07, -7},  // chips nibble 7
        {0x7FC0 + 0x19, 21, -7},    // region above 20
        {0x7FC0 + 0x1E, 0x00, -14}, // checksum and complement disagree
        {0x7FC0 + 0x3D, 0x7F, -28}, // reset vector below $8000 ($7F00: opcode at $7F00)
        {0x0000, 0x4C, -3},         // JMP at the reset vector
        {0x0000, 0xDB, -12},        // STP at the reset vector
        {0x0000, 0xEA, -6},         // anything else
        {0x7FC0 + 0x14, 0x00, 0},   // title byte 20 zero: version 2
    };
    for (const Change& c : changes) {
        // Each row starts from a fresh copy, so the changes do not add up. The checksum is not
        // recomputed after a change, yet the title row expects a delta of 0, so the score must not
        // depend on the real sum of the bytes.
        std::vector<uint8_t> copy = image;
        copy[c.offset] = c.value;
        // The changed vector points to $7F00. Putting an SEI there keeps the opcode rule
        // satisfied, so the row measures the vector rule and not whatever byte happened to lie at
        // that place.
        if (c.offset == 0x7FC0 + 0x3D) copy[0x7F00] = 0x78;
        rom_header_score(&h, copy.data(), (uint32_t)copy.size(), 0x7FC0);
        EXPECT_EQ(h.score, 47 + c.delta) << "offset " << std::hex << c.offset;
    }
    image[0x7FC0 + 0x14] = 0;
    // $7FBF is the byte just before the header. It is reported as chip_type here, in the version 2
    // case.
    image[0x7FBF] = 0x10;
    rom_header_score(&h, image.data(), (uint32_t)image.size(), 0x7FC0);
    EXPECT_EQ(h.version, 2);
    EXPECT_EQ(h.chip_type, 0x10);
}

// Checks how the ROM buffer is filled when the image size is not a power of two: the buffer grows
// to the next power of two and the image's last part is repeated up to the end.
TEST_F(CartLoad, NonPowerOfTwoImagesRepeatTheirTail) {
    TestRom spec;
    spec.size = 0x300000; // 3 MiB: the last 1 MiB repeats
    std::vector<uint8_t> image = make_test_rom(spec);
    ASSERT_TRUE(console_load_rom(console, image.data(), (uint32_t)image.size()));
    CartState* cart = console->cart;
    ASSERT_EQ(cart->rom_size, 0x400000u);
    EXPECT_EQ(0, std::memcmp(cart->rom, image.data(), image.size()));
    // 3 MiB is 2 MiB plus 1 MiB, so the part at $200000 must show up again at $300000 to fill the
    // 4 MiB buffer.
    EXPECT_EQ(0, std::memcmp(cart->rom + 0x300000, image.data() + 0x200000, 0x100000));

    spec.size = 5 * 0x8000; // 160 KiB: 256 KiB buffer, the last 32 KiB three more times
    image = make_test_rom(spec);
    ASSERT_TRUE(console_load_rom(console, image.data(), (uint32_t)image.size()));
    // Uses the cart pointer taken before this second load, so the console has to keep the same
    // CartState across loads.
    ASSERT_EQ(cart->rom_size, 0x40000u);
    // Five 32 KiB blocks are 4 + 1. Block 4, at offset $20000, is the odd one and has to fill
    // blocks 5, 6 and 7 as well.
    for (uint32_t block = 5; block < 8; block++)
        EXPECT_EQ(0, std::memcmp(cart->rom + block * 0x8000, image.data() + 0x20000, 0x8000))
            << "block " << block;
}

// Covers the two refusals and their exact messages. The wording is part of the expectation, so a
// change to either text in the loader must be made here too.
TEST_F(CartLoad, RefusesSmallImagesAndUnsupportedDspBoards) {
    // One byte short of 32 KiB, the largest size that is still refused; the synthetic 32 KiB image
    // further down does load.
    std::vector<uint8_t> small(32767, 0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(console_load_rom(console, small.data(), (uint32_t)small.size()));
    // Fetching the text also ends the capture. gtest allows one stdout capture at a time, so this
    // has to happen before the next one starts.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Failed to load rom: rom to small (32767 bytes)\n");

    // Cartridge type 03 loads with map byte 20 in the board table below; together with map byte 21
    // it is refused.
    TestRom spec;
    spec.map_byte = 0x21;
    spec.cart_type = 0x03;
    std::vector<uint8_t> image = make_test_rom(spec);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(console_load_rom(console, image.data(), (uint32_t)image.size()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Failed to load rom: unsupported NEC DSP board (map=21, cartridge type=03)\n");
}

// Pairs header bytes with the board and SRAM size they must lead to. An uncapped size is 1024 <<
// ram_byte, so 3 gives $2000 (8 KiB) and $0A would give 1 MiB, which the map limits to
// kSramMaxBanked. SuperFX falls back to 64 KiB when the byte is 0, while the CX4 row gets no SRAM
// although its byte is 3.
TEST_F(CartLoad, CoprocessorBoardsAndSramSizes) {
    struct Case {
        const char* name;
        bool hirom;
        uint8_t map_byte, cart_type, ram_byte, chip_type;
        const char* title;
        bool loads;
        uint8_t map;
        uint32_t sram;
    } cases[] = {
        {"lorom without RAM chips", false, 0x20, 0x00, 0x03, 0, nullptr, true, kMapLorom, 0},
        {"lorom 8 KiB", false, 0x20, 0x02, 0x03, 0, nullptr, true, kMapLorom, 0x2000},
        // The header may ask for up to 2 TiB; the map addresses 512 KiB.
        {"lorom capped", false, 0x20, 0x02, 0x1F, 0, nullptr, true, kMapLorom, kSramMaxBanked},
        {"hirom capped", true, 0x21, 0x02, 0x0A, 0, nullptr, true, kMapHirom, kSramMaxBanked},
        {"superfx default RAM", false, 0x20, 0x15, 0x00, 0, nullptr, true, kMapSuperFx, 65536},
        {"superfx capped", false, 0x20, 0x15, 0x1F, 0, nullptr, true, kMapSuperFx,
         kSramMaxSuperFx},
        {"sa1", false, 0x23, 0x35, 0x03, 0, nullptr, true, kMapSa1, 0x2000},
        {"cx4", false, 0x20, 0xF3, 0x03, 0x10, nullptr, true, kMapCx4, 0},
        {"dsp1 lorom", false, 0x20, 0x03, 0x00, 0, nullptr, true, kMapDsp1Lorom, 0},
        {"dsp1 hirom", true, 0x31, 0x05, 0x03, 0, kDsp1HiromTitle, true, kMapDsp1Hirom, 0x2000},
        {"dsp1 hirom capped", true, 0x31, 0x05, 0x05, 0, kDsp1HiromTitle, true, kMapDsp1Hirom,
         kSramMaxDsp1Hirom},
        {"dsp1 hirom, other title", true, 0x31, 0x05, 0x03, 0, nullptr, false, 0, 0},
        {"dsp board, other layout", false, 0x20, 0x05, 0x01, 0, nullptr, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRom spec;
        spec.hirom = c.hirom;
        spec.map_byte = c.map_byte;
        spec.cart_type = c.cart_type;
        spec.ram_byte = c.ram_byte;
        spec.chip_type = c.chip_type;
        // A null title keeps the TestRom default. The DSP-1 HiROM rows depend on this: the same
        // header bytes load under kDsp1HiromTitle and are refused under the default title.
        if (c.title) spec.title = c.title;
        std::vector<uint8_t> image = make_test_rom(spec);
        testing::internal::CaptureStdout();
        bool loaded = console_load_rom(console, image.data(), (uint32_t)image.size());
        // Ends the capture and drops the text. It comes before the assertion so that a failing row
        // cannot leave stdout captured for the tests that follow.
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(loaded, c.loads);
        // Refused rows carry 0 for map and SRAM as fillers; nothing was loaded that they could be
        // compared with.
        if (!loaded) continue;
        EXPECT_EQ(console->cart->map_type, c.map);
        EXPECT_EQ(console->cart->sram_size, c.sram);
    }

    // The same type F3 as the CX4 row, but with sub-type 02 instead of 10: the image still loads,
    // as plain LoROM, after a warning.
    TestRom spec;
    spec.cart_type = 0xF3;
    spec.chip_type = 0x02;
    std::vector<uint8_t> image = make_test_rom(spec);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(console_load_rom(console, image.data(), (uint32_t)image.size()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Warning! Unmodelled custom coprocessor ($FFBF sub-type 02) — its register window "
              "is unbacked; expect off-rails reads.\n");
    EXPECT_EQ(console->cart->map_type, kMapLorom);
}

TEST_F(CartLoad, LoromMapTable) {
    TestRom spec; // 1 MiB, 2 KiB SRAM
    load(spec);
    CartState* cart = console->cart;
    // The mapped rows follow ((bank & $7F) << 15 | (addr & $7FFF)) % size. For $41:1234 that is
    // $208000 + $1234 = $209234, and modulo 1 MiB it is $009234. The kNull rows are low halves of
    // banks $00-$3F, the work RAM banks $7E-$7F, and the low halves of $70 and $F0, where SRAM
    // sits.
    struct Case {
        uint8_t bank;
        uint16_t addr;
        uint32_t offset;
    } cases[] = {
        {0x00, 0x8000, 0x000000}, {0x00, 0xFFFF, 0x007FFF}, {0x01, 0x8000, 0x008000},
        {0x80, 0x8000, 0x000000}, {0x1F, 0xFFFF, 0x0FFFFF}, {0x20, 0x8000, 0x000000}, // 1 MiB mirror
        {0x40, 0x0000, 0x000000}, {0x41, 0x1234, 0x009234}, {0xC0, 0x8000, 0x000000},
        {0x00, 0x7FFF, kNull},    {0x3F, 0x6000, kNull},    {0x7E, 0x8000, kNull},
        {0x7F, 0x8000, kNull},    {0x70, 0x0000, kNull},    {0xF0, 0x7FFF, kNull},
        {0x70, 0x8000, 0x000000 + (0x70u << 15) % 0x100000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rom_offset(cart, c.bank, c.addr), c.offset)
            << std::hex << (int)c.bank << ":" << c.addr;

    // SRAM: every index masked with the size.
    cart_write(cart, 0xF0, 0x0000, 0x11);
    EXPECT_EQ(cart->sram[0], 0x11);
    EXPECT_EQ(cart_read(cart, 0x70, 0x0000), 0x11);
    // The mask for 2 KiB is $7FF, so $0800 wraps to index 0. Bank $71 lands there too, since a
    // step of one bank is a multiple of 2 KiB.
    EXPECT_EQ(cart_read(cart, 0x70, 0x0800), 0x11);
    EXPECT_EQ(cart_read(cart, 0x71, 0x0000), 0x11);
    cart->sram[0x7FF] = 0x22;
    // $7FFF & $7FF is $7FF, the last SRAM byte.
    EXPECT_EQ(cart_read(cart, 0xF0, 0x7FFF), 0x22);
    EXPECT_EQ(cart_read(cart, 0xFF, 0x7FFF), 0x22);
    // ROM is read-only; unmapped reads are 0.
    uint8_t before = cart->rom[0];
    // Writes the complement, which differs from the stored byte whatever that is, so a write that
    // got through would be noticed.
    cart_write(cart, 0x00, 0x8000, (uint8_t)~before);
    EXPECT_EQ(cart_read(cart, 0x00, 0x8000), before);
    EXPECT_EQ(cart_read(cart, 0x00, 0x6000), 0);

    // Without SRAM the SRAM banks hold ROM.
    spec.cart_type = 0x00;
    load(spec);
    EXPECT_EQ(cart->sram, nullptr);
    // $70 << 15 is $380000, and modulo 1 MiB it is $80000. The same address was null above, while
    // SRAM was present.
    EXPECT_EQ(rom_offset(cart, 0x70, 0x0000), (0x70u << 15) % 0x100000);
}

// Checks the 64 KiB bank layout on a full 4 MiB image, so offsets do not wrap, and the SRAM window
// at $6000-$7FFF.
TEST_F(CartLoad, HiromMapTable) {
    TestRom spec;
    spec.hirom = true;
    spec.map_byte = 0x21;
    spec.size = 0x400000;
    spec.ram_byte = 0x03; // 8 KiB
    load(spec);
    CartState* cart = console->cart;
    // The mapped rows follow (bank & $3F) << 16 | addr, so $80:FFFF gives $00FFFF and $FF:FFFF
    // gives $3FFFFF. Banks $40 and $C0 show ROM below $8000 as well, while banks $00-$3F have it
    // in their upper half.
    struct Case {
        uint8_t bank;
        uint16_t addr;
        uint32_t offset;
    } cases[] = {
        {0x00, 0x8000, 0x008000}, {0x3F, 0xFFFF, 0x3FFFFF}, {0x80, 0xFFFF, 0x00FFFF},
        {0xC0, 0x0000, 0x000000}, {0xFF, 0xFFFF, 0x3FFFFF}, {0x40, 0x6000, 0x006000},
        {0x00, 0x7FFF, kNull},    {0x20, 0x6000, kNull}, {0x7E, 0x0000, kNull},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rom_offset(cart, c.bank, c.addr), c.offset)
            << std::hex << (int)c.bank << ":" << c.addr;

    // $20:6000 and $A0:6000 both address index ($20 << 13) masked: 0.
    cart_write(cart, 0xA0, 0x6000, 0x5A);
    EXPECT_EQ(cart_read(cart, 0x20, 0x6000), 0x5A);
    EXPECT_EQ(cart->sram[(0x20 << 13) & 0x1FFF], 0x5A);
    // $7FFF & $1FFF is $1FFF, so the top of the window in bank 0 reaches the last of the 8 KiB.
    cart_write(cart, 0x00, 0x7FFF, 0x33);
    EXPECT_EQ(cart->sram[0x1FFF], 0x33);
    // In bank $40 the address $6000 belongs to ROM; the SRAM window does not extend there.
    EXPECT_EQ(cart_read(cart, 0x40, 0x6000), cart->rom[0x6000]);
    EXPECT_EQ(cart_read(cart, 0x00, 0x1000), 0);
}

// Checks that boards with a chip answer through that chip: SA-1 for its ROM view, DSP-1 for its
// ports.
TEST_F(CartLoad, StockCoprocessorBoardsRouteToAbsentChips) {
    TestRom spec;
    spec.cart_type = 0x35; // SA-1: the chip maps the ROM's first quarter at $00:8000
    load(spec);
    EXPECT_TRUE(cart_has_sa1(console->cart));
    EXPECT_EQ(cart_read(console->cart, 0x00, 0x8000), console->cart->rom[0]);
    EXPECT_EQ(cart_rom_pointer(console->cart, 0x00, 0x8000), console->cart->rom);

    spec.cart_type = 0x03; // DSP-1 on LoROM: present, firmware-free, its idle data port reads 0
    spec.ram_byte = 0;
    load(spec);
    EXPECT_TRUE(cart_has_dsp1(console->cart));
    EXPECT_NE(console->cart->dsp1, nullptr);
    // Ports are recognised by address in the mirror bank $80 as well; $7000 selects port 1.
    EXPECT_TRUE(cart_in_dsp1_ports(console->cart, 0x80, 0x7000));
    EXPECT_EQ(dsp1_port_index(0x7000), 1);
    // A port has no memory behind it to point at, so the pointer is null while a read still
    // returns a byte.
    EXPECT_EQ(cart_rom_pointer(console->cart, 0x00, 0x6000), nullptr);
    EXPECT_EQ(cart_read(console->cart, 0x00, 0x6000), 0);
    EXPECT_EQ(rom_offset(console->cart, 0x00, 0x8000), 0u);
}

// Checks the image builder and the loader against each other: first the header bytes as built,
// then the same facts as seen by the console after loading.
TEST_F(CartLoad, SyntheticImagesLoadAsTheirSpecSays) {
    struct Case {
        const char* name;
        SyntheticMap map;
        uint32_t size, sram;
        bool fast;
        // size_code is the exponent in 1024 << code: $05 is 32 KiB, $0A is 1 MiB and $0C is 4 MiB.
        // The fast HiROM row has map byte $31, which is $21 with bit 4 set.
        uint8_t map_type, map_byte, size_code;
    } cases[] = {
        {"lorom 32 KiB, no RAM", SyntheticMap::kLorom, 0x8000, 0, false, kMapLorom, 0x20, 0x05},
        {"lorom 1 MiB, 8 KiB", SyntheticMap::kLorom, 0x100000, 0x2000, false, kMapLorom, 0x20, 0x0A},
        {"hirom 4 MiB, 2 KiB, fast", SyntheticMap::kHirom, 0x400000, 0x800, true, kMapHirom, 0x31, 0x0C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyntheticImage spec;
        spec.map = c.map;
        spec.size = c.size;
        spec.sram_size = c.sram;
        spec.fast_rom = c.fast;
        spec.title = "SPEC";
        spec.reset = 0x8123;
        spec.nmi = 0x9000;
        // The same two opcodes (CLC, XCE) go where the CPU will find $8123: image offset $0123 for
        // LoROM, which drops address bit 15, and $8123 for HiROM. The reads at the end of the loop
        // check this.
        spec.bytes = {{c.map == SyntheticMap::kHirom ? 0x8123u : 0x0123u, {0x18, 0xFB}}};
        std::vector<uint8_t> image = synthetic_image(spec);
        ASSERT_EQ(image.size(), c.size);
        const uint8_t* h = image.data() + synthetic_header_offset(c.map);
        // The title field is 21 bytes padded with spaces and has no terminator, so the length is
        // given explicitly.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(h), 21), "SPEC                 ");
        EXPECT_EQ(h[0x15], c.map_byte);
        EXPECT_EQ(h[0x17], c.size_code);
        // The checksum is the sum of the bytes (any checksum and its
        // complement add $FF + $FF to it).
        uint16_t sum = 0;
        // The sum wraps at 16 bits, like the header field it is compared with.
        for (uint8_t b : image) sum = static_cast<uint16_t>(sum + b);
        const uint16_t complement = static_cast<uint16_t>(h[0x1C] | h[0x1D] << 8);
        const uint16_t checksum = static_cast<uint16_t>(h[0x1E] | h[0x1F] << 8);
        EXPECT_EQ(static_cast<uint16_t>(complement ^ checksum), 0xFFFF);
        EXPECT_EQ(sum, checksum);

        ASSERT_TRUE(console_load_rom(console, image.data(), (uint32_t)image.size()));
        console_reset(console, 1);
        EXPECT_EQ(console->cart->map_type, c.map_type);
        EXPECT_EQ(console->cart->sram_size, c.sram);
        EXPECT_EQ(read(0xFFFC) | read(0xFFFD) << 8, 0x8123);
        EXPECT_EQ(read(0xFFEA) | read(0xFFEB) << 8, 0x9000);
        // One nmi value in the spec fills both vectors: $FFEA for native mode and $FFFA for
        // emulation mode.
        EXPECT_EQ(read(0xFFFA) | read(0xFFFB) << 8, 0x9000);
        EXPECT_EQ(read(0xFFFE) | read(0xFFFF) << 8, 0); // no IRQ vector asked for
        EXPECT_EQ(read(0x8123), 0x18);
        EXPECT_EQ(read(0x8124), 0xFB);
    }
}
