#include "platform/ui/gui/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {

int ask(const std::string& text, const std::string& title, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton preset)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), buttons, QApplication::activeWindow());
    box.setDefaultButton(preset);
    return box.exec();
}

} // namespace

void QtDialogs::message(const std::string& text, const std::string& title)
{
    ask(text, title, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::yesNo(const std::string& text, const std::string& title)
{
    return ask(text, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

bool QtDialogs::okCancel(const std::string& text, const std::string& title)
{
    return ask(text, title, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
           == QMessageBox::Ok;
}

} // namespace ui
