// The cut-volume dialog and its rows, and "Create Feature" that a row runs
// on a temporary collection: columns, stocks taken from the operation, the
// orientation a face gives, and what the row holds after the nested dialog.
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "artisan/CutVolumeBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/List.hxx"
#include "featscan/MachiningFeatures.hxx"
#include "features/CamUI_CutVolume.hxx"
#include "features/CamUI_CutVolumeGeom.hxx"
#include "features/CamUI_MachiningFeature.hxx"
#include "features/CamUI_MachiningFeatureGeom.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GeometrySelection.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "machina/ParamValues.hxx"
#include "vellum/Entities.hxx"
#include "vellum/FaceMidpoint.hxx"
#include "vellum/Part.hxx"
#include "vellum/ToolingLayers.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// FloorStock and WallStock number the two parameters that belongTo gives a value and that the
// stock test gives a status, so value and status always concern the same parameter.
constexpr int FloorStock = 264;
constexpr int WallStock = 3018;

// The list is reached by the member's name given as text, so renaming m_geometryList in a dialog
// breaks these tests when they run, not when they compile. The "Create Feature" dialog is read
// this way too and needs the same name.
Velkor::UICOMP_list* ListOf(Velkor::UICOMP* dialog)
{
    return attribute_member<Velkor::UICOMP_list*>(dialog, "m_geometryList");
}

// Places count from 0. The cast gives null when the row at that place is of another class than
// Row, so asking for the wrong class shows up as a null row.
template <class Row>
Row* RowAt(Velkor::UICOMP* dialog, int place)
{
    return dynamic_cast<Row*>(ListOf(dialog)->place_component(place));
}

// ASSERT_TRUE leaves only this helper. A refused pick marks the test as failed and prints the
// reason, but the calling test runs on with the selection as it was.
void Pick(GeometrySeed* row, Velkor::OM::tag_t entity)
{
    std::string why;
    ASSERT_TRUE(row->GetSelection()->user_select(entity, why)) << why;
}

// The button is named by the row's member, and its event goes through the session as a user's
// press would. A dialog that the button opens has already ended when this returns, which is why
// the create test can check its results on the next line.
void Press(frameset::Session& session, Velkor::UICOMP* row, const char* button)
{
    session.deliver(attribute_member<Velkor::UICOMP*>(row, button));
}

} // namespace

// Each test opens the dialog on m_volume through open() and compares what the rows show with what
// the items hold. A test that needs stocks or an operation calls belongTo before open(), because
// the first item is made while the dialog opens.
class CutVolumeTest : public HostTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the objects below are created in the host it
        // prepares. m_param stays null here; a test that never calls belongTo runs on a cut volume
        // without a parameter object.
        HostTest::SetUp();
        m_volume = host_create<CB::CutVolumeGeom>("Velkor::CamBuilder::CutVolumeGeom");
        m_feature = featscan::make_machining_feature("POCKET_1", "POCKET", {});
        const double up[3] = {0.0, 0.0, 1.0};
        m_faces = {vellum::make_face("F1", 0.0, up), vellum::make_face("F2", 5.0, up)};
    }

    void TearDown() override
    {
        // The session goes first because its dialog works on m_volume. m_param is null when
        // belongTo was not called or startOver has run, hence the check before it is deleted.
        m_session.reset();
        OM_delete_object(m_volume);
        if (m_param)
            OM_delete_object(m_param);
        HostTest::TearDown();
    }

    // The cut volume belongs to an operation, or to a group.
    void belongTo(bool operation)
    {
        // Both kinds get the same stocks, 0.5 and 0.25, so a difference in what the dialog shows
        // comes from the class of the object and not from its values.
        m_param = host_create<Velkor::PARAM>(operation ? "Velkor::OPR" : "Velkor::PARAM");
        PARAM_set_double(m_param, FloorStock, 0.5);
        PARAM_set_double(m_param, WallStock, 0.25);
        m_volume->SetParamObject(m_param);
    }

    // The dialog returned belongs to m_session and is gone once that is reset. Assigning a new
    // session builds it before the old one is destroyed, so a test that opens twice resets the
    // session first, as startOver does.
    Velkor::UICOMP* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::CutVolumeGeom", m_volume);
        return m_session->dialog();
    }

    // The next case: the dialog closed, a new cut volume on no parameter object.
    void startOver()
    {
        // The dialog closes before the objects it works on are deleted. m_param is set to null so
        // that TearDown does not delete it a second time, and m_volume gets a new object so that
        // TearDown has one to delete. m_feature and m_faces carry over to the next case.
        m_session.reset();
        OM_delete_object(m_param);
        m_param = nullptr;
        OM_delete_object(m_volume);
        m_volume = host_create<CB::CutVolumeGeom>("Velkor::CamBuilder::CutVolumeGeom");
    }

    // This reads the cut volume's own collection and not the dialog's list, so a test can tell a
    // change that only reached the row from one that reached the item. The result is null for an
    // item of another class.
    CB::CutVolume* item(int index) const
    {
        return dynamic_cast<CB::CutVolume*>(OM_ask_object_of_tag(m_volume->GetGeometry()->At(index)));
    }

    CB::CutVolumeGeom* m_volume = nullptr;
    Velkor::PARAM* m_param = nullptr;
    Velkor::OM::tag_t m_feature = 0;
    std::vector<Velkor::OM::tag_t> m_faces;
    std::unique_ptr<frameset::Session> m_session;
};

