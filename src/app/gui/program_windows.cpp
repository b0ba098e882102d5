#include "app/gui/program_windows.h"

#include "app/grid_commands.h"
#include "cad/command_sink.h"
#include "model/state.h"
#include "settings/gui/form1.h"
#include "tables/gui/form3_window.h"

#include <stdexcept>

namespace app::gui {

namespace {

void toFront(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

ProgramWindows::~ProgramWindows()
{
    delete m_form1.data();
    delete m_form3.data();
}

settings::gui::Form1* ProgramWindows::form1() const { return m_form1.data(); }

tables::gui::Form3Window* ProgramWindows::form3() const { return m_form3.data(); }

void ProgramWindows::show(const std::string& form)
{
    if (form == tables::kForm3) {
        showForm3();
        return;
    }
    if (form != "Form1")
        throw std::invalid_argument("The program has no window " + form);
    if (m_form1.isNull()) {
        m_form1 = new settings::gui::Form1(m_st);
        m_form1->setAttribute(Qt::WA_DeleteOnClose);
    }
    toFront(m_form1);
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
        m_form3 = new tables::gui::Form3Window(*data, [this] { return Form3_Unload(m_st); });
        m_form3->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        m_form3->refresh();
    }
    toFront(m_form3);
}

} // namespace app::gui
