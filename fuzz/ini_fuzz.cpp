// The settings file parser: reading keys and numbers, changing one, writing the text back.
#include "common/core/ini_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    kit::IniFile ini = kit::IniFile::parse(text);
    // A file read and written unchanged keeps every byte.
    if (ini.text() != text) __builtin_trap();
    for (const char* key : {"16", "32", "Bitmap Dir", "x"}) {
        (void)ini.getInt("Sprites", key, 500);
        (void)ini.get("Options", key, "");
    }
    ini.set("Sprites", "16", "+12");
    if (ini.getInt("Sprites", "16", 0) != 12) __builtin_trap();
    (void)kit::IniFile::parse(ini.text()).text();
    return 0;
}
