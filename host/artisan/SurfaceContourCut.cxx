/*
 * Supplies the values of a surface-contour operation's cut parameters and drive methods, and makes
 * them reachable from the journal. Plain values are named properties, read with a fallback. Values
 * that are objects are asked for by part number; for the cut parameters that means a map that
 * keeps what the first call made, so later calls return the same object. Two static initialisers
 * register the classes and install read handlers, which turn a tag into an object, test its class
 * and write an int through the caller's pointer. The class names given as strings tie
 * registration, creation and those tests together.
 */
#include "artisan/SurfaceContourCut.hxx"

#include <map>
#include <string>
#include <vector>

#include "artisan/BoundaryFlowBuilders.hxx"
#include "artisan/CutAngle.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/DmSurfBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Runs during static initialisation for its side effects; the int exists only so that the lambda
// has something to initialise. The names registered here are repeated as strings in the getters
// and read handlers below, so a rename has to reach them too.
const int surfaceContourCutClasses [[maybe_unused]] = [] {
    OM::registry::add_host_class_of<MultiDepthCut>("Velkor::CamBuilder::MultiDepthCut",
                                                   "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<ToolAxisChange>("Velkor::CamBuilder::ToolAxisChange",
                                                    "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<UpDownCutting>("Velkor::CamBuilder::UpDownCutting",
                                                   "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<CleanupSettings>("Velkor::CamBuilder::CleanupSettings",
                                                     "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<CleanupOutput>("Velkor::CamBuilder::CleanupOutput",
                                                   "Velkor::CamBuilder::PanelBuilder");
    return 0;
}();

// The cut parameters' surface-contour sub-builders, by part number.
enum SurfaceContourCutPart {
    // Keys into the cut parameters' m_parts. The values count up from here, so BladeStockPart is
    // 4501 and CleanupOutputPart is 4512. They must stay distinct: with a shared key the second
    // getter would be handed the first one's object, cast to the wrong type.
    ShroudStockPart = 4500,
    BladeStockPart,
    HubStockPart,
    BlendStockPart,
    PartStockOffsetPart,
    MaxCutStepPart,
    FromLeadingEdgePart,
    FromTrailingEdgePart,
    MultiDepthCutPart,
    ToolAxisChangePart,
    UpDownCuttingPart,
    CleanupSettingsPart,
    CleanupOutputPart,
};
// Every drive method's own stepover and cut pattern, and the area milling's "From Curves".
enum SurfaceContourDrivePart { DmStepoverPart = 4600, DmOwnCutPatternPart, DmBndCutAnglePart, DmFromCurvesPart };
// Numbered clear of the 4500 to 4512 and 4600 to 4603 ranges above.
enum SurfaceContourOwnPart { ScNumberOfBladesPart = 4700 };

// Each of these two names must go with the matching template argument in the cut_part calls,
// because the string decides what is made and the argument decides how it is cast.
constexpr const char* ScDoubleClass = "Velkor::CamBuilder::InheritableDoubleBuilder";
constexpr const char* ScToolDepClass = "Velkor::CamBuilder::InheritableToolDepBuilder";

// Finds a part by number and makes it on first use. Since the map only knows OM::Object, the cast
// back to T is unchecked: part, className and T have to agree at the call.
template <class T>
T* cut_part(std::map<int, OM::Object*>& parts, int part, const char* className)
{
    // Indexing inserts a null for a number not seen before. The reference is what stores the new
    // object in the map; a plain pointer copy here would make a fresh object on each call.
    OM::Object*& made = parts[part];
    if (!made)
        made = host_create<OM::Object>(className);
    return static_cast<T*>(made);
}

// The unjournalled reads (builder tag, &value) of these builders.
template <class T>
void InstallSurfaceContourRead(const char* interface, int operation, const char* className, int (T::*read)() const)
{
    // The handler is run later, so it captures the getter and the name by value. Only the pointer
    // to className is copied, so the text must live as long as the handler, as a string literal
    // does.
    scribe::set_default_handler(interface, operation, [className, read](std::vector<JAM::Argument>& arguments) {
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
        OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
        // The argument is itself a pointer to the caller's int, so there are two levels to test
        // before writing: whether the argument is present, and whether the pointer it holds is
        // set.
        int* const* out = scribe::argument<int*>(arguments, 1);
        // A failed test returns 1 and leaves the caller's int as it was. The class test comes
        // first because the static_cast below relies on it.
        if (!OM::registry::is_a(object, className) || !out || !*out)
            return 1;
        **out = (static_cast<T*>(object)->*read)();
        return 0;
    });
}

