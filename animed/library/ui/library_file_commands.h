#pragma once

namespace kit {
class Prompts;
}

namespace library {

class LibraryDocument;

// The library's file commands as the page's File menu and the window offer them: each asks
// what it must (save the changes first? which file?) and then has the document do it. They
// throw kit::Error; the callers run them through kit::runAction.
class LibraryFileCommands {
public:
    LibraryFileCommands(kit::Prompts& prompts, LibraryDocument& document);

    void openLibrary();
    void newLibrary();
    // Saves to the library's file, asking for one when it has none yet.
    void saveLibrary();
    // The save the question before discarding runs: true when the library was written.
    bool saveForDiscard();

private:
    kit::Prompts& prompts_;
    LibraryDocument& document_;
};

}  // namespace library
