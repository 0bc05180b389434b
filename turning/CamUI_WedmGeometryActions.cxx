#include "turning/CamUI_WedmGeometryActions.hxx"

#include <memory>
#include <optional>

#include "artisan/StreamlineBuilder.hxx"
#include "blocks/Selection.hxx"
#include "contora/ContourProfileDrive.hxx"
#include "framecalc/Csys.hxx"
#include "framecalc/WcsOrigin.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "machina/WedmGeometry.hxx"
#include "navis/ItemList.hxx"
#include "navis/WedmGeometryUi.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int WedmGeometryQuery = 962;
constexpr int WedmInnerBoundaryQuery = 969;
constexpr int WedmAccepted = -2;
constexpr int WedmSelectOrEdit = 1;
constexpr int WedmDisplay = 2;
// The inner-boundary action's flag: select anew, edit the one there, or draw it.
constexpr int WedmInnerSelect = 1;
constexpr int WedmInnerEdit = 0;
constexpr int WedmInnerDisplay = 2;

struct WedmPersistentFree {
    void operator()(void* block) const { CMEM_private_delete_object(block); }
};

// The record the legacy actions take, with the item and flag it points at;
// both are freed when the record goes, whatever the action did.
class WedmCustomItem {
public:
    WedmCustomItem(int itemCode, std::optional<int> flag)
    {
        if (itemCode) {
            m_item.reset(static_cast<CAM_item_id_s*>(CMEM_private_alloc_persistent(sizeof(CAM_item_id_s))));
            m_item->code = itemCode;
            m_item->title[0] = '\0';
        }
        if (flag) {
            m_flag.reset(static_cast<int*>(CMEM_private_alloc_persistent(sizeof(int))));
            *m_flag = *flag;
        }
        m_record = UI_CSTD_custom_item_s{m_item.get(), nullptr, m_flag.get(), nullptr};
    }

    UI_CSTD_custom_item_s* Record() { return &m_record; }

private:
    std::unique_ptr<CAM_item_id_s, WedmPersistentFree> m_item;
    std::unique_ptr<int, WedmPersistentFree> m_flag;
    UI_CSTD_custom_item_s m_record{};
};

// The journal stays paused while a legacy action runs, and resumes even when it raises.
class WedmJournalPaused {
public:
    WedmJournalPaused() { m_pauser.AddPause(); }
    ~WedmJournalPaused() { m_pauser.RemovePause(); }
    WedmJournalPaused(const WedmJournalPaused&) = delete;
    WedmJournalPaused& operator=(const WedmJournalPaused&) = delete;

private:
    Velkor::JAM::JournalPauser m_pauser;
};

// The builder's custom boundary data, lent to the parameter object for as
// long as the host's geometry action runs.
class WedmCustomDataLent {
public:
    WedmCustomDataLent(Velkor::PARAM* param, Velkor::OM::Object* list)
        : m_target(list ? WEOP_ask_bnd_custom_data(param) : nullptr)
    {
        if (m_target)
            m_target->AttachCustomData(list);
    }
    ~WedmCustomDataLent()
    {
        if (m_target)
            m_target->DetachCustomData();
    }
    WedmCustomDataLent(const WedmCustomDataLent&) = delete;
    WedmCustomDataLent& operator=(const WedmCustomDataLent&) = delete;

private:
    Velkor::Cam::IBndCustomData* m_target;
};

UI_PARAM_s* WedmUiObject(const WedmGeometryTarget& target)
{
    return target.dialog ? target.dialog->GetUiObject() : nullptr;
}

void WedmReadAgain(const WedmGeometryTarget& target)
{
    if (target.readGeometry)
        target.readGeometry();
}

void WedmSetButtons(GeometryItems* row, bool select, bool display)
{
    if (!row)
        return;
    if (Velkor::UICOMP* button = row->GetGeomSelectButton())
        button->set_sensitivity(select);
    if (Velkor::UICOMP* button = row->GetGeomDisplayButton())
        button->set_sensitivity(display);
}

} // namespace

