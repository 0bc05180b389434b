// "Surface Regions" opened as the host opens it, creating a region or
// editing one, on the builder it makes through the CAM setup: the widgets
// shown over region type, face option and editing; face selections expanded
// and mirrored into the builder's face list; the selection filters; OK; and
// the builder destroyed when the dialog goes, even when that fails.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "artisan/SurfaceRegionsBuilder.hxx"
#include "blocks/ScSelection.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_SurfaceRegions.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "numera/WorkCsys.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;
using Velkor::OM::tag_t;

// Fixture that owns whatever outlives a single dialog: the two bodies, the feature being edited
// and the session. Pointers to the dialog, its widgets and its builder are only borrowed by the
// tests and must not be used once the session is reset or cancelled, except to compare addresses.
class SurfaceRegionsTest : public HostTest {
protected:
    // The base set-up comes first because the bodies, faces and edges are made in the host it
    // prepares.
    void SetUp() override
    {
        HostTest::SetUp();
        // A block of four faces in a ring of edges, and a pin of one face.
        m_block = artisan::make_region_body("Block");
        // The order of the names fixes the indices used throughout: 0 is Top, 1 is Side1, 2 is
        // Side2 and 3 is Bottom.
        for (const char* name : {"Top", "Side1", "Side2", "Bottom"})
            m_faces.push_back(artisan::make_region_face(name, m_block));
        // These pairs decide what counts as adjacent. Top meets Side1 over E1 and Side2 over E2,
        // while Bottom is reached only from Side1 over E3, so expanding Top by one step must leave
        // Bottom out.
        artisan::make_region_edge("E1", m_faces[0], m_faces[1]);
        artisan::make_region_edge("E2", m_faces[0], m_faces[2]);
        artisan::make_region_edge("E3", m_faces[1], m_faces[3]);
        m_pin = artisan::make_region_body("Pin");
        m_pinTop = artisan::make_region_face("PinTop", m_pin);
    }

    // Takes things down from the user inwards: the dialog first, then builders it left alive, then
    // the feature those builders may edit, and the host last.
    void TearDown() override
    {
        m_session.reset();
        // Normally the dialog has destroyed its builder by now. This sweep matters when that was
        // prevented, as in the test that makes the destruction fail, so that no builder leaks into
        // the next test.
        for (CB::SurfaceRegions* left : artisan::live_surface_regions())
            OM_delete_object(left);
        if (m_feature)
            OM_delete_object(m_feature);
        HostTest::TearDown();
    }

    // Without an argument the dialog creates a region; with a feature it edits that one. The
    // session owns the returned dialog. A new session is constructed before the assignment
    // releases an old one, so tests that open repeatedly reset the session first to avoid two
    // dialogs overlapping.
    SurfaceRegions* open(CB::SurfaceRegionFeature* edited = nullptr)
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SurfaceRegions", edited);
        return static_cast<SurfaceRegions*>(m_session->dialog());
    }

    // Remembers only the latest feature for TearDown to delete. A test that calls this twice has
    // to delete the earlier feature itself, as the visibility test does between its cases.
    CB::SurfaceRegionFeature* feature(int type)
    {
        m_feature = host_create<CB::SurfaceRegionFeature>("Velkor::CamBuilder::SurfaceRegionFeature");
        m_feature->type = type;
        return m_feature;
    }

    // Imitates a user's choice in two steps: the value is placed in the menu, then the session
    // delivers the menu so that the dialog reacts to it.
    void choose(UICOMP_enum* menu, int value)
    {
        menu->set_value(value);
        m_session->deliver(menu);
    }

    // Keeps the list's order, so comparing the result with an expected vector checks the sequence
    // as well as the members.
    static std::vector<tag_t> listed(const Velkor::SelectObjectList* list)
    {
        std::vector<tag_t> tags;
        for (int i = 0; i < list->ask_count(); ++i)
            tags.push_back(list->ask_object(i));
        return tags;
    }

    // The tags start at zero and are filled by SetUp. The pin exists so that tests have a face and
    // a body that do not belong to the block.
    tag_t m_block = 0;
    tag_t m_pin = 0;
    tag_t m_pinTop = 0;
    std::vector<tag_t> m_faces;
    // Null while no feature has been made or after a test has deleted it; TearDown relies on that
    // to avoid deleting twice.
    CB::SurfaceRegionFeature* m_feature = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

