/*
 * Runs the dialog that adds a move: it reads the codes the root container offers, makes a page for
 * each one it knows, and shows one page at a time as the type list changes. The index in
 * m_currentMoveType picks a code in m_offered, and the code picks the page in m_moveComponents, so
 * both are filled before visibility is set. Apply commits the page's builder first, hands the new
 * sub-operation to the move command and commits that second; then the path is generated and the
 * display refreshed. The refresh callback stands while a type is chosen and comes off after a
 * successful apply and on destruction.
 */
#include "pathedit/CamUI_CreateSubopMove.hxx"

#include <algorithm>
#include <cstddef>

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopMoveTypes.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/UdeMoveBuilders.hxx"
#include "contora/ContourProfileDrive.hxx"
#include "framework/CamUI_ApplyErrors.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "framework/CamUI_SessionJournal.hxx"
#include "framework/CamUI_ToolDrawing.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DataObject.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/SubopProc.hxx"
#include "pathedit/CamUI_AlongMachineAxisMove.hxx"
#include "pathedit/CamUI_AlongMcsAxisMove.hxx"
#include "pathedit/CamUI_AlongToolAxisMove.hxx"
#include "pathedit/CamUI_CircularAboutAxisMove.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"
#include "pathedit/CamUI_DeltaMove.hxx"
#include "pathedit/CamUI_FollowCurveMove.hxx"
#include "pathedit/CamUI_FollowPartMove.hxx"
#include "pathedit/CamUI_Move.hxx"
#include "pathedit/CamUI_MoveToPoint.hxx"
#include "pathedit/CamUI_NormalToToolAxisMove.hxx"
#include "pathedit/CamUI_ProbeCalibrateLengthMove.hxx"
#include "pathedit/CamUI_ProbeCalibrateSphereMove.hxx"
#include "pathedit/CamUI_ProbeCalibrateStylusMove.hxx"
#include "pathedit/CamUI_ProbeClearanceMove.hxx"
#include "pathedit/CamUI_ProbeInspectBorebossMove.hxx"
#include "pathedit/CamUI_ProbeInspectPointMove.hxx"
#include "pathedit/CamUI_ProbeInspectSurfacePointMove.hxx"
#include "pathedit/CamUI_RotaryMachineMove.hxx"
#include "pathedit/CamUI_RotaryPointMove.hxx"
#include "pathedit/CamUI_RotaryPolarMove.hxx"
#include "pathedit/CamUI_RotaryToolAxisMove.hxx"
#include "pathedit/CamUI_RotateToolMove.hxx"
#include "pathedit/CamUI_ToolTrackingPoint.hxx"
#include "pathedit/CamUI_Ude.hxx"
#include "pathedit/CamUI_UserDefinedMove.hxx"
#include "pathedit/CamUI_VectorDistanceMove.hxx"
#include "toolbelt/Messages.hxx"
#include "turning/CamUI_TeachmodeEngageSettings.hxx"
#include "turning/CamUI_TeachmodeLinearMove.hxx"
#include "turning/CamUI_TeachmodeProfileMove.hxx"
#include "turning/CamUI_TeachmodeRetractSettings.hxx"

