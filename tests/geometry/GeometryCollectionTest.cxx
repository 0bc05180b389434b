// Geometry collections through the test pair of the test support library:
// rows made for the collection builder's row builders, the empty row kept
// ready, picks written into the row builders, focus, delete and okay.
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "artisan/GeometryCollectionBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/List.hxx"
#include "blocks/ScSelection.hxx"
#include "frameset/Session.hxx"
#include "frameset/Uifw.hxx"
#include "geometry/CamUI_GeometrySelection.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"
#include "testsupport/CamUI_CollectionTestDialog.hxx"
#include "testsupport/CamUI_CollectionTestRow.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// A row that gives no column labels.
class LabellessRow : public GeometrySeed {
public:
    LabellessRow(int memoryType, void* owner) : GeometrySeed(memoryType, owner) {}
    Velkor::UString GetColumnValue(int, int) override { return {}; }
};

const int labellessRowClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<LabellessRow>("TessaroTest::LabellessRow", "Velkor::CamUI::GeometrySeed");

class GeometryCollectionTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_builder = host_create<CB::GeometryCollection>("Velkor::CamBuilder::GeometryCollection");
        const double up[3] = {0.0, 0.0, 1.0};
        m_faces = {vellum::make_face("F1", 0.0, up), vellum::make_face("F2", 5.0, up)};
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    CollectionTestDialog* open(const char* className = "Velkor::CamUI::CollectionTestDialog")
    {
        m_session = std::make_unique<frameset::Session>(className, m_builder);
        return static_cast<CollectionTestDialog*>(m_session->dialog());
    }

    // A row builder listed in the collection builder, holding `entity` when given.
    CB::GeometrySeed* listRow(Velkor::OM::tag_t entity = 0)
    {
        CB::GeometrySeed* seed = CB::artisan_collection::make_seed("Velkor::CamBuilder::GeometrySeed");
        if (entity)
            seed->AddToSelection(entity);
        m_builder->GetGeometry()->Append(OM_ask_object_tag(seed));
        return seed;
    }

    CB::GeometrySeed* rowBuilder(int index) const
    {
        return dynamic_cast<CB::GeometrySeed*>(OM_ask_object_of_tag(m_builder->GetGeometry()->At(index)));
    }

    static CollectionTestRow* row(CollectionTestDialog* dialog, int place)
    {
        return dynamic_cast<CollectionTestRow*>(dialog->Rows()->place_component(place));
    }

    // The user picks `entity` in the row's selection.
    static void pick(CollectionTestRow* row, Velkor::OM::tag_t entity)
    {
        std::string why;
        ASSERT_TRUE(row->GetSelection()->user_select(entity, why)) << why;
    }

    CB::GeometryCollection* m_builder = nullptr;
    std::vector<Velkor::OM::tag_t> m_faces;
    std::unique_ptr<frameset::Session> m_session;
};

// A builder that lists no rows opens with one row being created: its
// builder joins the list, and the list is set up as the base sets it.
TEST_F(GeometryCollectionTest, OpensWithOneRowBeingCreated)
{
    CollectionTestDialog* dialog = open();
    Velkor::UICOMP_list* list = dialog->Rows();
    ASSERT_EQ(list->place_count(), 1);
    ASSERT_EQ(m_builder->GetGeometry()->Size(), 1);
    EXPECT_EQ(row(dialog, 0)->GetBuilder(), rowBuilder(0));
    EXPECT_EQ(list->column_titles(), (std::vector<std::string>{"Object", "Items"}));
    EXPECT_EQ(list->row_texts(0), (std::vector<std::string>{"0 New", "0"}));
    EXPECT_TRUE(list->has_column_titles());
    EXPECT_EQ(list->application_id(), "Velkor::CamUI::GeometryCollection");
    EXPECT_FALSE(list->add_button_visible());
    EXPECT_FALSE(list->ask_add_button_sensitivity()) << "the new row is empty";
    EXPECT_NE(list->ask_seed(), nullptr);
    EXPECT_FALSE(dialog->okay());
}

// Listed row builders get their rows, texts by their place in the list; no
// new row is made then, and one row holding something makes the dialog okay.
TEST_F(GeometryCollectionTest, ListedRowsShowWithTheirPlaces)
{
    listRow();
    listRow(m_faces[1]);
    CollectionTestDialog* dialog = open();
    Velkor::UICOMP_list* list = dialog->Rows();
    ASSERT_EQ(list->place_count(), 2);
    EXPECT_EQ(m_builder->GetGeometry()->Size(), 2);
    EXPECT_EQ(row(dialog, 1)->GetBuilder(), rowBuilder(1));
    EXPECT_EQ(list->row_texts(0), (std::vector<std::string>{"0 New", "0"}));
    EXPECT_TRUE(row(dialog, 0)->IsEmptySelection());
    EXPECT_FALSE(row(dialog, 1)->IsEmptySelection());
    EXPECT_TRUE(dialog->okay());
}