// An operation's cut volume shows the stocks; a group's only the feature,
// and its rows hide their parameters.
TEST_F(CutVolumeTest, ColumnsWithAndWithoutStocks)
{
    struct Case {
        bool operation;
        std::vector<std::string> titles;
        std::vector<std::string> texts;
    };
    // The stocks 0.5 and 0.25 appear with three decimals after a blank, as " 0.500" and " 0.250".
    // The group holds the same values but shows one title and one text.
    const Case cases[] = {
        {true, {"Feature", "Floor Stock", "Wall Stock"}, {"POCKET_1", " 0.500", " 0.250"}},
        {false, {"Feature"}, {"POCKET_1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation ? "operation" : "group");
        belongTo(c.operation);
        Velkor::UICOMP* dialog = open();
        Velkor::UICOMP_list* list = ListOf(dialog);
        EXPECT_STREQ(dialog->ask_title(), "Cut Volume");
        EXPECT_EQ(list->column_titles(), c.titles);
        // Widths are checked in both cases, so column 2 keeps its width of 75 even when a group's
        // list has only the title "Feature".
        EXPECT_EQ(list->column_width(0), 125);
        EXPECT_EQ(list->column_width(2), 75);
        EXPECT_EQ(vellum::tooling_layer_status(200), 3);
        EXPECT_EQ(vellum::tooling_layer_status(201), 3);
        auto* row = RowAt<CutVolume>(dialog, 0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(attribute_member<Velkor::UICOMP*>(row, "m_groupParameters")->is_visible(), c.operation);
        // This concerns how the user picks, not how much a row can hold: in the create test an
        // accepted run leaves two features in such a selection.
        EXPECT_FALSE(row->GetSelection()->ask_many());
        // The pick is expected to travel from the selection to the item, then to the row's texts,
        // and to append one empty item. The collection so grows from the one item made at opening
        // to two.
        Pick(row, m_feature);
        EXPECT_EQ(item(0)->GetFeatures(), std::vector<Velkor::OM::tag_t>{m_feature});
        EXPECT_EQ(list->row_texts(0), c.texts);
        EXPECT_EQ(m_volume->GetGeometry()->Size(), 2) << "a new empty row waits for the next feature";
        startOver();
    }
}

// A new item takes the operation's stocks that the operation uses, and only
// while the cut volume's mode asks for it; a group's item has none.
TEST_F(CutVolumeTest, StocksCopiedPerParameterStatusAndMode)
{
    struct Case {
        bool operation;
        int mode;
        int floorStatus;
        int wallStatus;
        double floor;
        double wall;
    };
    // With both statuses 1 and mode 0, an operation's item gets 0.5 and 0.25. Status 2 turns just
    // that stock into 0.0, and mode 1 turns both into 0.0. A group's item holds -1.0 for the floor
    // and 0.0 for the wall in either mode.
    const Case cases[] = {
        {true, 0, 1, 1, 0.5, 0.25}, {true, 0, 2, 1, 0.0, 0.25},  {true, 0, 1, 2, 0.5, 0.0},
        {true, 1, 1, 1, 0.0, 0.0},  {false, 0, 1, 1, -1.0, 0.0}, {false, 1, 1, 1, -1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.operation) + " mode " + std::to_string(c.mode) + " statuses " +
                     std::to_string(c.floorStatus) + std::to_string(c.wallStatus));
        belongTo(c.operation);
        m_volume->SetMode(c.mode);
        // Mode and statuses have to be in place before open(), because the item takes its stocks
        // as it is made. Setting them later would test an item that already has its values.
        machina::set_param_status(m_param, FloorStock, c.floorStatus);
        machina::set_param_status(m_param, WallStock, c.wallStatus);
        Velkor::UICOMP* dialog = open();
        // Opening alone makes the first item, without any pick. The assertion ends the test before
        // item(0) is used on a collection of another size.
        ASSERT_EQ(m_volume->GetGeometry()->Size(), 1);
        // Exact comparison works because 0.5, 0.25, 0.0 and -1.0 have exact binary forms. A new
        // case with a value such as 0.1 would need care if the stock were computed on the way.
        EXPECT_EQ(item(0)->GetFloorStock(), c.floor);
        EXPECT_EQ(item(0)->GetWallStock(), c.wall);
        auto* row = RowAt<CutVolume>(dialog, 0);
        EXPECT_EQ(row->GetFloorStock(), c.floor) << "the field shows what the item holds";
        startOver();
    }
}

// Editing a stock field writes the item, and the row's column follows.
TEST_F(CutVolumeTest, EditedStocksReachTheItem)
{
    belongTo(true);
    Velkor::UICOMP* dialog = open();
    auto* row = RowAt<CutVolume>(dialog, 0);
    Pick(row, m_feature);
    auto* floor = attribute_member<Velkor::UICOMP_double*>(row, "m_floorStock");
    auto* wall = attribute_member<Velkor::UICOMP_double*>(row, "m_wallStock");
    // set_value changes only the field; the delivered event is what makes the row write the item.
    // The new values 1.5 and 2.0 differ from the copied 0.5 and 0.25, so the checks cannot pass on
    // the stocks the item started with.
    floor->set_value(1.5);
    m_session->deliver(floor);
    wall->set_value(2.0);
    m_session->deliver(wall);
    EXPECT_EQ(item(0)->GetFloorStock(), 1.5);
    EXPECT_EQ(item(0)->GetWallStock(), 2.0);
    EXPECT_EQ(ListOf(dialog)->row_texts(0), (std::vector<std::string>{"POCKET_1", " 1.500", " 2.000"}));
}

// The row runs "Create Feature" on a collection of its own, which goes
// whatever the user answered; only an accepted, committed run brings its
// features into the row's selection and item.
TEST_F(CutVolumeTest, CreateFeatureAcceptedCancelledOrRefused)
{
    struct Case {
        const char* name;
        int answer;
        int commitRefused;
        bool joins;
    };
    // The answer -2 accepts and -3 cancels. The third case accepts as well, but the commit then
    // fails with 3700001, which shows that accepting alone is not enough for the feature to join.
    const Case cases[] = {
        {"ok", -2, 0, true},
        {"cancel", -3, 0, false},
        {"refused commit", -2, 3700001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        belongTo(true);
        Velkor::UICOMP* dialog = open();
        auto* row = RowAt<CutVolume>(dialog, 0);
        Pick(row, m_feature);
        // An assertion that fails inside the callback returns only from the callback. The flag is
        // set on its last line, so a dialog that never opened or was left early is still caught
        // after the press.
        bool created = false;
        // The callback has to be registered before the button is pressed, because the nested
        // dialog opens and closes within that press. The callback plays the user, filling the
        // first row with a type and a face.
        frameset::drive_next_dialog([&](frameset::Session& nested) {
            auto* create = dynamic_cast<MachiningFeatureGeom*>(nested.dialog());
            ASSERT_NE(create, nullptr);
            EXPECT_STREQ(create->ask_title(), "Create Feature");
            auto* featureRow = RowAt<MachiningFeature>(create, 0);
            auto* type = attribute_member<Velkor::UICOMP_string*>(featureRow, "m_featureType");
            // "WALL" is chosen because a row starts on "FLOOR". If the choice were lost on its way
            // to the item builder, the new feature would not have the type checked below.
            type->set_value("WALL");
            nested.deliver(type);
            Pick(featureRow, m_faces[0]);
            created = true;
        });
        // Only answers other than -2 are scripted, so the accepting cases run on the answer the
        // host gives by itself.
        if (c.answer != -2)
            standin::script_answer("edit command", c.answer);
        if (c.commitRefused)
            standin::script_answer("machining feature commit", c.commitRefused);
        // The count is taken just before the press, so that calls made by the fixture and by
        // opening the dialog do not enter the difference of one.
        const std::size_t partsAsked = standin::count("CONTEXT_ask_work_part_p");
        Press(*m_session, row, "m_btnCreateFeature");
        EXPECT_TRUE(created);
        EXPECT_EQ(standin::count("CONTEXT_ask_work_part_p"), partsAsked + 1) << "the collection is made for the work part itself";
        // The temporary collection has to be gone in all three cases, so a cancelled dialog or a
        // refused commit must not leave it behind.
        EXPECT_EQ(CB::artisan_cut_volume::live_feature_collections(), 0);
        // Order matters in this comparison: the feature picked earlier comes first and the created
        // one is appended, giving POCKET_1 and then FEATURE_1. In the other two cases POCKET_1 has
        // to remain alone.
        std::vector<Velkor::OM::tag_t> expected{m_feature};
        if (c.joins) {
            expected.push_back(vellum::entity_named("FEATURE_1"));
            auto* made = dynamic_cast<Velkor::Cam::IFeature*>(OM_ask_object_of_tag(expected.back()));
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->GetType(), "WALL") << "the type chosen reached the item builder";
        }
        EXPECT_EQ(row->GetSelection()->flatten(), expected);
        EXPECT_EQ(item(0)->GetFeatures(), expected) << "the item holds what the row shows";
        EXPECT_EQ(reported_errors().size(), c.commitRefused ? 1u : 0u);
        startOver();
        // The feature and the face are made again after the reset, so the next case does not use
        // tags from before it. Only the one face this test picks is remade: m_faces has a single
        // element from here on.
        standin::reset();
        m_feature = featscan::make_machining_feature("POCKET_1", "POCKET", {});
        const double up[3] = {0.0, 0.0, 1.0};
        m_faces = {vellum::make_face("F1", 0.0, up)};
    }
}

// A row for an item builder of another kind is not made (its class is
// reported); an item whose first entry is no machining feature shows an
// empty column, the assertion reported while the host checks.
TEST_F(CutVolumeTest, ForeignItemsAndEntriesShowNothing)
{
    // The foreign item goes in first and the cut volume item second. The list must then have one
    // place, with the second item at place 0, so a skipped item leaves no gap in the list.
    CB::GeometrySeed* foreign = CB::artisan_collection::make_seed("Velkor::CamBuilder::GeometrySeed");
    foreign->AddToSelection(m_feature);
    m_volume->GetGeometry()->Append(OM_ask_object_tag(foreign));
    CB::CutVolume* faceItem = CB::CutVolumeFactory::Create();
    faceItem->AddToSelection(m_faces[0]);
    m_volume->GetGeometry()->Append(OM_ask_object_tag(faceItem));
    // The checking level is global, so it is raised only around the opening, where the row's text
    // is built and the assertion is reported, and is put back to 0 for whatever runs later.
    MACH__checking_level = 1;
    Velkor::UICOMP* dialog = open();
    MACH__checking_level = 0;
    ASSERT_EQ(ListOf(dialog)->place_count(), 1);
    EXPECT_EQ(RowAt<CutVolume>(dialog, 0)->GetBuilder(), faceItem);
    // No belongTo was called, so the list has just the feature column, and the expected text is
    // one empty string.
    EXPECT_EQ(ListOf(dialog)->row_texts(0), std::vector<std::string>{""});
    EXPECT_GE(standin::count("ERROR_assertion_failed"), 1u);
    EXPECT_EQ(standin::calls("ERROR_assertion_failed").front().result, "pFeature");
    // Exactly one message is required before the first call is read, and the message has to
    // contain the class name of the item that got no row.
    ASSERT_EQ(standin::count("ERROR_lprintf"), 1u);
    EXPECT_NE(standin::calls("ERROR_lprintf").front().result.find("Velkor::CamBuilder::GeometrySeed"),
              std::string::npos);
}

// These tests open the "Create Feature" dialog directly on a collection of its own, without a cut
// volume around it. The session is destroyed before the collection, as its dialog works on it.
class MachiningFeatureTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_collection = CB::MachiningFeatureGeomFactory::Create(CONTEXT_ask_work_part_p());
        const double up[3] = {0.0, 0.0, 1.0};
        m_faces = {vellum::make_face("F1", 0.0, up), vellum::make_face("F2", 5.0, up)};
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_collection);
        HostTest::TearDown();
    }

    // Unlike the fixture above, this returns the first row and not the dialog. The dialog is still
    // reached through m_session, and both end with it.
    MachiningFeature* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::MachiningFeatureGeom", m_collection);
        return RowAt<MachiningFeature>(m_session->dialog(), 0);
    }

    CB::MachiningFeatureGeom* m_collection = nullptr;
    std::vector<Velkor::OM::tag_t> m_faces;
    std::unique_ptr<frameset::Session> m_session;
};

