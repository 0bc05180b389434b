/*
 * Opens four milling dialogs on data that holds an operation and an item list but no builder. For
 * each row it checks that the operation collection was called once under the expected number and
 * that the dialog then holds a builder of the expected class. The operation and item list are
 * shared by the rows, while the data object is made anew and deleted after its session has closed.
 */
#include <string>
#include <vector>

#include "FaceFamilyFixture.hxx"

#include "artisan/PlanarOperationBuilder.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "frameset/Session.hxx"
#include "navis/DataObject.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

// Opened without a builder, each dialog asks the operation collection for
// one through its own operation and edits what it gets.
TEST_F(FaceFamilyTest, EachDialogAsksTheOperationCollectionForItsOwnBuilder)
{
    const struct {
        const char* dialogClass;
        const char* builderClass;
        int operation;
    } cases[] = {
        {"Velkor::CamUI::FaceMilling", "Velkor::CamBuilder::FaceMillingBuilder", 4},
        {"Velkor::CamUI::FeatureMilling", "Velkor::CamBuilder::FeatureMillingBuilder", 9},
        {"Velkor::CamUI::FloorMilling", "Velkor::CamBuilder::FloorMillingBuilder", 30},
        {"Velkor::CamUI::FloorWallMilling", "Velkor::CamBuilder::FloorWallMillingBuilder", 31},
    };
    auto* operation = host_create<Velkor::PARAM>("Velkor::PMOP_fc");
    ItemList items{{16, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialogClass);
        auto* data = host_create<CstdDataObject>("Velkor::CamUI::CstdDataObject");
        data->SetParamObject(operation);
        data->SetItemList(items.get());
        {
            frameset::Session session(c.dialogClass, data);
            EXPECT_EQ(standin::count("JAM:CAM.OperationCollection " + std::to_string(c.operation)), 1u);
            EXPECT_TRUE(OM::registry::is_a(static_cast<Cstd*>(session.dialog())->GetBuilder(), c.builderClass));
        }
        OM_delete_object(data);
        // Clearing the log here keeps the expected count of one true for each row, whatever the
        // earlier rows logged.
        standin::reset();
    }
    OM_delete_object(operation);
}

} // namespace Velkor::CamUI