// Follows one builder from creation to destruction by counting journal calls: exactly one call
// makes it and exactly one removes it.
TEST_F(SurfaceRegionsTest, CreatesItsBuilderThroughTheSetupAndDestroysItThroughTheJournal)
{
    SurfaceRegions* dialog = open();
    ASSERT_EQ(standin::calls("JAM:CAM.CAMSetup 24").size(), 1U);
    // The arguments are logged as text, so the absent feature is recognised by a zero standing
    // between two separators.
    EXPECT_NE(standin::calls("JAM:CAM.CAMSetup 24").front().args.find(", 0, "), std::string::npos) << "no feature";
    CB::SurfaceRegions* regions = dialog->GetRegions();
    ASSERT_NE(regions, nullptr);
    EXPECT_STREQ(dialog->ask_title(), "Surface Regions");
    EXPECT_STREQ(dialog->ask_help_context(), "UI_CAM_SURFACE_REGIONS");
    EXPECT_EQ(dialog->GetFeatureType()->ask_choices(),
              (std::vector<std::string>{"Face", "Region of Faces", "Body", "Steep"}));
    EXPECT_TRUE(dialog->GetBodies()->rectangle_select());
    EXPECT_FALSE(dialog->GetSeedFace()->rectangle_select());
    EXPECT_EQ(dialog->ask_edit_object(), nullptr);
    // Neither the dialog nor the builder pointer is used after this, since cancelling ends both.
    m_session->cancel();
    EXPECT_TRUE(artisan::live_surface_regions().empty()) << "\"Builder\" 2 destroyed it";
    EXPECT_EQ(standin::calls("JAM:Builder 2").size(), 1U);
}

// With no builder the dialog creates no type menu, so code that reaches for its widgets must
// expect null. OK has to be refused without touching them.
TEST_F(SurfaceRegionsTest, WithoutABuilderTheDialogStaysEmptyAndRefusesOk)
{
    standin::script_answer("surface regions builder", 7);
    SurfaceRegions* dialog = open();
    EXPECT_EQ(dialog->GetRegions(), nullptr);
    EXPECT_EQ(dialog->GetFeatureType(), nullptr);
    EXPECT_FALSE(dialog->okay());
}

// One row of the visibility table. The set is compared whole, so a widget shown by mistake fails
// the case just as a missing one does.
struct RegionVisibilityCase {
    int type;
    int faceOption;
    bool editing;
    std::set<std::string> shown; // attribute-order names of the widgets shown
};

