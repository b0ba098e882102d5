#include "app/gui/program_windows.h"

#include "settings/gui/form1.h"
#include "tables/gui/form4.h"

#include <stdexcept>

namespace app::gui {

namespace {

// Shows the window held in `window`, making it first when it is not open.
template <typename Window> void showOne(QPointer<Window>& window, model::State& st)
{
    if (window.isNull()) {
        window = new Window(st);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

ProgramWindows::~ProgramWindows()
{
    delete m_form1.data();
    delete m_form4.data();
}

settings::gui::Form1* ProgramWindows::form1() const { return m_form1.data(); }

tables::gui::Form4* ProgramWindows::form4() const { return m_form4.data(); }

void ProgramWindows::show(const std::string& form)
{
    if (form == "Form1")
        showOne(m_form1, m_st);
    else if (form == "Form4")
        showOne(m_form4, m_st);
    else
        throw std::invalid_argument("The program has no window " + form);
}

} // namespace app::gui
