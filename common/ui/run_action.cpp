/*
 * Turns whatever the action throws into one error box, decoding standard exceptions' text as local
 * 8-bit and giving others a fixed text.
 */
#include "common/ui/run_action.h"

#include <exception>

#include "common/core/error.h"

namespace kit {

bool runAction(Prompts& prompts, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        prompts.error(QString::fromLocal8Bit(messageOf(e)));
    } catch (...) {
        prompts.error(QStringLiteral("Unexpected error"));
    }
    return false;
}

}  // namespace kit