// These names are matched by position with what VisibilityWidgets returns, so a widget added or
// moved there needs the same change here. The cut direction test also depends on this order,
// taking index 16.
TEST_F(SurfaceRegionsTest, WidgetsShowOverTypeFaceOptionAndEditing)
{
    const char* names[] = {"typeGroup", "nameGroup", "faceGroup", "faceOption", "faceToExtract", "faceChain",
                           "seedGroup", "boundaryGroup", "traverse", "tangent", "angle", "timestamp",
                           "bodyGroup", "steepBodyGroup", "excludedGroup", "directionGroup", "cutDirectionGroup",
                           "isocline", "createRegions", "limitSteep", "regionOptions"};
    // Exactly what editing a steep region shows. Creating one adds the type group, the name group
    // and the region creation toggle.
    const std::set<std::string> steep = {"steepBodyGroup", "excludedGroup", "directionGroup", "cutDirectionGroup",
                                         "isocline", "limitSteep", "regionOptions"};
    // The part common to creating and editing a region of faces. Creating adds the type and name
    // groups, while editing adds the timestamp instead.
    const std::set<std::string> region = {"seedGroup", "boundaryGroup", "traverse", "tangent", "angle",
                                          "regionOptions"};
    // For type 0, face option 3 swaps the face selection for the face chain. Editing type 0 with
    // option 0 drops the type group, name group and option menu, and gains the timestamp and
    // region options, leaving four widgets of the 21.
    const RegionVisibilityCase cases[] = {
        {0, 0, false, {"typeGroup", "nameGroup", "faceGroup", "faceOption", "faceToExtract"}},
        {0, 3, false, {"typeGroup", "nameGroup", "faceGroup", "faceOption", "faceChain"}},
        {0, 0, true, {"faceGroup", "faceToExtract", "timestamp", "regionOptions"}},
        {1, 0, false, [&] { auto s = region; s.insert({"typeGroup", "nameGroup"}); return s; }()},
        {1, 0, true, [&] { auto s = region; s.insert("timestamp"); return s; }()},
        {2, 0, false, {"typeGroup", "nameGroup", "bodyGroup"}},
        {3, 0, false, [&] { auto s = steep; s.insert({"typeGroup", "nameGroup", "createRegions"}); return s; }()},
        {3, 0, true, steep},
    };
    for (const RegionVisibilityCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " option " << c.faceOption << " editing " << c.editing);
        // When editing, the type comes from the feature, so the type menu is driven only for the
        // creating cases.
        SurfaceRegions* dialog = open(c.editing ? feature(c.type) : nullptr);
        if (!c.editing)
            choose(dialog->GetFeatureType(), c.type);
        // Delivered in all cases, even where the option menu is hidden, so the result also shows
        // that a face option does not bring up face widgets under another type.
        choose(dialog->GetFaceOption(), c.faceOption);
        const std::vector<UICOMP*> widgets = dialog->VisibilityWidgets();
        // Stops the test before the loop below could index past the end of the names.
        ASSERT_EQ(widgets.size(), std::size(names));
        std::set<std::string> shown;
        for (std::size_t at = 0; at < widgets.size(); ++at)
            if (widgets[at]->is_visible())
                shown.insert(names[at]);
        EXPECT_EQ(shown, c.shown);
        // The same order as in TearDown, repeated here because each case needs a fresh dialog,
        // builder and feature.
        m_session.reset();
        for (CB::SurfaceRegions* left : artisan::live_surface_regions())
            OM_delete_object(left);
        if (m_feature)
            OM_delete_object(m_feature);
        // Creating cases do not assign this pointer, so a stale value would be deleted again at
        // the end of the next one.
        m_feature = nullptr;
    }
}

// An edited steep region gets its own title, and its body selection is filled from the feature
// instead of being picked.
TEST_F(SurfaceRegionsTest, EditingASteepRegionIsTitledSubdivideIsocline)
{
    CB::SurfaceRegionFeature* steep = feature(3);
    // Set before opening, because the dialog is expected to show the body as soon as it is up.
    steep->steepBody = m_block;
    SurfaceRegions* dialog = open(steep);
    EXPECT_STREQ(dialog->ask_title(), "Subdivide Isocline");
    EXPECT_EQ(dialog->GetSteepBody()->selected_tags(), std::vector<tag_t>{m_block}) << "shows the builder's body";
    EXPECT_EQ(dialog->ask_edit_object(), steep);
    EXPECT_EQ(dialog->GetFeatureType()->bound_builder(), dialog->GetRegions()) << "the tree is built on the builder";
    EXPECT_TRUE(dialog->GetSteepBody()->filter_triples().empty()) << "the body triple is only for creating";
}

// One pick stands for a group of faces here: Top brings in Side1 and Side2, and removing Top
// removes all three. Selection, highlight and builder list have to change together.
TEST_F(SurfaceRegionsTest, AdjacentFacesJoinAndLeaveWithThePickedFace)
{
    SurfaceRegions* dialog = open();
    choose(dialog->GetFaceOption(), SurfaceRegions::AdjacentFaces);
    UICOMP_selection* faces = dialog->GetFaceToExtract();
    ASSERT_TRUE(faces->user_pick_object(m_faces[0]));
    const std::vector<tag_t> expanded = {m_faces[0], m_faces[1], m_faces[2]};
    EXPECT_EQ(faces->selected_tags(), expanded) << "the faces across its edges";
    // Side1 was never picked by the user, so its highlight can only come from the dialog's own
    // expansion.
    EXPECT_TRUE(frameset::is_highlighted(m_faces[1]));
    EXPECT_EQ(listed(dialog->GetRegions()->GetFaceList()), expanded) << "the builder's face list follows";
    ASSERT_TRUE(faces->user_unpick_object(m_faces[0]));
    EXPECT_TRUE(faces->selected_tags().empty());
    EXPECT_FALSE(frameset::is_highlighted(m_faces[1]));
    EXPECT_TRUE(listed(dialog->GetRegions()->GetFaceList()).empty());
    // The count covers both the pick and the unpick, and equals the three faces that were listed.
    EXPECT_EQ(standin::calls("JAM:SelectObjectList 10").size(), 3U);
}

