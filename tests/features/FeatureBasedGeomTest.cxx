// The feature-based machining geometry group opened by the host on its group
// (a feature geometry) and builder: what each item places, the NC feature
// type, the feature types of parameter 5226, the classification pick and
// OK, and what closing stores.
#include <string>
#include <vector>

#include "../geometry/GroupFixture.hxx"
#include "Probes.hxx"
#include "artisan/FeatureBasedGeomBuilder.hxx"
#include "artisan/MachineCarrierBuilders.hxx"
#include "blocks/Selection.hxx"
#include "featscan/FeatureBasedGeometry.hxx"
#include "featscan/ManualHoles.hxx"
#include "features/CamUI_FeatureBasedGeom.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/StatusLine.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;
using Builder = CamBuilder::FeatureBasedGeomBuilder;

// This is the parameter the list box is filled from and stored to. It is separate from the types
// in m_geometry, which feed the classification tree, so a test may change one without the other.
constexpr int FeatureTypes = 5226;

// The numbers are the item codes by which the tests later ask how many components an item placed,
// so a code changed here must change in that table as well.
ItemList FeatureBasedItems()
{
    return ItemList{{4194, "Geometry Parent"}, {4197, "Feature Types"}, {8500, "NC Feature Type"},
                    {8501, "Classification"},  {8502, "Accessibility"}, {8503, "Select Features"}};
}

// A test adjusts m_geometry first and then calls openFeatureBased, which copies it to the host's
// feature geometry. Changes made to m_geometry after that have no effect on the open dialog; they
// count from the next opening.
class FeatureBasedGeomTest : public GroupDialogTest {
protected:
    void SetUp() override
    {
        GroupDialogTest::SetUp();
        m_group = useGroup<Builder>("Velkor::CamBuilder::FeatureBasedGeomBuilder", "Velkor::FBM_geom", "POCKETS");
        m_f1 = vellum::make_entity("F1", RM_FACE_TYPE, 0);
        m_f2 = vellum::make_entity("F2", RM_FACE_TYPE, 0);
        m_f3 = vellum::make_entity("F3", RM_FACE_TYPE, 0);
        m_geometry.ncFeatureTypes = {"POCKET_ROUGH", "POCKET_FINISH"};
        // The current type is the second of the two, so the dialog has to show index 1. An option
        // left on its first entry would be noticed.
        m_geometry.current = "POCKET_FINISH";
        // Two groups are the starting point, and with two groups OK is not offered. A test that
        // wants to press OK either sets a single group or picks a face first.
        m_geometry.groups = {{m_f1, m_f2}, {m_f3}};
        m_geometry.types = {{"POCKET", 1}, {"SLOT", 2}};
        // The chosen type is written in small letters while the type itself is "POCKET", so the
        // tree has to match them without regard to case.
        m_geometry.chosen = {{"pocket", 1}};
        artisan::set_string_list(m_param, FeatureTypes, {"POCKET", "SLOT"});
    }

    // The group's parameter object is itself the feature geometry, so this one tag serves both the
    // geometry calls and the parameter in these tests.
    OM::tag_t geometryTag() const { return OM_ask_object_tag(m_param); }

    // Opens the dialog on the feature geometry as it stands.
    FeatureBasedGeom* openFeatureBased(ItemList items = FeatureBasedItems())
    {
        // This replaces whatever an earlier dialog of the same test left in the geometry, so a
        // second opening starts from m_geometry again and not from the first dialog's result.
        featscan::set_feature_geometry(geometryTag(), m_geometry);
        m_items = items;
        return openGroup<FeatureBasedGeom>(m_items, "Velkor::CamUI::FeatureBasedGeom");
    }

    // The stored parameter is read here, not the list box, so a test can show that an edit in the
    // dialog has not been stored yet.
    std::vector<std::string> storedTypes() const { return artisan::string_list(m_param, FeatureTypes); }

