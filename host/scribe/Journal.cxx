/*
 * Runs numbered operations of named interfaces and records how each call ended. A lookup hands out
 * one lasting Interface per name and journalling kind. Its Call picks a handler, a test's before a
 * host library's, and then lets a scripted refusal take the handler's place. Each outcome is
 * logged; scripted refusals and journalled calls that answered 0 are also passed to the oracle.
 * Handlers read arguments and write outputs through the helpers in scribe. All of this shares one
 * state, of which a reset clears everything but the default handlers and the interfaces.
 */
#include "scribe/Journal.hxx"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "frameset/Oracle.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "standin/Looking.hxx"
#include "standin/Standin.hxx"

namespace {

struct ScriptedRefusal {
    int code = 0;
    // Counts down as calls use the entry up; at 0 it stays in the list but is passed over.
    int times = -1; // calls left; negative: every call
    scribe::Refusal how = scribe::Refusal::Answer;
};

struct JournalState {
    // Held by pointer and left alone by a reset, so an Interface* handed to a caller stays valid
    // while the map grows and across resets.
    std::map<std::string, std::unique_ptr<Velkor::JAM::Interface>> interfaces;
    // Looked up before `defaults`, so a test can replace a host library's handler until the next
    // reset uncovers it again.
    std::map<std::pair<std::string, int>, scribe::Handler> handlers;
    std::map<std::pair<std::string, int>, scribe::Handler> defaults;
    // In the order given: the first with calls left answers.
    std::map<std::pair<std::string, int>, std::vector<ScriptedRefusal>> refusals;
    // One count for the whole journal, shared by all JournalPauser objects.
    int pauses = 0;
    // Builders whose destruction ("Builder" 2) was refused or raised: they
    // stay with the host, which lets them go as its session ends.
    std::vector<Velkor::OM::tag_t> kept;
};

// The operation of "Builder" that destroys a builder.
constexpr int DestroyBuilderOperation = 2;

JournalState& journal()
{
    // Built on first use, because other files install their default handlers while the program's
    // statics are still being set up, maybe before this file's own.
    static JournalState state;
    return state;
}

// `defaults` is left out on purpose of the clearing below: those handlers are installed once at
// program start, and nothing would put them back.
const int journalResetHook = [] {
    standin::on_reset([] {
        journal().handlers.clear();
        journal().refusals.clear();
        journal().pauses = 0;
        std::vector<Velkor::OM::tag_t> kept;
        // The list is emptied before anything is deleted, so a deletion that comes back to the
        // journal finds no half-walked list.
        kept.swap(journal().kept);
        // A kept builder may have been deleted by other means since, so each tag is looked up
        // again.
        for (Velkor::OM::tag_t tag : kept)
            if (Velkor::OM::Object* builder = OM_ask_object_of_tag(tag))
                OM_delete_object(builder);
    });
    return 0;
}();

Velkor::JAM::Interface* lookup_interface(const char* name, bool journalled, const char* call)
{
    // The prefix keeps the two kinds apart: "Session" asked for both ways gives two objects, under
    // "J:Session" and "U:Session". A null name counts as "".
    std::string key = std::string(journalled ? "J:" : "U:") + (name ? name : "");
    // Creates an empty slot for a new key, filled just below; later lookups find the same object.
    // The name is not checked against offered_interfaces.
    auto& slot = journal().interfaces[key];
    if (!slot)
        slot = std::make_unique<Velkor::JAM::Interface>(name ? name : "", journalled);
    standin::record(call, standin::args(name));
    return slot.get();
}

// The interfaces the host offers, whether or not the stand-in gives their
// operations a handler (an operation without one answers 0).
const std::set<std::string>& offered_interfaces()
{
    // Being a set, it counts a name listed twice once, and the order of the entries does not
    // matter.
    static const std::set<std::string> names = {
        "Axis",
        "AxisCollection",
        "Builder",
        "FeatureProcessBuilderStatus",
        "IPlane",
        "ListingWindow",
        "ObjectList",
        "Part",
        "PointCollection",
        "ScCollectorCollection",
        "SectionCollection",
        "SelectObjectList",
        "Session",
        "CAM.AcrossVoids",
        "CAM.ArcOutputTypeCiBuilder",
        "CAM.BladeCutStart",
        "CAM.BladeEdge",
        "CAM.BladeStartPoint",
        "CAM.BlankIpw",
        "CAM.CAMSession",
        "CAM.CAMSetup",
        "CAM.CleanupOutput",
        "CAM.CleanupSettings",
        "CAM.CollisionConfigurationBuilder",
        "CAM.CollisionPairBuilder",
        "CAM.CutAngle",
        "CAM.CutDirection",
        "CAM.CutLevel",
        "CAM.CutParameters",
        "CAM.CutPatternBuilder",
        "CAM.CutStrategy",
        "CAM.DmBndBuilder",
        "CAM.DmCmBuilder",
        "CAM.DmCurveBuilder",
        "CAM.DmSurfBuilder",
        "CAM.DmTpBuilder",
        "CAM.DrillGeomBuilder",
        "CAM.DrillSurfaceBuilder",
        "CAM.DrillTapToolBuilder",
        "CAM.DrillThreadMillToolBuilder",
        "CAM.FeatureGeomBuilder",
        "CAM.FeatureProcessBuilder",
        "CAM.FeatureRecognitionBuilder",
        "CAM.FeatureTeaching",
        "CAM.FeedsBuilder",
        "CAM.FeedsOptimizationData",
        "CAM.FlowCutSteepContainment",
        "CAM.FollowCurveMoveBuilder",
        "CAM.FollowPartMoveBuilder",
        "CAM.Geometry",
        "CAM.GeometryCiBuilder",
        "CAM.GeometryGroup",
        "CAM.HolderSectionBuilder",
        "CAM.HoldingSystemBuilder",
        "CAM.HoleBossGeom",
        "CAM.HoleBossSet",
        "CAM.InferredDouble",
        "CAM.Inheritable2dLength",
        "CAM.InheritableBuilder",
        "CAM.InheritableDoubleBuilder",
        "CAM.InheritableFeedBuilder",
        "CAM.InheritableFeedModeBuilder",
        "CAM.InheritableIntBuilder",
        "CAM.InheritableTextBuilder",
        "CAM.InheritableToolDepBuilder",
        "CAM.InspectionGroupCollection",
        "CAM.InspectionOperation",
        "CAM.InspectionTool",
        "CAM.ProbeTrackingBuilder",
        "CAM.InterpolateAngle",
        "CAM.InterpolateVector",
        "CAM.LatheMachineControlBuilder",
        "CAM.LayoutCiBuilder",
        "CAM.LevelToLevel",
        "CAM.LowerLimit",
        "CAM.ManageToolPartBuilder",
        "CAM.MachineGroupBuilder",
        "CAM.MaxCutTraverse",
        "CAM.MillCutParameters",
        "CAM.MillMachineControlBuilder",
        "CAM.MillOrientGeomBuilder",
        "CAM.MillToolBuilder",
        "CAM.MillingToolBuilder",
        "CAM.MillingTrackpointBuilder",
        "CAM.MoveBuilder",
        "CAM.MoveCollection",
        "CAM.MultiBladeBaseGeometry",
        "CAM.MultiBladeSplittersGeometry",
        "CAM.MultiDepthCut",
        "CAM.MultipleStepoverBuilder",
        "CAM.NCGroupCollection",
        "CAM.NcmClearanceBuilder",
        "CAM.NcmctPartMountingBuilder",
        "CAM.NcmHoleMachining",
        "CAM.NcmHoleMachiningEngRet",
        "CAM.NcmPlanarBuilder",
        "CAM.NcmPlanarEngRetBuilder",
        "CAM.NcmScEngRetBuilder",
        "CAM.NcmTransferBuilder",
        "CAM.Operation",
        "CAM.OperationBuilder",
        "CAM.OperationCollection",
        "CAM.OperationTeaching",
        "CAM.OrientGeomBuilder",
        "CAM.PathDisplayColors",
        "CAM.PlanarMillingBuilder",
        "CAM.PointToPointBuilder",
        "CAM.PostEventsCiBuilder",
        "CAM.Preferences",
        "CAM.PreprocessGeometryBuilder",
        "CAM.ProfileStrategy",
        "CAM.ProjVecCiBuilder",
        "CAM.RampingMode",
        "CAM.RoundPointBuilder",
        "CAM.SimulationOptionsBuilder",
        "CAM.Splitter",
        "CAM.SpunOutlineGeom",
        "CAM.StepParamsBuilder",
        "CAM.StepoverBuilder",
        "CAM.StockPerPassBuilder",
        "CAM.SurfaceContourBuilder",
        "CAM.SurfaceDriveGeometry",
        "CAM.SurfaceDriveGeometrySet",
        "CAM.SurfaceRegions",
        "CAM.ThreadedHoleSet",
        "CAM.Tool",
        "CAM.ToolAxisAdvanced",
        "CAM.ToolAxisChange",
        "CAM.ToolAxisFixed",
        "CAM.ToolAxisInterpolate",
        "CAM.ToolAxisVariable",
        "CAM.ToolBuilder",
        "CAM.ToolPathEditorBuilder",
        "CAM.Topology",
        "CAM.TurnAvoidancePathPointsBuilder",
        "CAM.TurnOrientGeomBuilder",
        "CAM.TurnOrientWcs",
        "CAM.TurningToolBuilder",
        "CAM.Ude",
        "CAM.TurnMethodBuilder",
        "CAM.TeachmodeEngageSettingsBuilder",
        "CAM.TeachmodeLinearMoveBuilder",
        "CAM.TeachmodeRetractSettingsBuilder",
        "CAM.UdeMoveBuilder",
        "CAM.UdeParameter",
        "CAM.UdeSet",
        "CAM.UdtSectionBuilder",
        "CAM.WedmMachineControlBuilder",
        "CAM.InspectionGroupCollection",
        "CAM.MachinePocketGroupBuilder",
        "CAM.MachineTurretGroupBuilder",
        "SIM.IsvControlPanelBuilder",
        "SIM.KinematicConfigurator",
        "SIM.SimDebugBuilder",
        "SIM.KinematicComponentCollection",
        "SIM.KinematicComponentBuilder",
        "SIM.KinematicJunctionBuilder",
        "SIM.KinematicAxisBuilder",
    };
    return names;
}

// The refusal that answers this call, if one has calls left; counts the call.
std::optional<ScriptedRefusal> take_refusal(const std::string& name, int number)
{
    auto found = journal().refusals.find({name, number});
    if (found == journal().refusals.end())
        return std::nullopt;
    // If code 5 is scripted for 2 calls and then code 7 for every call, the first two calls answer
    // 5 and the later ones 7. An entry with negative `times` is never used up, so those after it
    // are not reached.
    for (ScriptedRefusal& refusal : found->second) {
        if (refusal.times == 0)
            continue;
        if (refusal.times > 0)
            --refusal.times;
        // Returned as a copy, so the caller is not tied to a list that a handler may extend
        // through refuse().
        return refusal;
    }
    return std::nullopt;
}

} // namespace

