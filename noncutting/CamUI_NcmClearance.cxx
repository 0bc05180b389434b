/*
 * Lets the user choose a kind of clearance, edit the values it needs and draw the result.
 * implement_init makes the widgets for all kinds at once, and UpdateVisibility shows those that
 * the table row of the current choice asks for. A new kind or plane goes to the builder by a
 * journaled call from update, while the other values are bound to builder properties by name.
 * Drawing works from the builder's values, not from the widgets, and kind 0 falls back to the
 * common builder or to inherited geometry. Choice numbers and builder codes differ and must be
 * translated through ClearanceKinds.
 */
#include "noncutting/CamUI_NcmClearance.hxx"

#include <iterator>

#include "artisan/NcmBuilders.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/ClearanceGeometry.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

using ClearanceBuilder = Velkor::CamBuilder::NcmClearanceBuilder;

constexpr const char* ClearanceInterface = "CAM.NcmClearanceBuilder";
constexpr int SetClearanceKindOperation = 2;
constexpr int SetClearancePlaneOperation = 6;
constexpr int InheritedClearanceParameter = 6113;
// The host's kinds of inherited clearance elements that take computed geometry.
constexpr int AutoPlaneElement = 50;
constexpr int AutoBoxElement = 60;
constexpr int AutoCylinderElement = 70;
// A radius up to this is no radius.
constexpr double SmallestClearanceRadius = 1e-10;

// A choice of "Clearance Option": its label, the builder's code for it and
// its picture keys (plain, thread machining, planar operations).
struct ClearanceKind {
    const char* label;
    // Not the row number: "Bounding Cylinder" is row 5 with code 8, while "Cylinder" is row 6 with
    // code 5. The row is the value of the option widget; the code is what the builder returns and
    // what the journaled call sends.
    int code;
    const char* key;
    const char* threadKey;
    // Takes precedence over threadKey when the builder asks for planar pictures.
    const char* planarKey;
};

// Choice 0 is labelled and pictured by whether the panel edits a common clearance.
constexpr ClearanceKind ClearanceKinds[] = {
    {nullptr, 0, nullptr, nullptr, nullptr},
    {"##163None", 1, "ncm_clearance_type_none", "ncm_clearance_type_none_tm", "ncm_planar_clearance_type_none"},
    {"Automatic Plane", 2, "ncm_clearance_type_automatic", "ncm_clearance_type_auto_tm",
     "ncm_planar_clearance_type_automatic"},
    {"Plane", 3, "ncm_clearance_type_plane", "ncm_clearance_type_plane_tm", "ncm_planar_clearance_type_plane"},
    {"##27Point", 4, "ncm_clearance_type_point", "ncm_clearance_type_point_tm", "ncm_planar_clearance_type_point"},
    {"Bounding Cylinder", 8, "ncm_clearance_type_bounding_cylinder", "ncm_clearance_type_bounding_cylinder_tm",
     "ncm_planar_clearance_type_auto_cylinder"},
    {"Cylinder", 5, "ncm_clearance_type_cylinder", "ncm_clearance_type_cylinder_tm",
     "ncm_planar_clearance_type_cylinder"},
    {"Sphere", 6, "ncm_clearance_type_sphere", "ncm_clearance_type_sphere_tm", "ncm_planar_clearance_type_sphere"},
    {"##01Bounding Box", 7, "ncm_clearance_type_bounding_box", "ncm_clearance_type_bounding_box_tm",
     "ncm_planar_clearance_type_box"},
};
constexpr int ClearanceChoices = static_cast<int>(std::size(ClearanceKinds));
// The first choice that the restriction takes away.
constexpr int FirstRestrictedClearanceChoice = 4;
// The row of "Plane" in ClearanceKinds. It equals the builder's code 3 only because the two
// numberings agree for choices 0 to 4.
constexpr int ClearancePlaneChoice = 3;

// A code the table does not list reads as "None".
int ClearanceChoiceOfCode(int code)
{
    // Code 8 is found at choice 5 and code 5 at choice 6. A code such as 9 runs through the loop
    // and gives 1.
    for (int choice = 0; choice < ClearanceChoices; ++choice)
        if (ClearanceKinds[choice].code == code)
            return choice;
    return 1;
}

