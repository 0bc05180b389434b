// The program group and right-angle head group dialogs: the builder each
// asks the group collection of the running application for, what the
// program group places for its items (none for -4711), and the head's
// legend, distance and direction fields on the head group builder.
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/ProgramHeadBuilders.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Setup.hxx"
#include "operations/CamUI_MachineHeadGroup.hxx"
#include "operations/CamUI_ProgramOrderGroup.hxx"
#include "simulo/Simulation.hxx"

namespace Velkor::CamUI {

namespace {

// The two class names are used both to create builders and to check which class a dialog ended up
// with. The namespace is part of the string, and is_a() is asked with this same text, so a class
// that moves has to be changed here too.
constexpr const char* ProgramBuilderClass = "Velkor::CamBuilder::ProgramOrderGroupBuilder";
constexpr const char* HeadBuilderClass = "Velkor::CamBuilder::MachineHeadGroupBuilder";

// Fixture shared by both dialogs. A test puts a parameter object in place with useGroup() or
// useHead(), opens a dialog on it with openGroup(), then reads the dialog, the builder and the
// journal. The parameter object comes first in every test here, because the dialog is opened on
// what it set up.
class ProgramHeadGroupTest : public DialogTest {
protected:
    void TearDown() override
    {
        // The application kind is a switch outside the fixture object. Without this line a test
        // that ends in an inspection case would leave the next test asking the inspection
        // collection.
        simulo::set_inspection_application(false);
        DialogTest::TearDown();
    }

    template <class B>
    B* useGroup(const char* builderClass, const char* paramClass)
    {
        // B only types the returned pointer, while builderClass names the class that is created.
        // The two are passed separately, so a caller has to keep them in agreement.
        return useParameterObject<B>(builderClass, "GROUP", "GROUP", "Group", paramClass);
    }

    CamBuilder::MachineHeadGroupBuilder* useHead()
    {
        auto* builder = useGroup<CamBuilder::MachineHeadGroupBuilder>(HeadBuilderClass, "Velkor::NCMCT_head");
        // Three distances followed by three direction components, with a negative and a fractional
        // distance among them. The values pair by index with CoordinateProperties, and
        // TheCoordinateFieldsEditTheHeadBuilder repeats them as its expected start values, so both
        // lists change together.
        const double values[] = {10, -20, 30.5, 0, 1, 0};
        for (int axis = 0; axis < 6; ++axis)
            builder->SetCoordinate(CoordinateProperties[axis], values[axis]);
        return builder;
    }

    template <class D>
    D* openGroup(ItemList& items, const char* className)
    {
        open(items, className);
        // An unchecked cast: className has to name D or a class derived from it. Cstd serves where
        // a test opens several dialog classes in one loop.
        return static_cast<D*>(m_session->dialog());
    }

    static std::vector<UICOMP*> placed(Cstd* dialog, int code)
    {
        UICOMP** components = nullptr;
        // Starting at -1 lets a call that leaves the count untouched end as an empty result
        // instead of a read through a null array.
        int count = -1;
        dialog->GetComponents(code, 0, &components, &count);
        std::vector<UICOMP*> found(components, components + (count > 0 ? count : 0));
        // The caller frees the array, but not the widgets in it. They are copied out as pointers
        // first, so the result stays usable for as long as the dialog lives.
        SM_free(components);
        return found;
    }

