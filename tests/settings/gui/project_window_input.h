// The project window worked as a user works it: a tab clicked with the
// mouse, a box typed over key by key.
#pragma once

#include "settings/gui/project_window.h"
#include "support/gui/mouse.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <gtest/gtest.h>

#include <string>

namespace projecttest {

// A click on the tab at `position` (1 for the first) of the window's strip.
inline void clickTab(settings::gui::Form1& form, int position)
{
    QTabBar* tabs = form.tabs;
    testsupport::leftClick(*tabs, tabs->tabRect(position - 1).center());
}

// Replaces the text of the shown `box` by typing `text` into it.
inline void typeInto(QLineEdit* box, const std::string& text)
{
    ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
    box->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(box, &del);
    for (const QChar c : QString::fromStdString(text)) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &key);
    }
}

} // namespace projecttest
