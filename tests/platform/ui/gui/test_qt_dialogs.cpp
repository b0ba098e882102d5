/*
 * Tests the Qt dialogs by answering each one from a zero-delay timer, which fires only once the
 * dialog's own modal loop is running. Each answer helper must therefore be called before the
 * dialog call that blocks. The helper finds the active modal widget, records what it showed into
 * caller-owned variables, then clicks, accepts or cancels it. The test then compares those records
 * with what the dialog call returned.
 */
#include "platform/ui/gui/qt_dialogs.h"

#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Filled inside the timer callback and read only after the dialog call has returned, so it must
// outlive both.
struct Seen {
    QString title;
    QString text;
    bool noIsDefault = false;
    int buttons = 0;
};

// Answers the next message box with the default button (as Enter does) and
// notes what it showed.
void answerWithDefault(Seen& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT here only leaves the lambda; the dialog then stays open and the test
        // blocks instead of failing.
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = static_cast<int>(box->buttons().size());
        // True only when the preselected button is the box's No button.
        seen.noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        box->defaultButton()->click();
    });
}

TEST(QtDialogs, aQuestionHasYesAndNoWithNoPreselected)
{
    ui::QtDialogs dialogs;
    Seen seen;
    answerWithDefault(seen);
    // Answering with the default, which is No, makes yesNo return false.
    EXPECT_FALSE(dialogs.yesNo("Delete the old plan lines?"));
    EXPECT_EQ(seen.title, "KULDO");
    EXPECT_EQ(seen.text, "Delete the old plan lines?");
    EXPECT_EQ(seen.buttons, 2);
    EXPECT_TRUE(seen.noIsDefault);
}

TEST(QtDialogs, aMessageHasOnlyOkAndTheProgramTitle)
{
    ui::QtDialogs dialogs;
    Seen seen;
    answerWithDefault(seen);
    dialogs.message("Not found document");
    EXPECT_EQ(seen.title, "KULDO");
    EXPECT_EQ(seen.text, "Not found document");
    EXPECT_EQ(seen.buttons, 1);
}

// Answers the next file dialog: notes its title, filters and folder, then types
// `name` into it and accepts it, or cancels it when `name` is empty.
void answerFileDialog(QString& title, QStringList& filters, QString& folder, const QString& name)
{
    QTimer::singleShot(0, [&title, &filters, &folder, name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        folder = dialog->directory().absolutePath();
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(name);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

TEST(QtDialogs, fileQuestionsStartOnTheGivenFileAndAddTheFiltersSuffix)
{
    namespace fs = std::filesystem;
    // The process id in the folder name keeps parallel runs from sharing files.
    const fs::path dir = fs::temp_directory_path() / ("kuldo-dialogs-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path book = dir / "net.xlsx";
    // Writes one byte so that the file exists for the open dialog to pick.
    std::ofstream(book) << "x";
    ui::QtDialogs dialogs;
    QString title;
    QStringList filters;
    QString folder;
    const QString dirText = QString::fromStdString(dir.string());

    answerFileDialog(title, filters, folder, QString::fromStdString(book.string()));
    EXPECT_EQ(dialogs.openFile("Get Excel", "Workbooks (*.xlsx)", dir.string()), book.string());
    EXPECT_EQ(title, "Get Excel");
    EXPECT_EQ(filters, QStringList{"Workbooks (*.xlsx)"});
    EXPECT_EQ(folder, dirText);

    // The typed name has no extension, so the expected result is dir/new.xlsx.
    answerFileDialog(title, filters, folder, QString::fromStdString((dir / "new").string()));
    EXPECT_EQ(dialogs.saveFile("Set Excel", "Workbooks (*.xlsx)", book.string()),
              (dir / "new.xlsx").string())
        << "a name typed without its extension gets the filter's";
    EXPECT_EQ(folder, dirText) << "the dialog starts in the folder of the file given";

    // An empty name makes the helper reject the dialog, so saveFile returns an empty string.
    answerFileDialog(title, filters, folder, {});
    EXPECT_EQ(dialogs.saveFile("Set Excel", "Workbooks (*.xlsx)", book.string()), "");
    fs::remove_all(dir);
}

} // namespace