    // The index is the axis, 0 to 5: X, Y, Z, then I, J, K. HeadFields() returns its widgets in
    // the same order, and the tests pair the two lists by position.
    static constexpr const char* CoordinateProperties[] = {"x_distance_builder",  "y_distance_builder",
                                                           "z_distance_builder",  "i_direction_builder",
                                                           "j_direction_builder", "k_direction_builder"};
};

std::vector<UICOMP_double*> HeadFields(const MachineHeadGroup* dialog)
{
    // Keep this order equal to CoordinateProperties. A getter may return null here; the test that
    // uses the list asserts on each entry before it dereferences it.
    return {dialog->GetXDistance(),  dialog->GetYDistance(),  dialog->GetZDistance(),
            dialog->GetIDirection(), dialog->GetJDirection(), dialog->GetKDirection()};
}

} // namespace

// The application kind changes the call for the program group alone: operation 64 of the NC
// collection when machining, operation 5 of the inspection collection when inspecting. The head
// group asks the NC collection with operation 42 in both.
TEST_F(ProgramHeadGroupTest, EachGroupAsksTheCollectionOfItsApplicationForItsBuilder)
{
    const struct {
        const char* dialogClass;
        bool inspection;
        const char* asked;
        const char* notAsked;
        const char* builderClass;
    } cases[] = {
        {"Velkor::CamUI::ProgramOrderGroup", false, "CAM.NCGroupCollection 64 ", "CAM.InspectionGroupCollection",
         ProgramBuilderClass},
        {"Velkor::CamUI::ProgramOrderGroup", true, "CAM.InspectionGroupCollection 5 ", "CAM.NCGroupCollection",
         ProgramBuilderClass},
        {"Velkor::CamUI::MachineHeadGroup", false, "CAM.NCGroupCollection 42 ", "CAM.InspectionGroupCollection",
         HeadBuilderClass},
        {"Velkor::CamUI::MachineHeadGroup", true, "CAM.NCGroupCollection 42 ", "CAM.InspectionGroupCollection",
         HeadBuilderClass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialogClass) + (c.inspection ? " inspection" : " machining"));
        m_session.reset();
        useGroup<CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder", "Velkor::PARAM");
        // The parameter object is set up with a plain parameter builder, which is then taken away.
        // The dialog is left with none and has to ask a collection for its own, which is the call
        // under test.
        m_data->SetBuilder(nullptr);
        simulo::set_inspection_application(c.inspection);
        // The journal is not cleared between the cases, so the counts are taken just before
        // opening and the checks compare the growth: one more call to the expected collection,
        // none to the other.
        const std::size_t asked = journal_log::journal(c.asked).size();
        const std::size_t notAsked = journal_log::journal(c.notAsked).size();
        ItemList items{{MachineHeadGroup::HeadItem, ""}};
        Cstd* dialog = openGroup<Cstd>(items, c.dialogClass);
        const std::vector<std::string> calls = journal_log::journal(c.asked);
        ASSERT_EQ(calls.size(), asked + 1);
        // rfind() from position 0 is a prefix test. It pins the setup and the parameter object as
        // the first two arguments and leaves the rest of the call open.
        EXPECT_EQ(calls.back().rfind(std::string(c.asked) + "(" + journal_log::tag(SETUP_ask_current_setup()) + ", " +
                                         journal_log::tag(m_param) + ", ",
                                     0),
                  0u)
            << calls.back();
        EXPECT_EQ(journal_log::journal(c.notAsked).size(), notAsked);
        EXPECT_TRUE(OM::registry::is_a(dialog->GetBuilder(), c.builderClass));
        EXPECT_TRUE(dialog->IsInitialized());
        // Both dialogs get the same item. The head group makes its three groups for it, while the
        // program group does not own it and counts 0.
        EXPECT_EQ(dialog->GetComponentCount(MachineHeadGroup::HeadItem),
                  std::string(c.dialogClass) == "Velkor::CamUI::MachineHeadGroup" ? 3 : 0);
    }
}

// A refusal leaves the dialog without a builder: it raises and does not open.
TEST_F(ProgramHeadGroupTest, ARefusedBuilderOpensNoGroup)
{
    for (const char* dialogClass : {"Velkor::CamUI::ProgramOrderGroup", "Velkor::CamUI::MachineHeadGroup"}) {
        SCOPED_TRACE(dialogClass);
        m_session.reset();
        useGroup<CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder", "Velkor::PARAM");
        m_data->SetBuilder(nullptr);
        // The scripted answer is 7, yet the exception caught below carries 3775001: the dialog
        // reports its own error for the absent builder instead of passing the host's code on.
        standin::script_answer("group collection", 7);
        ItemList items{{4000, ""}};
        try {
            open(items, dialogClass);
            // Adds a failure without leaving the test, so the second dialog class is still tried
            // when the first one opens.
            ADD_FAILURE() << "opened without a builder";
        } catch (const Error::Exception& error) {
            EXPECT_EQ(error.askCode(), 3775001);
        }
    }
}

// -4711 stands in the list and places nothing; every other item is the
// parameter dialog's, as in a bare parameter dialog.
TEST_F(ProgramHeadGroupTest, TheProgramGroupPlacesNothingForItsReservedItem)
{
    // The same items as in the list below, without the reserved one. They are counted first in a
    // bare parameter dialog on the same builder class, so a difference in the counts can come only
    // from the program group or its extra item.
    ItemList bare{{4000, ""}, {4131, ""}, {4118, "Start Events"}};
    std::vector<int> bareCounts;
    {
        useGroup<CamBuilder::ProgramOrderGroupBuilder>(ProgramBuilderClass, "Velkor::PARAM");
        Cstd* param = openGroup<Cstd>(bare, "Velkor::CamUI::Param");
        for (const CAM_item_id_s& item : bare.items())
            bareCounts.push_back(param->GetComponentCount(item.code));
        m_session.reset();
    }
    useGroup<CamBuilder::ProgramOrderGroupBuilder>(ProgramBuilderClass, "Velkor::PARAM");
    ItemList items{{4000, ""}, {ProgramOrderGroup::NoComponentItem, ""}, {4131, ""}, {4118, "Start Events"}};
    auto* dialog = openGroup<ProgramOrderGroup>(items, "Velkor::CamUI::ProgramOrderGroup");
    ASSERT_TRUE(dialog->IsInitialized());
    EXPECT_EQ(dialog->GetComponentCount(ProgramOrderGroup::NoComponentItem), 0);
    EXPECT_TRUE(placed(dialog, ProgramOrderGroup::NoComponentItem).empty());
    // Advances with the loop over bare.items(), the order in which bareCounts was filled, so each
    // code meets its own count.
    std::size_t at = 0;
    for (const CAM_item_id_s& item : bare.items()) {
        SCOPED_TRACE(item.code);
        EXPECT_EQ(dialog->GetComponentCount(item.code), bareCounts[at++]);
        EXPECT_EQ(placed(dialog, item.code).size(), static_cast<std::size_t>(dialog->GetComponentCount(item.code)));
    }
    EXPECT_EQ(dialog->GetComponentCount(4000), 1) << "the feeds button";
    // Rebuilt, the list still hands the layout no entry for -4711.
    dialog->RebuildDialog();
    EXPECT_EQ(dialog->GetComponentCount(ProgramOrderGroup::NoComponentItem), 0);
    EXPECT_TRUE(m_session->ok());
    // The filter holds the builder's tag, so commits of other builders do not count. OK has to
    // commit this one exactly once, after the rebuild as well.
    EXPECT_EQ(journal_log::journal("Builder 1 (" + journal_log::tag(m_builder)).size(), 1u);
}

