/*
 * Shows where the tool or the machine axes stand, as a two-column table of labels in one of three
 * modes. The mode that counts is the one in the VCR's options: init, update and ReapplyChoice
 * write it there, and Redraw reads it back, so the options must be set before each Redraw. A
 * process-wide copy of the user's last choice sets the mode of the next block. The table gets its
 * size once, at init, from the axes of the kinematic model; after that Redraw only rewrites, shows
 * and hides labels.
 */
#include "simulation/CamUI_IsvCoordinate.hxx"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "artisan/IsvControlPanelBuilder.hxx"
#include "frameset/Containers.hxx"
#include "frameset/TableLayout.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "kinema/Kinematics.hxx"
#include "simulation/CamUI_IsvBlocks.hxx"
#include "simulo/SimPanel.hxx"
#include "simulo/Simulation.hxx"

namespace Velkor::CamUI {

namespace {

// The mode the user chose last; the next block starts in it.
ProcessWide<std::optional<int>> rememberedCoordinateMode(std::nullopt);

constexpr double DegreesPerRadian = 57.29577951308235;
constexpr int LinearAxisKind = 1;
constexpr int RotaryAxisKind = 2;
// X, Y, Z and I, J, K each fill three rows, so the table has at least three even when there is no
// kinematic model.
constexpr int MinimumCoordinateRows = 3;

// Looked up on each use instead of being kept, because the panel can replace the simulation
// manager and its VCR with it. Null when the builder, the manager or the VCR is absent; callers
// have to test for it.
Velkor::Sim::SimVcr* CoordinateVcr(Velkor::UICOMP* block)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(block->GetBuilder());
    Velkor::Sim::SimManager* manager = builder ? builder->GetSimManager() : nullptr;
    return manager ? manager->GetVcr() : nullptr;
}

// One axis as read at that moment. Rotary values stay in radians here and become degrees only when
// Redraw prints them.
struct AxisReading {
    std::string name;
    double value;
};

// The model's axes of one motion kind, in the host's order.
std::vector<AxisReading> AxesOfKind(Velkor::SV_KIM* model, int kind)
{
    std::vector<AxisReading> axes;
    if (!model)
        return axes;
    Velkor::Sim::DegofIterator axis(model);
    for (axis.First(kind); !axis.IsDone(); axis.Next(kind))
        axes.push_back({axis.Degof()->GetName(), axis.Valuator().GetValue()});
    return axes;
}

void ShowLabel(Velkor::UICOMP_label* label, const char* text, bool visible)
{
    // Label() gives null outside the table, so Redraw can pass its result on without a check, for
    // example when a model has more axes than the table has rows.
    if (!label)
        return;
    label->set_label(text);
    label->set_visibility(visible);
}

} // namespace

void IsvCoordinate::InitCreate(Velkor::CamBuilder::IsvControlPanelBuilder* builder)
{
    InitCreateOnBuilder(this, builder);
}

void IsvCoordinate::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(data);
    if (!builder)
        return;
    BindBlockBuilder(this, builder);
    Velkor::Sim::SimVcr* vcr = CoordinateVcr(this);
    // The customer default applies only until the user has picked a mode in this process.
    const int mode = (*rememberedCoordinateMode).value_or(CCD_ask_isv_display_axes_coord());
    if (vcr)
        vcr->GetOptions()->coordinateDisplayMode = mode;
    // The order has to match the Mode enum, because the index of the choice is stored as the mode.
    static const char* const modes[] = {"Tool ABC", "Tool IJK", "Machine"};
    set_m_displayAxesSettings(Velkor::UICOMP_enumFactory::Create("Display Coordinates", 3, modes));
    m_displayAxesSettings->set_value(mode);

    Velkor::SV_KIM* model = vcr ? vcr->GetKinematicModel() : nullptr;
    const int linear = static_cast<int>(AxesOfKind(model, LinearAxisKind).size());
    const int rotary = static_cast<int>(AxesOfKind(model, RotaryAxisKind).size());
    // Three linear and two rotary axes give 3 rows; three linear and five rotary give 5 rows, that
    // is 10 labels.
    set_m_rows(std::max({linear, rotary, MinimumCoordinateRows}));
    // Made column by column, held row by row.
    std::vector<Velkor::UICOMP*> labels(2 * m_rows);
    set_m_coordinateLabels_length(2 * m_rows);
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < m_rows; ++row) {
            Velkor::UICOMP_label* label = Velkor::UICOMP_labelFactory::Create("", nullptr);
            // Axis names and numbers are data, so they are kept out of translation.
            label->SetTranslated(false);
            set_m_coordinateLabels(2 * row + column, label);
            labels[2 * row + column] = label;
        }
    set_m_tableLayoutCoordinate(Velkor::UI::Comp::TableLayoutFactory::Create(2 * m_rows, labels.data(), 2));
    set_m_scrolledWindowCoordinate(Velkor::UI::Comp::ScrolledWindowFactory::Create(0, ""));
    Velkor::UICOMP* table[] = {m_tableLayoutCoordinate};
    m_scrolledWindowCoordinate->set_members(1, table);
    m_scrolledWindowCoordinate->set_height(CCD_ask_isv_dialog_coord_size());
    Velkor::UI::FW::SetLogicalProperty(m_scrolledWindowCoordinate, "StretchHeight", false);
    Velkor::UICOMP* members[] = {m_displayAxesSettings, m_scrolledWindowCoordinate};
    set_m_groupCoordinate(Velkor::UICOMP_groupFactory::Create("", 2, members));
    m_groupCoordinate->set_expanded(true);
    Redraw();
}

