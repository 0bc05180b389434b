/*
 * Implements the items and collections behind the cut-volume and create-feature lists. Cut-volume
 * items carry their stocks as plain members, while a machining feature item gathers faces and a
 * type until its collection's Commit turns them into a feature and stores the tag back in the
 * item. A host record shared by the feature collections numbers the features made and counts the
 * collections still alive, so Create and cascade_destroy must stay paired.
 */
#include "artisan/CutVolumeBuilders.hxx"

#include <string>

#include "artisan/ObjectList.hxx"
#include "featscan/MachiningFeatures.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamBuilder {

namespace {

// Runs during static initialisation, so that the factories below can later create these classes by
// name. Each name must stay the same as the one its factory passes.
const int cutVolumeBuilderClasses = [] {
    OM::registry::add_host_class_of<CutVolume>("Velkor::CamBuilder::CutVolume", "Velkor::CamBuilder::GeometrySeed");
    OM::registry::add_host_class_of<CutVolumeGeom>("Velkor::CamBuilder::CutVolumeGeom",
                                                   "Velkor::CamBuilder::GeometryCollection");
    OM::registry::add_host_class_of<MachiningFeature>("Velkor::CamBuilder::MachiningFeature",
                                                      "Velkor::CamBuilder::GeometrySeed");
    OM::registry::add_host_class_of<MachiningFeatureGeom>("Velkor::CamBuilder::MachiningFeatureGeom",
                                                          "Velkor::CamBuilder::GeometryCollection");
    return 0;
}();

struct FeatureCollectionHost {
    int live = 0;
    int featuresMade = 0;
};

// The function-local static is built on first use, so it is ready whatever the order in which
// other static initialisers run.
FeatureCollectionHost& featureCollectionHost()
{
    static FeatureCollectionHost host;
    return host;
}

const int featureCollectionReset = [] {
    // Only the numbering starts again at a reset. The live count stays, because collections that
    // outlast the reset still subtract themselves when destroyed; zeroing it with two alive would
    // end at -2.
    standin::on_reset([] { featureCollectionHost().featuresMade = 0; });
    return 0;
}();

} // namespace

void CutVolume::SetFloorStock(double stock)
{
    standin::record("CutVolume::SetFloorStock", standin::args(this, stock));
    m_floorStock = stock;
}

void CutVolume::SetWallStock(double stock)
{
    standin::record("CutVolume::SetWallStock", standin::args(this, stock));
    m_wallStock = stock;
}

CutVolume* CutVolumeFactory::Create()
{
    // The cast is unchecked and relies on this name being registered for CutVolume above.
    return static_cast<CutVolume*>(artisan_collection::make_seed("Velkor::CamBuilder::CutVolume"));
}

int CutVolumeGeom::GetItemCount()
{
    const int count = GetGeometry()->Size();
    standin::record("CutVolumeGeom::GetItemCount", standin::args(this), std::to_string(count));
    return count;
}

void CutVolumeGeom::Display() { standin::record("CutVolumeGeom::Display", standin::args(this)); }

PARAM* CutVolumeGeom::GetParamObject() const
{
    // The parameter object is kept as a tag and looked up on each call; tag 0, or an object that
    // is not a PARAM, gives null.
    return m_param ? dynamic_cast<PARAM*>(OM_ask_object_of_tag(m_param)) : nullptr;
}

void CutVolumeGeom::SetParamObject(PARAM* param) { m_param = param ? OM_ask_object_tag(param) : 0; }

int CutVolumeGeom::AskMode() const
{
    standin::record("CutVolumeGeom::AskMode", standin::args(this), std::to_string(m_mode));
    return m_mode;
}

OM::tag_t MachiningFeature::GetTag() const
{
    standin::record("MachiningFeature::GetTag", standin::args(this), std::to_string(m_feature));
    return m_feature;
}

std::string MachiningFeature::GetFeatureType() const
{
    const PropertyValue value = GetProperty("feature_type");
    const std::string* type = std::get_if<std::string>(&value);
    return type ? *type : std::string();
}

const char* MachiningFeature::WidgetProperty(const char* attributeName) const
{
    // The null test must come first, since a std::string cannot be built from a null pointer.
    // Names other than this one go to the base class.
    if (attributeName && std::string(attributeName) == "m_featureType")
        return "feature_type";
    return GeometrySeed::WidgetProperty(attributeName);
}

MachiningFeature* MachiningFeatureFactory::Create()
{
    return static_cast<MachiningFeature*>(artisan_collection::make_seed("Velkor::CamBuilder::MachiningFeature"));
}

int MachiningFeatureGeom::Commit()
{
    // The scripted answer is taken before any item is looked at, so a refusal leaves the items and
    // the numbering as they were. The default of 0 lets the commit go on.
    if (const int refused = standin::next_answer("machining feature commit", 0)) {
        standin::record("MachiningFeatureGeom::Commit", standin::args(this), std::to_string(refused));
        return refused;
    }
    UICOMPJA_list* items = GetGeometry();
    for (int i = 0; i < items->Size(); ++i) {
        auto* item = dynamic_cast<MachiningFeature*>(OM_ask_object_of_tag(items->At(i)));
        // Skipped items use up no number: with faces in the first and third of three items, those
        // become FEATURE_1 and FEATURE_2, and the second keeps its tag.
        if (!item || item->GetEntities().empty())
            continue;
        // The counter is shared by all collections, so a second collection carries on where the
        // first stopped.
        const std::string name = "FEATURE_" + std::to_string(++featureCollectionHost().featuresMade);
        item->m_feature = featscan::make_machining_feature(name, item->GetFeatureType(), item->GetEntities());
    }
    standin::record("MachiningFeatureGeom::Commit", standin::args(this), "0");
    return 0;
}

MachiningFeatureGeom* MachiningFeatureGeomFactory::Create(PART_s* partObject)
{
    const OM::tag_t part = vellum::tag_of_part(partObject);
    auto* collection = host_create<MachiningFeatureGeom>("Velkor::CamBuilder::MachiningFeatureGeom");
    collection->m_part = part;
    // Marks this collection as included in the live count, so that cascade_destroy subtracts just
    // those that were added here.
    collection->m_counted = true;
    ++featureCollectionHost().live;
    standin::record("MachiningFeatureGeomFactory::Create", standin::args(part), standin::describe(collection));
    return collection;
}

void MachiningFeatureGeom::cascade_destroy()
{
    if (m_counted)
        --featureCollectionHost().live;
    // Clearing the flag keeps a repeated call from subtracting the same collection twice.
    m_counted = false;
    GeometryCollection::cascade_destroy();
}

namespace artisan_cut_volume {
int live_feature_collections() { return featureCollectionHost().live; }
} // namespace artisan_cut_volume

} // namespace Velkor::CamBuilder
