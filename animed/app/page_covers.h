#pragma once

class QString;
class QTabWidget;
class QWidget;

// As delivered, the Level Editor and ImageLib Editor pages lie closed: each tab holds a panel
// saying the area is closed and how to open it, with the page's content laid beneath it.
namespace page_covers {

// A page whose content lies disabled under a panel, filling the page, that says the area
// is closed and how to open it; its tab can be chosen, so the panel can be seen.
QWidget* makeClosedPage(QTabWidget* pages, const char* coverName);
// The content goes beneath the closed page's cover, disabled.
void coverContent(QWidget* holder, QWidget* content);
// A closed page's content takes its holder's place in the tabs, enabled; the holder goes.
void uncoverPage(QTabWidget* pages, QWidget*& holder, QWidget* content, const QString& tab);

}  // namespace page_covers