// The face selection and the face chain both feed the builder's single face list, so switching
// between them must not leave faces of the former choice behind.
TEST_F(SurfaceRegionsTest, BodyFacesReplaceThePickedBodyAndTheChainEmptiesTheFaces)
{
    SurfaceRegions* dialog = open();
    choose(dialog->GetFaceOption(), SurfaceRegions::BodyFaces);
    // Asserted rather than expected because the next line reads the first element.
    ASSERT_EQ(dialog->GetFaceToExtract()->filter_triples().size(), 1U);
    EXPECT_EQ(dialog->GetFaceToExtract()->filter_triples()[0].subtype, 0) << "picks bodies";
    ASSERT_TRUE(dialog->GetFaceToExtract()->user_pick_object(m_pin));
    // The picked body itself does not stay selected. The pin has one face, so the selection holds
    // that face alone.
    EXPECT_EQ(dialog->GetFaceToExtract()->selected_tags(), std::vector<tag_t>{m_pinTop});
    EXPECT_EQ(listed(dialog->GetRegions()->GetFaceList()), std::vector<tag_t>{m_pinTop});
    EXPECT_FALSE(dialog->GetFaceToExtract()->user_pick_object(m_pin)) << "a body that owns a listed face";
    choose(dialog->GetFaceOption(), SurfaceRegions::FaceChain);
    EXPECT_TRUE(dialog->GetFaceChain()->is_visible());
    ASSERT_TRUE(dialog->GetFaceChain()->user_pick_object(m_faces[3]));
    EXPECT_TRUE(dialog->GetFaceToExtract()->selected_tags().empty());
    // The pin's face has gone and only Bottom remains, which shows that the chain replaced the
    // list's contents instead of adding to them.
    EXPECT_EQ(listed(dialog->GetRegions()->GetFaceList()), std::vector<tag_t>{m_faces[3]});
}

// The rule is checked from both sides: the boundary is picked first and restricts the seed, then
// the accepted seed restricts further boundary faces.
TEST_F(SurfaceRegionsTest, SeedAndBoundaryFacesLieOnOneBody)
{
    SurfaceRegions* dialog = open();
    choose(dialog->GetFeatureType(), SurfaceRegions::RegionOfFaces);
    ASSERT_TRUE(dialog->GetBoundaryFaces()->user_pick_object(m_faces[3]));
    EXPECT_FALSE(dialog->GetSeedFace()->user_pick_object(m_pinTop)) << "another body than the boundary";
    EXPECT_FALSE(dialog->GetSeedFace()->user_pick_object(m_faces[3])) << "a boundary face";
    ASSERT_TRUE(dialog->GetSeedFace()->user_pick_object(m_faces[0]));
    // The builder has the seed straight after the pick, with no separate delivery by the test.
    EXPECT_EQ(dialog->GetRegions()->GetSeedFace(), m_faces[0]) << "\"CAM.SurfaceRegions\" 4";
    EXPECT_FALSE(dialog->GetBoundaryFaces()->user_pick_object(m_faces[0])) << "the seed face";
    EXPECT_FALSE(dialog->GetBoundaryFaces()->user_pick_object(m_pinTop)) << "another body than the seed";
    // Side1 lies on the block and is not the seed, so it is accepted next to Bottom; the refusals
    // above are not a limit on the number of faces.
    EXPECT_TRUE(dialog->GetBoundaryFaces()->user_pick_object(m_faces[1]));
}

