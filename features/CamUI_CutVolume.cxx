/*
 * Keeps one row's widgets and its CutVolume builder in step, on top of GeometrySeed.
 * implement_init attaches the builder, set_default_configuration fills the widgets from it, and
 * update writes an edited stock back. The column methods read the stocks from the builder and not
 * from the widgets, so a list cell shows a new stock once update has stored it. A negative floor
 * stock in the builder marks an item without stocks: its parameter group is hidden and the list
 * has the feature column alone.
 */
#include "features/CamUI_CutVolume.hxx"

#include <cstdio>

#include "artisan/CutVolumeBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/Selection.hxx"
#include "featscan/MachiningFeatures.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "geometry/CamUI_GeometrySelection.hxx"
#include "kernos/Error.hxx"
#include "register/ImmediateDelete.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// The entity types of machining features.
constexpr int CutVolumeFeatureTypes[] = {111, 210};

// Pads to at least six characters with three decimals: 12.5 gives "12.500", while 2.5 gives
// "2.500" with one space before it.
Velkor::UString CutVolumeStockText(double stock)
{
    char text[64];
    std::snprintf(text, sizeof text, "%6.3f", stock);
    return text;
}

// The temporary create-feature collection goes when the row is done with
// it, whether the dialog was accepted, cancelled or raised.
struct CutVolumeTemporaryCollection {
    CB::MachiningFeatureGeom* collection;
    ~CutVolumeTemporaryCollection()
    {
        Velkor::OM::Object* objects[] = {collection};
        UPDATE_delete_objects_immediately(1, objects);
    }
};

} // namespace

CB::CutVolume* CutVolume::GetCutVolumeBuilder() const
{
    // Null when the row has no builder of the cut-volume class, so callers test the result before
    // using it.
    return ObjectAs<CB::CutVolume>(GetBuilder(), Velkor::CamBuilder::CutVolumeClassId);
}

void CutVolume::implement_init(Velkor::OM::MethodicObject* data)
{
    CB::CutVolume* builder = ObjectAs<CB::CutVolume>(data, Velkor::CamBuilder::CutVolumeClassId);
    Velkor::UICOMP::SetBuilder(builder);
    create_tree(builder, builder != nullptr);
    // The builder was handed in through data, so the row is told not to delete it when the row is
    // destroyed.
    set_delete_builder_on_destroy(false);
    if (m_selection)
        m_selection->set_many(false);
}

void CutVolume::implement_destroy()
{
    if (m_selection && m_selection->ask_framework())
        SEL_unhighlight_list(m_selection->ask_selection_list());
}

void CutVolume::set_default_configuration()
{
    GeometrySeed::set_default_configuration();
    // Both stock fields must exist before they are grouped; with either one missing, no members
    // are set here.
    if (m_groupParameters && m_floorStock && m_wallStock) {
        Velkor::UICOMP* members[] = {m_floorStock, m_wallStock};
        m_groupParameters->set_members(2, members);
    }
    if (m_groupParameters)
        m_groupParameters->set_label("Parameters");
    if (m_btnCreateFeature) {
        Velkor::UI::FW::SetLogicalProperty(m_btnCreateFeature, "TitleVisibility", false);
        m_btnCreateFeature->ask_dialog_layout().set_right_attachment(nullptr);
        m_btnCreateFeature->ask_dialog_layout().set_top_attachment(nullptr);
        m_btnCreateFeature->set_label("");
        m_btnCreateFeature->set_icon("create_machining_feature.bmp");
    }
    CB::CutVolume* builder = GetCutVolumeBuilder();
    if (m_floorStock) {
        m_floorStock->set_label("Floor Stock");
        if (builder)
            m_floorStock->set_value(builder->GetFloorStock());
    }
    if (m_wallStock) {
        m_wallStock->set_label("Wall Stock");
        if (builder)
            m_wallStock->set_value(builder->GetWallStock());
    }
    if (m_selection) {
        m_selection->ask_dialog_layout().set_left_attachment(nullptr);
        if (m_btnCreateFeature)
            m_selection->ask_dialog_layout().set_right_attachment(m_btnCreateFeature);
        // The 2 is the length of CutVolumeFeatureTypes and must change with it.
        SEL_enable_rm_types(m_selection->ask_filter(), 2, CutVolumeFeatureTypes);
        m_selection->set_label("Select Feature");
        m_selection->SetInferInterpartSCSelection(true);
        m_selection->set_scope(3);
        m_selection->set_selection_icon("select_features.bmp");
    }
    // CutVolumeGeom gives -1.0 to the items of a cut volume without an operation. Such a row has
    // no stocks to edit, so the whole group is hidden.
    if (builder && builder->GetFloorStock() < 0.0 && m_groupParameters)
        m_groupParameters->set_visibility(false);
}