// Three reads fit the template because they go through a getter; the fourth is written out because
// it reads a named property directly. The handlers name their classes by string and test them when
// run.
const int surfaceContourReads [[maybe_unused]] = [] {
    InstallSurfaceContourRead<MultiDepthCut>(MultiDepthCut::Interface, MultiDepthCut::AskStepMethodOperation,
                                             "Velkor::CamBuilder::MultiDepthCut", &MultiDepthCut::GetStepMethod);
    InstallSurfaceContourRead<ToolAxisChange>(ToolAxisChange::Interface, ToolAxisChange::AskMethodOperation,
                                              "Velkor::CamBuilder::ToolAxisChange", &ToolAxisChange::GetMethod);
    InstallSurfaceContourRead<CleanupOutput>(CleanupOutput::Interface, CleanupOutput::AskTypeOperation,
                                             "Velkor::CamBuilder::CleanupOutput", &CleanupOutput::GetType);
    // "CAM.MillCutParameters" 53 (cut parameters, &value): the action when gouging.
    scribe::set_default_handler("CAM.MillCutParameters", 53, [](std::vector<JAM::Argument>& arguments) {
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
        OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
        int* const* out = scribe::argument<int*>(arguments, 1);
        // The same tests as in InstallSurfaceContourRead. The cast below goes only as far as
        // JAX_BUILDER, which is enough for reading a property by name.
        if (!OM::registry::is_a(object, "Velkor::CamBuilder::MillCutParameters") || !out || !*out)
            return 1;
        **out = IntProperty(*static_cast<JAX_BUILDER*>(object), "action_when_gouging", 0);
        return 0;
    });
    return 0;
}();

} // namespace

// The last argument of these reads is the fallback. A getter and its setter meet only through the
// property name, so the string has to change in both, and in a widget bound to it.
bool MultiDepthCut::GetToggle() const { return FlagProperty(*this, "toggle", false); }
int MultiDepthCut::GetStepMethod() const { return IntProperty(*this, "step_method", 0); }
int ToolAxisChange::GetMethod() const { return IntProperty(*this, "method", 0); }
bool CleanupSettings::GetValleys() const { return FlagProperty(*this, "valleys", false); }
bool CleanupSettings::GetSteepAreas() const { return FlagProperty(*this, "steep_areas", false); }
void CleanupSettings::SetSteepAreas(bool steep) { SetProperty("steep_areas", steep); }
bool CleanupSettings::GetExtraCrossDrive() const { return FlagProperty(*this, "extra_cross_drive", false); }
void CleanupSettings::SetExtraCrossDrive(bool extra) { SetProperty("extra_cross_drive", extra); }
int CleanupSettings::GetDirectional() const { return IntProperty(*this, "directional", 0); }
void CleanupSettings::SetDirectional(int directional) { SetProperty("directional", directional); }
// The CleanupOutput journal read calls this getter, so the fallback 0, points, is also what the
// journal reports for a type that was not set.
int CleanupOutput::GetType() const { return IntProperty(*this, "type", 0); }
void CleanupOutput::SetType(int type) { SetProperty("type", type); }

// The first call finds nothing under 4500, makes an InheritableDoubleBuilder and stores it; a
// second call returns that same pointer. Even a caller that only wants to look therefore adds the
// part to m_parts.
InheritableDoubleBuilder* MillCutParameters::GetShroudStock()
{
    return cut_part<InheritableDoubleBuilder>(m_parts, ShroudStockPart, ScDoubleClass);
}

InheritableDoubleBuilder* MillCutParameters::GetBladeStock()
{
    return cut_part<InheritableDoubleBuilder>(m_parts, BladeStockPart, ScDoubleClass);
}

InheritableDoubleBuilder* MillCutParameters::GetHubStock()
{
    return cut_part<InheritableDoubleBuilder>(m_parts, HubStockPart, ScDoubleClass);
}

InheritableDoubleBuilder* MillCutParameters::GetBlendStock()
{
    return cut_part<InheritableDoubleBuilder>(m_parts, BlendStockPart, ScDoubleClass);
}