    // The add action reports success even for a text the dialog does not take. A refusal therefore
    // shows only in the unchanged list, not in the result asserted here.
    void addType(FeatureBasedGeom* dialog, const char* type)
    {
        dialog->GetFeatureTypeEntry()->set_value(type);
        ASSERT_TRUE(dialog->GetFeatureTypesList()->user_add());
    }

    // The entities come in the order of the geometry's features, and the tests compare that order
    // too.
    std::vector<OM::tag_t> featureEntities() const
    {
        std::vector<OM::tag_t> entities;
        for (const featscan::NcFeature& feature : featscan::nc_features(geometryTag()))
            entities.push_back(feature.entity);
        return entities;
    }

    Builder* m_group = nullptr;
    featscan::FeatureGeometry m_geometry;
    ItemList m_items{};
    OM::tag_t m_f1 = 0;
    OM::tag_t m_f2 = 0;
    OM::tag_t m_f3 = 0;
};

} // namespace

TEST_F(FeatureBasedGeomTest, EachItemPlacesItsWidgetsAndTheNcTypeNeedsTypes)
{
    struct Case {
        int code;
        int withTypes;
        int withoutTypes;
    };
    // Only item 8500 depends on the NC feature types: it places one widget when there are some and
    // none otherwise. The other five items must place the same number either way.
    const Case cases[] = {{4194, 1, 1}, {4197, 2, 2}, {8500, 1, 0}, {8501, 3, 3}, {8502, 1, 1}, {8503, 1, 1}};
    for (bool types : {true, false}) {
        SCOPED_TRACE(types);
        // The types are cleared only in the second pass, which comes last, so they need not be
        // restored. The current type goes too, as it would name a type that no longer exists.
        if (!types) {
            m_geometry.ncFeatureTypes.clear();
            m_geometry.current.clear();
        }
        FeatureBasedGeom* dialog = openFeatureBased();
        for (const Case& c : cases)
            EXPECT_EQ(dialog->GetComponentCount(c.code), types ? c.withTypes : c.withoutTypes) << c.code;
        EXPECT_EQ(dialog->GetNcFeatureTypeCount(), types ? 2 : 0);
        EXPECT_EQ(dialog->GetFeatureType() != nullptr, types);
        // What the dialog places: the list and its entry field, the tree, the pick and "Reclassify".
        for (const char* shown : {"\"Geometry Parent Rule\"", "\"##76Type\"", "\"Reclassify\"", "\"Select Features\"",
                                  "\"Accessibility Vectors\""})
            EXPECT_TRUE(shows(shown)) << shown << "\n" << tree();
        EXPECT_TRUE(dialog->IsInitialized());
        m_session.reset();
    }
}

TEST_F(FeatureBasedGeomTest, TheCurrentNcTypeIsChosenAndAGeometryWithoutOneGetsTheFirst)
{
    FeatureBasedGeom* dialog = openFeatureBased();
    EXPECT_EQ(dialog->GetFeatureType()->ask_value(), 1);
    // Opening on a geometry that already has a current type must not create its features again.
    EXPECT_EQ(standin::count("FBM_geom_create_nc_features"), 0u);
    m_session.reset();

    // With no current type the dialog takes index 0, writes "POCKET_ROUGH" to the geometry and
    // creates the features once. These cover both groups, hence F1, F2 and F3.
    m_geometry.current.clear();
    dialog = openFeatureBased();
    EXPECT_EQ(dialog->GetFeatureType()->ask_value(), 0);
    EXPECT_EQ(featscan::feature_geometry(geometryTag()).current, "POCKET_ROUGH");
    EXPECT_EQ(standin::count("FBM_geom_create_nc_features"), 1u);
    EXPECT_EQ(featureEntities(), (std::vector<OM::tag_t>{m_f1, m_f2, m_f3}));
}