namespace scribe {

void refuse(const std::string& name, int number, int code, int times, Refusal how)
{
    // Appended, not replaced: refusals scripted earlier for the same operation are used up first.
    journal().refusals[{name, number}].push_back({code, times, how});
}

bool offers_interface(const std::string& name)
{
    if (offered_interfaces().count(name))
        return true;
    const auto& defaults = journal().defaults;
    // Keys sort by name, then number, so the first key from the lowest possible number on is this
    // name's first operation, if it has one. Handlers set by a test do not count.
    auto after = defaults.lower_bound({name, std::numeric_limits<int>::min()});
    return after != defaults.end() && after->first.first == name;
}

void set_handler(const std::string& name, int number, Handler handler)
{
    // A second handler for the same operation replaces the first.
    journal().handlers[{name, number}] = std::move(handler);
}

void set_default_handler(const std::string& name, int number, Handler handler)
{
    journal().defaults[{name, number}] = std::move(handler);
}

int pause_depth() { return journal().pauses; }

std::string argument_text(const Velkor::JAM::Argument& argument)
{
    // Gives the text of one argument for the log line, by the type the variant holds now.
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            // const char* must be tested before the general pointer case: it is a pointer too, but
            // carries an input text, while the other pointers carry outputs and are logged as
            // "out" whatever they point to.
            if constexpr (std::is_same_v<T, std::string>)
                return standin::arg_text(value);
            else if constexpr (std::is_same_v<T, const char*>)
                return standin::arg_text(value);
            else if constexpr (std::is_pointer_v<T>)
                return "out";
            else
                return standin::arg_text(value);
        },
        argument);
}

