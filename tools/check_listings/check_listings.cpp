// Prints the routines that would run interpreted with a cartridge image: the
// written routines whose listed bytes differ from the image, one line each as
// the program's log gives them, and the program's summary line.
//
//   qvr1_check_listings IMAGE
//
// The image is read and admitted as the program admits it (a copier header
// dropped, the supported digest or the one QVR1_ALLOW_ROM_SHA256 names) and
// mapped by the console's own cartridge loader.
// Exit status: 0 when no routine differs, 1 when the list is not empty, 2
// when the image cannot be read, is not admitted or does not load.
#include "game_table.h"
#include "cart_listing_check.h"
#include "listing_image.h"
#include "rom_identity.h"
#include "snes/system/console.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qvr1_check_listings IMAGE\n");
        return 2;
    }
    char error[256] = "";
    size_t length = 0;
    uint8_t* image = rom_load_verified(argv[1], &length, error, sizeof error);
    if (!image) {
        std::fprintf(stderr, "qvr1_check_listings: %s: %s\n", argv[1], error);
        return 2;
    }
    std::vector<uint8_t> wram(0x20000);
    ConsoleState* console = console_create(wram.data());
    const bool loaded = console && console_load_rom(console, image, static_cast<uint32_t>(length));
    std::free(image);
    if (!loaded) {
        std::fprintf(stderr, "qvr1_check_listings: %s: the console does not load the image\n", argv[1]);
        if (console) console_free(console);
        return 2;
    }
    const ListingGame game{g_listing_chunks, g_listing_chunk_count, g_recomp_game_table, g_recomp_game_labels,
                           g_recomp_game_table_count};
    const std::vector<ListingMismatch> off = listing_check_compare(game, console->cart);
    console_free(console);
    for (const ListingMismatch& m : off) std::printf("%s\n", listing_mismatch_text(m).c_str());
    if (!off.empty()) std::printf("%s\n", listing_check_summary(off.size()).c_str());
    return off.empty() ? 0 : 1;
}
