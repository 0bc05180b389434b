// One row of the "Specify Collision Pairs" list: two sides, each a
// component, a class of components or a component with everything below
// it, named from the machine's names, with a clearance and a check toggle.
#pragma once

#include "CamUI_CollisionConfiguration_SchemaRegistrant.hxx"

#include <string>

#include "artisan/SimulationOptionsBuilder.hxx"
#include "frameset/Keystroke.hxx"
#include "frameset/UICOMP.hxx"

struct SEL_cand_list_s;

namespace Velkor::CamUI {

// The row watches the keystrokes in its clearance field.
class CollisionPair : public Velkor::UICOMP, public Velkor::UIFWHelper::IKeystrokeObserver {
    CAMUI_CLASS(CollisionPair)
public:
    // The index of `name` in the titles of `kind`, 0 when absent.
    virtual int FindNameIndex(int kind, const char* name);
    virtual void FillTitles();

    Velkor::OM::UpdateResult update() override;
    // Picks of machine geometry: only the side whose selection is active takes one.
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void OnKeystroke(const Velkor::UICOMP* widget) override;

    Velkor::CamBuilder::CollisionPairBuilder* GetPairBuilder() const;
    // The four column texts of the row; `no` is the "No" label to use.
    std::vector<std::string> ColumnTexts(const char* no) const;
    // Hides the clearance and stores 0 for a tool-against-part pair, shows it otherwise.
    void ApplyToolAgainstPart();
    bool IsToolAgainstPart() const;
    // Both sides name an object.
    bool IsComplete() const;

    // What the dialog's list does with its rows.
    // The fields show what the builder holds; the focus goes to the first selection.
    void ShowBuilder();
    // Both sides' Filter and Name fields at 0, the builder left as it is.
    void ClearChoices();
    // An empty pair: both sides a component named "None" (journalled), the
    // selections cleared, the focus on the first one, the clearance `clearance`
    // and the check on.
    void StartEmpty(double clearance);

private:
    int TitleCount(int kind) const;
    const char* Title(int kind, int index) const;
    void SetNameChoices(Velkor::UICOMP_enum* name, int kind);
    // False when the builder refused the side, which then shows what the builder holds.
    bool WriteSide(bool first);
    void ShowBuilderSide(bool first);

    // The machine model, through the option data.
    Velkor::SV_KIM_component* MachineRoot() const;
    Velkor::SV_KIM_component* ComponentOf(Velkor::OM::tag_t object) const;
    // The number of class names that are system classes (the user classes
    // follow them); the first user class `component` belongs to, or null.
    int SystemClassCount(bool headSupport) const;
    const char* UserClassOf(const Velkor::SV_KIM_component* component, bool headSupport) const;
    bool TakesForClass(const Velkor::SV_KIM_component* component) const;
    // The geometry a side's choice shows: of kind `kind` named `name`.
    std::vector<Velkor::OM::tag_t> GeometryOf(int kind, const char* name) const;
    void ShowChoice(bool first);
    // A pick in a side's selection chooses its name; false when refused.
    bool ChooseByPick(bool first);
    void SetUpSelection(Velkor::UICOMP_selection* selection);
    static void AdjustCandidates(SEL_cand_list_s* candidates, void* row);
};

} // namespace Velkor::CamUI