namespace Velkor::CamUI {

namespace {

// The code of the type chosen last, for the life of the library (0: none yet).
ProcessWide<int> lastChosenMoveType{0};

// Codes in this range share one factory that takes the code as an argument, while each built-in
// code has a factory of its own in MakePage.
constexpr int CreateMoveFirstUserType = 1801;
constexpr int CreateMoveLastUserType = 1998;
// The registered array of offered codes has this many places.
constexpr int CreateMoveRegisteredTypes = 30;
// What on_apply answers when the commit made no move: the dialog stays open.
constexpr int CreateMoveNothingMade = 1;

// Both ends belong to the range: 1801 and 1998 are user types, 1800 and 1999 are not.
bool CreateMoveIsUserType(int code) { return code >= CreateMoveFirstUserType && code <= CreateMoveLastUserType; }

// The move types the dialog has a page class for.
bool CreateMoveIsKnownType(int code)
{
    // This list and the switch in MakePage must change together: GetComponentCount promises one
    // component for a code accepted here, and the switch is what makes the page.
    static constexpr int BuiltIn[] = {110, 111, 112, 113, 114, 115, 131, 201, 810, 811, 812, 813, 814, 821,
                                      822, 901, 902, 903, 904, 905, 950, 951, 952, 953, 954, 955, 956, 1000};
    // 1850 is known through the user range without being listed, while 116 is in neither and so
    // gets no page.
    return CreateMoveIsUserType(code) || std::find(std::begin(BuiltIn), std::end(BuiltIn), code) != std::end(BuiltIn);
}

// Validation on commit switched on for one commit, then back as it was, also
// when the commit raises.
class CreateMoveValidating {
public:
    // The initialiser list reads the setting before the body changes it, so m_before holds the
    // caller's value. The builder is borrowed and must outlive this object, because the destructor
    // writes to it.
    explicit CreateMoveValidating(Velkor::CamBuilder::CamBuilder* builder)
        : m_builder(builder), m_before(builder->GetSkipValidationOnCommit())
    {
        m_builder->SetSkipValidationOnCommit(false);
    }
    ~CreateMoveValidating()
    {
        // Only a setting that was true needs putting back; one that was false is still as the
        // constructor left it.
        if (m_before)
            m_builder->SetSkipValidationOnCommit(m_before);
    }
    // A copy would write the old setting back a second time, at the end of another scope, so
    // copying is ruled out.
    CreateMoveValidating(const CreateMoveValidating&) = delete;
    CreateMoveValidating& operator=(const CreateMoveValidating&) = delete;

private:
    Velkor::CamBuilder::CamBuilder* m_builder;
    bool m_before;
};

// The move-page protocol of the two page bases.
void CreateMoveShowToolAtStart(Velkor::UICOMP* page)
{
    // The page arrives as a plain UICOMP, so the two bases are tried in turn. Null and pages of
    // neither base fall through without effect, which lets callers pass ChosenPage() untested.
    if (auto* move = dynamic_cast<Move*>(page))
        move->DisplayToolAtInitialPos();
    else if (auto* customized = dynamic_cast<CustomizedMove*>(page))
        customized->DisplayToolAtInitialPos();
}

// Called by okay() once the page's builder has validated, so that the tool is drawn at the end of
// a move whose input was accepted.
void CreateMoveShowToolAtEnd(Velkor::UICOMP* page)
{
    if (auto* move = dynamic_cast<Move*>(page))
        move->DisplayToolAtFinalPos();
    else if (auto* customized = dynamic_cast<CustomizedMove*>(page))
        customized->DisplayToolAtFinalPos();
}

// The page adds its motions to the processor's own path, starting from the processor's position
// source. The page's answer is dropped, so a page that generates nothing does not turn a committed
// move into a refused one.
void CreateMoveGeneratePath(Velkor::UICOMP* page, ISubopProc* processor)
{
    Velkor::Cam::IMotionPath* path = processor->GetMotionPath();
    Velkor::Cam::INCPos* positions = processor->GetPositionSource();
    if (auto* move = dynamic_cast<Move*>(page))
        static_cast<void>(move->GeneratePath(path, positions));
    else if (auto* customized = dynamic_cast<CustomizedMove*>(page))
        static_cast<void>(customized->GeneratePath(path, positions));
}

// MakePage calls this for each new page except those of code 901 and the user types, which keep
// the tool display they were made with.
void CreateMoveClearToolDisplay(Velkor::UICOMP* page)
{
    if (auto* move = dynamic_cast<Move*>(page))
        move->SetToolDisplay(nullptr);
    else if (auto* customized = dynamic_cast<CustomizedMove*>(page))
        customized->SetToolDisplay(nullptr);
}

// Callers use the answer without a null test, which relies on ERROR_internal not returning.
ISubopProc* CreateMoveProcessorOrRaise(Velkor::CamBuilder::SubopMoveBuilder* moveCommand)
{
    auto* processor = dynamic_cast<ISubopProc*>(moveCommand->GetProcessor());
    if (!processor)
        ERROR_internal(__FILE__, __LINE__, "Bad Subop Processor");
    return processor;
}

} // namespace

void CreateMoveRefreshCallback(void* data)
{
    // The void pointer was made from a MethodicObject pointer in RegisterDisplayRefreshCB, so it
    // must be cast back to exactly that type before dynamic_cast can look for the processor
    // interface. Registering another pointer type would break this line.
    auto* processor = dynamic_cast<ISubopProc*>(static_cast<Velkor::OM::MethodicObject*>(data));
    if (!processor)
        return;
    processor->DisplayPath();
    processor->DisplayTool();
    processor->DisplayLabels();
}

// The value is a code and not a list index, because the next dialog may offer its types in another
// order.
int LastChosenMoveType() { return *lastChosenMoveType; }

// The customisable dialog's own initialisation has run (the generated init
// runs it first); running it again would make a second preview block and
// enter the menu states twice.
void CreateSubopMove::implement_init(Velkor::OM::MethodicObject* data)
{
    // The mark is set before the pages are made, so it stands ahead of what the dialog does next.
    // Its number is received but not kept.
    int mark = 0;
    // A mark the session refuses changes nothing the user sees.
    static_cast<void>(Journalled(SessionInterface)->Call(SetUndoMarkOperation, {UndoMarkHidden, "Create Move", &mark}));

    auto* dataObject = dynamic_cast<CstdBuilderDataObject*>(data);
    if (!dataObject)
        ERROR_internal(__FILE__, __LINE__, "Bad Data Object");
    // Without an item list the customisable dialog took no builder.
    if (!GetBuilder())
        static_cast<void>(CreateBuilder());
    // Asked only after CreateBuilder had its chance to attach a builder. Null here means either
    // that there is still none or that it is not a SubopMoveBuilder.
    Velkor::CamBuilder::SubopMoveBuilder* moveCommand = MoveCommand();
    if (!moveCommand)
        ERROR_internal(__FILE__, __LINE__, "Bad SubopMoveBuilder Object");

    // Starts empty, so that a move command without a root container offers nothing: the count is
    // 0, no page is made and the chosen index stays -1.
    m_offered.clear();
    if (Velkor::CamBuilder::SubopRootContainer* container = moveCommand->GetSubopRoot()) {
        // The display is taken over only when the operation has a tool as well; without one the
        // member is left as it was.
        if (container->GetTool() && dataObject->GetToolDisplay())
            set_m_toolDisplay(dataObject->GetToolDisplay());
        m_offered = container->GetMoveTypes();
    }
    const int count = static_cast<int>(m_offered.size());

    // The last type when it is offered, else the first.
    int chosen = -1;
    if (count > 0) {
        // With 110, 114 and 901 offered, a last code of 114 gives index 1. A last code of 0 or 131
        // is not found, so index 0 is taken and 110 becomes the last code.
        auto last = std::find(m_offered.begin(), m_offered.end(), *lastChosenMoveType);
        chosen = last == m_offered.end() ? 0 : static_cast<int>(last - m_offered.begin());
        *lastChosenMoveType = m_offered[static_cast<std::size_t>(chosen)];
    }
    // The registered table mirrors the first codes it has room for.
    int mirrored[CreateMoveRegisteredTypes] = {};
    // With 34 codes offered 30 are mirrored; with 4, the other 26 places stay 0. Lookups in this
    // dialog go through m_offered, so codes past the thirtieth can still be chosen.
    const int shown = std::min(count, CreateMoveRegisteredTypes);
    std::copy_n(m_offered.begin(), shown, mirrored);
    set_m_moveTypeIdArray(mirrored);
    set_m_moveTypeCount(shown);

    // A code without a page class makes no page but keeps its place in m_offered, so list indexes
    // and codes stay in step.
    for (int code : m_offered)
        MakePage(code, moveCommand);

    Velkor::UIFW_type_block* selector = Velkor::UIFW_type_block::Of(this);
    selector->set_label("Move Type");
    if (chosen >= 0)
        selector->select(chosen);
    // Stored before SetVisibility, which finds the chosen code through this index.
    set_m_currentMoveType(chosen);
    SetVisibility();

    // The processor is given the current sub-operation before the refresh and the tool drawing
    // below, since both work from it.
    ISubopProc* processor = CreateMoveProcessorOrRaise(moveCommand);
    processor->SetCurrentSubop(moveCommand->GetCurrentSubop());

    // RegisterDisplayRefreshCB returns at once while this flag is true, so it is cleared for the
    // new dialog.
    set_m_registerRefreshCB(false);
    RegisterDisplayRefreshCB();
    // Refreshed after the callback is registered, so that the processor's graphics are redrawn
    // with it. The tool at the start position is drawn last, after the refresh.
    UpdateDisplay();
    CreateMoveShowToolAtStart(ChosenPage());
}

// Each page is stored twice: in a typed member of the dialog, and under its code in the map
// through which SetVisibility, GetComponents, okay and on_apply find it.
void CreateSubopMove::MakePage(int code, Velkor::CamBuilder::SubopMoveBuilder* moveCommand)
{
    // Choosing such a code later hides the other pages and shows none, and okay() then refuses
    // because there is no page builder.
    if (!CreateMoveIsKnownType(code))
        return;
    Velkor::UICOMP* page = nullptr;
    // Set for code 901 and the user types; the other pages have their tool display cleared below.
    bool keepsToolDisplay = false;
    if (CreateMoveIsUserType(code)) {
        UserDefinedMove* userPage = UserDefinedMoveFactory::Create(moveCommand, code);
        page = userPage;
        keepsToolDisplay = true;
        // A code offered twice keeps the later page, in the earlier one's place.
        const int length = m_userDefinedMoveTypes.length;
        // Starts one past the last place, so a new code is appended. With 1801 and 1805 stored,
        // 1805 is found at place 1, while 1810 goes to place 2.
        int at = length;
        for (int i = 0; i < length; ++i)
            if (m_userDefinedMoveTypes.data[i] == code)
                at = i;
        // The pages and their codes are parallel arrays, so both are written at the same place.
        set_m_userDefinedMoves(at, userPage);
        set_m_userDefinedMoveTypes(at, code);
    } else {
        switch (code) {
        case 110:
            set_m_vectorDistanceMove(VectorDistanceMoveFactory::Create(moveCommand));
            page = m_vectorDistanceMove;
            break;
        case 111:
            set_m_alongToolAxisMove(AlongToolAxisMoveFactory::Create(moveCommand));
            page = m_alongToolAxisMove;
            break;
        case 112:
            set_m_normalToToolAxisMove(NormalToToolAxisMoveFactory::Create(moveCommand));
            page = m_normalToToolAxisMove;
            break;
        case 113:
            set_m_deltaMove(DeltaMoveFactory::Create(moveCommand));
            page = m_deltaMove;
            break;
        case 114:
            set_m_alongMcsAxisMove(AlongMcsAxisMoveFactory::Create(moveCommand));
            page = m_alongMcsAxisMove;
            break;
        case 115:
            set_m_alongMachineAxisMove(AlongMachineAxisMoveFactory::Create(moveCommand));
            page = m_alongMachineAxisMove;
            break;
        case 131:
            set_m_moveToPoint(MoveToPointFactory::Create(moveCommand));
            page = m_moveToPoint;
            break;
        case 201:
            set_m_teachmodeLinearMove(TeachmodeLinearMoveFactory::Create(moveCommand));
            page = m_teachmodeLinearMove;
            break;
        case 810:
            set_m_rotaryPointMove(RotaryPointMoveFactory::Create(moveCommand));
            page = m_rotaryPointMove;
            break;
        case 811:
            set_m_rotaryPolarMove(RotaryPolarMoveFactory::Create(moveCommand));
            page = m_rotaryPolarMove;
            break;
        case 812:
            set_m_rotaryToolAxisMove(RotaryToolAxisMoveFactory::Create(moveCommand));
            page = m_rotaryToolAxisMove;
            break;
        case 813:
            set_m_rotaryMachineMove(RotaryMachineMoveFactory::Create(moveCommand));
            page = m_rotaryMachineMove;
            break;
        case 814:
            set_m_circularAboutAxisMove(CircularAboutAxisMoveFactory::Create(moveCommand));
            page = m_circularAboutAxisMove;
            break;
        case 821:
            set_m_followCurveMove(FollowCurveMoveFactory::Create(moveCommand));
            page = m_followCurveMove;
            break;
        case 822:
            set_m_followPartMove(FollowPartMoveFactory::Create(moveCommand));
            page = m_followPartMove;
            break;
        case 901:
            set_m_ude(UdeFactory::Create(moveCommand));
            page = m_ude;
            keepsToolDisplay = true;
            break;
        case 902:
            set_m_toolTracking(ToolTrackingPointFactory::Create(moveCommand));
            page = m_toolTracking;
            break;
        case 903:
            set_m_rotateToolMove(RotateToolMoveFactory::Create(moveCommand));
            page = m_rotateToolMove;
            break;
        case 904:
            set_m_teachmodeEngageSettings(TeachmodeEngageSettingsFactory::Create(moveCommand));
            page = m_teachmodeEngageSettings;
            break;
        case 905:
            set_m_teachmodeRetractSettings(TeachmodeRetractSettingsFactory::Create(moveCommand));
            page = m_teachmodeRetractSettings;
            break;
        case 950:
            set_m_probeCalibrateLengthMove(ProbeCalibrateLengthMoveFactory::Create(moveCommand));
            page = m_probeCalibrateLengthMove;
            break;
        case 951:
            set_m_probeCalibrateStylusMove(ProbeCalibrateStylusMoveFactory::Create(moveCommand));
            page = m_probeCalibrateStylusMove;
            break;
        case 952:
            set_m_probeCalibrateSphereMove(ProbeCalibrateSphereMoveFactory::Create(moveCommand));
            page = m_probeCalibrateSphereMove;
            break;
        case 953:
            set_m_probeInspectPointMove(ProbeInspectPointMoveFactory::Create(moveCommand));
            page = m_probeInspectPointMove;
            break;
        case 954:
            set_m_probeInspectSurfacePointMove(ProbeInspectSurfacePointMoveFactory::Create(moveCommand));
            page = m_probeInspectSurfacePointMove;
            break;
        case 955:
            set_m_probeInspectBorebossMove(ProbeInspectBorebossMoveFactory::Create(moveCommand));
            page = m_probeInspectBorebossMove;
            break;
        case 956:
            set_m_probeClearance(ProbeClearanceMoveFactory::Create(moveCommand));
            page = m_probeClearance;
            break;
        case 1000:
            set_m_teachmodeProfileMove(TeachmodeProfileMoveFactory::Create(moveCommand));
            page = m_teachmodeProfileMove;
            break;
        // No code that CreateMoveIsKnownType accepts comes here. One added to its list without a
        // case above would leave page null and be filed nowhere.
        default:
            break;
        }
    }
    // A page that could not be made is not filed, so MapIdToComponent answers null for its code
    // just as for an unknown one.
    if (!page)
        return;
    if (!keepsToolDisplay)
        CreateMoveClearToolDisplay(page);
    // The map is made with the first page, so a dialog without pages has none, and lookups must
    // test the pointer first.
    if (!m_moveComponents)
        set_m_moveComponents(new CreateMoveComponents);
    // Assignment replaces an earlier entry, so for a code offered twice the later page is the one
    // shown and committed.
    m_moveComponents->pages[code] = page;
}

void CreateSubopMove::implement_destroy()
{
    // The map holds plain pointers, so deleting it does not delete the pages. The member is
    // cleared next, so that a later lookup answers null.
    delete m_moveComponents;
    set_m_moveComponents(nullptr);
    UnRegisterDisplayRefreshCB();
    // Refreshed after the callback is off, so that this last refresh does not draw the processor's
    // graphics again.
    DSS_refresh_display();
}

// Does nothing while a registration stands, so going from type to type leaves a single one. The
// flag is set only after the host has been given the callback.
void CreateSubopMove::RegisterDisplayRefreshCB()
{
    Velkor::CamBuilder::SubopMoveBuilder* moveCommand = MoveCommand();
    if (m_registerRefreshCB || !moveCommand)
        return;
    m_refreshData = moveCommand->GetProcessor();
    DSS_REFRSH_register_callback(CreateMoveRefreshCallback, m_refreshData);
    set_m_registerRefreshCB(true);
}

// Both EndChosenType and implement_destroy come here; the flag makes the second call do nothing.
void CreateSubopMove::UnRegisterDisplayRefreshCB()
{
    if (!m_registerRefreshCB)
        return;
    // What was registered, whatever the move command answers now.
    DSS_REFRSH_unregister_callback(CreateMoveRefreshCallback, m_refreshData);
    m_refreshData = nullptr;
    set_m_registerRefreshCB(false);
}

// Asks for the refresh only. The path, tool and labels come back through CreateMoveRefreshCallback
// while it is registered.
void CreateSubopMove::UpdateDisplay() { DSS_refresh_display(); }

// A code offered twice shares one page: it shows when either place is chosen.
void CreateSubopMove::SetVisibility()
{
    // With no type chosen this is 0, a code that has no page, so the loop hides the pages and
    // nothing is shown after it.
    const int chosenCode = ChosenCode();
    for (int code : m_offered)
        if (Velkor::UICOMP* page = MapIdToComponent(code); page && code != chosenCode)
            page->set_visibility(false);
    if (Velkor::UICOMP* page = MapIdToComponent(chosenCode))
        page->set_visibility(true);
}

Velkor::UICOMP* CreateSubopMove::MapIdToComponent(int code)
{
    if (!m_moveComponents)
        return nullptr;
    // Uses find because indexing the map would file a null page under the code that was asked for.
    auto found = m_moveComponents->pages.find(code);
    return found == m_moveComponents->pages.end() ? nullptr : found->second;
}

int CreateSubopMove::GetComponentCount(int code)
{
    return CreateMoveIsKnownType(code) ? 1 : Cstd::GetComponentCount(code);
}

void CreateSubopMove::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // A code without a page, or a layer that AnswerLayer does not answer, falls through to the
    // base dialog.
    if (Velkor::UICOMP* page = MapIdToComponent(code);
        page && AnswerLayer(LayerComponents::Of({page}), components, count))
        return;
    Cstd::GetComponents(code, itemIndex, components, count);
}

