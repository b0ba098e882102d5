// QtDialogs: the program's message boxes, questions and file dialogs
// (ui::Dialogs) as Qt dialogs.
#include "platform/ui/gui/qt_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace ui {

namespace {

// Shows a modal box over the active window (a box of its own when none is active) and returns the
// button the user pressed, as a QMessageBox::StandardButton value that yesNo and okCancel compare
// against.
int ask(const std::string& text, const std::string& title, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton preset)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), buttons, QApplication::activeWindow());
    box.setDefaultButton(preset);
    return box.exec();
}

std::string chooseFile(QFileDialog::AcceptMode mode, const std::string& title,
                       const std::string& filter, const std::string& start)
{
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title),
                       QFile::decodeName(QByteArray::fromStdString(start)),
                       QString::fromStdString(filter));
    dialog.setAcceptMode(mode);
    // Opening takes only a file that exists; saving also takes a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Qt does not ask before overwriting, since the command that replaces the file asks itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The first "*.ext" in the filter becomes the default suffix: "Workbooks (*.xlsx)" gives
    // "xlsx", so a name typed as "report" comes back as "report.xlsx".
    const QRegularExpressionMatch suffix =
        QRegularExpression(R"(\*\.(\w+))").match(QString::fromStdString(filter));
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    // Cancelling, or accepting with nothing chosen, gives the empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // encodeName turns the name back into local 8-bit bytes, the inverse of the decodeName used
    // for `start`.
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

} // namespace

std::string QtDialogs::openFile(const std::string& title, const std::string& filter,
                                const std::string& start)
{
    return chooseFile(QFileDialog::AcceptOpen, title, filter, start);
}

std::string QtDialogs::saveFile(const std::string& title, const std::string& filter,
                                const std::string& start)
{
    return chooseFile(QFileDialog::AcceptSave, title, filter, start);
}

void QtDialogs::message(const std::string& text, const std::string& title)
{
    // With only OK, the button pressed tells nothing, so the result is dropped.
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
