// The profile window's editing controls as the user meets them: "View" on
// the solved sample drawing, then buttons clicked, a slope typed, keys
// pressed on the canvas, a search run from F8 and the key help opened; the
// window is grabbed after an edit.
#include "model/numtext.h"
#include "model/rows.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/editor/gui/edit_widgets.h"
#include "profile/editor/gui/profile_window.h"
#include "window_fixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

struct EditingWindow : testsupport::ProfileWindowTest {
    // Looks up the pipe the editor has selected: SelHigh is a drawing position, its Links row
    // gives the line number in Order, and that number indexes the Lines table.
    model::SewerLine& selected()
    {
        const profile::editor::ProfileEditor& ed = form->editor();
        return model::row(st.tables.Lines, model::row(st.tables.Links, ed.ps.SelHigh).Order);
    }
    // Sends only a press, with no release, straight to the widget with sendEvent, so the handler
    // has run before the next line checks its result.
    void key(QWidget* w, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, mods);
        QApplication::sendEvent(w, &press);
    }
    void type(QLineEdit* box, const std::string& text)
    {
        // Focus comes first so that typeText lands in this box rather than in whatever widget held
        // focus before.
        box->setFocus();
        typeText(box, text);
    }
};

TEST_F(EditingWindow, buttonsAndATypedSlopeEditTheSelectedPipeAndShowItsOverlays)
{
    // The status is blanked to seven spaces so the button's effect shows as the single "S" in the
    // first place.
    selected().Status = "       ";
    child<QPushButton>("Command11")->click();
    EXPECT_EQ(selected().Status.str(), "S      ");
    EXPECT_TRUE(child<QWidget>("VSlope_1")->isVisible());
    EXPECT_TRUE(child<QWidget>("pcover_1")->isVisible());
    EXPECT_TRUE(child<QWidget>("Picdia_1")->isVisible());

    QLineEdit* text2 = child<QLineEdit>("Text2");
    // The box takes the slope in thousandths: "25" with Return gives 0.025, and later "40" gives
    // 0.04.
    type(text2, "25");
    key(text2, Qt::Key_Return);
    EXPECT_FLOAT_EQ(selected().Slope, 0.025F);
    EXPECT_EQ(text2->text(), "25");

    // The grab is saved to the scratch folder as a picture after the edit; only that it exists and
    // saves is checked.
    const QImage shot = form->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString::fromStdString((scratch / "profile_after_edit.png").string())));
}

// Tab and a right click showed no values of the pipe they selected, and an
// edit could not be seen on the canvas.
TEST_F(EditingWindow, aSelectedPipeShowsItsValuesAndEachEditIsSeenAtOnce)
{
    QLineEdit* slope = child<QLineEdit>("Text2");
    QLineEdit* cover = child<QLineEdit>("Text3");
    // Pending events are processed before each grab so that queued repaints land; without that,
    // two grabs could match even after an edit.
    auto canvas = [&] {
        QApplication::processEvents();
        return form->canvas().grab().toImage();
    };
    // Tab on the canvas selects another pipe, and the slope and cover boxes must show its values
    // formatted as the panel formats them.
    key(&form->canvas(), Qt::Key_Tab);
    EXPECT_EQ(slope->text().toStdString(), profile::editor::EditPanel::slopeText(selected().Slope));
    EXPECT_EQ(cover->text().toStdString(), model::singleText(selected().CoverMin));

    const QImage before = canvas();
    type(slope, "40");
    key(slope, Qt::Key_Return);
    EXPECT_FLOAT_EQ(selected().Slope, 0.04F);
    const QImage steep = canvas();
    EXPECT_NE(steep, before);
    // "Dia+" designs the pipe again from its ground: the steep slope goes.
    child<QPushButton>("Command26")->click();
    // Only a drop below 0.04 is required, since the redesigned slope depends on the ground.
    EXPECT_LT(selected().Slope, 0.04F);
    EXPECT_EQ(slope->text().toStdString(), profile::editor::EditPanel::slopeText(selected().Slope));
    EXPECT_NE(canvas(), steep);
}

TEST_F(EditingWindow, keysOnTheCanvasActBeforeFocusTraversal)
{
    profile::ProfileCanvas& canvas = form->canvas();
    canvas.setFocus();
    const std::int32_t start = form->editor().ps.SelHigh;
    // The canvas handles Tab before Qt's focus traversal: Tab moves one position down,
    // Shift+Backtab moves back, and Ctrl+Tab leaves the selection alone.
    key(&canvas, Qt::Key_Tab);
    EXPECT_EQ(form->editor().ps.SelHigh, start - 1);
    key(&canvas, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->editor().ps.SelHigh, start);
    key(&canvas, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->editor().ps.SelHigh, start);
    key(&canvas, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(child<QLabel>("Label8")->text(), "5");
    const float slope = selected().Slope;
    // F3 raises the selected slope by 0.005, and the vertical scroll bar is then expected to read
    // 249.
    key(&canvas, Qt::Key_F3);
    EXPECT_NEAR(selected().Slope, slope + 0.005, 1e-6);
    EXPECT_EQ(child<QScrollBar>("VScroll1")->value(), 249);
}

TEST_F(EditingWindow, f8OpensTheSearchWhichListsAndCountsTheHits)
{
    key(&form->canvas(), Qt::Key_F8);
    EXPECT_TRUE(child<QGroupBox>("Frame3")->isVisible());
    // With Option2_2 and "0" the search matches every line, so the list holds nL rows with the
    // first one current.
    child<QRadioButton>("Option2_2")->click();
    type(child<QLineEdit>("Txt1"), "0");
    child<QPushButton>("Comand1")->click();
    QListWidget* list = child<QListWidget>("List1");
    EXPECT_EQ(list->count(), st.tables.nL);
    EXPECT_EQ(list->currentRow(), 0);
    child<QPushButton>("Command24")->click();
    // rfind with position 0 tests that the last message starts with the count.
    EXPECT_EQ(dialogs.messages.back().rfind("Count: " + std::to_string(st.tables.nL), 0), 0U);
    child<QPushButton>("Command19")->click();
    EXPECT_FALSE(child<QGroupBox>("Frame3")->isVisible());
}

TEST_F(EditingWindow, theQuestionMarkShowsTheKeyHelp)
{
    EXPECT_FALSE(child<QGroupBox>("Frame9")->isVisible());
    child<QPushButton>("Command41")->click();
    EXPECT_TRUE(child<QGroupBox>("Frame9")->isVisible());
    // The help label is compared verbatim, spelling included.
    EXPECT_EQ(child<QLabel>("Label14_8")->text(), "Alt+I----->Hydrulic Iformation");
    child<QPushButton>("Command42")->click();
    EXPECT_FALSE(child<QGroupBox>("Frame9")->isVisible());
}

} // namespace