// Takes the builder from the data object instead of making one. False means the data object
// carries none, which implement_init then meets as a missing move command.
bool CreateSubopMove::CreateBuilder()
{
    auto* dataObject = dynamic_cast<CstdBuilderDataObject*>(static_cast<Velkor::OM::Object*>(m_dataObject));
    if (!dataObject)
        ERROR_internal(__FILE__, __LINE__, "Bad Data Object");
    Velkor::JAX_BUILDER* builder = dataObject->GetBuilder();
    if (!builder)
        return false;
    // The move command is its opener's.
    set_delete_builder_on_destroy(false);
    SetBuilder(builder);
    return true;
}

// The pages handle their own events; the dialog has none of its own.
Velkor::OM::UpdateResult CreateSubopMove::update() { return Velkor::OM::UpdateNotHandled; }

// A chosen type without a page, or whose page has no builder, could make no
// move: OK is refused rather than closing as if one was made.
bool CreateSubopMove::okay()
{
    Velkor::UICOMP* page = ChosenPage();
    Velkor::JAX_BUILDER* builder = page ? page->GetBuilder() : nullptr;
    // The null test comes first because the lambda calls the builder. A nonzero answer from the
    // validation refuses OK and leaves the dialog as it is.
    if (!builder || ApplyReportingInputValidation(__FILE__, __LINE__, [builder] { builder->validate(); }) != 0)
        return false;
    // Drawn only once the input has validated, since the final position is worked out from the
    // values on the page.
    CreateMoveShowToolAtEnd(page);
    return true;
}