// Choosing a steep body also supplies a direction, and choosing a different one discards the
// excluded faces, which would otherwise lie on a body no longer in use.
TEST_F(SurfaceRegionsTest, ExcludedFacesLieOnTheSteepBodyAndGoWithIt)
{
    SurfaceRegions* dialog = open();
    choose(dialog->GetFeatureType(), SurfaceRegions::SteepRegion);
    const double origin[3] = {1.0, 2.0, 3.0};
    const double axes[9] = {0, 1, 0, -1, 0, 0, 0, 0, -1};
    // The work coordinate system changes after the type is chosen and before the body is picked,
    // so a direction taken when the type was chosen would fail below. The third triple points
    // along minus Z, which tells it apart from a plain upward default.
    numera::set_wcs(origin, axes);
    ASSERT_TRUE(dialog->GetSteepBody()->user_pick_object(m_block));
    EXPECT_EQ(dialog->GetRegions()->GetSteepBody(), m_block);
    EXPECT_FALSE(dialog->GetExcludedFaces()->user_pick_object(m_pinTop));
    ASSERT_TRUE(dialog->GetExcludedFaces()->user_pick_object(m_faces[1]));
    double direction[3];
    double at[3];
    dialog->GetDirection()->ask_direction(direction);
    dialog->GetDirection()->ask_origin(at);
    EXPECT_EQ(std::vector<double>(direction, direction + 3), (std::vector<double>{0, 0, -1})) << "the work Z axis";
    EXPECT_EQ(std::vector<double>(at, at + 3), (std::vector<double>{1, 2, 3}));
    // Placed in the builder's list directly, so that the zero count below proves the list was
    // emptied whatever the pick itself wrote there.
    dialog->GetRegions()->GetExcludedFaceList()->add(m_faces[1]);
    // The old body is not unpicked first; the new pick has to replace it.
    ASSERT_TRUE(dialog->GetSteepBody()->user_pick_object(m_pin));
    EXPECT_TRUE(dialog->GetExcludedFaces()->selected_tags().empty());
    EXPECT_EQ(dialog->GetRegions()->GetExcludedFaceList()->ask_count(), 0) << "\"SelectObjectList\" 12";
    EXPECT_EQ(dialog->GetRegions()->GetSteepBody(), m_pin);
}

// "Cut Direction" can be edited only while steep areas are limited by it:
// the toggle the user switches reaches the builder through the journal, and
// the group follows what the builder holds.
TEST_F(SurfaceRegionsTest, TheCutDirectionGroupIsSensitiveOnlyWhileSteepIsLimitedByIt)
{
    SurfaceRegions* dialog = open();
    choose(dialog->GetFeatureType(), SurfaceRegions::SteepRegion);
    // Index 16 is the cut direction group in the order listed by the visibility test.
    UICOMP* group = dialog->VisibilityWidgets().at(16);
    EXPECT_FALSE(group->is_sensitive()) << "not limited at first";
    // Starting from unlimited, this sequence covers switching on, switching off and switching on
    // again after a reset.
    for (bool limit : {true, false, true}) {
        SCOPED_TRACE(limit);
        dialog->GetLimitSteep()->set_value(limit);
        m_session->deliver(dialog->GetLimitSteep());
        EXPECT_EQ(dialog->GetRegions()->GetLimitSteepByCutDirection(), limit);
        // The log grows with each pass, so only the latest call counts. The text after the last
        // separator is its final argument: a line ending in ", true" yields "true".
        EXPECT_EQ(standin::calls("JAM:CAM.SurfaceRegions 20").back().args.substr(
                      standin::calls("JAM:CAM.SurfaceRegions 20").back().args.rfind(", ") + 2),
                  limit ? "true" : "false");
        EXPECT_EQ(group->is_sensitive(), limit);
        // The group is greyed out rather than hidden when the limit is off.
        EXPECT_TRUE(group->is_visible());
    }
}

