#pragma once

namespace kit {
class Prompts;
}

namespace anim {

class AnimationDocument;

// The map's file commands as the page and the window offer them: each asks what it must
// (save the changes first? which library?) and then has the document do it. They throw
// kit::Error; the callers run them through kit::runAction.
class AnimationFileCommands {
public:
    AnimationFileCommands(kit::Prompts& prompts, AnimationDocument& document);

    // The "Open" button: the library and map of the current file names read again.
    void reopen();
    void save();
    // The save the question before discarding runs: true when the map was written.
    bool saveForDiscard();
    void newMap();
    // Load Image Library: asks for a library; its animation map is read with it.
    void openLibrary();

private:
    bool mayDiscard(bool opening);

    kit::Prompts& prompts_;
    AnimationDocument& document_;
};

}  // namespace anim
