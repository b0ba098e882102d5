// ProgramWindows: the secondary windows as the commands show them, each made
// when first shown and made afresh once it was closed.
#include "app/gui/program_windows.h"

#include "app/grid_commands.h"
#include "app/gui/import_window.h"
#include "app/gui/window_commands.h"
#include "app/output_config.h"
#include "app/print_excel.h"
#include "cad/command_sink.h"
#include "model/state.h"
#include "profile/editor/gui/profile_window.h"
#include "settings/gui/project_window.h"
#include "tables/gui/asbuilt_window.h"
#include "tables/gui/grid_window.h"
#include "tables/gui/output_config_window.h"

#include <stdexcept>

namespace app::gui {

namespace {

void toFront(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

// Shows the window held in `window`, making it first when it is not open.
template <typename Window> void showOne(QPointer<Window>& window, model::State& st)
{
    if (window.isNull()) {
        window = new Window(st);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    toFront(window);
}

} // namespace

// The actions of a grid window (the grid window's or the as-built
// window's, by its data's name) on the program's state.
class ProgramWindows::GridActions : public tables::gui::Form3Actions {
public:
    GridActions(model::State& st, std::string form) : m_st(st), m_name(std::move(form)) {}
    tables::EditContext editContext() override { return gridEditContext(m_st); }
    void insertRow() override
    {
        if (tables::FLEX1* c = control())
            gridInsertRow(m_st, *c);
    }
    void view(tables::View view) override
    {
        if (tables::FLEX1* c = control())
            gridView(m_st, *c, view);
    }
    void mainTable() override
    {
        if (tables::FLEX1* c = control())
            gridMainTable(m_st, *c);
    }
    void outputConfig() override { showOutputConfig(m_st); }
    void asBuilt(tables::FLEX1& c) override { gridAsBuilt(m_st, c); }
    void printExcel(const tables::GridModel& g) override
    {
        PrintExcel(m_st, g, g.Rows(), g.Cols(), "");
    }
    void message(const std::string& text) override { m_st.dialogs->message(text); }
    void run(const QWidget& window, const QString& what,
             const std::function<void()>& handler) override
    {
        runWindowCommand(m_st, window, what, handler);
    }

private:
    tables::FLEX1* control() const
    {
        auto* f = m_st.forms.find<tables::Form3>(m_name);
        return f == nullptr ? nullptr : &f->FLEX11;
    }
    model::State& m_st;
    std::string m_name;
};

ProgramWindows::ProgramWindows(model::State& st)
    : m_st(st), m_gridActions(std::make_unique<GridActions>(st, tables::kForm3)),
      m_asBuiltActions(std::make_unique<GridActions>(st, tables::kForm5))
{
}

ProgramWindows::~ProgramWindows()
{
    delete m_form1.data();
    delete m_form2.data();
    delete m_form3.data();
    delete m_form4.data();
    delete m_form5.data();
    delete m_form7.data();
}

settings::gui::Form1* ProgramWindows::form1() const { return m_form1.data(); }

profile::editor::gui::Form2* ProgramWindows::form2() const { return m_form2.data(); }

tables::gui::Form3Window* ProgramWindows::form3() const { return m_form3.data(); }

tables::gui::Form4* ProgramWindows::form4() const { return m_form4.data(); }

tables::gui::Form5Window* ProgramWindows::form5() const { return m_form5.data(); }
Form7* ProgramWindows::form7() const { return m_form7.data(); }

void ProgramWindows::show(const std::string& form)
{
    if (form == "Form1")
        showOne(m_form1, m_st);
    else if (form == "Form2")
        showProfile();
    else if (form == tables::kForm3)
        showForm3();
    else if (form == "Form4")
        showOne(m_form4, m_st);
    else if (form == tables::kForm5)
        showForm5();
    else if (form == "Form7")
        showOne(m_form7, m_st);
    else
        throw std::invalid_argument("The program has no window " + form);
}

void ProgramWindows::showForm3()
{
    tables::Form3* data = m_st.forms.find<tables::Form3>(tables::kForm3);
    if (data == nullptr) {
        cad::CommandSink out(m_st);
        data = &gridWindow(m_st, out);
    }
    // A window closed a moment ago shows the data it unloaded until it goes.
    if (!m_form3.isNull() && m_form3->form() != data)
        m_form3 = nullptr;
    if (m_form3.isNull()) {
        m_form3 = new tables::gui::Form3Window(
            *data, [this] { return Form3_Unload(m_st); }, m_gridActions.get());
        m_form3->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        m_form3->refresh();
    }
    toFront(m_form3);
}

void ProgramWindows::showForm5()
{
    tables::Form5* data = m_st.forms.find<tables::Form5>(tables::kForm5);
    if (data == nullptr) {
        cad::CommandSink out(m_st);
        data = &asBuiltWindow(m_st, out);
    }
    // Made once and kept: closing it only hides it.
    if (m_form5.isNull())
        m_form5 = new tables::gui::Form5Window(
            *data, [this] { mnuasbilt(m_st); }, m_asBuiltActions.get());
    m_form5->showTable();
    toFront(m_form5);
}

void ProgramWindows::showProfile()
{
    if (m_form2.isNull()) {
        m_form2 = new profile::editor::gui::Form2(m_st);
        m_form2->setAttribute(Qt::WA_DeleteOnClose);
        if (!m_form2->started()) {
            delete m_form2.data();
            return;
        }
        // A new window is shown first: it is put in its place then (beside
        // the main window), and "View" lays its canvas out at that size.
        toFront(m_form2);
    }
    m_form2->view();
    toFront(m_form2);
}

} // namespace app::gui