// When a value widget of the clearance shows.
enum class ClearanceShow { Hidden, Shown, WhenAllowed, WhenDisplayable };
// Per choice: plane, safe distance, point, axis, radius, clearance distance, Display.
constexpr int ClearanceFieldCount = 7;

// Returns a reference to a static table, so callers index it without copying. Rows follow the
// order of ClearanceKinds and columns the order of Widgets after its first entry; changing either
// order means changing this table too.
const ClearanceShow (&ClearanceVisibility())[ClearanceChoices][ClearanceFieldCount]
{
    constexpr ClearanceShow H = ClearanceShow::Hidden;
    constexpr ClearanceShow S = ClearanceShow::Shown;
    constexpr ClearanceShow A = ClearanceShow::WhenAllowed;
    constexpr ClearanceShow D = ClearanceShow::WhenDisplayable;
    // A kind added to ClearanceKinds without a row here still compiles: the missing row is filled
    // with zeros, which is Hidden, so none of its fields would show.
    static constexpr ClearanceShow table[ClearanceChoices][ClearanceFieldCount] = {
        {H, H, H, H, H, H, D}, {H, H, H, H, H, H, D}, {H, S, H, H, H, H, D},
        {S, H, H, H, H, H, H}, {H, H, A, H, H, H, D}, {H, S, H, H, H, H, D},
        {H, H, A, A, A, H, D}, {H, H, A, H, A, H, D}, {H, H, H, H, H, A, D},
    };
    return table;
}

// ---- what can be drawn, and drawing it ---------------------------------------------

template <class T>
T* ClearanceElement(Velkor::OM::tag_t tag, int classId)
{
    // The tag is resolved and its class checked before the cast, so an object of another class
    // comes back as null and is skipped by the caller.
    Velkor::OM::Object* object = OM_ask_object_of_tag(tag);
    return IsA(object, classId) ? static_cast<T*>(object) : nullptr;
}

// The clearance geometry the operation inherits from its groups, each
// element visited; false when the list cannot be had.
template <class Visit>
bool ForInheritedClearance(ClearanceBuilder* builder, Visit visit)
{
    Velkor::PARAM* param = builder->GetParamObject();
    if (!param || PARAM_ask_count(param, InheritedClearanceParameter) <= 0)
        return false;
    int count = 0;
    Velkor::OM::tag_t* elements = nullptr;
    // The array is handed over to this function, which frees it after the visits. A visitor must
    // therefore not keep a pointer into the array.
    if (!PARAM_ask_object_array(param, InheritedClearanceParameter, &count, &elements) || !elements)
        return false;
    for (int i = 0; i < count; ++i)
        if (auto* element = ClearanceElement<Velkor::Cam::Clrgeom>(elements[i], Velkor::Cam::ClrgeomClassId))
            visit(element);
    SM_free(elements);
    return true;
}

bool InheritedCanDisplay(ClearanceBuilder* builder)
{
    // An unavailable list never runs the visitor, so it reads the same as a list with nothing to
    // draw. One element of a kind other than 0 is enough.
    bool any = false;
    ForInheritedClearance(builder, [&](Velkor::Cam::Clrgeom* element) { any = any || element->AskKind() != 0; });
    return any;
}

// The common builder stands in for kind 0; its own fallback is not followed.
bool ClearanceCanDisplay(ClearanceBuilder* builder, ClearanceBuilder* common)
{
    if (!builder)
        return false;
    double origin[3];
    double normal[3];
    const Velkor::Cam::ExtentsBox* extents = nullptr;
    switch (builder->GetClearanceType()) {
    case 0:
        // Passing null as the common builder ends the recursion after one step. If the common
        // builder is itself of kind 0, the question goes to the geometry that it inherits.
        return common ? ClearanceCanDisplay(common, nullptr) : InheritedCanDisplay(builder);
    case 2:
        return builder->AskAutomaticPlane(origin, normal);
    case 3:
        return builder->GetPlane() != 0;
    case 4:
        return builder->GetPoint() != 0;
    case 5:
        // A cylinder needs all three values. MakeClearanceGeometry applies the same limit, so a
        // radius of exactly 1e-10 is turned down in both places.
        return builder->GetPoint() && builder->GetRadius() > SmallestClearanceRadius && builder->GetAxis();
    case 6:
        return builder->GetPoint() && builder->GetRadius() > SmallestClearanceRadius;
    case 7:
    case 8:
        // Both bounding kinds need an extents box with some geometry in it; without that there is
        // nothing to bound.
        extents = builder->GetExtentsBox();
        return extents && extents->HasAnyGeometry();
    default:
        return false;
    }
}

