// Fuzzes the edition key file: any bytes as the file read as its lines (a
// file over the cap as the defaults), and a write keeps every other line,
// replaces the one name and reads back, or changes nothing when the file
// was refused or the result would be over the cap.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_file.h"
#include "mod_edition.h"

namespace {

std::string read_all(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
        std::fclose(f);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    const bool fits = size <= kModKeyFileMaxBytes;
    const std::vector<std::string> lines = fits ? mod_key_lines_parse(text, size) : std::vector<std::string>{};

    // Reading: the value of the first "Wren=" line when it is a decimal dword.
    mod_registry_set_file(fuzz_file_with(data, size));
    const uint32_t wren = mod_registry_get_dword("Wren", 0xDEADBEEFu);
    bool found = false;
    for (const std::string& line : lines)
        if (line.rfind("Wren=", 0) == 0) {
            found = true;
            break;
        }
    if (!found && wren != 0xDEADBEEFu) std::abort();

    // Writing, on a copy: the other lines stay in their order, the name
    // holds its new value; a refused file is left as it was.
    static std::string copy;
    if (copy.empty()) copy = std::string(fuzz_file_with(nullptr, 0)) + ".keys";
    if (FILE* f = std::fopen(copy.c_str(), "wb")) {
        if (size && std::fwrite(data, 1, size, f) != size) std::abort();
        std::fclose(f);
    } else {
        std::abort();
    }
    mod_registry_set_file(copy.c_str());
    std::vector<std::string> want;
    size_t want_bytes = 0;
    for (const std::string& line : lines)
        if (line.rfind("WrenRom=", 0) != 0) want.push_back(line), want_bytes += line.size() + 1;
    want.push_back("WrenRom=5");
    want_bytes += 10;
    const bool written = mod_registry_set_dword("WrenRom", 5);
    if (written != (fits && want_bytes <= kModKeyFileMaxBytes)) std::abort();
    if (written) {
        if (mod_registry_get_dword("WrenRom", 0) != 5) std::abort();
        const std::string after = read_all(copy);
        if (mod_key_lines_parse(after.data(), after.size()) != want) std::abort();
    } else if (read_all(copy) != std::string(text, size)) {
        std::abort();
    }
    std::remove(copy.c_str());
    mod_registry_set_file(nullptr);
    return 0;
}