Velkor::OM::Object* object_argument_of_class(const std::vector<Velkor::JAM::Argument>& arguments, int classId)
{
    // Only an argument passed as a tag_t is read; the same number passed as an int gives null.
    const Velkor::OM::tag_t* tag = argument<Velkor::OM::tag_t>(arguments, 0);
    Velkor::OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
    // object_argument casts the result to its T without a further test, so this is the only check
    // of the class; `classId` has to be that of T.
    return object && Velkor::OM::registry::is_subclass(object->GetClassId(), classId) ? object : nullptr;
}

const char* text_argument(const std::vector<Velkor::JAM::Argument>& arguments, std::size_t at)
{
    // A null const char* becomes "", so callers can tell an empty text from an argument that is no
    // text at all.
    if (const auto* text = argument<const char*>(arguments, at))
        return *text ? *text : "";
    // The pointer leads into the argument itself and lasts only as long as `arguments` is left
    // unchanged.
    if (const auto* text = argument<std::string>(arguments, at))
        return text->c_str();
    return nullptr;
}

int answer_object_tag(std::vector<Velkor::JAM::Argument>& arguments, std::size_t at, Velkor::OM::Object* object)
{
    Velkor::OM::tag_t* const* out = argument<Velkor::OM::tag_t*>(arguments, at);
    if (!out || !*out)
        return 1;
    **out = object ? OM_ask_object_tag(object) : 0;
    return object ? 0 : 1;
}

} // namespace scribe

