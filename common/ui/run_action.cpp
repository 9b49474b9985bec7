#include "common/ui/run_action.h"

#include <exception>

namespace kit {

bool runAction(Prompts& prompts, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        prompts.error(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        prompts.error(QStringLiteral("Unexpected error"));
    }
    return false;
}

}  // namespace kit
