#include "app/gui/program_windows.h"

#include "settings/gui/form1.h"

#include <stdexcept>

namespace app::gui {

ProgramWindows::~ProgramWindows() { delete m_form1.data(); }

settings::gui::Form1* ProgramWindows::form1() const { return m_form1.data(); }

void ProgramWindows::show(const std::string& form)
{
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

} // namespace app::gui
