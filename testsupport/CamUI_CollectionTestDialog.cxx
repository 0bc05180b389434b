/*
 * Supplies a geometry collection with its rows, the builders behind them and its captions. The
 * base supplies the builder passed to CreateItem, and the virtual RowsTakeMany sets how many
 * objects a row accepts, so a subclass changes that without replacing CreateItem.
 */
#include "testsupport/CamUI_CollectionTestDialog.hxx"

#include "artisan/GeometryCollectionBuilders.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "testsupport/CamUI_CollectionTestRow.hxx"

namespace Velkor::CamUI {

GeometrySeed* CollectionTestDialog::CreateItem(Velkor::CamBuilder::GeometrySeed* builder)
{
    return CollectionTestRowFactory::Create(builder, RowsTakeMany());
}

Velkor::CamBuilder::GeometrySeed* CollectionTestDialog::CreateItemBuilder()
{
    return Velkor::CamBuilder::artisan_collection::make_seed("Velkor::CamBuilder::GeometrySeed");
}

void CollectionTestDialog::set_default_configuration()
{
    // The base defaults go first so that they cannot overwrite the captions set below.
    GeometryCollection::set_default_configuration();
    set_title("Collection Test");
    if (m_groupGeometry)
        m_groupGeometry->set_label("Geometry");
    if (m_geometryList)
        m_geometryList->set_label("Rows");
}

} // namespace Velkor::CamUI
