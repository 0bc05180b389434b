// One row of the "Specify Collision Pairs" list: two sides, each a
// component, a class of components or a component with everything below
// it, named from the machine's names, with a clearance and a check toggle.
#pragma once

#include "CamUI_CollisionConfiguration_SchemaRegistrant.hxx"

#include <string>

#include "artisan/SimulationOptionsBuilder.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class CollisionPair : public Velkor::UICOMP {
    CAMUI_CLASS(CollisionPair)
public:
    // The index of `name` in the titles of `kind`, 0 when absent.
    virtual int FindNameIndex(int kind, const char* name);
    virtual void FillTitles();

    Velkor::OM::UpdateResult update() override;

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
    void WriteSide(bool first);
};

} // namespace Velkor::CamUI