TEST_F(FeatureBasedGeomTest, ChangingTheNcTypeRemakesTheFeaturesAndRefreshesTheTree)
{
    m_geometry.attributes = {"DEPTH", "WIDTH"};
    FeatureBasedGeom* dialog = openFeatureBased();
    ASSERT_NE(dialog->GetTreeApp(), nullptr);
    // State 2 marks a chosen type and 1 a type that is not chosen.
    EXPECT_EQ(dialog->GetTreeApp()->AskCheckState(1), 2); // "pocket" and "POCKET" are one type
    EXPECT_EQ(dialog->GetTreeApp()->AskCheckState(2), 1);
    // The geometry is read back and only its chosen types are replaced, so everything the opening
    // did to it stays. This happens behind the dialog's back: the tree can show SLOT as chosen
    // only if the type change below makes it read the geometry again.
    featscan::FeatureGeometry changed = featscan::feature_geometry(geometryTag());
    changed.chosen = {{"SLOT", 2}};
    featscan::set_feature_geometry(geometryTag(), changed);

    dialog->GetFeatureType()->set_value(0);
    m_session->deliver(dialog->GetFeatureType());
    EXPECT_EQ(featscan::feature_geometry(geometryTag()).current, "POCKET_ROUGH");
    // The geometry started with the attributes DEPTH and WIDTH; after the type change its feature
    // set has to hold none.
    EXPECT_EQ(FBM_geom_ask_feature_set(geometryTag())->AskAttributeCount(), 0);
    EXPECT_TRUE(featscan::feature_geometry_displayed(geometryTag()));
    EXPECT_EQ(dialog->GetTreeApp()->AskCheckState(1), 1);
    EXPECT_EQ(dialog->GetTreeApp()->AskCheckState(2), 2);
}

TEST_F(FeatureBasedGeomTest, TheListShowsOnlyTheTypesTheGroupHolds)
{
    // The builder reports more types than the parameter holds.
    m_group->SetReportedFeatureTypeCount(5);
    // A single group lets OK through without a pick, so the test can go on to check what is
    // stored.
    m_geometry.groups = {{m_f1, m_f2, m_f3}};
    FeatureBasedGeom* dialog = openFeatureBased();
    // The builder reports five types but the parameter holds two, so the list must stop at two and
    // not add empty entries. OK then has to store the same two.
    EXPECT_EQ(dialog->GetFeatureTypesList()->ask_items(), (std::vector<std::string>{"POCKET", "SLOT"}));
    ASSERT_TRUE(m_session->ok());
    EXPECT_EQ(storedTypes(), (std::vector<std::string>{"POCKET", "SLOT"}));
}

TEST_F(FeatureBasedGeomTest, AddingATypeTakesOnlyANewOneAndOkStoresTheList)
{
    FeatureBasedGeom* dialog = openFeatureBased();
    UICOMP_list_box* list = dialog->GetFeatureTypesList();
    // Messages are counted from here, since opening the dialog may already have set some. A
    // refused text must change neither the list, nor its changed mark, nor this count.
    const std::size_t messages = standin::count("UIFW_set_status_message");
    for (const char* refused : {"", "SLOT"}) {
        addType(dialog, refused);
        EXPECT_EQ(list->ask_num_items(), 2) << refused;
        EXPECT_FALSE(list->marked_changed()) << refused;
        EXPECT_EQ(standin::count("UIFW_set_status_message"), messages) << refused;
    }
    addType(dialog, "STEP");
    EXPECT_EQ(list->ask_items(), (std::vector<std::string>{"POCKET", "SLOT", "STEP"}));
    EXPECT_EQ(frameset::status_text(), "Feature type \"STEP\" is added");
    EXPECT_STREQ(dialog->GetFeatureTypeEntry()->ask_value(), "");
    EXPECT_TRUE(list->marked_changed());
    // Nothing is stored before the dialog closes.
    EXPECT_EQ(storedTypes(), (std::vector<std::string>{"POCKET", "SLOT"}));

    // Positions 0 and 2 are POCKET and STEP, so deleting them leaves SLOT, a selection with a gap
    // in it. Removing by position from the front without care for the shift would hit the wrong
    // entry.
    ASSERT_TRUE(list->user_select({0, 2}));
    EXPECT_EQ(frameset::status_text(), "2 feature types are selected");
    EXPECT_EQ(list->ask_option_value(1), 1);
    ASSERT_TRUE(list->user_delete());
    EXPECT_EQ(frameset::status_text(), "2 feature types are deleted");
    EXPECT_EQ(list->ask_items(), (std::vector<std::string>{"SLOT"}));

    // The geometry still has two groups, so OK needs this pick before it goes through.
    ASSERT_TRUE(dialog->GetClassificationSelection()->user_pick_object(m_f1));
    ASSERT_TRUE(m_session->ok());
    EXPECT_EQ(storedTypes(), (std::vector<std::string>{"SLOT"}));
}

