// Form6, the infiltration table window "View": the 20 area ranges with
// their coefficients and its three buttons.
#include "settings/gui/infiltration_window.h"

#include "app/gui/panel_font.h"
#include "app/gui/twip_geometry.h"
#include "app/gui/window_commands.h"
#include "model/state.h"
#include "settings/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace settings::gui {

namespace {

// The window's design in twips.
constexpr int kClientWidth = 3705;
// Row i's top is 360 + 240·i. The last of the 20 rows, i = 19, starts at 4920 and ends at 5205.
// That is above the formula caption at 5280 and the buttons at 5520, which end at 5895, inside the
// 5955-twip client.
constexpr int kClientHeight = 5955;
constexpr int kFirstRowTop = 360;
constexpr int kRowStep = 240;
constexpr int kCaptionWidth = 804;
// The B boxes start at 960, past the 804-twip captions. The C boxes start at 2160 and end at 3255,
// inside the 3705-twip width.
constexpr int kBLeft = 960;
constexpr int kCLeft = 2160;
constexpr int kBoxWidth = 1095;
constexpr int kBoxHeight = 285;
constexpr int kButtonsTop = 5520;
constexpr int kButtonWidth = 975;
constexpr int kButtonHeight = 375;

QString qs(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// Qt::Window makes the form a window of its own although it has a parent. The table is shown
// before the font is fitted, so the fitting measures the range captions the rows then hold.
Form6::Form6(model::State& st, QWidget* parent) : QWidget(parent, Qt::Window), m_st(st)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("View"));
    build();
    showTable();
    fitFont();
    app::gui::connectCommand(m_st, *this, *Command1, [this] { Command1_Click(); });
    app::gui::connectCommand(m_st, *this, *Command16, [this] { Command16_Click(); });
    app::gui::connectCommand(m_st, *this, *Command20, [this] { Command20_Click(); });
}

void Form6::build()
{
    const auto px = [this](const app::TwipRect& r) { return app::gui::pxRect(*this, r); };
    // A fixed size, so the twip layout never has to follow a resized window.
    setFixedSize(px({0, 0, kClientWidth, kClientHeight}).size());
    const auto label = [&](const char* name, const QString& text, const app::TwipRect& r) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(px(r));
        return l;
    };
    label("Label2", QStringLiteral("AREA(ha)"), {0, 60, kCaptionWidth + 120, kBoxHeight});
    label("Label3", QStringLiteral("     B"), {kBLeft, 60, kBoxWidth, kBoxHeight});
    label("Label4", QStringLiteral("    C"), {kCLeft, 60, kBoxWidth, kBoxHeight});
    label("Label5",
          QStringLiteral("Infilt=B *Area + C") + QString(18, u' ') + QStringLiteral("(lit/s)"),
          {120, 5280, kClientWidth - 120, kBoxHeight});
    // Row i gets its caption, its B box and its C box on one top. The object names carry the index
    // from 0.
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        const int top = kFirstRowTop + kRowStep * static_cast<int>(i);
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1[i]->setGeometry(px({0, top, kCaptionWidth, kBoxHeight}));
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[i]->setGeometry(px({kBLeft, top, kBoxWidth, kBoxHeight}));
        Text2[i] = new QLineEdit(this);
        Text2[i]->setObjectName(QStringLiteral("Text2(%1)").arg(i));
        Text2[i]->setGeometry(px({kCLeft, top, kBoxWidth, kBoxHeight}));
    }
    const auto button = [&](const char* name, const QString& caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(px({left, kButtonsTop, kButtonWidth, kButtonHeight}));
        return b;
    };
    Command1 = button("Command1", QStringLiteral("Set Defult"), 120);
    Command16 = button("Command16", QStringLiteral("Save Data"), 1320);
    Command20 = button("Command20", QStringLiteral("Close"), 2640);
}

void Form6::fitFont()
{
    // Sized while the rows show the range captions, the longest they hold.
    std::vector<app::gui::FontedControl> controls{{Command1, 0}, {Command16, 0}, {Command20, 0}};
    for (QLabel* caption : Label1)
        controls.push_back({caption, 0});
    app::gui::fitPanelFont(*this, controls);
}

void Form6::showView(const std::vector<ViewRow>& rows)
{
    // The boxes are read first, so edits already typed are kept in the table that the view's rows
    // are then written into.
    takeBoxes();
    applyView(m_table, rows);
    showTable();
    show();
    raise();
    activateWindow();
}

void Form6::takeBoxes()
{
    // Only B and C are read back. The captions come from the table alone, since the labels cannot
    // be edited.
    for (std::size_t i = 0; i < m_table.size(); ++i) {
        m_table[i].b = Text1[i]->text().toStdString();
        m_table[i].c = Text2[i]->text().toStdString();
    }
}

void Form6::showTable()
{
    for (std::size_t i = 0; i < m_table.size(); ++i) {
        Label1[i]->setText(qs(m_table[i].caption));
        Text1[i]->setText(qs(m_table[i].b));
        Text2[i]->setText(qs(m_table[i].c));
    }
}

void Form6::Command1_Click()
{
    // The boxes are not read first: every edit in them is replaced by the table designTable gives.
    m_table = designTable();
    showTable();
}

void Form6::Command16_Click()
{
    takeBoxes();
    // The boxes are taken first, so what is saved is what the user sees. An empty error string
    // means the save went through, and the success message is shown in its place.
    const std::string error =
        settings::Command16_Click(m_table, infiltrationFile(model::settingsFile(m_st)));
    m_st.dialogs->message(error.empty() ? kSaveDataOk : error);
}

void Form6::Command20_Click()
{
    takeBoxes();
    // The table reaches the state's InfB and InfC only through this button. An error shows its
    // message and keeps the window open for the user to correct the boxes.
    const std::string error =
        settings::Command20_Click(m_table, m_st.tables.InfB, m_st.tables.InfC);
    if (!error.empty()) {
        m_st.dialogs->message(error);
        return;
    }
    close();
}

} // namespace settings::gui
