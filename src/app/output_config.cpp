/*
 * Opens the output configuration window Form4 through the state's windows.
 */
#include "app/output_config.h"

#include "model/state.h"

namespace app {

void showOutputConfig(model::State& st) { st.windows->show("Form4"); }

} // namespace app