// A pick in the last empty row goes into its builder and its texts; rows
// that take one object each get a new empty row at once, the others do not.
TEST_F(GeometryCollectionTest, PickInTheLastRowMakesANewRowOnlyForSingleObjects)
{
    struct Case {
        const char* dialog;
        int places;
    };
    for (const Case& c : {Case{"Velkor::CamUI::CollectionTestDialog", 2},
                          Case{"Velkor::CamUI::CollectionManyTestDialog", 1}}) {
        SCOPED_TRACE(c.dialog);
        CollectionTestDialog* dialog = open(c.dialog);
        pick(row(dialog, 0), m_faces[0]);
        Velkor::UICOMP_list* list = dialog->Rows();
        EXPECT_EQ(rowBuilder(0)->GetEntities(), std::vector<Velkor::OM::tag_t>{m_faces[0]});
        EXPECT_EQ(list->row_texts(0), (std::vector<std::string>{"0 F1", "1"}));
        ASSERT_EQ(list->place_count(), c.places);
        EXPECT_EQ(m_builder->GetGeometry()->Size(), c.places) << "the list and its builders in step";
        EXPECT_TRUE(dialog->okay());
        if (c.places == 2) {
            EXPECT_EQ(list->selected_index(), 1);
            EXPECT_TRUE(row(dialog, 1)->IsEmptySelection());
        }
        m_session.reset();
        OM_delete_object(m_builder);
        m_builder = host_create<CB::GeometryCollection>("Velkor::CamBuilder::GeometryCollection");
    }
}

// A row of single objects that the user empties empties its builder too
// (the Part writes such a row only while it holds exactly one object): the
// row then reads as empty, and OK is refused while no row holds anything.
TEST_F(GeometryCollectionTest, AnEmptiedSingleObjectRowEmptiesItsBuilderUnlikeThePartsPickOfOneOnly)
{
    CollectionTestDialog* dialog = open();
    pick(row(dialog, 0), m_faces[0]);
    ASSERT_TRUE(dialog->okay());
    std::string why;
    ASSERT_TRUE(row(dialog, 0)->GetSelection()->user_select(0, why)) << why;
    EXPECT_TRUE(rowBuilder(0)->GetEntities().empty());
    EXPECT_TRUE(row(dialog, 0)->IsEmptySelection());
    EXPECT_EQ(dialog->Rows()->row_texts(0), (std::vector<std::string>{"0 New", "0"}));
    EXPECT_FALSE(dialog->okay());
}

// Focus goes to the first empty row, selected while Add stays insensitive;
// with no empty row, a new one is made.
TEST_F(GeometryCollectionTest, FocusSelectsTheFirstEmptyRowOrMakesOne)
{
    listRow(m_faces[0]);
    listRow();
    CollectionTestDialog* dialog = open("Velkor::CamUI::CollectionManyTestDialog");
    Velkor::UICOMP_list* list = dialog->Rows();
    list->unselect_all();
    list->set_add_button_sensitivity(true);
    dialog->focus(true);
    EXPECT_EQ(list->selected_index(), 1);
    EXPECT_FALSE(list->ask_add_button_sensitivity());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), row(dialog, 1));

    pick(row(dialog, 1), m_faces[1]);
    list->unselect_all();
    dialog->focus(true);
    ASSERT_EQ(list->place_count(), 3);
    EXPECT_EQ(list->selected_index(), 2);
    EXPECT_EQ(m_builder->GetGeometry()->Size(), 3);
}

// Deleting a row takes its builder's collector with it and its entry out of
// the list of row builders; with no empty row left, a new one is made.
TEST_F(GeometryCollectionTest, DeletingARowLetsItsCollectorGo)
{
    CB::GeometrySeed* first = listRow(m_faces[0]);
    CB::GeometrySeed* second = listRow(m_faces[1]);
    CollectionTestDialog* dialog = open();
    ASSERT_TRUE(dialog->Rows()->user_delete(0));
    EXPECT_TRUE(first->deletes_collector());
    EXPECT_FALSE(second->deletes_collector());
    ASSERT_EQ(m_builder->GetGeometry()->Size(), 2);
    EXPECT_EQ(rowBuilder(0), second);
    EXPECT_TRUE(rowBuilder(1)->GetEntities().empty());
    EXPECT_EQ(dialog->Rows()->place_component(0), nullptr);
    EXPECT_EQ(row(dialog, 2)->GetBuilder(), rowBuilder(1));
}

// Closing the dialog deletes the template row's builder, not the rows'.
TEST_F(GeometryCollectionTest, ClosingDeletesTheTemplateRowsBuilder)
{
    CB::GeometrySeed* listed = listRow(m_faces[0]);
    CollectionTestDialog* dialog = open();
    Velkor::OM::Object* templateBuilder = dialog->Rows()->ask_seed()->GetBuilder();
    ASSERT_NE(templateBuilder, nullptr);
    m_session.reset();
    EXPECT_FALSE(Velkor::OM::registry::is_live(templateBuilder));
    EXPECT_TRUE(Velkor::OM::registry::is_live(listed));
    EXPECT_TRUE(Velkor::OM::registry::is_live(m_builder));
}

TEST_F(GeometryCollectionTest, ARowWithoutColumnLabelsRaises)
{
    auto* seed = create<LabellessRow>("TessaroTest::LabellessRow");
    try {
        seed->GetNumberOfColumns();
        ADD_FAILURE() << "returned";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 580203);
        EXPECT_EQ(std::string(error.what()).rfind("Attempt to invoke abstract method GeometrySeed::GetColumnLabels", 0),
                  0u);
    }
    OM_delete_object(seed);
}

} // namespace

} // namespace Velkor::CamUI
