#include "common/testing/window_checks.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

namespace kit::testing {

QStringList unnamedPictureButtons(const QWidget* root) {
    QStringList names;
    for (const QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        const auto* tool = qobject_cast<const QToolButton*>(b);
        const bool picture = !b->icon().isNull() || (tool && tool->arrowType() != Qt::NoArrow);
        if (!picture || !b->text().isEmpty()) continue;
        // Qt's own (a tab bar's scroll arrows, the menu bar's overflow) name themselves.
        if (b->objectName().startsWith("qt_") || qobject_cast<const QTabBar*>(b->parentWidget())) continue;
        // A tool button showing its action's icon takes the action's text as its own.
        if (tool && tool->defaultAction()) continue;
        if (b->accessibleName().isEmpty() || b->toolTip().isEmpty())
            names << (b->objectName().isEmpty() ? QString("(unnamed %1)").arg(b->metaObject()->className())
                                                : b->objectName());
    }
    return names;
}

}  // namespace kit::testing