int WedmCutType(Velkor::PARAM* param) { return param ? WEOP__ask_cut_type(param) : 0; }

bool StoreWedmFeatureInAttribute(Velkor::PARAM* param, Velkor::WE_feature_s* feature)
{
    // Only the operation's parameter object has the attribute.
    if (!param || !Velkor::OM::IsSubClass(param->GetClassId(), Velkor::WEOPClassId))
        return false;
    OM_set_pointer(param, Velkor::WEOP::geomAttId, feature);
    return true;
}

bool StoreWedmFeatureInGeom(Velkor::PARAM* param, Velkor::WE_feature_s* feature)
{
    Velkor::Cam::IWedmFeatureGeom* geom = param ? WEOP_ask_feature_geom(param) : nullptr;
    if (!geom)
        return false;
    geom->SetWedmFeature(feature);
    return true;
}

namespace {
Velkor::WE_feature_s* WedmFeatureOfGeom(Velkor::PARAM* param, Velkor::WE_feature_s* made)
{
    Velkor::Cam::IWedmFeatureGeom* geom = WEOP_ask_feature_geom(param);
    return geom ? geom->AskWedmFeature() : made;
}

WedmFeaturePlace WedmPlaceOrAttribute(const WedmFeaturePlace& place)
{
    return place.store ? place : WedmAttributePlace;
}
} // namespace

const WedmFeaturePlace WedmFeatureGeomPlace{&StoreWedmFeatureInGeom, &WedmFeatureOfGeom};

WedmGeometryFeature::WedmGeometryFeature(Velkor::PARAM* param, const WedmFeaturePlace& place)
    : m_param(param), m_place(WedmPlaceOrAttribute(place))
{
    if (!m_param)
        return;
    WEOP_delete_feature(m_param);
    if (!m_place.store(m_param, nullptr))
        return;
    m_feature = WEOP_create_feature(m_param);
    try {
        m_place.store(m_param, m_feature);
        WE_new_read_geom(m_param, m_feature);
        m_read = m_place.held ? m_place.held(m_param, m_feature) : m_feature;
    } catch (...) {
        DeleteWedmGeometryFeature(m_param, m_place);
        m_feature = nullptr;
        throw;
    }
}

WedmGeometryFeature::~WedmGeometryFeature()
{
    if (m_feature)
        DeleteWedmGeometryFeature(m_param, m_place);
}

bool WedmGeometryFeature::HoldsGeometry() const { return m_read && m_read->rings[0]; }

// The host deletes the feature and leaves its place as it was: it is cleared
// here, so that it never points at a deleted feature.
void DeleteWedmGeometryFeature(Velkor::PARAM* param, const WedmFeaturePlace& place)
{
    if (!param)
        return;
    WEOP_delete_feature(param);
    static_cast<void>(WedmPlaceOrAttribute(place).store(param, nullptr));
}

void ReadWedmGeometry(Velkor::PARAM* param, const WedmGeometryRows& rows, const WedmFeaturePlace& place)
{
    if (!param) {
        WedmSetButtons(rows.geometry, false, false);
        WedmSetButtons(rows.innerBoundary, false, false);
        if (rows.slugChecking)
            rows.slugChecking->set_sensitivity(false);
        return;
    }
    WedmGeometryFeature feature(param, place);
    const bool holdsGeometry = feature.HoldsGeometry();
    const bool editable = !holdsGeometry || WEOP_ask_geometry_query(param, WedmGeometryQuery) != 0;
    WedmSetButtons(rows.geometry, editable, holdsGeometry);
    if (rows.slugChecking)
        rows.slugChecking->set_sensitivity(holdsGeometry);
    WedmSetButtons(rows.innerBoundary, true, WEOP_ask_boundary_query(param, WedmInnerBoundaryQuery) != 0);
}