namespace Velkor::JAM {

int Interface::Call(int number, std::vector<Argument> arguments)
{
    // Built before the handler runs: the handler gets the arguments by reference and may change
    // them, and the log is to show them as passed.
    std::string text;
    for (const auto& argument : arguments)
        text += (text.empty() ? "" : ", ") + scribe::argument_text(argument);
    // Operation 1 of the journalled "Session" reads "JAM:Session 1"; the unjournalled one reads
    // "JAM(unjournalled):Session 1".
    std::string call = (m_journalled ? "JAM:" : "JAM(unjournalled):") + m_name + " " + std::to_string(number);
    if (standin::looking())
        standin::looked_and_did("called " + call);
    auto& state = journal();
    // Points into the map, whose entries do not move when a running handler installs others. It
    // stays null for an operation without a handler, which then answers 0.
    const scribe::Handler* handler = nullptr;
    if (auto found = state.handlers.find({m_name, number}); found != state.handlers.end())
        handler = &found->second;
    else if (auto fallback = state.defaults.find({m_name, number}); fallback != state.defaults.end())
        handler = &fallback->second;
    // Taken once per call, and whether or not there is a handler, since taking it counts the call.
    const std::optional<ScriptedRefusal> refusal = take_refusal(m_name, number);
    // Comes before the two kinds of refusal part, so the builder is kept for both. A handler that
    // answers non-zero or raises by itself does not bring it here.
    if (refusal && m_name == "Builder" && number == DestroyBuilderOperation)
        if (const Velkor::OM::tag_t* builder = scribe::argument<Velkor::OM::tag_t>(arguments, 0))
            state.kept.push_back(*builder);
    if (refusal && refusal->how == scribe::Refusal::Answer) {
        // Its own line, so that the call's line reads as any answer does.
        standin::record("JAM::refused", call, std::to_string(refusal->code));
        standin::record(call, text, std::to_string(refusal->code));
        oracle::note_refused_call("refused " + call + " (" + std::to_string(refusal->code) + ")", arguments);
        return refusal->code;
    }
    int result = 0;
    bool handled = false;
    try {
        // Raised inside the try, so that a scripted raise is logged in the same place as one from
        // a handler.
        if (refusal)
            ERROR_raise(__FILE__, __LINE__, refusal->code, "%s refused", call.c_str());
        if (handler) {
            // Set before the handler starts, so the catch can tell a raise out of the handler from
            // a scripted one, where the handler never ran.
            handled = true;
            result = (*handler)(arguments);
        }
    } catch (...) {
        // A call that raised was still made. A handler that raised may have
        // taken the value first: what the builder holds tells, not the call.
        standin::record(call, text, "raised");
        if (!handled)
            oracle::note_refused_call("raised " + call, arguments);
        // Passes the same exception on; the caller sees the raise as if there were no logging in
        // between.
        throw;
    }
    standin::record(call, text, std::to_string(result));
    // Unjournalled calls and non-zero answers are not noted as taken. By now the handler has run,
    // so outputs written through the pointer arguments are in place.
    if (m_journalled && result == 0)
        oracle::note_taken_call(arguments);
    return result;
}

Interface* ClassInitializer::GetJournalledInterface(const char* name)
{
    return lookup_interface(name, true, "JAM::ClassInitializer::GetJournalledInterface");
}

Interface* ClassInitializer::GetUnjournalledInterface(const char* name)
{
    return lookup_interface(name, false, "JAM::ClassInitializer::GetUnjournalledInterface");
}

JournalPauser::JournalPauser() = default;

void JournalPauser::AddPause()
{
    standin::record("JAM::JournalPauser::AddPause");
    ++journal().pauses;
}

void JournalPauser::RemovePause()
{
    standin::record("JAM::JournalPauser::RemovePause");
    // The count stops at 0: a removal without a pause is logged but leaves no debt, so the next
    // AddPause gives a depth of 1.
    if (journal().pauses > 0)
        --journal().pauses;
}

} // namespace Velkor::JAM
