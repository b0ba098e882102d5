#include "platform/ui/gui/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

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
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        box->defaultButton()->click();
    });
}

TEST(QtDialogs, aQuestionHasYesAndNoWithNoPreselected)
{
    ui::QtDialogs dialogs;
    Seen seen;
    answerWithDefault(seen);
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

} // namespace