// Apply makes the move of the chosen page. A commit that makes none (or a
// refused one) is told to the user and keeps the dialog open on the same
// type, so that OK cannot pass for a move that was never made.
int CreateSubopMove::on_apply()
{
    Velkor::UICOMP* page = ChosenPage();
    Velkor::JAX_BUILDER* builder = page ? page->GetBuilder() : nullptr;
    Velkor::CamBuilder::SubopMoveBuilder* moveCommand = MoveCommand();
    if (!builder || !moveCommand) {
        EndChosenType();
        return 0;
    }
    // Three failures are told apart after the call: raised for an error inside the lambda, refused
    // for a commit that was turned down, and made at 0 for a commit without a new sub-operation.
    // All three return before EndChosenType, so the chosen type and the refresh callback stay for
    // another try.
    int refused = 0;
    Velkor::OM::tag_t made = 0;
    const int raised = ApplyReportingInputValidation(__FILE__, __LINE__, [&] {
        refused = Journalled(BuilderInterface)->Call(CommitBuilderOperation, {OM_ask_object_tag(builder), &made});
        auto* subop = made ? dynamic_cast<Velkor::Cam::ISubop*>(OM_ask_object_of_tag(made)) : nullptr;
        // Anything but a sub-operation is no new move.
        if (refused != 0 || !subop) {
            // Clears the tag of an object that is not a sub-operation, so that this case too ends
            // in the message below.
            made = 0;
            return;
        }
        // The move command must hold the new sub-operation before its own commit.
        moveCommand->SetNewSubop(subop);
        {
            // The inner scope ends right after the commit, so the old validation setting is back
            // before the path is generated.
            CreateMoveValidating validating(moveCommand);
            moveCommand->Commit();
        }
        ISubopProc* processor = CreateMoveProcessorOrRaise(moveCommand);
        CreateMoveGeneratePath(page, processor);
        // Set after GeneratePath: the page makes its path while the processor still stands at the
        // earlier sub-operation, and only then does the processor move on.
        processor->SetCurrentSubop(moveCommand->GetCurrentSubop());
        UpdateDisplay();
    });
    if (raised != 0)
        return raised;
    if (RefusedAndReported(this, refused))
        return refused;
    if (made == 0) {
        const char* message = "The move was not created: the host made no new sub-operation.";
        mtErrorDialog("Create Move", &message, 1, 0, nullptr);
        return CreateMoveNothingMade;
    }
    EndChosenType();
    return 0;
}