InheritableDoubleBuilder* MillCutParameters::GetPartStockOffset()
{
    return cut_part<InheritableDoubleBuilder>(m_parts, PartStockOffsetPart, ScDoubleClass);
}

// This getter and the two edge getters after it switch to the InheritableToolDepBuilder class, in
// both the template argument and the name.
InheritableToolDepBuilder* MillCutParameters::GetMaxCutStep()
{
    return cut_part<InheritableToolDepBuilder>(m_parts, MaxCutStepPart, ScToolDepClass);
}

InheritableToolDepBuilder* MillCutParameters::GetFromLeadingEdge()
{
    return cut_part<InheritableToolDepBuilder>(m_parts, FromLeadingEdgePart, ScToolDepClass);
}

InheritableToolDepBuilder* MillCutParameters::GetFromTrailingEdge()
{
    return cut_part<InheritableToolDepBuilder>(m_parts, FromTrailingEdgePart, ScToolDepClass);
}

// The five getters from here on return compound parts, whose classes are registered at the top of
// the file. These have inheritable values of their own, numbered separately inside each class.
MultiDepthCut* MillCutParameters::GetMultiDepthCut()
{
    return cut_part<MultiDepthCut>(m_parts, MultiDepthCutPart, "Velkor::CamBuilder::MultiDepthCut");
}

ToolAxisChange* MillCutParameters::GetToolAxisChange()
{
    return cut_part<ToolAxisChange>(m_parts, ToolAxisChangePart, "Velkor::CamBuilder::ToolAxisChange");
}

UpDownCutting* MillCutParameters::GetUpDownCutting()
{
    return cut_part<UpDownCutting>(m_parts, UpDownCuttingPart, "Velkor::CamBuilder::UpDownCutting");
}

CleanupSettings* MillCutParameters::GetCleanupSettings()
{
    return cut_part<CleanupSettings>(m_parts, CleanupSettingsPart, "Velkor::CamBuilder::CleanupSettings");
}

CleanupOutput* MillCutParameters::GetCleanupOutput()
{
    return cut_part<CleanupOutput>(m_parts, CleanupOutputPart, "Velkor::CamBuilder::CleanupOutput");
}

// Drive methods ask Parts() for their objects where the cut parameters use cut_part on a map. The
// number, the class name and the template argument must still agree.
StepoverBuilder* DriveMethodBuilder::GetStepoverBuilder()
{
    return Parts().Get<StepoverBuilder>(DmStepoverPart, "Velkor::CamBuilder::StepoverBuilder");
}

CutPatternBuilder* DriveMethodBuilder::GetCutPatternBuilder()
{
    return Parts().Get<CutPatternBuilder>(DmOwnCutPatternPart, "Velkor::CamBuilder::CutPatternBuilder");
}

// Uses 4602, distinct from the stepover's 4600 and the pattern's 4601, so that the angle does not
// collide with them when one drive method holds all three.
CutAngle* DmBndBuilder::GetCutAngBuilder()
{
    return Parts().Get<CutAngle>(DmBndCutAnglePart, "Velkor::CamBuilder::CutAngle");
}

UICOMPJA_list* DmAmBuilder::GetFromCurveList()
{
    return Parts().Get<UICOMPJA_list>(DmFromCurvesPart, "Velkor::UICOMPJA_list");
}
int DmAmBuilder::GetOffsetDirectionType() const { return IntProperty(*this, "offset_direction", 0); }

int StepoverBuilder::GetAppliedOption() const { return IntProperty(*this, "apply_on", 0); }
void StepoverBuilder::SetAppliedOption(int option)
{
    // Recorded before the property is written, so the call stands in the record ahead of whatever
    // the write sets off.
    standin::record("StepoverBuilder::SetAppliedOption", standin::args(this, option));
    SetProperty("apply_on", option);
}

// The fallback is 1 here, unlike the 0 of the other integer reads in this file.
int SurfaceContourBuilder::GetCutDirType() const { return Velkor::CamBuilder::IntProperty(*this, "cut_dir_type", 1); }
void SurfaceContourBuilder::SetCutDirType(int type)
{
    standin::record("SurfaceContourBuilder::SetCutDirType", standin::args(this, type));
    SetProperty("cut_dir_type", type);
}
int SurfaceContourBuilder::GetCleanupType() const { return Velkor::CamBuilder::IntProperty(*this, "cleanup_type", 0); }
// Writes the property without a record, where SetCutDirType makes one.
void SurfaceContourBuilder::SetCleanupType(int type) { SetProperty("cleanup_type", type); }
int SurfaceContourBuilder::GetAccessVectorMethod() const { return Velkor::CamBuilder::IntProperty(*this, "access_vector_method", 0); }
// This m_parts has a Get of its own and is not the plain map of the same name in the cut
// parameters, so cut_part does not apply to it.
InheritableIntBuilder* SurfaceContourBuilder::GetNumberOfBlades()
{
    return m_parts.Get<InheritableIntBuilder>(ScNumberOfBladesPart, "Velkor::CamBuilder::InheritableIntBuilder");
}

