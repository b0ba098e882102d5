#include "model/stages.h"

#include "model/panel.h"
#include "model/state.h"

namespace model {

namespace {

using Act = StageChange::Act;

constexpr StageChange on(std::string_view c) { return {Act::Enable, c}; }
constexpr StageChange off(std::string_view c) { return {Act::Disable, c}; }

constexpr StageChange kStart[] = {
    on("Combo6"),
    on("Command1"),  // Edit
    on("Command2"),  // Match
    on("Command3"),  // Set-lateral
    on("Command4"),  // Gelv
    on("Command6"),  // Mhname
    on("Command5"),  // Elv-set
    on("Command23"), // Latname
    on("Command8"),  // Region
    on("Command28"), // >>
    on("Command31"), // Err-Display
    on("Command20"), // Direct
    on("Command19"), // Color Reset
    on("Command32"), // Data Reset
    on("Command30"), // Set Length
    on("Command27"), // Set Package
    on("Command33"), // Get  Mh
    on("Command34"), // Update DWG
    on("Command35"), // Set Sheet
    on("Command37"), // Set Area
    {Act::ChooseFirst, "Combo2"},
    off("Combo2"),
    on("Command16"), // Get Data
    on("Command11"), // Project
    on("Command15"), // Diameter
    on("Command50"), // Get Excel
    on("Command44"), // By Len
};

constexpr StageChange kPackageScan[] = {on("Combo2")};

constexpr StageChange kGetDataAll[] = {
    on("Command12"), on("Command29"),                  // Solve, Text Window
    on("Command14"), on("Command24"), on("Command22"), // SEWER, Latral, Qsolve
};

constexpr StageChange kGetDataPackage[] = {
    off("Command12"), off("Command29"), on("Command14"), on("Command24"), on("Command22"),
};

constexpr StageChange kGetDataReturned[] = {on("Command49")}; // Set Excel

constexpr StageChange kSolve[] = {
    on("Command13"), // View
    on("Command17"), // Output
    on("Command18"), // Set Data
    on("Command25"), // Out To file
    on("Command21"), // DS Block
    on("Command41"), // Main
    on("Command40"), //  C INV
    on("Command36"), // C
    on("Command48"), // SetDataBlock
    on("Command45"), // Color Zone
};

constexpr StageChange kQsolve[] = {
    on("Command13"), on("Command17"), on("Command18"), on("Command25"),
    on("Command41"), on("Command40"), on("Command36"),
};

constexpr StageChange kNetworkEdit[] = {
    off("Command12"),
    off("Command13"),
    off("Command14"),
    off("Command17"),
};

constexpr StageChange kImportSyncronImport[] = {
    {Act::ShowFrame, {}, 14}, // around "View"
    on("Combo6"),
    on("Command14"),
    on("Command45"),
    on("Command47"),
    on("Command13"),
};

constexpr StageChange kImportSyncronOther[] = {
    off("Command12"), on("Command14"), on("Command45"), on("Command47"), on("Command13"),
};

constexpr StageChange kGetExcel[] = {
    on("Command12"),  // Solve
    on("Command14"),  // SEWER
    on("Command45"),  // Color Zone
    on("Command47"),  // Draw Plan
    on("Command49"),  // Set Excel
    off("Command11"), // Project
    off("Command15"), // Diameter
    off("Command16"), // Get Data
    off("Command2"),  // Match
    off("Command3"),  // Set-lateral
    off("Command4"),  // Gelv
    off("Command6"),  // Mhname
    off("Command5"),  // Elv-set
    off("Command23"), // Latname
    off("Command8"),  // Region
    off("Command28"), // >>
    off("Command31"), // Err-Display
    off("Command20"), // Direct
    off("Command19"), // Color Reset
    off("Command32"), // Data Reset
    off("Command30"), // Set Length
    off("Command27"), // Set Package
    off("Command33"), // Get  Mh
    off("Command34"), // Update DWG
    off("Command35"), // Set Sheet
    off("Command37"), // Set Area
    off("Command18"), // Set Data
    off("Command1"),  // Edit
    off("Command44"), // By Len
    {Act::ChooseFirst, "Combo2"},
};

} // namespace

std::span<const StageChange> stageChanges(Stage stage)
{
    switch (stage) {
    case Stage::Start: return kStart;
    case Stage::PackageScan: return kPackageScan;
    case Stage::GetDataAll: return kGetDataAll;
    case Stage::GetDataPackage: return kGetDataPackage;
    case Stage::GetDataReturned: return kGetDataReturned;
    case Stage::Solve: return kSolve;
    case Stage::Qsolve: return kQsolve;
    case Stage::NetworkEdit: return kNetworkEdit;
    case Stage::ImportSyncronImport: return kImportSyncronImport;
    case Stage::ImportSyncronOther: return kImportSyncronOther;
    case Stage::GetExcel: return kGetExcel;
    }
    return {};
}

void applyStage(Panel& panel, Stage stage)
{
    for (const StageChange& c : stageChanges(stage)) {
        const std::string name(c.control);
        switch (c.act) {
        case Act::Enable: panel.setEnabled(name, true); break;
        case Act::Disable: panel.setEnabled(name, false); break;
        case Act::ChooseFirst: panel.choose(name, 0); break;
        case Act::ShowFrame: panel.setFrameVisible(c.frame, true); break;
        }
    }
}

std::function<void(State&)> networkEdit(std::function<void(State&)> service)
{
    return [service = std::move(service)](State& st) {
        applyStage(*st.panel, Stage::NetworkEdit);
        service(st);
        st.panel->setFocus("Command10");
    };
}

} // namespace model
