/*
 * Lays out the add, select and display buttons under a start-point choice, and sets their
 * visibility, label and sensitivity from the panel's state.
 */
#include "drive/CamUI_CutRegionStartPoints.hxx"

#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void AttachStartPointButtons(Velkor::UICOMP_enum* choice, const StartPointButtons& buttons)
{
    // The closing null gives the last button no right neighbour: add attaches to select, select to
    // display, and display to null.
    Velkor::UICOMP* row[] = {buttons.add, buttons.select, buttons.display, nullptr};
    for (int i = 0; i < 3; ++i) {
        Velkor::UIFW_dialog_layout& layout = row[i]->ask_dialog_layout();
        layout.set_top_attachment(choice);
        layout.set_right_attachment(row[i + 1]);
    }
}

void ShowStartPointButtons(const StartPointButtons& buttons, bool active, bool custom, bool points)
{
    const bool shown = active && custom;
    for (Velkor::UICOMP* button :
         {static_cast<Velkor::UICOMP*>(buttons.add), static_cast<Velkor::UICOMP*>(buttons.select),
          static_cast<Velkor::UICOMP*>(buttons.display)})
        button->set_visibility(shown);
    // An inactive panel keeps its label and sensitivities; an active one updates the label even
    // while the buttons are hidden.
    if (!active)
        return;
    buttons.select->set_label(points ? "Reselect" : "Select");
    if (!shown)
        return;
    buttons.add->set_sensitivity(points);
    buttons.select->set_sensitivity(true);
    buttons.display->set_sensitivity(points);
}

} // namespace Velkor::CamUI
