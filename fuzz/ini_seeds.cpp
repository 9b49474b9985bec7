// Seeds of ini_fuzz: settings texts of the kinds the kit writes and reads.
#include "common/core/ini_file.h"
#include "fuzz/fuzz_support.h"

int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    kit::IniFile ini;
    ini.set("Sprites", "16", "500");
    ini.set("Sprites", "32", "-7");
    ini.set("Options", "Bitmap Dir", "/home/user/sheets");
    kitfuzz::writeSeed(dir, "crlf.ini", ini.text());
    kitfuzz::writeSeed(dir, "lf.ini", std::string("; comment\n[Sprites]\n16=+42\n\n[Other]\nkey = value\n"));
    kitfuzz::writeSeed(dir, "cr_end.ini", std::string("[Sprites]\r\n16=5\r"));
    kitfuzz::writeSeed(dir, "no_end.ini", std::string("[a]\nb=c"));
    return 0;
}