// Room for what a clearance builder computes: a plane's origin and normal or
// a cylinder's centre and axis, a box, its coordinate system, radius and limits.
struct ComputedClearance {
    // The arrays start without values. They may be read only after the builder call that fills
    // them has returned true, and each kind fills just its own part: a plane uses first and
    // second, a box uses box and csys.
    double first[3];
    double second[3];
    double box[6];
    double csys[12];
    double radius = 0.0;
    double limits[2];
};

// The inherited elements take the geometry the builder computes now.
void DisplayInheritedClearance(ClearanceBuilder* builder)
{
    ForInheritedClearance(builder, [builder](Velkor::Cam::Clrgeom* element) {
        ComputedClearance computed;
        // The kind is tested before the builder is asked, so nothing is computed for elements of
        // other kinds, and the cast that follows rests on this test.
        if (element->AskKind() == AutoPlaneElement && builder->AskAutomaticPlane(computed.first, computed.second)) {
            auto* plane = static_cast<Velkor::Cam::ClrgeomAutoPlane*>(element);
            plane->SetDisplayOrigin(computed.first);
            plane->SetNormal(computed.second);
        } else if (element->AskKind() == AutoBoxElement && builder->AskBoundingBox(computed.box, computed.csys)) {
            auto* boxElement = static_cast<Velkor::Cam::ClrgeomAutoBox*>(element);
            for (int i = 0; i < 6; ++i)
                boxElement->SetComputeBox(i, computed.box[i]);
            boxElement->SetCsys(computed.csys);
        } else if (element->AskKind() == AutoCylinderElement &&
                   builder->AskBoundingCylinder(computed.first, computed.second, &computed.radius, computed.limits)) {
            auto* cylinder = static_cast<Velkor::Cam::ClrgeomAutoCylinder*>(element);
            cylinder->SetCentre(computed.first);
            cylinder->SetAxis(computed.second);
            cylinder->SetRadius(computed.radius);
            cylinder->SetHeightLimit(0, computed.limits[0]);
            cylinder->SetHeightLimit(1, computed.limits[1]);
        }
        // Reached for each element visited. One whose kind takes no computed geometry, or whose
        // computation failed, is drawn with the values it already holds.
        element->Display();
    });
}

// A geometry made to be drawn is drawn and goes at once.
void DisplayClearanceOnce(Velkor::Cam::Clrgeom* made)
{
    if (!made)
        return;
    made->Display();
    // The object serves only this one drawing. Deleting it here keeps repeated use of the button
    // from piling up clearance objects in the part.
    OM_delete_object(made);
}

Velkor::Cam::Clrgeom* MakeClearanceGeometry(ClearanceBuilder* builder, Velkor::OM::tag_t part)
{
    // Returns null whenever a value the kind needs is missing or cannot be computed, and the
    // caller then draws nothing. A made object belongs to the caller.
    ComputedClearance computed;
    const Velkor::OM::tag_t point = builder->GetPoint();
    const double givenRadius = builder->GetRadius();
    switch (builder->GetClearanceType()) {
    case 2:
        if (!builder->AskAutomaticPlane(computed.first, computed.second))
            return nullptr;
        return Velkor::Cam::ClrgeomAutoPlaneFactory::CreateComputed(part, builder->GetSafeDistance(), computed.first,
                                                                    computed.second);
    case 3:
        return builder->GetPlane() ? Velkor::Cam::ClrgeomPlaneFactory::Create(part, builder->GetPlane()) : nullptr;
    case 4:
        return point ? Velkor::Cam::ClrgeomPointFactory::Create(part, point) : nullptr;
    case 5:
        if (!point || !builder->GetAxis() || givenRadius <= SmallestClearanceRadius)
            return nullptr;
        return Velkor::Cam::ClrgeomCylinderFactory::Create(part, point, builder->GetAxis(), givenRadius);
    case 6:
        if (!point || givenRadius <= SmallestClearanceRadius)
            return nullptr;
        return Velkor::Cam::ClrgeomSphereFactory::Create(part, point, givenRadius);
    case 7: {
        if (!builder->AskBoundingBox(computed.box, computed.csys))
            return nullptr;
        // The builder has a single clearance value, which goes in the first of the six places; a
        // value of 5 is passed as 5, 0, 0, 0, 0, 0.
        const double clearances[6] = {builder->GetBoundingBoxClearance(), 0.0, 0.0, 0.0, 0.0, 0.0};
        return Velkor::Cam::ClrgeomAutoBoxFactory::CreateComputed(part, clearances, computed.box, computed.csys);
    }
    case 8:
        if (!builder->AskBoundingCylinder(computed.first, computed.second, &computed.radius, computed.limits))
            return nullptr;
        return Velkor::Cam::ClrgeomAutoCylinderFactory::CreateComputed(
            part, computed.first, computed.second, computed.radius, builder->GetSafeDistance(), computed.limits);
    default:
        return nullptr;
    }
}

