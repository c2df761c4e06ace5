// Choosing the cartridge image: the open-file dialog, the identity check and
// the remembered path in the Paths section of the settings file.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>

#include "app/host_session.h"
#include "rom_identity.h"
#include "settings/settings_file.h"
#include "util/env.h"

namespace {

constexpr const char* kRomKey = "QVR1";
constexpr size_t kRomMessageBytes = 192;

// True when the image at path passes the identity check; the image itself is
// not kept. The check's message is left in error.
bool rom_path_verifies(const char* path, char (&error)[kRomMessageBytes]) {
    size_t length = 0;
    uint8_t* image = rom_load_verified(path, &length, error, sizeof error);
    if (!image) return false;
    std::free(image);
    return true;
}

} // namespace

// What the program admits, for the box that refuses an image.
std::string rom_expected_text() {
    char digest[65];
    const uint8_t* supported = rom_supported_digest();
    for (int i = 0; i < 32; ++i) std::snprintf(digest + 2 * i, 3, "%02x", supported[i]);
    char text[640];
    std::snprintf(text, sizeof text,
                  "QVR1Recomp runs the game's own cartridge image: %zu bytes (%zu with a %zu-byte copier header) "
                  "with SHA-256 %s. A modified image of that size is admitted for one run with "
                  "QVR1_ALLOW_ROM_SHA256=<its SHA-256> in the environment.",
                  kRomSupportedLength, kRomSupportedLength + kRomCopierHeaderBytes, kRomCopierHeaderBytes, digest);
    return text;
}

const char kRomDialogTitle[] = "Choose your QVR1 USA v1.0 ROM";

char* rom_path_choose_dialog() {
    // Label/pattern pairs, each text ending in a NUL, the list in a second one.
    static const char kFilter[] = "SNES ROM\0*.sfc;*.smc\0All files\0*.*\0";
    for (;;) {
        char* path = open_file_dialog(kRomDialogTitle, kFilter);
        if (!path) return nullptr;
        char error[kRomMessageBytes] = "";
        if (rom_path_verifies(path, error)) {
            // The cartridge runs either way; one that is not remembered is
            // said, since the next start would not find it: not yet (the
            // file refused it; a later save stores it), or not at all.
            char why[kIniRefusalBytes] = "";
            TextNames why_names = {};
            const IniWrite kept = ini_write_path(kRomKey, path, why, sizeof why, &why_names);
            if (kept != IniWrite::kSaved) {
                // The cartridge's path and the settings file's names, each
                // where it stands: a line too long for them cuts the file
                // names first, then the cartridge's, never the words.
                const TextPart parts[] = {{"the cartridge ", kTextWords, false},
                                          {path, kFileNameRank + 1, true},
                                          {kept == IniWrite::kPending ? " is not yet remembered: "
                                                                      : " is not remembered for the next start: ",
                                           kTextWords, false}};
                std::string text;
                TextNames names = {};
                text_parts_join(parts, 3, &text, &names);
                text_names_take(&names, &why_names, text.size(), std::strlen(why));
                text += why;
                settings_notice_all(text.c_str(), &names);
            }
            return path;
        }
        std::free(path);
        // The check's message, then what the program admits.
        const std::string text = std::string(error) + "\n\n" + rom_expected_text();
        host_error_box("Unsupported ROM", text.c_str());
    }
}

char* rom_path_remembered() {
    // Nobody can answer the picker in a hidden run: it says why the
    // remembered image is no longer used and asks nothing.
    const bool hidden = env_flag("QVR1_SMOKE_TEST_HIDDEN");
    if (char* path = ini_read_path(kRomKey)) {
        char error[kRomMessageBytes] = "";
        if (rom_path_verifies(path, error)) return path;
        if (hidden) {
            // Forgotten is said only once the file no longer holds it.
            char why[kIniRefusalBytes] = "";
            const IniWrite forgot = ini_write_path(kRomKey, nullptr, why, sizeof why);
            if (forgot == IniWrite::kSaved)
                std::fprintf(stderr, "QVR1Recomp: the remembered cartridge %s was refused and forgotten: %s\n", path,
                             error);
            else
                std::fprintf(stderr, "QVR1Recomp: the remembered cartridge %s was refused (%s) and is %s: %s\n", path,
                             error, forgot == IniWrite::kPending ? "not yet forgotten" : "still remembered", why);
            std::fflush(stderr);
        } else {
            ini_write_path(kRomKey, nullptr);
        }
        std::free(path);
    }
    if (hidden) return nullptr;
    return rom_path_choose_dialog();
}