TEST_F(ProgramHeadGroupTest, TheHeadItemPlacesTheLegendTheDistanceAndTheDirection)
{
    useHead();
    ItemList items{{MachineHeadGroup::HeadItem, ""}};
    auto* dialog = openGroup<MachineHeadGroup>(items, "Velkor::CamUI::MachineHeadGroup");
    ASSERT_TRUE(dialog->IsInitialized());
    ASSERT_EQ(dialog->GetComponentCount(MachineHeadGroup::HeadItem), 3);
    // Compares the widgets themselves and their order, so the layout gets the legend first, then
    // the distance, then the direction.
    EXPECT_EQ(
        placed(dialog, MachineHeadGroup::HeadItem),
        (std::vector<UICOMP*>{dialog->GetPictureGroup(), dialog->GetDistanceGroup(), dialog->GetDirectionGroup()}));
    EXPECT_STREQ(dialog->GetPictureGroup()->ask_label(), "Legend");
    EXPECT_STREQ(dialog->GetDistanceGroup()->ask_label(), "Distance from Spindle Gauge Point");
    EXPECT_STREQ(dialog->GetDirectionGroup()->ask_label(), "Direction from Spindle Axis");
    EXPECT_EQ(dialog->GetPicture()->ask_image(), "rightanglehead.bmp");
    EXPECT_FALSE(dialog->GetPicture()->ask_hq_bitmap());
    EXPECT_TRUE(dialog->GetPicture()->ask_dialog_layout().IsCentered());
    const std::string shown = tree();
    for (const char* label : {"\"Legend\"", "\"Distance from Spindle Gauge Point\"", "\"Direction from Spindle Axis\"",
                              "\"X\"", "\"Y\"", "\"Z\"", "\"I\"", "\"J\"", "\"K\""})
        EXPECT_NE(shown.find(label), std::string::npos) << label << "\n" << shown;
    // Items the head does not own are the parameter dialog's.
    EXPECT_EQ(dialog->GetComponentCount(ProgramOrderGroup::NoComponentItem), 0);
}

// Each field starts at what the builder holds and writes back to the same
// coordinate; OK commits them, Cancel commits nothing.
TEST_F(ProgramHeadGroupTest, TheCoordinateFieldsEditTheHeadBuilder)
{
    const double held[] = {10, -20, 30.5, 0, 1, 0};
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        // Ends the previous dialog before useHead() sets up the builder for the next pass, which
        // starts again from the held values.
        m_session.reset();
        auto* builder = useHead();
        ItemList items{{MachineHeadGroup::HeadItem, ""}};
        auto* dialog = openGroup<MachineHeadGroup>(items, "Velkor::CamUI::MachineHeadGroup");
        const std::vector<UICOMP_double*> fields = HeadFields(dialog);
        for (int axis = 0; axis < 6; ++axis) {
            SCOPED_TRACE(CoordinateProperties[axis]);
            ASSERT_NE(fields[axis], nullptr);
            EXPECT_DOUBLE_EQ(fields[axis]->ask_value(), held[axis]);
            EXPECT_EQ(fields[axis]->bound_builder(), builder);
            EXPECT_EQ(fields[axis]->bound_property(), CoordinateProperties[axis]);
            // The new value differs from the held one by at least 1.25, so a write that does not
            // arrive shows. X goes from 10 to 11.25, Y from -20 to -17.75 and Z from 30.5 to
            // 33.75.
            fields[axis]->set_value(held[axis] + axis + 1.25);
            m_session->deliver(fields[axis]);
            EXPECT_DOUBLE_EQ(builder->GetCoordinate(CoordinateProperties[axis]), held[axis] + axis + 1.25);
        }
        // Counted after the edits and before closing, so the comparison below sees just what OK or
        // Cancel adds: one commit or none.
        const std::size_t commits = journal_log::journal("Builder 1 (" + journal_log::tag(builder)).size();
        if (accept)
            EXPECT_TRUE(m_session->ok());
        else
            m_session->cancel();
        EXPECT_EQ(journal_log::journal("Builder 1 (" + journal_log::tag(builder)).size(), commits + (accept ? 1 : 0));
    }
}

} // namespace Velkor::CamUI
