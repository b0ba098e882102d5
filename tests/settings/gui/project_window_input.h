// The project window worked as a user works it: a tab clicked with the
// mouse, a box typed over key by key.
#pragma once

#include "settings/gui/project_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <gtest/gtest.h>

#include <string>

namespace projecttest {

// A click on the tab at `position` (1 for the first) of the window's strip.
inline void clickTab(settings::gui::Form1& form, int position)
{
    QTabBar* tabs = form.tabs;
    const QPointF at = tabs->tabRect(position - 1).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, tabs->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, tabs->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tabs, &press);
    QApplication::sendEvent(tabs, &release);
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