// A write the host refuses is reported once, a raised one goes on to the
// host; either way the builder keeps what it held and the widget shows it.
TEST_F(SurfaceRegionsTest, ARefusedOrRaisedWriteLeavesTheWidgetShowingWhatTheBuilderKept)
{
    // Describes one user change together with the journal call it triggers; interface name and
    // operation number select the call that will be refused.
    struct Case {
        const char* name;
        int type;
        const char* interfaceName;
        int operation;
        // The user's change; then whether the widget shows what the builder holds.
        std::function<void(SurfaceRegions*)> change;
        // Each check looks at the widget and at the builder. The dialog is freshly opened, so what
        // the builder held before is nothing, and both must be empty or off.
        std::function<bool(SurfaceRegions*)> showsHeld;
    };
    // Builds a change from a selection getter and an object. The getter is applied only when the
    // change runs, because each pass opens a new dialog. The result of the pick is ignored, as the
    // table checks the state afterwards instead.
    const auto pick = [](UICOMP_selection* (SurfaceRegions::*selection)() const, tag_t object) {
        return [selection, object](SurfaceRegions* dialog) { (dialog->*selection)()->user_pick_object(object); };
    };
    const Case cases[] = {
        {"seed face", SurfaceRegions::RegionOfFaces, "CAM.SurfaceRegions", 4, pick(&SurfaceRegions::GetSeedFace, m_faces[0]),
         [](SurfaceRegions* dialog) {
             return dialog->GetSeedFace()->selected_tags().empty() && dialog->GetRegions()->GetSeedFace() == 0;
         }},
        {"steep body", SurfaceRegions::SteepRegion, "CAM.SurfaceRegions", 11, pick(&SurfaceRegions::GetSteepBody, m_block),
         [](SurfaceRegions* dialog) {
             return dialog->GetSteepBody()->selected_tags().empty() && dialog->GetRegions()->GetSteepBody() == 0;
         }},
        {"face", SurfaceRegions::FaceRegion, "SelectObjectList", 6, pick(&SurfaceRegions::GetFaceToExtract, m_faces[0]),
         [](SurfaceRegions* dialog) {
             return dialog->GetFaceToExtract()->selected_tags().empty() &&
                    dialog->GetRegions()->GetFaceList()->ask_count() == 0;
         }},
        {"direction", SurfaceRegions::SteepRegion, "CAM.SurfaceRegions", 14,
         [this](SurfaceRegions* dialog) {
             std::string problem;
             // A fatal assertion here leaves only this lambda, so the checks in the loop still run
             // afterwards.
             ASSERT_TRUE(frameset::user_sets(dialog->GetDirection(), "0 0 1", problem)) << problem;
             m_session->deliver(dialog->GetDirection());
         },
         [](SurfaceRegions* dialog) {
             return dialog->GetDirection()->ask_direction_tag() == 0 && dialog->GetRegions()->GetDirection() == 0;
         }},
        {"limit", SurfaceRegions::SteepRegion, "CAM.SurfaceRegions", 20,
         [this](SurfaceRegions* dialog) {
             dialog->GetLimitSteep()->set_value(true);
             m_session->deliver(dialog->GetLimitSteep());
         },
         [](SurfaceRegions* dialog) {
             return dialog->GetLimitSteep()->ask_value() == 0 && !dialog->GetRegions()->GetLimitSteepByCutDirection();
         }},
    };
    for (const Case& c : cases) {
        // Five changes in two manners make ten separate dialogs.
        for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
            SCOPED_TRACE(std::string(c.name) + (how == scribe::Refusal::Raise ? " raised" : " refused"));
            SurfaceRegions* dialog = open();
            choose(dialog->GetFeatureType(), c.type);
            // The error log is not cleared between passes, so the check below compares with this
            // starting count.
            const std::size_t reported = standin::count("UIFW::error");
            // Armed only after the type has been chosen, so that opening the dialog and switching
            // the type proceed undisturbed and the refusal meets the change under test.
            scribe::refuse(c.interfaceName, c.operation, 77, 1, how);
            if (how == scribe::Refusal::Raise)
                EXPECT_ANY_THROW(c.change(dialog));
            else
                c.change(dialog);
            // A raised failure adds no report from the dialog, since the exception itself carries
            // it to the caller; a refused one adds exactly one.
            EXPECT_EQ(standin::count("UIFW::error"), reported + (how == scribe::Refusal::Raise ? 0U : 1U));
            // Checked after a raise too, so the widget must be put back before the exception
            // leaves the dialog.
            EXPECT_TRUE(c.showsHeld(dialog));
            m_session.reset();
        }
    }
}