void DisplayClearance(ClearanceBuilder* builder, ClearanceBuilder* common)
{
    if (!builder)
        return;
    // Any kind other than 0 is drawn from this builder's own values in the work part, and the
    // common builder is not looked at.
    if (builder->GetClearanceType() != 0) {
        DisplayClearanceOnce(MakeClearanceGeometry(builder, CONTEXT_ask_work_part()));
        return;
    }
    // The second call gets no common builder, so a common builder that is also of kind 0 draws its
    // inherited elements instead of recursing again.
    if (common)
        DisplayClearance(common, nullptr);
    else
        DisplayInheritedClearance(builder);
}

} // namespace

void NcmClearance::InitCreate(Velkor::CamBuilder::NcmClearanceBuilder* builder, bool common)
{
    // Stored before init because implement_init reads it to label choice 0.
    set_m_isCommon(common);
    init(builder);
    post_init();
}

void NcmClearance::InitCreate(Velkor::CamBuilder::NcmClearanceBuilder* builder, bool common, bool usedByThread)
{
    // Set ahead of the shared InitCreate, so the flag is in place before any widget is made or
    // picture asked for.
    set_m_isUsedByThread(usedByThread);
    InitCreate(builder, common);
}

Velkor::CamBuilder::NcmClearanceBuilder* NcmClearance::Builder() const
{
    return IsA(GetCompBuilder(), Velkor::CamBuilder::NcmClearanceBuilderClassId)
               ? static_cast<ClearanceBuilder*>(GetCompBuilder())
               : nullptr;
}

bool NcmClearance::Allowed() const
{
    ClearanceBuilder* builder = Builder();
    // False without a builder as well as for a restricted one, so the fields marked WhenAllowed
    // stay hidden in both cases.
    return builder && !builder->m_restricted;
}

int NcmClearance::CurrentChoice() const { return m_clearanceType ? m_clearanceType->ask_value() : -1; }