// Without the field the answer is 0.0, which is not negative and so does not read as the mark of
// an item without stocks.
double CutVolume::GetFloorStock() const { return m_floorStock ? m_floorStock->ask_value() : 0.0; }

double CutVolume::GetWallStock() const { return m_wallStock ? m_wallStock->ask_value() : 0.0; }

Velkor::OM::UpdateResult CutVolume::update()
{
    // The base class goes first, and once it has handled the event the row's own fields are not
    // looked at. After that at most one widget is served in a call, in the order floor stock, wall
    // stock, button.
    const Velkor::OM::UpdateResult result = GeometrySeed::update();
    if (result == Velkor::OM::UpdateHandled)
        return result;
    CB::CutVolume* builder = GetCutVolumeBuilder();
    if (m_floorStock && m_floorStock->ask_event() != 0) {
        if (builder)
            builder->SetFloorStock(GetFloorStock());
        return Velkor::OM::UpdateHandled;
    }
    if (m_wallStock && m_wallStock->ask_event() != 0) {
        if (builder)
            builder->SetWallStock(GetWallStock());
        return Velkor::OM::UpdateHandled;
    }
    if (m_btnCreateFeature && m_btnCreateFeature->ask_event() != 0) {
        CreateFeatures();
        return Velkor::OM::UpdateHandled;
    }
    return result;
}

void CutVolume::CreateFeatures()
{
    // Held in a local so that its destructor deletes the collection on every return below, but not
    // before the tags of its features have been inserted.
    const CutVolumeTemporaryCollection temporary{CB::MachiningFeatureGeomFactory::Create(CONTEXT_ask_work_part_p())};
    if (EditNamedDialog(this, "Velkor::CamUI::MachiningFeatureGeom", temporary.collection) != OkResult)
        return;
    // A refused commit made no features: the row keeps what it had.
    if (const int refused = temporary.collection->Commit()) {
        ReportOnDialog(this, refused);
        return;
    }
    if (!m_selection)
        return;
    Velkor::UICOMPJA_list* items = temporary.collection->GetGeometry();
    bool inserted = false;
    for (int i = 0; i < items->Size(); ++i) {
        auto* item = ObjectAs<CB::MachiningFeature>(OM_ask_object_of_tag(items->At(i)),
                                                    Velkor::CamBuilder::MachiningFeatureClassId);
        const Velkor::OM::tag_t feature = item ? item->GetTag() : 0;
        if (feature == 0)
            continue;
        m_selection->insert(feature);
        inserted = true;
    }
    // The program's inserts raise no event: the row's builder hears of them here.
    CB::CutVolume* builder = GetCutVolumeBuilder();
    if (!inserted || !builder)
        return;
    // The builder's selection is rebuilt rather than extended: the row's entities are gathered,
    // then the builder is cleared and refilled, so it keeps nothing that the row no longer holds.
    std::vector<Velkor::OM::tag_t> entities;
    GetSelectedEntities(entities);
    builder->ClearSelection();
    for (Velkor::OM::tag_t entity : entities)
        builder->AddToSelection(entity);
}

void CutVolume::GetColumnLabels(std::vector<Velkor::UString>& labels)
{
    labels.push_back("Feature");
    CB::CutVolume* builder = GetCutVolumeBuilder();
    // The labels must agree with the indexes in GetColumnValue: 0 is the feature, 1 the floor
    // stock, 2 the wall stock. A floor stock of -1.0 leaves just the first.
    if (!builder || builder->GetFloorStock() < 0.0)
        return;
    labels.push_back("Floor Stock");
    labels.push_back("Wall Stock");
}

Velkor::UString CutVolume::GetColumnValue(int /*row*/, int column)
{
    CB::CutVolume* builder = GetCutVolumeBuilder();
    // A row without a selection shows blanks in all columns, its stocks included.
    if (!builder || IsEmptySelection())
        return {};
    if (column == 0) {
        const std::vector<Velkor::OM::tag_t>& features = builder->GetFeatures();
        auto* feature =
            features.empty() ? nullptr : dynamic_cast<Velkor::Cam::IFeature*>(OM_ask_object_of_tag(features.front()));
        // No feature, or a first tag that does not give an IFeature, leaves the cell blank; the
        // assertion is reported only at a checking level above zero.
        if (!feature) {
            if (MACH__checking_level > 0)
                ERROR_assertion_failed("CamUI_CutVolume", __LINE__, "pFeature");
            return {};
        }
        return feature->GetName().c_str();
    }
    if (builder->GetFloorStock() < 0.0)
        return {};
    if (column == 1)
        return CutVolumeStockText(builder->GetFloorStock());
    if (column == 2)
        return CutVolumeStockText(builder->GetWallStock());
    return {};
}

} // namespace Velkor::CamUI