void CreateSubopMove::EndChosenType()
{
    UnRegisterDisplayRefreshCB();
    // With -1 ChosenPage() is null, so a further OK is refused and a further apply commits nothing
    // until type_changed picks a type again.
    set_m_currentMoveType(-1);
}

int CreateSubopMove::ask_num_types() { return static_cast<int>(m_offered.size()); }

// Works in two passes: all texts are stored in the member vectors first, and only then are
// pointers to them handed out. Changing a string after that would leave the type list with a dead
// pointer.
int CreateSubopMove::ask_types(int first, Velkor::UICOMP** components, const char** titles, const char** icons)
{
    Velkor::CamBuilder::SubopMoveBuilder* moveCommand = MoveCommand();
    Velkor::CamBuilder::SubopRootContainer* container = moveCommand ? moveCommand->GetSubopRoot() : nullptr;
    Velkor::OPR* operation = container ? container->GetOperation() : nullptr;
    const std::size_t count = m_offered.size();
    m_typeLabels.assign(count, std::string());
    m_typeIcons.assign(count, std::string());
    for (std::size_t i = 0; i < count; ++i) {
        const char* bitmap = "";
        const char* label = "";
        static_cast<void>(SUBOP_MOVE_TYPE_get_data_by_type(m_offered[i], &bitmap, &label));
        // A null text becomes an empty one, because a std::string cannot be built from a null
        // pointer.
        m_typeIcons[i] = bitmap ? bitmap : "";
        m_typeLabels[i] = label ? label : "";
        if (operation) {
            // A title the operation has for the type replaces the general label; an empty one
            // leaves that label standing.
            const std::string own = OPR_ask_user_move_type_title(operation, m_offered[i]);
            if (!own.empty())
                m_typeLabels[i] = own;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The caller's arrays are filled from place first on. With first at 2 and three codes,
        // places 2, 3 and 4 are written and 5 is returned, the next free place.
        const std::size_t at = static_cast<std::size_t>(first) + i;
        // Each type names the dialog itself as its component; which page is seen is decided by
        // SetVisibility.
        components[at] = this;
        titles[at] = m_typeLabels[i].c_str();
        icons[at] = m_typeIcons[i].c_str();
    }
    return first + static_cast<int>(count);
}

// Choosing a type again after Apply registers the refresh callback again, so
// that the page's display keeps up with the host's refreshes.
void CreateSubopMove::type_changed(int index)
{
    // An index outside the list changes nothing: the page, the last code and the callback stay as
    // they were.
    if (index < 0 || index >= static_cast<int>(m_offered.size()))
        return;
    // Stored first, because SetVisibility and ChosenPage both work from it.
    set_m_currentMoveType(index);
    SetVisibility();
    *lastChosenMoveType = m_offered[static_cast<std::size_t>(index)];
    RegisterDisplayRefreshCB();
    CreateMoveShowToolAtStart(ChosenPage());
}

Velkor::CamBuilder::SubopMoveBuilder* CreateSubopMove::MoveCommand() const
{
    // Null both when the dialog has no builder and when its builder is of another class, so
    // callers test the answer.
    return dynamic_cast<Velkor::CamBuilder::SubopMoveBuilder*>(GetBuilder());
}

int CreateSubopMove::ChosenCode() const
{
    const int index = m_currentMoveType;
    // The range test covers -1 as well as an index past the list. The 0 it gives is no known move
    // type, so it finds no page.
    return index >= 0 && index < static_cast<int>(m_offered.size()) ? m_offered[static_cast<std::size_t>(index)] : 0;
}

Velkor::UICOMP* CreateSubopMove::ChosenPage()
{
    return m_currentMoveType < 0 ? nullptr : MapIdToComponent(ChosenCode());
}

} // namespace Velkor::CamUI
