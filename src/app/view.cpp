#include "app/view.h"

#include "app/guide.h"
#include "model/state.h"

namespace app {

void Command13_Click(model::State& st)
{
    guideTo(st, 15);
    st.windows->show("Form2");
}

} // namespace app
