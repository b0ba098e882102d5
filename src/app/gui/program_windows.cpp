#include "app/gui/program_windows.h"

#include "profile/editor/gui/form2.h"
#include "settings/gui/form1.h"

#include <stdexcept>

namespace app::gui {

ProgramWindows::~ProgramWindows()
{
    delete m_form1.data();
    delete m_form2.data();
}

settings::gui::Form1* ProgramWindows::form1() const { return m_form1.data(); }

profile::editor::gui::Form2* ProgramWindows::form2() const { return m_form2.data(); }

void ProgramWindows::show(const std::string& form)
{
    if (form == "Form2") {
        showProfile();
        return;
    }
    if (form != "Form1")
        throw std::invalid_argument("The program has no window " + form);
    if (m_form1.isNull()) {
        m_form1 = new settings::gui::Form1(m_st);
        m_form1->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_form1->show();
    m_form1->raise();
    m_form1->activateWindow();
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
    }
    m_form2->view();
    m_form2->show();
    m_form2->raise();
    m_form2->activateWindow();
}

} // namespace app::gui