Velkor::UICOMP_label* IsvCoordinate::Label(int row, int column) const
{
    // Row by row, two labels to a row: row 1, column 1 is label 3.
    const int at = 2 * row + column;
    return row >= 0 && row < m_rows && column >= 0 && column < 2 && at < m_coordinateLabels.length
               ? m_coordinateLabels[at]
               : nullptr;
}

void IsvCoordinate::Redraw()
{
    Velkor::Sim::SimVcr* vcr = CoordinateVcr(this);
    // Without a VCR the labels keep whatever they showed before.
    if (!vcr || !m_groupCoordinate)
        return;
    // Any value other than ToolIjk and MachineAxes is drawn as "Tool ABC", in the title here and
    // in the code after the two mode blocks.
    const int mode = vcr->GetOptions()->coordinateDisplayMode;
    m_groupCoordinate->set_label(mode == ToolIjk       ? "Tool IJK Coordinates"
                                 : mode == MachineAxes ? "Machine Coordinates"
                                                       : "Tool ABC Coordinates");
    char text[160];
    // Rows from the fourth on carry text only in machine mode. The tool modes must hide them, or
    // axis readings from an earlier machine display would stay on screen.
    auto hideFromRow3 = [&] {
        for (int row = MinimumCoordinateRows; row < m_rows; ++row) {
            ShowLabel(Label(row, 0), "", false);
            ShowLabel(Label(row, 1), "", false);
        }
    };
    auto showPosition = [&] {
        double position[3];
        vcr->GetToolPosition(position);
        static const char* const formats[] = {"X %.4lf", "Y %.4lf", "Z %.4lf"};
        for (int i = 0; i < 3; ++i) {
            std::snprintf(text, sizeof text, formats[i], position[i]);
            ShowLabel(Label(i, 0), text, true);
        }
    };
    Velkor::SV_KIM* model = vcr->GetKinematicModel();
    if (mode == ToolIjk) {
        showPosition();
        double axis[3];
        vcr->GetToolAxis(axis);
        static const char* const formats[] = {"I %.6lf", "J %.6lf", "K %.6lf"};
        for (int i = 0; i < 3; ++i) {
            std::snprintf(text, sizeof text, formats[i], axis[i]);
            ShowLabel(Label(i, 1), text, true);
        }
        hideFromRow3();
        return;
    }
    if (mode == MachineAxes) {
        const std::vector<AxisReading> linear = AxesOfKind(model, LinearAxisKind);
        const std::vector<AxisReading> rotary = AxesOfKind(model, RotaryAxisKind);
        // Every row is shown here, with an empty label where a column has run out of axes: with
        // three linear and two rotary axes, the right label of row 2 is blank.
        for (int row = 0; row < m_rows; ++row) {
            text[0] = '\0';
            if (row < static_cast<int>(linear.size()))
                std::snprintf(text, sizeof text, "%s %.4lf", linear[row].name.c_str(), linear[row].value);
            ShowLabel(Label(row, 0), text, true);
            // Cleared before each cell, since the buffer still holds the linear reading and would
            // otherwise repeat it in the rotary column.
            text[0] = '\0';
            // A reading of 1.5708 radians prints as 90.000.
            if (row < static_cast<int>(rotary.size()))
                std::snprintf(text, sizeof text, "%s %.3lf", rotary[row].name.c_str(),
                              rotary[row].value * DegreesPerRadian);
            ShowLabel(Label(row, 1), text, true);
        }
        return;
    }
    showPosition();
    int shown = 0;
    for (const AxisReading& axis : AxesOfKind(model, RotaryAxisKind)) {
        // A skipped axis uses up no row, because `shown` advances only when a label is written;
        // the angles stay packed from the top.
        if (!SIM_KIM_degof_is_type(model, axis.name.c_str(), 1))
            continue;
        std::snprintf(text, sizeof text, "%s %.3lf", axis.name.c_str(), axis.value * DegreesPerRadian);
        ShowLabel(Label(shown++, 1), text, true);
    }
    // Blanks what is left of the first three rows: with two angles shown, row 2 loses the K value
    // or machine axis it may still hold.
    for (int row = shown; row < MinimumCoordinateRows; ++row)
        ShowLabel(Label(row, 1), "", false);
    hideFromRow3();
}

void IsvCoordinate::ReapplyChoice()
{
    Velkor::Sim::SimVcr* vcr = CoordinateVcr(this);
    // Taken from the enum block and not from the remembered mode, so the readout agrees with what
    // this dialog shows.
    if (vcr && m_displayAxesSettings)
        vcr->GetOptions()->coordinateDisplayMode = m_displayAxesSettings->ask_value();
    Redraw();
}

Velkor::OM::UpdateResult IsvCoordinate::update()
{
    if (!m_displayAxesSettings || !m_displayAxesSettings->ask_event())
        return Velkor::OM::UpdateNotHandled;
    const int mode = m_displayAxesSettings->ask_value();
    *rememberedCoordinateMode = mode;
    // The choice is remembered even without a VCR; the enum block holds it too, so ReapplyChoice
    // can hand it to a later manager.
    if (Velkor::Sim::SimVcr* vcr = CoordinateVcr(this))
        vcr->GetOptions()->coordinateDisplayMode = mode;
    Redraw();
    return Velkor::OM::UpdateHandled;
}

int IsvCoordinate::ask_num_dialog_items() { return OneDialogItem(); }

void IsvCoordinate::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_groupCoordinate); }

} // namespace Velkor::CamUI