// The builder is committed before the host edits the operation, and the
// dialog rebuilt on what the host stored. Apply still commits afterwards:
// nothing else would write what the user edits in the rebuilt dialog.
WedmGeometryOutcome RunWedmGeometryAction(const WedmGeometryTarget& target, int button)
{
    UI_PARAM_s* ui = WedmUiObject(target);
    if (!target.param || !target.builder || !ui || (button != WedmSelectOrEdit && button != WedmDisplay))
        return WedmGeometryOutcome::None;
    std::optional<WedmGeometryFeature> feature(std::in_place, target.param, target.place);
    if (button == WedmDisplay) {
        Velkor::WE_feature_s* read = feature->Feature();
        WE_BND_display(read ? read->rings[0] : nullptr, read ? read->rings[1] : nullptr);
        return WedmGeometryOutcome::Displayed;
    }
    WedmGeometryOutcome outcome = WedmGeometryOutcome::Refused;
    if (AcceptedOrReported(target.dialog, CommitWithoutValidation(target.builder))) {
        WedmCustomItem record(0, feature->HoldsGeometry() ? 0 : 1);
        int answer = 0;
        {
            WedmCustomDataLent lent(target.param, target.customBoundaryData);
            WedmJournalPaused paused;
            answer = UI_PARAM__act_wedm_geom(ui, record.Record());
        }
        outcome = WedmGeometryOutcome::Rejected;
        if (answer == WedmAccepted) {
            if (target.customBoundaryData)
                Velkor::CamBuilder::SetCustomBoundaryDataToCgapList(target.customBoundaryData, target.param);
            OM__log(target.dialog);
            target.dialog->RebuildAfterHostDialog();
            outcome = WedmGeometryOutcome::Accepted;
        }
    }
    // The re-read makes its own feature.
    feature.reset();
    WedmReadAgain(target);
    return outcome;
}

bool RunWedmInnerBoundaryAction(const WedmGeometryTarget& target, int button)
{
    UI_PARAM_s* ui = WedmUiObject(target);
    if (!target.param || !ui || (button != WedmSelectOrEdit && button != WedmDisplay))
        return false;
    int flag = WedmInnerDisplay;
    if (button == WedmSelectOrEdit)
        flag = WEOP_ask_boundary_query(target.param, WedmInnerBoundaryQuery) == 0 ? WedmInnerSelect : WedmInnerEdit;
    {
        WedmCustomItem record(WedmInnerBoundaryItem, flag);
        // Whatever the user answered, the rows are read again from what the
        // host holds now: a cancelled edit changed nothing, which the re-read shows.
        static_cast<void>(UI_PARAM__act_wedm_inner_bnd(ui, record.Record()));
    }
    if (flag < WedmInnerDisplay)
        WedmReadAgain(target);
    return true;
}

bool RunWedmSlugChecking(const WedmGeometryTarget& target)
{
    UI_PARAM_s* ui = WedmUiObject(target);
    if (!target.param || !ui)
        return false;
    WedmCustomItem record(WedmSlugCheckingItem, std::nullopt);
    // Slug checking only reports on the geometry: nothing of the dialog depends on the answer.
    static_cast<void>(UI_PARAM__act_wedm_slug_checking(ui, record.Record()));
    return true;
}

void DisplayWedmCutDirection(int choice)
{
    DSS_refresh_display();
    double origin[3];
    double axes[9];
    WCS_ask_origin(origin);
    WCS_ask_matrix(axes);
    // The markers run along the work coordinate system's X axis.
    const double clockwise[3] = {-axes[0], -axes[1], -axes[2]};
    const double counterClockwise[3] = {axes[0], axes[1], axes[2]};
    if (choice == 0 || choice == 1)
        b601(origin, clockwise);
    if (choice == 0 || choice == 2)
        b601(origin, counterClockwise);
}

} // namespace Velkor::CamUI
