#pragma once
#include <string>

namespace kit {
class Prompts;
}

// The question a level reader asks for a code it cannot translate: "Onbekend karakter: "
// followed by the code and " Exit ?", with Yes and No. True is Yes.
bool askUnknownCode(kit::Prompts& prompts, const std::string& shown);