// Without a clearance builder the panel makes no widgets.
void NcmClearance::implement_init(Velkor::OM::MethodicObject*)
{
    set_title("##07Clearance");
    set_with_group(true);
    ClearanceBuilder* builder = Builder();
    if (!builder)
        return;
    const bool allowed = !builder->m_restricted;
    const char* labels[ClearanceChoices];
    for (int choice = 0; choice < ClearanceChoices; ++choice)
        labels[choice] = ClearanceKinds[choice].label;
    // Row 0 of the table has no label, so this entry must be filled before the array goes to the
    // enum factory.
    labels[0] = m_isCommon ? "Use Inherited" : "Use Common";
    int current = ClearanceChoiceOfCode(builder->GetClearanceType());
    // With a restriction, a builder holding code 8 would give choice 5, which is not offered, so
    // choice 0 is shown instead. Only the displayed choice changes here; the builder keeps its
    // code.
    if (!allowed && current >= FirstRestrictedClearanceChoice)
        current = 0;
    set_m_clearanceType(Velkor::UICOMP_enumFactory::Create("Clearance Option", ClearanceChoices, labels));
    m_clearanceType->set_value(current);
    // Choices 4 to 8 are hidden rather than left out, so the remaining choices keep their numbers
    // and still match the tables.
    for (int choice = FirstRestrictedClearanceChoice; choice < ClearanceChoices; ++choice)
        m_clearanceType->set_option_visibility(choice, allowed);
    m_clearanceType->set_cue("Clearance Option");

    set_m_plane(CamPlaneFactory::Create(builder->GetPlaneBuilder()));
    if (m_plane) {
        m_plane->set_title("Specify Plane");
        m_plane->SetStepStatus(1);
        // The plane block starts hidden; the other fields get their first visibility from
        // UpdateVisibility once the dialog has been constructed.
        m_plane->set_visibility(false);
    }
    set_m_safeDistance(Velkor::UICOMP_doubleFactory::Create("Safe Clearance Distance", builder->GetSafeDistance(), 0));
    m_safeDistance->set_parent_builder(builder, "safe_distance");
    set_m_point(Velkor::UICOMP_pointFactory::Create("##28Point", builder->GetPoint(), 2, false));
    m_point->set_parent_builder(builder, "point");
    m_point->set_scope(1);
    m_point->SetStepStatus(1);
    set_m_axis(Velkor::UICOMP_vectorFactory::Create("Axis", builder->GetAxis(), 2));
    m_axis->set_parent_builder(builder, "axis");
    m_axis->SetStepStatus(1);
    set_m_radius(Velkor::UICOMP_doubleFactory::Create("Radius", builder->GetRadius(), 0));
    m_radius->set_parent_builder(builder, "radius");
    set_m_boundingBoxClearance(
        Velkor::UICOMP_doubleFactory::Create("##03Clearance Distance", builder->GetBoundingBoxClearance(), 0));
    m_boundingBoxClearance->set_parent_builder(builder, "bounding_box_clearance");
    set_m_displayAction(Velkor::UICOMP_buttonFactory::ActionIcon(nat110("Display"), "flashlight"));
    builder->UpdateComputedGeometry();
}

bool NcmClearance::CanDisplay()
{
    ClearanceBuilder* builder = Builder();
    // The common builder is fetched anew on each call, so a change of it is noticed the next time.
    return builder && ClearanceCanDisplay(builder, builder->GetCommonClearanceBuilder());
}

void NcmClearance::Display()
{
    // Checked again here and not left to the button's visibility, since Display can also be called
    // directly.
    if (!CanDisplay())
        return;
    ClearanceBuilder* builder = Builder();
    DisplayClearance(builder, builder->GetCommonClearanceBuilder());
}

void NcmClearance::UpdateVisibility()
{
    const int choice = CurrentChoice();
    // Without the option widget the choice is -1, which must not index the table. The fields then
    // stay as they are.
    if (choice < 0 || choice >= ClearanceChoices)
        return;
    // The kind's own widget comes first among the panel's widgets.
    const std::vector<Velkor::UICOMP*> widgets = Widgets();
    const bool allowed = Allowed();
    for (int field = 0; field < ClearanceFieldCount; ++field) {
        // For choice 6, "Cylinder", the row shows the point, axis and radius if the builder is not
        // restricted, and the button only once the builder can draw. The added 1 below skips the
        // option widget, so field 0 is the plane.
        const ClearanceShow show = ClearanceVisibility()[choice][field];
        if (show == ClearanceShow::WhenDisplayable)
            ShowIfPresent(widgets[static_cast<std::size_t>(field) + 1], CanDisplay());
        else
            ShowIfPresent(widgets[static_cast<std::size_t>(field) + 1],
                                show == ClearanceShow::Shown || (show == ClearanceShow::WhenAllowed && allowed));
    }
}

const char* NcmClearance::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (child && (child == m_clearanceType || child == m_displayAction)) {
        const int choice = CurrentChoice();
        // Choice 0 is answered before the table is used, because its row holds no keys.
        if (choice == 0)
            return m_isCommon ? "ncm_clearance_type_inherited" : "ncm_clearance_type_use_common";
        if (choice < 1 || choice >= ClearanceChoices)
            return NcmNoPicture;
        const ClearanceKind& kind = ClearanceKinds[choice];
        ClearanceBuilder* builder = Builder();
        if (builder && builder->UsesPlanarPictures())
            return kind.planarKey;
        // With choice 3, a thread panel gets "ncm_clearance_type_plane_tm" and any other gets
        // "ncm_clearance_type_plane".
        return m_isUsedByThread ? kind.threadKey : kind.key;
    }
    const struct {
        const Velkor::OM::Object* widget;
        const char* key;
    } keys[] = {
        {m_plane, "ncm_clearance_plane"},   {m_safeDistance, "ncm_clearance_safe_distance"},
        {m_point, "ncm_clearance_point"},   {m_axis, "ncm_clearance_axis"},
        {m_radius, "ncm_clearance_radius"}, {m_boundingBoxClearance, "ncm_clearance_bounding_box_clearance"},
    };
    for (const auto& entry : keys)
        if (child && child == entry.widget)
            return entry.key;
    return NcmNoPicture;
}

