// Fuzzes the readers of cartridge images: the game host's verified loader
// (copier header, size and digest), the launcher's image reader, and the
// console's cartridge parser (header scoring, map, SRAM size) on the bytes.
#include <cstdlib>
#include <cstring>

#include "fuzz_file.h"
#include "util/launcher.h"
#include "rom_identity.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = fuzz_file_with(data, size);

    char error[160];
    size_t length = 0;
    uint8_t* image = rom_load_verified(path, &length, error, sizeof error);
    if (image) {
        // Only the supported image or the one pinned for the run passes.
        if (length != kRomSupportedLength) std::abort();
        std::free(image);
    } else if (error[0] == '\0' || length != 0) {
        std::abort();
    }
    char small[8];
    image = rom_load_verified(path, &length, small, sizeof small);
    if (image) std::free(image);
    if (std::strlen(small) >= sizeof small) std::abort();

    RomFileBuffer rom{};
    if (rom_file_read(path, &rom)) rom_file_free(&rom);

    static uint8_t wram[0x20000];
    ConsoleState* con = console_create(wram);
    if (!con) std::abort();
    if (size <= 0xFFFFFFFFu && console_load_rom(con, data, static_cast<uint32_t>(size))) {
        // The loaded image and its SRAM are what the cartridge record says.
        if (!con->cart->rom || con->cart->rom_size == 0) std::abort();
        if (con->cart->sram_size && !con->cart->sram) std::abort();
        volatile uint8_t touch = con->cart->rom[con->cart->rom_size - 1];
        (void)touch;
        if (con->cart->sram_size) con->cart->sram[con->cart->sram_size - 1] ^= 1;
    }
    console_free(con);
    return 0;
}