// The seed is needed in any case, while the boundary requirement can be lifted by the builder.
// Asking okay directly leaves the dialog open, which lets the test go through the conditions one
// after another; only the last line closes through the session.
TEST_F(SurfaceRegionsTest, OkOnARegionOfFacesNeedsASeedAndBoundaryFaces)
{
    SurfaceRegions* dialog = open();
    choose(dialog->GetFeatureType(), SurfaceRegions::RegionOfFaces);
    EXPECT_FALSE(dialog->okay()) << "no seed face";
    ASSERT_TRUE(dialog->GetSeedFace()->user_pick_object(m_faces[0]));
    EXPECT_FALSE(dialog->okay()) << "no boundary faces";
    dialog->GetRegions()->SetAllowNoBoundary(true);
    EXPECT_TRUE(dialog->okay());
    // Restored so that the final OK succeeds because of the picked boundary face and not because
    // of the exemption.
    dialog->GetRegions()->SetAllowNoBoundary(false);
    ASSERT_TRUE(dialog->GetBoundaryFaces()->user_pick_object(m_faces[3]));
    EXPECT_TRUE(m_session->ok());
}

// The return value of on_okay depends on the feature and the update mode: 0 with one update
// logged, then -909 once the feature needs no update, then 0 again when the mode is set to 0.
TEST_F(SurfaceRegionsTest, OkOnAnEditedFeatureLogsItsUpdateOrWaitsForTheEditUpdate)
{
    CB::SurfaceRegionFeature* edited = feature(0);
    edited->faces = {m_faces[0]};
    SurfaceRegions* dialog = open(edited);
    EXPECT_EQ(dialog->GetFaceToExtract()->selected_tags(), std::vector<tag_t>{m_faces[0]});
    EXPECT_EQ(dialog->on_okay(), 0);
    EXPECT_EQ(standin::calls("UPDATE_log_object_to_update").size(), 1U);
    edited->needsUpdate = false;
    EXPECT_EQ(dialog->on_okay(), -909);
    // Changed last, because the preceding result is seen only under the mode in force before.
    artisan::set_feature_update_mode(0);
    EXPECT_EQ(dialog->on_okay(), 0);
}

// The region is Top alone, so E3, which does not touch it, must not appear. Two edges with a start
// and an end point each give six displayed entities.
TEST_F(SurfaceRegionsTest, TheResultShowsTheBoundaryEdgesOfTheEditedRegion)
{
    CB::SurfaceRegionFeature* edited = feature(0);
    edited->faces = {m_faces[0]};
    SurfaceRegions* dialog = open(edited);
    dialog->display_result();
    std::vector<std::string> shown;
    for (const standin::LogEntry& entry : standin::calls("DSS_TEMP_display_brevolith"))
        shown.push_back(vellum::entity_name(static_cast<tag_t>(std::stoul(entry.args))));
    EXPECT_EQ(shown, (std::vector<std::string>{"E1", "E1-start", "E1-end", "E2", "E2-start", "E2-end"}));
}

// The dialog must finish its own clean-up before it passes on the builder's failure, or its
// widgets would remain alive after an error.
TEST_F(SurfaceRegionsTest, AFailedBuilderDestructionStillDestroysTheDialogThenRaises)
{
    SurfaceRegions* dialog = open();
    // Fetched beforehand because the dialog cannot be asked once it has gone; afterwards both
    // pointers serve only as keys for the registry.
    UICOMP* widget = dialog->GetFeatureType();
    // The handler answers the destruction call with an error code and deletes nothing itself, so a
    // builder left over is removed by TearDown.
    scribe::set_handler("Builder", 2, [](std::vector<Velkor::JAM::Argument>&) { return 3775077; });
    try {
        m_session->cancel();
        // Reached only if cancelling returns normally; without it the test would pass when no
        // exception is raised.
        ADD_FAILURE() << "the failure was not raised";
    } catch (const Velkor::Error::Exception& raised) {
        EXPECT_EQ(raised.askCode(), 3775077);
        EXPECT_NE(std::string(raised.what()).find("Surface Region delete builder failed"), std::string::npos);
    }
    EXPECT_FALSE(Velkor::OM::registry::is_live(widget)) << "the dialog's widgets went all the same";
    EXPECT_FALSE(Velkor::OM::registry::is_live(dialog));
}

} // namespace

} // namespace Velkor::CamUI
