/*
 * Binds a subtype choice and eight inheritable values to a mill tool builder and offers them by
 * item code, leaving other codes to MillingTool. The choice counts from 0 while the builder's
 * subtype counts from 1, so a value crossing between them is shifted by one. A subtype event is
 * handled first in update: the choice goes to the builder and the dialog is rebuilt. The base
 * update follows, and the refresh from the builder comes last.
 */
#include "tools/CamUI_MillTool.hxx"

#include <cstddef>

#include "artisan/Inheritable.hxx"
#include "artisan/MillToolBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/Param.hxx"
#include "navis/DataObject.hxx"
#include "toolbelt/Messages.hxx"
#include "tools/CamUI_FluteLength.hxx"
#include "tools/CamUI_ToolRowLists.hxx"
#include "vellum/Records.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int MillToolBuilderOperation = 43;
constexpr int WriteSubtypeOperation = 2;
// The tool's customisation record is the record type of this table entry.
constexpr int CustomisationRecordEntry = 855;

// What each subtype (1 to 6, the enum's index + 1) shows.
struct MillSubtype {
    const char* choice;
    const char* picture;
    const char* title;
};

// The order is binding: a row's position plus 1 is the subtype number written to the builder. Ball
// Mill stands at position 3 and is therefore subtype 4, as BallMill says. A row inserted in the
// middle would shift BallMill, ChamferMill and SphericalMill away from their rows.
constexpr MillSubtype MillSubtypes[] = {
    {"5-Parameter", "n5parammillingtool", "Milling Tool-5 Parameters"},
    {"7-Parameter", "n7parammillingtool", "Milling Tool-7 Parameters"},
    {"10-Parameter", "n10parammillingtool", "Milling Tool-10 Parameters"},
    {"Ball Mill", "ballmillingtool.bmp", "Milling Tool-Ball Parameters"},
    {"Chamfer Mill", "chamfermillingtool.bmp", "Chamfer Mill"},
    {"Spherical Mill", "sphericalmillingtool.bmp", "Milling Tool-Spherical Mill"},
};
constexpr int SubtypeCount = static_cast<int>(sizeof(MillSubtypes) / sizeof(MillSubtypes[0]));
constexpr int BallMill = 4;
constexpr int ChamferMill = 5;

// Gives null for a number outside 1 to 6, so the result has to be tested before use. Subtype 5
// yields MillSubtypes[4], the chamfer mill.
const MillSubtype* SubtypeOf(int subtype)
{
    return subtype >= 1 && subtype <= SubtypeCount ? &MillSubtypes[subtype - 1] : nullptr;
}

// Index 0 and any index past the table are titled as the 5-parameter mill.
const char* TitleOfIndex(int index)
{
    const MillSubtype* subtype = SubtypeOf(index + 1);
    return subtype ? subtype->title : MillSubtypes[0].title;
}

InheritableDouble* MakeMillDouble(const char* label, Velkor::CamBuilder::InheritableDoubleBuilder* builder)
{
    return InheritableDoubleFactory::Create(const_cast<char*>(nat110(label)), builder);
}

// Whether the user keeps the new subtype of a customised tool, which loses its customisation.
bool CustomisationRemoved(Velkor::OM::tag_t tool)
{
    const int recordType = RM__record_type_codes[CustomisationRecordEntry];
    const char* lines[] = {"Customization will be removed."};
    const char buttons[4] = {1, 0, 0, 0};
    // Only the answer -2 goes on to rm221. Any other answer leaves the tool's record alone and
    // returns false.
    if (mtWarningDialog("Warning", lines, 1, 1, buttons) != -2)
        return false;
    rm221(&tool, recordType);
    return true;
}

} // namespace

// Null when the builder is of another class, so each caller tests the result first.
Velkor::CamBuilder::MillToolBuilder* MillTool::GetMillToolBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::MillToolBuilderClassId)
               ? static_cast<Velkor::CamBuilder::MillToolBuilder*>(builder)
               : nullptr;
}

bool MillTool::CreateBuilder() { return CreateToolBuilder(MillToolBuilderOperation); }

void MillTool::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::MillToolBuilder* builder = GetMillToolBuilder();
    if (!builder)
        return;
    const char* choices[SubtypeCount];
    for (int index = 0; index < SubtypeCount; ++index)
        choices[index] = MillSubtypes[index].choice;
    set_m_cutterSubtype(Velkor::UICOMP_enumFactory::Create("", SubtypeCount, choices));
    if (m_cutterSubtype) {
        // The builder's subtype 4 selects index 3, Ball Mill.
        m_cutterSubtype->set_value(builder->GetSubtype() - 1);
        m_cutterSubtype->set_sensitivity(true);
    }
    set_m_tlCor1Rad(MakeMillDouble("(R1) Lower Radius", builder->GetTLCor1RadBuilder()));
    set_m_tlTipAng(MakeMillDouble("(A) Tip Angle", builder->GetTLTipAngBuilder()));
    set_m_tlXcenCor1(MakeMillDouble("(X1) X Center R1", builder->GetTLXCenCor1Builder()));
    set_m_tlYcenCor1(MakeMillDouble("(Y1) Y Center R1", builder->GetTLYCenCor1Builder()));
    set_m_tlXcenCor2(MakeMillDouble("(X2) X Center R2", builder->GetTLXcenCor2Builder()));
    set_m_tlYcenCor2(MakeMillDouble("(Y2) Y Center R2", builder->GetTLYcenCor2Builder()));
    set_m_tlChamferLength(MakeMillDouble("(C) Chamfer Length", builder->GetTLChamferLengthBuilder()));
    set_m_tlCor2Rad(MakeMillDouble("(R2) Upper Radius", builder->GetTLCor2RadBuilder()));
    // Taken from the builder, not from the enum. A number outside the table sets no picture.
    const int subtype = builder->GetSubtype();
    if (const MillSubtype* shown = SubtypeOf(subtype); shown && GetPixmap())
        GetPixmap()->set_image(shown->picture);
    // The diameter field comes from the MillingTool layer and may be absent, hence the second
    // test; the taper angle below is treated alike.
    if (subtype == BallMill && GetDiameter())
        GetDiameter()->SetLabel(nat110("(D) Ball Diameter"));
    if (subtype == ChamferMill && GetTaperAngle())
        GetTaperAngle()->SetLabel(nat110("(B) Chamfer Angle"));
    SetInitialized(true);
}

