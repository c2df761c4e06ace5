// Fuzzes the state bundle's text rules: integer, boolean and byte-array
// look-ups, the CPU flag byte and the manifest test, on arbitrary texts.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "portable_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    static const char* const kKeys[] = {"regA", "_curFrameNo", "dspValues", "k", "flagE", ""};
    for (const char* key : kKeys) {
        int64_t v = 0;
        json_find_int(text.c_str(), key, &v);
        bool b = false;
        json_find_bool(text.c_str(), key, &b);
        uint8_t bytes[128];
        json_find_byte_array(text.c_str(), key, bytes, 128);
        json_find_byte_array(text.c_str(), key, bytes, 3);
    }
    bool ok = false;
    json_cpu_flags(text.c_str(), &ok);
    portable_state_manifest_ok(text.c_str());
    return 0;
}