// Asks the builder that belongs to the current drive method type. Types 100 and 40 answer
// directly; type 30 goes one step further, through its cut pattern builder. Another type gives 0,
// which a caller cannot tell from a pattern whose value is 0.
int SurfaceContourBuilder::GetDriveMethodCutPattern()
{
    switch (GetDriveMethodType()) {
    case 100: return GetDmAmBuilder()->GetCutPattern();
    case 40: return GetDmBndBuilder()->GetCutPattern();
    case 30: return GetDmSurfBuilder()->GetCutPatternBuilder()->GetCutPattern();
    default: return 0;
    }
}

// Part numbers start again at 0 in each compound class. Here the increment is 0 and the passes are
// 1, one sequence across both DoublePart and IntPart. The part is an argument, so it is fetched
// before answered runs, whatever that returns.
InheritableDoubleBuilder* MultiDepthCut::GetCutMultiDepthIncrBuilder()
{
    return standin::answered("MultiDepthCut::GetCutMultiDepthIncrBuilder", this, DoublePart(0));
}

InheritableIntBuilder* MultiDepthCut::GetCutMultiDepthPassesBuilder()
{
    return standin::answered("MultiDepthCut::GetCutMultiDepthPassesBuilder", this, IntPart(1));
}

// The four angles take 0 to 3 in the order of these getters. They share one type, so a swapped
// number would still compile and quietly exchange two values.
InheritableDoubleBuilder* ToolAxisChange::GetMaxCornerAngle()
{
    return standin::answered("ToolAxisChange::GetMaxCornerAngle", this, DoublePart(0));
}

InheritableDoubleBuilder* ToolAxisChange::GetMaxToolAxisChange()
{
    return standin::answered("ToolAxisChange::GetMaxToolAxisChange", this, DoublePart(1));
}

InheritableDoubleBuilder* ToolAxisChange::GetMinToolAxisChange()
{
    return standin::answered("ToolAxisChange::GetMinToolAxisChange", this, DoublePart(2));
}

InheritableDoubleBuilder* ToolAxisChange::GetTiltAngle()
{
    return standin::answered("ToolAxisChange::GetTiltAngle", this, DoublePart(3));
}

InheritableDoubleBuilder* UpDownCutting::GetRampUpAngle()
{
    return standin::answered("UpDownCutting::GetRampUpAngle", this, DoublePart(0));
}

InheritableDoubleBuilder* UpDownCutting::GetRampDownAngle()
{
    return standin::answered("UpDownCutting::GetRampDownAngle", this, DoublePart(1));
}

InheritableDoubleBuilder* CleanupSettings::GetValleySteepAngleBuilder()
{
    return standin::answered("CleanupSettings::GetValleySteepAngleBuilder", this, DoublePart(0));
}

// The valley distances are parts 0 and 1, the steep ones 2 and 3, overlap before merge in both
// pairs.
InheritableDoubleBuilder* CleanupOutput::GetValleyOverlapDistBuilder()
{
    return standin::answered("CleanupOutput::GetValleyOverlapDistBuilder", this, DoublePart(0));
}

InheritableDoubleBuilder* CleanupOutput::GetValleyMergeDistBuilder()
{
    return standin::answered("CleanupOutput::GetValleyMergeDistBuilder", this, DoublePart(1));
}

InheritableDoubleBuilder* CleanupOutput::GetSteepOverlapDistBuilder()
{
    return standin::answered("CleanupOutput::GetSteepOverlapDistBuilder", this, DoublePart(2));
}

InheritableDoubleBuilder* CleanupOutput::GetSteepMergeDistBuilder()
{
    return standin::answered("CleanupOutput::GetSteepMergeDistBuilder", this, DoublePart(3));
}

} // namespace Velkor::CamBuilder
