// Form5Window, the as-built window: a grid window showing the as-built
// table beside its sketch, laid out anew at every resize.
#include "tables/gui/asbuilt_window.h"

#include "tables/gui/preview_widget.h"

#include <QLabel>
#include <QTimer>

#include <cstdlib>

namespace tables::gui {

namespace {
constexpr std::int32_t kOnePixel = 15; // twips at 96 dpi
}

Form5Window::Form5Window(Form5& form, std::function<void()> rebuild, Form3Actions* actions,
                         QWidget* parent)
    : Form3Window(form, nullptr, actions, parent), m_form5(&form), m_rebuild(std::move(rebuild))
{
    setObjectName(QString::fromLatin1(kForm5));
    for (QLabel* l : Label1)
        l->hide();
    resizeForm5(form, form.layout.width, form.layout.height);
    place();
}

void Form5Window::mnuasbilt()
{
    m_pending = false;
    if (m_rebuild)
        m_rebuild();
    showTable();
}

void Form5Window::showTable()
{
    resizeForm5(*m_form5, m_form5->layout.width, m_form5->layout.height);
    set0(view1->preview());
    refresh();
}

void Form5Window::fit(std::int32_t width, std::int32_t height)
{
    const FormLayout& was = m_form5->layout;
    // The size it was built for, give or take the pixel it was shown in.
    const bool same =
        std::abs(width - was.width) <= kOnePixel && std::abs(height - was.height) <= kOnePixel;
    resizeForm5(*m_form5, width, height);
    place();
    if (same || m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending)
            guard({}, [this] { mnuasbilt(); });
    });
}

} // namespace tables::gui