// One face sets the frame at its midpoint with its normal as Z (against a
// reversed face's normal); two faces leave the frame; none unsets the origin.
TEST_F(MachiningFeatureTest, OrientationFollowsOneFace)
{
    struct Case {
        const char* name;
        bool reversed;
        int faces;
        double z;
        bool moved;
    };
    // All cases use the normal (0, 0, 1). The reversed face is therefore expected to give Z = (0,
    // 0, -1). With two faces Z stays (0, 0, 1), as the first face's own normal points up too.
    const Case cases[] = {
        {"one face", false, 1, 1.0, true},
        {"one reversed face", true, 1, -1.0, true},
        {"two faces", false, 2, 1.0, false},
    };
    const double midpoint[3] = {1.0, 2.0, 3.0};
    const double normal[3] = {0.0, 0.0, 1.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The midpoint belongs to the second face, which is picked last in each case. It is set
        // again on every pass because the reversed flag changes.
        vellum::set_face_midpoint(m_faces[1], midpoint, normal, c.reversed);
        MachiningFeature* row = open();
        auto* manip = attribute_member<Velkor::UICOMP_manip*>(row, "m_orientation");
        if (c.faces == 2)
            Pick(row, m_faces[0]);
        // The values are copied, since the pointer from origin() may show the new origin after the
        // next pick. In the two-face case the first face is already picked, so its frame is the
        // one that must stay.
        const double before[3] = {manip->origin()[0], manip->origin()[1], manip->origin()[2]};
        Pick(row, m_faces[1]);
        auto* builder = dynamic_cast<CB::MachiningFeature*>(row->GetBuilder());
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(builder->GetEntities().size(), static_cast<std::size_t>(c.faces));
        EXPECT_EQ(builder->GetFeatureType(), "FLOOR") << "the first type, as the row sets it, is the item's";
        EXPECT_EQ(ListOf(m_session->dialog())->row_texts(0),
                  (std::vector<std::string>{"FLOOR", std::to_string(c.faces)}));
        // The frame is nine numbers: X in 0 to 2, Y in 3 to 5 and Z in 6 to 8. With X = (1, 0, 0),
        // for example, Z = (0, 0, 1) gives Y = (0, 1, 0), and the reversed Z = (0, 0, -1) gives Y
        // = (0, -1, 0).
        const double* frame = manip->orientation();
        if (c.moved) {
            // The three numbers are copied into vectors because comparing the bare pointers would
            // compare addresses.
            EXPECT_EQ(std::vector<double>(manip->origin(), manip->origin() + 3),
                      std::vector<double>(midpoint, midpoint + 3));
            EXPECT_EQ(std::vector<double>(frame + 6, frame + 9), (std::vector<double>{0.0, 0.0, c.z}));
            // A right-handed frame: Y = Z x X.
            EXPECT_DOUBLE_EQ(frame[0] * frame[6] + frame[1] * frame[7] + frame[2] * frame[8], 0.0);
            EXPECT_DOUBLE_EQ(frame[3], frame[7] * frame[2] - frame[8] * frame[1]);
            EXPECT_DOUBLE_EQ(frame[5], frame[6] * frame[1] - frame[7] * frame[0]);
        } else {
            EXPECT_EQ(std::vector<double>(manip->origin(), manip->origin() + 3),
                      std::vector<double>(before, before + 3));
            EXPECT_EQ(std::vector<double>(frame + 6, frame + 9), (std::vector<double>{0.0, 0.0, 1.0}));
        }
        // Each case needs a new collection, or the faces picked before would still count and a
        // one-face case would see more than one. The last one made here is deleted by TearDown.
        m_session.reset();
        OM_delete_object(m_collection);
        m_collection = CB::MachiningFeatureGeomFactory::Create(CONTEXT_ask_work_part_p());
    }
}