Velkor::OM::UpdateResult NcmClearance::update()
{
    ClearanceBuilder* builder = Builder();
    if (m_clearanceType && m_clearanceType->ask_event()) {
        const int choice = CurrentChoice();
        // The last argument is worked out before ShowHeldChoice starts, so it is the choice the
        // builder held before the journaled call. The lambda translates the chosen row into its
        // code: choice 5 sends 8.
        const bool refused = builder && choice >= 0 && choice < ClearanceChoices &&
                             ShowHeldChoice(this, 
                                 [&] {
                                     return Journalled(ClearanceInterface)
                                         ->Call(SetClearanceKindOperation,
                                                {OM_ask_object_tag(ask_component()), ClearanceKinds[choice].code});
                                 },
                                 m_clearanceType, ClearanceChoiceOfCode(builder->GetClearanceType()));
        // Runs after the call, whether refused or not, because the Display button depends on the
        // kind the builder now holds.
        UpdateVisibility();
        keyboard_focus_notify(m_clearanceType, true);
        // The kind's geometry is picked next, once the builder holds the kind.
        if (refused)
            return Velkor::OM::UpdateNotHandled;
        // These are choice numbers, not codes: 4 is the point, 6 the cylinder and 7 the sphere,
        // all of which need a point first. The automatic and bounding kinds have nothing to pick,
        // so the focus is not moved.
        if (choice == ClearancePlaneChoice)
            UIFW_ask_uifw()->SetFocus(m_plane);
        else if (choice == 4 || choice == 6 || choice == 7)
            UIFW_ask_uifw()->SetFocus(m_point);
        return Velkor::OM::UpdateNotHandled;
    }
    // Each branch above the plane returns, so a call acts on one kind of event at most, with the
    // option taking precedence.
    if (m_displayAction && m_displayAction->ask_event()) {
        Display();
        return Velkor::OM::UpdateNotHandled;
    }
    // These three values decide whether a point, cylinder or sphere can be drawn, so a change in
    // one can make the Display button appear or vanish.
    const bool valueChanged = (m_radius && m_radius->ask_event()) || (m_axis && m_axis->ask_event()) ||
                              (m_point && m_point->ask_event());
    if (valueChanged) {
        UpdateVisibility();
        return Velkor::OM::UpdateNotHandled;
    }
    // The plane block is not bound by set_parent_builder like the other values, so its plane is
    // passed on here by tag.
    if (builder && m_plane && m_plane->ask_event())
        RefusedAndReported(
            this, Journalled(ClearanceInterface)
                      ->Call(SetClearancePlaneOperation, {OM_ask_object_tag(builder), m_plane->AskPlaneTag()}));
    return Velkor::OM::UpdateNotHandled;
}

std::vector<Velkor::UICOMP*> NcmClearance::Widgets() const
{
    // The option widget must stay first and the rest in the column order of the visibility table,
    // because UpdateVisibility finds each field by its position. Entries are null until
    // implement_init has made them.
    return {m_clearanceType, m_plane,  m_safeDistance,         m_point,
            m_axis,          m_radius, m_boundingBoxClearance, m_displayAction};
}

int NcmClearance::ask_num_dialog_items() { return CountMadeWidgets(Widgets()); }

void NcmClearance::ask_dialog_items(MT_item_s* items) { FillMadeWidgetItems(items, Widgets()); }

void NcmClearance::dialog_post_constructor(DLG_cb_data_s* shown)
{
    NcmComp::dialog_post_constructor(shown);
    // The first pass over the fields, after the base class has done its part.
    UpdateVisibility();
}

void NcmClearance::set_handle_visibility(bool visible, bool active)
{
    // Only the plane, point and axis blocks take part; the number fields, the option and the
    // button are left out.
    PassHandleVisibility({m_plane, m_point, m_axis}, visible, active);
}

} // namespace Velkor::CamUI