std::vector<MillingTool::ItemPlacement> MillTool::OwnPlacements() const
{
    // Counting and delivering both read this one list, so a widget added here is known to both.
    // None of these codes occurs among MillingTool's own ids.
    return {{8001, m_cutterSubtype}, {8004, m_tlCor1Rad},  {8007, m_tlTipAng},  {8009, m_tlXcenCor1},
            {8010, m_tlYcenCor1},    {8011, m_tlCor2Rad},  {8012, m_tlXcenCor2}, {8013, m_tlYcenCor2},
            {8125, m_tlChamferLength}};
}

int MillTool::GetComponentCount(int code)
{
    // This class is asked before MillingTool, so a code listed in both would be answered here.
    const LayerComponents layer = Placed(OwnPlacements(), code);
    return layer.own ? layer.Count() : MillingTool::GetComponentCount(code);
}

void MillTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(Placed(OwnPlacements(), code), components, count))
        MillingTool::GetComponents(code, itemIndex, components, count);
}

// A customised tool asks first; declined, the former subtype is written
// again. The builder's validation runs for its side effects only.
void MillTool::ChangeSubtype(Velkor::CamBuilder::MillToolBuilder* builder)
{
    Velkor::OM::tag_t tool = m_paramObject ? OM_ask_object_tag(m_paramObject) : 0;
    const int chosen = m_cutterSubtype->ask_value() + 1;
    const int recordType = RM__record_type_codes[CustomisationRecordEntry];
    // The order of the tests matters: CustomisationRemoved puts the question and removes the
    // record, so it may run only for a tool that has the record and a subtype that really differs.
    if (rm503(&tool, recordType) && chosen != builder->GetSubtype() && !CustomisationRemoved(tool))
        m_cutterSubtype->set_value(builder->GetSubtype() - 1);
    // Read again because a refusal has just put the enum back. With subtype 4 held and 5 chosen
    // but declined, index is 3 and 4 is written once more.
    const int index = m_cutterSubtype->ask_value();
    try {
        // An exception from validation is dropped here, so it does not keep the subtype below from
        // being written.
        builder->validate();
    } catch (const Velkor::Error::Exception&) {
    }
    {
        // The subtype is written with validation skipped; OK validates again.
        ValidationSkipped skipped(builder);
        // A nonzero result is reported without leaving the method. The inner block ends the life
        // of `skipped` before the title is set and the dialog rebuilt.
        if (int refused = Journalled("CAM.MillToolBuilder")->Call(WriteSubtypeOperation, {OM_ask_object_tag(builder), index + 1}))
            ReportBuilderError(this, refused);
    }
    if (CstdDataObject* data = GetDataObject())
        data->SetTitle(TitleOfIndex(index));
    // Comes after the write because the picture and the relabelled fields are chosen in
    // implement_init from the subtype the builder holds.
    RebuildDialog();
}

Velkor::OM::UpdateResult MillTool::update()
{
    Velkor::CamBuilder::MillToolBuilder* builder = GetMillToolBuilder();
    if (builder && m_cutterSubtype && m_cutterSubtype->ask_event())
        ChangeSubtype(builder);
    // Runs after a subtype change too. Its result is kept across the refresh below and returned
    // unchanged.
    const Velkor::OM::UpdateResult result = MillingTool::update();
    UpdateFromBuilderIfChanged();
    return result;
}

// A spherical mill's neck diameter and flute length follow its builder.
void MillTool::UpdateFromBuilder()
{
    Velkor::CamBuilder::MillToolBuilder* builder = GetMillToolBuilder();
    // The enum decides here, not the builder's subtype: index 5 plus 1 is 6, the spherical mill.
    // With any other choice both fields keep what they show.
    if (!builder || !m_cutterSubtype || m_cutterSubtype->ask_value() + 1 != SphericalMill)
        return;
    if (InheritableDouble* neck = GetNeckDiameter())
        neck->SetValue(builder->GetTLShankDiaBuilder()->GetValue());
    if (FluteLength* flute = GetFluteLength())
        flute->SetValue(builder->GetTLFluteLNBuilder()->GetValue());
}

} // namespace Velkor::CamUI