// Clearing the selection leaves the frame without an origin.
TEST_F(MachiningFeatureTest, ClearedSelectionUnsetsTheOrigin)
{
    MachiningFeature* row = open();
    Pick(row, m_faces[0]);
    // A count of 0 after the pick shows that setting the frame from a face does not unset the
    // origin first, so the one call found below comes from the clearing.
    EXPECT_EQ(standin::count("UICOMP_manip::SetOriginUnspecified"), 0u);
    std::string why;
    // Selecting tag 0 stands for an emptied selection. The row's texts then fall back from the
    // feature type to "New" with a count of 0.
    ASSERT_TRUE(row->GetSelection()->user_select(0, why)) << why;
    EXPECT_EQ(standin::count("UICOMP_manip::SetOriginUnspecified"), 1u);
    EXPECT_EQ(ListOf(m_session->dialog())->row_texts(0), (std::vector<std::string>{"New", "0"}));
}

// The recognizer of the work part's CAM module; a part without one answers
// null, as do the two errors of a missing module, while any other error goes on.
TEST_F(MachiningFeatureTest, CustomizationOfTheCamModule)
{
    struct Case {
        int error;
        bool root;
        bool answers;
        bool raises;
    };
    // Without an error the answer depends on the module alone. The codes 3935001 and 3935002 give
    // null although a root is set, and 3935003 has to arrive as an exception.
    const Case cases[] = {
        {0, true, true, false},        {0, false, false, false},     {3935001, true, false, false},
        {3935002, true, false, false}, {3935003, true, false, true},
    };
    // This row is made without a session, so no dialog cleans it up and the test deletes it itself
    // at the end.
    MachiningFeature* row = MachiningFeatureFactory::Create(CB::MachiningFeatureFactory::Create());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        featscan::set_cam_module_root(c.root);
        featscan::script_cam_module_root_error(c.error);
        try {
            Velkor::Cam::FeatureRecognizer* recognizer = row->GetCustomization();
            // Reaching this line means nothing was thrown, and the handler below covers the
            // opposite, so a missing exception fails the case just as an unexpected one does. The
            // handler also checks that the code arrives unchanged.
            EXPECT_FALSE(c.raises);
            EXPECT_EQ(recognizer != nullptr, c.answers);
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_TRUE(c.raises);
            EXPECT_EQ(error.askCode(), c.error);
        }
    }
    featscan::set_cam_module_root(true);
    Velkor::Cam::FeatureRecognizer* recognizer = row->GetCustomization();
    // The count is taken just before the setter, which has to leave exactly one new undo log on
    // the row.
    const int logs = Velkor::OM::registry::undo_logs(row);
    row->SetCustomization(recognizer);
    EXPECT_EQ(attribute_member<Velkor::Cam::FeatureRecognizer*>(row, "m_customization"), recognizer);
    EXPECT_EQ(Velkor::OM::registry::undo_logs(row), logs + 1);
    OM_delete_object(row);
}

} // namespace Velkor::CamUI