// The list is stored however the dialog closes; an emptied list never is.
TEST_F(FeatureBasedGeomTest, ClosingStoresTheListUnlessItWasEmptied)
{
    enum Closing { Ok, Cancel, ApplyThenCancel };
    struct Case {
        const char* name;
        bool deleteAll;
        Closing closing;
        std::vector<std::string> stored;
        std::size_t writes;
    };
    // The last number counts the writes from opening to closing. Apply followed by Cancel stores
    // the added type once, not twice, and a list with every type deleted causes no write, so the
    // parameter keeps POCKET and SLOT.
    const Case cases[] = {
        {"a type added, Apply, then Cancel", false, ApplyThenCancel, {"POCKET", "SLOT", "STEP"}, 1},
        {"a type added, then Cancel", false, Cancel, {"POCKET", "SLOT", "STEP"}, 1},
        {"every type deleted, then OK", true, Ok, {"POCKET", "SLOT"}, 0},
        {"every type deleted, Apply, then Cancel", true, ApplyThenCancel, {"POCKET", "SLOT"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have stored STEP, so the parameter is set back first. The count is
        // taken only afterwards, which keeps this preparation out of the writes that are compared.
        artisan::set_string_list(m_param, FeatureTypes, {"POCKET", "SLOT"});
        const std::size_t writes = standin::count("PARAM_set_string_list");
        // One group is enough for OK and Apply to be accepted, so nothing but the list decides
        // what is stored.
        m_geometry.groups = {{m_f1}};
        FeatureBasedGeom* dialog = openFeatureBased();
        UICOMP_list_box* list = dialog->GetFeatureTypesList();
        if (c.deleteAll) {
            ASSERT_TRUE(list->user_select({0, 1}));
            ASSERT_TRUE(list->user_delete());
        } else {
            addType(dialog, "STEP");
        }
        if (c.closing == ApplyThenCancel) {
            EXPECT_EQ(m_session->apply(), 0);
        }
        if (c.closing == Ok)
            ASSERT_TRUE(m_session->ok());
        else
            m_session->cancel();
        // The session is ended before the parameter is read, so that whatever closing stores has
        // been stored by then.
        m_session.reset();
        EXPECT_EQ(storedTypes(), c.stored);
        EXPECT_EQ(standin::count("PARAM_set_string_list") - writes, c.writes);
    }
}

TEST_F(FeatureBasedGeomTest, OkWaitsForOneClassificationGroup)
{
    struct Case {
        const char* name;
        std::vector<std::vector<OM::tag_t>> groups;
        bool offered;
    };
    const Case cases[] = {{"one group", {{m_f1, m_f2, m_f3}}, true}, {"two groups", {{m_f1, m_f2}, {m_f3}}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_geometry.groups = c.groups;
        FeatureBasedGeom* dialog = openFeatureBased();
        // The dialog's own answer and the host's OK are both checked: they have to agree, so with
        // two groups the OK is turned away and the dialog is closed by the reset below.
        EXPECT_EQ(dialog->okay(), c.offered);
        EXPECT_EQ(m_session->ok(), c.offered);
        m_session.reset();
    }
}

TEST_F(FeatureBasedGeomTest, APickedFaceKeepsItsGroupAndLetsOkThrough)
{
    FeatureBasedGeom* dialog = openFeatureBased();
    ASSERT_FALSE(dialog->okay());
    UICOMP_selection* pick = dialog->GetClassificationSelection();
    EXPECT_FALSE(pick->preselection_highlighting());
    // A face of no group is refused.
    const OM::tag_t loose = vellum::make_entity("F9", RM_FACE_TYPE, 0);
    EXPECT_FALSE(pick->user_pick_object(loose));

    // Picking F2 keeps its whole group, F1 and F2, and removes the feature of F3, which is the one
    // RemoveFeature call expected. The group display is emptied and OK is allowed, although it was
    // not before the pick.
    ASSERT_TRUE(pick->user_pick_object(m_f2));
    EXPECT_EQ(featureEntities(), (std::vector<OM::tag_t>{m_f1, m_f2}));
    EXPECT_EQ(standin::count("FBM_geom::RemoveFeature"), 1u);
    EXPECT_NE(featscan::seed_feature(geometryTag()), 0u);
    EXPECT_TRUE(featscan::ring_groups(dialog->GetClassification()->groups).empty());
    EXPECT_TRUE(dialog->okay());

    // "Reclassify" finds the one group that is left; OK stays allowed.
    ASSERT_TRUE(press("Reclassify"));
    // Classifying what is left gives one group of F1 and F2. The pick is cleared by it, yet OK
    // stays available, because a single group is enough without a pick.
    EXPECT_EQ(featscan::ring_groups(dialog->GetClassification()->groups).size(), 1u);
    EXPECT_TRUE(pick->flatten().empty());
    EXPECT_TRUE(m_session->ok());
}

TEST_F(FeatureBasedGeomTest, OkHandsTheAttributesToTheFeaturesOfTheGroup)
{
    struct Case {
        const char* name;
        bool otherFeature;
        std::size_t setCalls;
    };
    // The host functions are expected only when the geometry holds something besides its own NC
    // features. Then F1 and F2 each get DEPTH, which makes two set calls, and the extra feature on
    // F3 loses it in one remove call.
    const Case cases[] = {{"only NC features held", false, 0}, {"another feature held too", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_geometry.attributes = {"DEPTH"};
        if (c.otherFeature)
            m_geometry.heldByUi = {featscan::add_nc_feature(0, m_f3, false)};
        // The counters run on across both cases, so each case compares differences from these
        // values. The update status is set once in either case.
        const std::size_t set = standin::count("FBM_feature_set_attribute");
        const std::size_t removed = standin::count("FBM_feature_remove_attribute");
        const std::size_t status = standin::count("FBM_geom_set_update_status");
        FeatureBasedGeom* dialog = openFeatureBased();
        // Of the two groups, the pick keeps F1 and F2, and so decides which features receive the
        // attribute.
        ASSERT_TRUE(dialog->GetClassificationSelection()->user_pick_object(m_f1));
        ASSERT_TRUE(m_session->ok());
        // The group of F1 and F2: both features get the attribute, the other loses it.
        EXPECT_EQ(standin::count("FBM_feature_set_attribute") - set, c.setCalls);
        EXPECT_EQ(standin::count("FBM_feature_remove_attribute") - removed, c.otherFeature ? 1u : 0u);
        EXPECT_EQ(standin::count("FBM_geom_set_update_status") - status, 1u);
        m_session.reset();
    }
}

TEST_F(FeatureBasedGeomTest, TheGeometryParentRuleGoesThroughTheBuilder)
{
    m_group->SetGeometryParent("parent of pockets");
    FeatureBasedGeom* dialog = openFeatureBased();
    // The field starts with the rule the builder held before opening. After the edit, the builder
    // has the new rule, with one journal entry and no error shown.
    EXPECT_STREQ(dialog->GetGeometryParent()->ask_value(), "parent of pockets");
    dialog->GetGeometryParent()->set_value("all pockets");
    m_session->deliver(dialog->GetGeometryParent());
    EXPECT_EQ(m_group->GetGeometryParent(), "all pockets");
    EXPECT_EQ(journal("CAM.FeatureBasedGeomBuilder 2").size(), 1u);
    EXPECT_EQ(standin::count("UIFW::error"), 0u);

    // A refused rule is reported once and the field shows the rule kept.
    scribe::refuse("CAM.FeatureBasedGeomBuilder", 2, 4715, 1);
    dialog->GetGeometryParent()->set_value("no pockets");
    m_session->deliver(dialog->GetGeometryParent());
    // Neither side may keep the refused text: the builder still has "all pockets", and the field
    // has to be set back to it.
    EXPECT_EQ(m_group->GetGeometryParent(), "all pockets");
    EXPECT_STREQ(dialog->GetGeometryParent()->ask_value(), "all pockets");
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
    // Finding the code at position 0 means that the message shown begins with 4715.
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]).rfind("4715", 0), 0u);

    // A raised one goes on to the host; the field shows the rule kept.
    scribe::refuse("CAM.FeatureBasedGeomBuilder", 2, 4715, 1, scribe::Refusal::Raise);
    dialog->GetGeometryParent()->set_value("no pockets");
    EXPECT_ANY_THROW(m_session->deliver(dialog->GetGeometryParent()));
    EXPECT_EQ(m_group->GetGeometryParent(), "all pockets");
    EXPECT_STREQ(dialog->GetGeometryParent()->ask_value(), "all pockets");
    // The total is still the one error of the refusal before, so the dialog does not show a raised
    // error itself when it passes it on to the host.
    EXPECT_EQ(standin::calls("UIFW::error").size(), 1u);
}

TEST_F(FeatureBasedGeomTest, AccessibilityDisplayNeedsVectors)
{
    FeatureBasedGeom* dialog = openFeatureBased();
    GeometryItems* row = dialog->GetAccessibility();
    EXPECT_TRUE(row->GetGeomSelectButton()->ask_sensitivity());
    // There is nothing to display at first, so only the select button is active. Pressing it runs
    // the accessibility action once, and the display button has to become active without reopening
    // the dialog.
    EXPECT_FALSE(row->GetGeomDisplayButton()->ask_sensitivity());
    m_session->deliver(row->GetGeomSelectButton());
    EXPECT_EQ(standin::count("UI_FBM_geom__act_accessibility"), 1u);
    EXPECT_TRUE(row->GetGeomDisplayButton()->ask_sensitivity());
}

TEST_F(FeatureBasedGeomTest, WithoutABuilderTheGroupCollectionMakesOne)
{
    // The builder has to be taken away before the dialog opens, because that is when the dialog
    // looks for one and asks the collection.
    withoutBuilder();
    FeatureBasedGeom* dialog = openFeatureBased();
    const std::vector<std::string> asked = journal("CAM.NCGroupCollection");
    ASSERT_EQ(asked.size(), 1u);
    // The blank after 27 belongs to the text compared, so an entry with a longer number such as
    // 271 would not match.
    EXPECT_EQ(asked[0].rfind("CAM.NCGroupCollection 27 ", 0), 0u) << asked[0];
    ASSERT_TRUE(OM::registry::is_a(dialog->GetBuilder(), "Velkor::CamBuilder::FeatureBasedGeomBuilder"));
    // The first dialog is closed before the refusal is scripted, so the refusal can only meet the
    // second opening.
    m_session.reset();

    // A collection that refuses leaves the dialog without builder: it does not open.
    standin::script_answer("group collection", 5);
    m_items = FeatureBasedItems();
    std::string message;
    // This opening is meant to fail, so it goes through openingError and not openFeatureBased. The
    // collection refuses with 5, but the dialog reports its own code 3775001 and message.
    EXPECT_EQ(openingError(m_items, "Velkor::CamUI::FeatureBasedGeom", &message), 3775001);
    EXPECT_EQ(message, "Failed to create a builder object.");
}

} // namespace Velkor::CamUI
