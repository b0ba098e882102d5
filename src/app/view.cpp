/*
 * Runs "View": calls guideTo with 15, logs each noNumberFindings result to the panel, then shows
 * "Form2".
 */
#include "app/view.h"

#include "app/guide.h"
#include "model/no_number.h"
#include "model/state.h"

namespace app {

void Command13_Click(model::State& st)
{
    guideTo(st, 15);
    for (const std::string& finding : model::noNumberFindings(st.tables))
        model::LogMsg(*st.panel, finding);
    st.windows->show("Form2");
}

} // namespace app
