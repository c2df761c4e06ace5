// Writes the user folder's files over and over, for the save-kill test:
// `qvr1_save_kill_driver DIR FIRST_GEN` works in DIR, brings up the
// synthetic machine, prints "ready" and waits for a line on its input (so a
// test can start two drivers together), then for FIRST_GEN, FIRST_GEN + 1,
// ... puts that generation's pattern into the SRAM and its number into WRAM,
// saves the SRAM through the game host's writer ("saves/save.srm") and the
// runtime's writer ("rt/save.srm"), the machine to the quick-save slot
// ("quicksave.state") and the number through the settings writer
// ("windows.ini", [KillTest] generation), and prints "gen N" once all four
// are written. It never stops by itself.
#include "runtime.h"
#include "savestate.h"
#include "settings/settings_file.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "sram_file.h"
#include "synthetic_machine.h"
#include "util/write_signals.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    // As the program: a write that cannot go on fails and ends no run.
    write_signals_setup();
    if (argc != 3) {
        std::fprintf(stderr, "usage: qvr1_save_kill_driver DIR FIRST_GEN\n");
        return 2;
    }
    if (::chdir(argv[1]) != 0) {
        std::perror(argv[1]);
        return 2;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long first = std::strtoul(argv[2], &end, 10);
    if (errno || !end || *end || first > 0x7FFFFFF0ul) return 2;
    if (!synthetic_machine_up(".", 1)) return 2;
    ConsoleState* con = runtime_console();
    uint8_t* sram = con->cart->sram;
    SramTracker tracker;
    char error[256];
    if (!sram_load(&tracker, sram, con->cart->sram_size, error, sizeof error)) {
        std::fprintf(stderr, "%s\n", error);
        return 1;
    }
    saves_set_dir("rt");
    settings_file_set_path("windows.ini");
    std::printf("ready\n");
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin)) return 1;
    for (uint32_t gen = static_cast<uint32_t>(first);; ++gen) {
        synthetic_sram_generation(gen, sram, con->cart->sram_size);
        uint8_t* marker = runtime_wram() + kSyntheticWramMarker;
        for (int i = 0; i < 4; ++i) marker[i] = static_cast<uint8_t>(gen >> (8 * i));
        if (!sram_save(&tracker, sram, con->cart->sram_size, true, error, sizeof error)) {
            std::fprintf(stderr, "%s\n", error);
            return 1;
        }
        runtime_sram_save();
        if (!savestate_write_file("quicksave.state")) return 1;
        ini_write_int("KillTest", "generation", static_cast<int>(gen));
        std::printf("gen %u\n", gen);
        std::fflush(stdout);
    }
}
