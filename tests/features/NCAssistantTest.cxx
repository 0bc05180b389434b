/*
 * Drives the NC Assistant dialog through a host session and checks what reaches its widgets, its
 * builder, the journal and the display. The usual path is to make bodies, call open(), change a
 * field and deliver() it, then press OK, Apply or Cancel on the session. Results are read back
 * from the builder, the journal answers and the calls recorded by standin. Scripted answers and
 * refusals must be in place before the step they are to affect. The preselection flag outlives a
 * dialog, so one case can change what the next dialog opens with.
 */
#include <memory>
#include <string>
#include <vector>

#include "../HostFixture.hxx"
#include "../JournalLog.hxx"
#include "artisan/NCAssistantBuilder.hxx"
#include "blocks/Selection.hxx"
#include "features/CamUI_NCAssistant.hxx"
#include "frameset/Session.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/ListingWindow.hxx"
#include "vellum/Bodies.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;
using Velkor::OM::tag_t;

// The session finds the dialog by this name, and open() casts the result to NCAssistant unchecked,
// so the two must name the same class.
constexpr const char* NCAssistantClass = "Velkor::CamUI::NCAssistant";
// Operation numbers mean something only together with a journal class: this one is looked up under
// "CAM.CAMSetup", the two below under "CAM.NCAssistantBuilder".
constexpr int CreateBuilderOperation = 48;
constexpr int AnalyzeOperation = 1;
constexpr int InformationOperation = 2;

// Holds at most one session at a time, and at most one builder standing in for the host's own. The
// dialog belongs to the session; the handed builder belongs to the fixture.
class NCAssistantTest : public HostTest {
protected:
    // The dialog goes before the builder it may still be editing, and the base fixture comes down
    // last. A builder the dialog made for itself needs no step here, because it goes with the
    // dialog.
    void TearDown() override
    {
        m_session.reset();
        if (m_handed)
            OM_delete_object(m_handed);
        HostTest::TearDown();
    }

    // Opens the dialog as the host does: on a builder it hands in, or on
    // nothing, so that the dialog makes its own.
    NCAssistant* open(bool handBuilder = false)
    {
        // Ends the previous dialog first. The assignment below would otherwise construct the new
        // session while the old one was still alive, and destroy the old one only afterwards.
        m_session.reset();
        // A handed builder is made once and reused by later calls. A test that needs a prepared
        // one sets m_handed before calling open(true).
        if (handBuilder && !m_handed)
            m_handed = host_create<CB::NCAssistantBuilder>("Velkor::CamBuilder::NCAssistantBuilder");
        m_session = std::make_unique<frameset::Session>(NCAssistantClass, handBuilder ? m_handed : nullptr);
        // Borrowed pointer: it dangles after the next open() or m_session.reset().
        return static_cast<NCAssistant*>(m_session->dialog());
    }

    // Gives null when the dialog has no builder and also when the builder is of another type.
    static CB::NCAssistantBuilder* builderOf(NCAssistant* dialog)
    {
        return dynamic_cast<CB::NCAssistantBuilder*>(dialog->GetBuilder());
    }

    // Counts over the whole journal, not since the last press, so tests compare either running
    // totals or a count that starts from zero in each case.
    static std::size_t analyses()
    {
        return journal_log::journal_answers("CAM.NCAssistantBuilder", AnalyzeOperation).size();
    }

    // A visible body with faces named NAME.1 ... NAME.count.
    static tag_t body(const std::string& name, int faces, bool blanked = false)
    {
        // Numbering starts at 1: body("B", 2) has the faces B.1 and B.2, and the listing test
        // searches for the second of them.
        std::vector<std::string> names;
        for (int i = 1; i <= faces; ++i)
            names.push_back(name + "." + std::to_string(i));
        return vellum::make_solid_body(name, names, blanked);
    }

    CB::NCAssistantBuilder* m_handed = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(NCAssistantTest, MakesItsOwnBuilderAndLaysOutTheGroups)
{
    // Must precede open(): the builder is created while the dialog opens, and the menu is expected
    // to show the Blends set here.
    artisan::set_nc_assistant_defaults(NCAssistant::Blends, true);
    NCAssistant* dialog = open();
    CB::NCAssistantBuilder* builder = builderOf(dialog);
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(journal_log::journal_answers("CAM.CAMSetup", CreateBuilderOperation).size(), 1u);
    // Its own builder goes with the dialog.
    EXPECT_TRUE(dialog->deletes_builder());
    EXPECT_STREQ(dialog->ask_title(), "NC Assistant");
    EXPECT_STREQ(dialog->ask_cue(), "Specify parameters");
    EXPECT_EQ(dialog->AnalysisTypeField()->ask_value(), NCAssistant::Blends);
    // Order counts here and in the bitmap list below, which runs parallel: Corners goes with
    // blend3, Blends with blend1.
    EXPECT_EQ(dialog->AnalysisTypeField()->ask_choices(),
              (std::vector<std::string>{"##01Levels", "Corners", "Blends", "##01Draft"}));
    EXPECT_EQ(dialog->AnalysisTypeField()->ask_bitmaps(),
              (std::vector<std::string>{"levels_none", "blend3", "blend1", "draft"}));
    // The group is looked up by its title among the dialog's children; the cast passes over
    // children that are not groups.
    Velkor::UICOMP_group* tolerances = nullptr;
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(dialog))
        if (auto* group = dynamic_cast<Velkor::UICOMP_group*>(child);
            group && std::string(group->ask_title()) == "Tolerances")
            tolerances = group;
    ASSERT_NE(tolerances, nullptr);
    const std::vector<Velkor::UICOMP*> members = tolerances->ask_members();
    EXPECT_EQ(members, (std::vector<Velkor::UICOMP*>{dialog->LimitField("distance_tolerance"),
                                                     dialog->LimitField("radius_tolerance"),
                                                     dialog->LimitField("angle_tolerance")}));
    EXPECT_EQ(dialog->SaveFaceColorsToggle()->bound_builder(), builder);
    EXPECT_EQ(dialog->SaveFaceColorsToggle()->bound_property(), "save_face_colors");
    EXPECT_EQ(dialog->InformationButton()->ask_callback_object(), builder);
    // The user's limits reach the builder.
    dialog->LimitField("maximum_radius")->set_value(12.5);
    // deliver() plays the host's part of telling the dialog that the field changed; the builder is
    // read only after it.
    m_session->deliver(dialog->LimitField("maximum_radius"));
    EXPECT_DOUBLE_EQ(builder->GetLimit("maximum_radius"), 12.5);
    // From here on both dialog and builder are dangling, so only the list of live builders may be
    // asked.
    m_session.reset();
    EXPECT_TRUE(artisan::live_nc_assistant_builders().empty());
}

TEST_F(NCAssistantTest, AHandedBuilderIsEditedAndLeftToTheHost)
{
    NCAssistant* dialog = open(true);
    EXPECT_EQ(dialog->GetBuilder(), m_handed);
    EXPECT_FALSE(dialog->deletes_builder());
    EXPECT_TRUE(journal_log::journal_answers("CAM.CAMSetup", CreateBuilderOperation).empty());
    // The session ends while the fixture still holds the builder, which must outlive the dialog;
    // TearDown deletes it.
    m_session.reset();
    EXPECT_TRUE(Velkor::OM::registry::is_live(m_handed));
}

// The menu opens on the builder's analysis type and writes nothing back.
TEST_F(NCAssistantTest, TheAnalysisTypeOpensOnTheBuildersTypeWithoutWritingIt)
{
    for (const int type : {NCAssistant::Levels, NCAssistant::Corners, NCAssistant::Draft}) {
        SCOPED_TRACE(type);
        // The previous case's session is already gone, so no dialog is editing this builder when
        // it is deleted. Without a fresh one, open(true) would hand in the old builder again.
        if (m_handed)
            OM_delete_object(m_handed);
        m_handed = host_create<CB::NCAssistantBuilder>("Velkor::CamBuilder::NCAssistantBuilder");
        m_handed->SetProperty("analysis_type", type);
        // Cleared after the builder is set up, so that the writes examined below come from opening
        // the dialog.
        standin::reset();
        NCAssistant* dialog = open(true);
        EXPECT_EQ(dialog->AnalysisTypeField()->ask_value(), type);
        EXPECT_EQ(m_handed->GetAnalysisType(), type);
        // The quotes are part of the search text, so a longer property name that merely contains
        // analysis_type does not match.
        for (const auto& write : standin::calls("UIFW_binding::SetProperty"))
            EXPECT_EQ(write.args.find("\"analysis_type\""), std::string::npos) << write.args;
        m_session.reset();
    }
}

TEST_F(NCAssistantTest, PreselectsTheFacesOfASingleVisibleBodyOnce)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, bool>> bodies; // faces, blanked
        std::size_t preselected;
        bool flagAfter;
    };
    // Only visible bodies count: a blanked body with 2 faces beside a visible one with 4
    // preselects 4. With two visible bodies, or none, nothing is chosen and the flag stays set for
    // a later dialog.
    const Case cases[] = {
        {"one visible body", {{3, false}}, 3, false},
        {"one visible beside a blanked one", {{2, true}, {4, false}}, 4, false},
        {"two visible bodies", {{3, false}, {2, false}}, 0, true},
        {"no body", {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_session.reset();
        standin::reset();
        // The first case leaves the flag cleared while the second expects a preselection, so the
        // flag has to be restored between them.
        ResetProcessWideValues();
        int at = 0;
        for (const auto& [faces, blanked] : c.bodies)
            body("B" + std::to_string(++at), faces, blanked);
        NCAssistant* dialog = open();
        EXPECT_EQ(dialog->FaceSelection()->selected_tags().size(), c.preselected);
        // The builder holds what the selection shows.
        EXPECT_EQ(builderOf(dialog)->GetFaces(), dialog->FaceSelection()->selected_tags());
        EXPECT_EQ(NCAssistant::PreselectsNextTime(), c.flagAfter);
    }
}

TEST_F(NCAssistantTest, TheNextDialogPreselectsOnlyAfterOkOrCancel)
{
    body("B", 2);
    // This dialog takes the two faces and clears the flag; the next open() destroys it with
    // neither button pressed.
    open();
    // A dialog destroyed without OK or Cancel leaves the flag cleared.
    EXPECT_TRUE(open()->FaceSelection()->selected_tags().empty());
    m_session->cancel();
    EXPECT_EQ(open()->FaceSelection()->selected_tags().size(), 2u);
    // Acts on the dialog opened after the cancel, which has its two faces again; without faces OK
    // would be refused.
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(open()->FaceSelection()->selected_tags().size(), 2u);
}

TEST_F(NCAssistantTest, AskBodyFacesReplacesTheListOnlyForAKnownBody)
{
    const tag_t known = body("B", 3);
    const tag_t unknown = vellum::make_solid_body("U", {"U.1"}, false, false);
    NCAssistant* dialog = open();
    int count = 1;
    // Count and array are passed by address and both may be replaced, so the SM_free at the end
    // releases whatever faces points to by then.
    auto* faces = static_cast<tag_t*>(SM_alloc(sizeof(tag_t)));
    // A marker value: if it is still there after the call for the unknown body, the list was not
    // touched.
    faces[0] = 7;
    dialog->AskBodyFaces(unknown, &count, &faces);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(faces[0], 7u);
    dialog->AskBodyFaces(known, &count, &faces);
    EXPECT_EQ(std::vector<tag_t>(faces, faces + count), vellum::body_faces(known));
    SM_free(faces);
}

TEST_F(NCAssistantTest, TheAnalysisTypeShowsItsInputsAndReachesTheBuilder)
{
    struct Case {
        int type;
        bool vector, plane, level, radius, angle, distanceTol, angleTol, radiusTol;
    };
    // Read a row as the set of visible inputs: Corners shows the plane, the radius limits and the
    // angle and radius tolerances, and hides the rest.
    const Case cases[] = {
        {NCAssistant::Corners, false, true, false, true, false, false, true, true},
        {NCAssistant::Blends, true, false, false, true, false, false, false, true},
        {NCAssistant::Draft, true, false, false, false, true, false, true, false},
        {NCAssistant::Levels, true, true, true, false, false, true, true, false},
    };
    body("B", 2);
    NCAssistant* dialog = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Taken before the change, so redraws from opening the dialog or from earlier cases do not
        // count; each change of type may add exactly one.
        const std::size_t regenerations = standin::calls("DSS_REGEN_regenerate_display").size();
        dialog->AnalysisTypeField()->set_value(c.type);
        m_session->deliver(dialog->AnalysisTypeField());
        EXPECT_EQ(builderOf(dialog)->GetAnalysisType(), c.type);
        EXPECT_EQ(dialog->VectorGroup()->is_visible(), c.vector);
        EXPECT_EQ(dialog->PlaneGroup()->is_visible(), c.plane);
        // Each limit shows with its other half.
        EXPECT_EQ(dialog->LimitField("minimum_level")->is_visible(), c.level);
        EXPECT_EQ(dialog->LimitField("maximum_level")->is_visible(), c.level);
        EXPECT_EQ(dialog->LimitField("minimum_radius")->is_visible(), c.radius);
        EXPECT_EQ(dialog->LimitField("maximum_radius")->is_visible(), c.radius);
        EXPECT_EQ(dialog->LimitField("minimum_angle")->is_visible(), c.angle);
        EXPECT_EQ(dialog->LimitField("maximum_angle")->is_visible(), c.angle);
        EXPECT_EQ(dialog->LimitField("distance_tolerance")->is_visible(), c.distanceTol);
        EXPECT_EQ(dialog->LimitField("angle_tolerance")->is_visible(), c.angleTol);
        EXPECT_EQ(dialog->LimitField("radius_tolerance")->is_visible(), c.radiusTol);
        EXPECT_EQ(standin::calls("DSS_REGEN_regenerate_display").size(), regenerations + 1);
        // Levels shows both references and the vector takes precedence; Corners has only the
        // plane, so the focus goes there.
        Velkor::UICOMP* reference = c.vector ? static_cast<Velkor::UICOMP*>(dialog->ReferenceVector())
                                             : static_cast<Velkor::UICOMP*>(dialog->ReferencePlane());
        EXPECT_EQ(UIFW_ask_uifw()->focused(), reference);
        EXPECT_EQ(dialog->ask_default_focus(), reference);
    }
}

TEST_F(NCAssistantTest, WhichButtonsAnalyseByTheColoursToggle)
{
    enum Press { Ok, Apply, Analyze };
    struct Case {
        Press press;
        bool colours;
        bool analyses;
    };
    // Only OK with colours off goes without an analysis. Apply and Analyze run it whatever the
    // toggle says.
    const Case cases[] = {
        {Ok, true, true},     {Ok, false, false},    {Apply, true, true},
        {Apply, false, true}, {Analyze, true, true}, {Analyze, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.press) + (c.colours ? " colours on" : " colours off"));
        m_session.reset();
        standin::reset();
        // The Analyze cases end with neither OK nor Cancel, which leaves the preselection flag
        // cleared. Without this reset the next dialog would open without faces.
        ResetProcessWideValues();
        const tag_t solid = body("B", 2);
        NCAssistant* dialog = open();
        CB::NCAssistantBuilder* builder = builderOf(dialog);
        dialog->SaveFaceColorsToggle()->set_value(c.colours);
        m_session->deliver(dialog->SaveFaceColorsToggle());
        EXPECT_EQ(builder->GetSaveFaceColors(), c.colours);
        EXPECT_FALSE(dialog->InformationButton()->is_sensitive());
        if (c.press == Ok) {
            EXPECT_TRUE(m_session->ok());
        } else if (c.press == Apply) {
            EXPECT_EQ(m_session->apply(), 0);
        } else {
            m_session->deliver(dialog->AnalyzeButton());
            // The results are there to list.
            EXPECT_TRUE(dialog->InformationButton()->is_sensitive());
        }
        EXPECT_EQ(analyses(), c.analyses ? 1u : 0u);
        // A second sign besides the journal: the first face of the new body has a nonzero display
        // colour only if the analysis ran.
        const int colour = FACE_ask_display_colour(vellum::body_faces(solid).front());
        EXPECT_EQ(colour != 0, c.analyses);
    }
}

TEST_F(NCAssistantTest, ARefusedOkWithColoursOffLeavesTheNextApplyAnalysing)
{
    body("B", 2);
    NCAssistant* dialog = open();
    dialog->SaveFaceColorsToggle()->set_value(false);
    m_session->deliver(dialog->SaveFaceColorsToggle());
    // Makes the commit inside OK fail. The answer is used up by that one commit, since the Apply
    // further down succeeds.
    standin::script_answer("NCAssistantBuilder::Commit", 3775001);
    EXPECT_FALSE(m_session->ok());
    EXPECT_EQ(analyses(), 0u);
    // OK with colours off skips the analysis. If that mark survived the refusal, the next Apply
    // would wrongly go without one too.
    EXPECT_FALSE(dialog->SkipsNextAnalysis());
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(analyses(), 1u);
    m_session->deliver(dialog->AnalyzeButton());
    EXPECT_EQ(analyses(), 2u);
}

TEST_F(NCAssistantTest, ARefusedApplyOrAnalysisIsNotAnsweredAsDone)
{
    body("B", 2);
    NCAssistant* dialog = open();
    standin::script_answer("NCAssistantBuilder::Commit", 3775001);
    // Apply hands back the commit's own error code, and the analysis is not reached after a failed
    // commit.
    EXPECT_EQ(m_session->apply(), 3775001);
    EXPECT_EQ(analyses(), 0u);
    scribe::refuse("CAM.NCAssistantBuilder", AnalyzeOperation, 3779910, 1);
    // The scripted commit answer is spent, so this Apply gets as far as the analysis and returns
    // that refusal's code instead.
    EXPECT_EQ(m_session->apply(), 3779910);
    EXPECT_FALSE(builderOf(dialog)->HasAnalysisResults());
}

TEST_F(NCAssistantTest, WithoutFacesOkAndApplyAreRefusedAndTheResultButtonsInsensitive)
{
    // Two visible bodies keep the dialog from preselecting, which is how it comes to open without
    // faces.
    body("B1", 1);
    const tag_t second = body("B2", 2);
    NCAssistant* dialog = open();
    ASSERT_TRUE(dialog->FaceSelection()->selected_tags().empty());
    EXPECT_EQ(dialog->ask_default_focus(), dialog->FaceSelection());
    EXPECT_FALSE(m_session->ok());
    EXPECT_EQ(m_session->apply(), frameset::Session::Refused);
    EXPECT_FALSE(dialog->SaveFaceColorsToggle()->is_sensitive());
    EXPECT_FALSE(dialog->AnalyzeButton()->is_sensitive());
    EXPECT_FALSE(dialog->InformationButton()->is_sensitive());
    EXPECT_EQ(analyses(), 0u);
    // A face the user picks reaches the builder; OK is offered again.
    const tag_t face = vellum::body_faces(second).front();
    ASSERT_TRUE(dialog->FaceSelection()->user_pick_object(face));
    EXPECT_EQ(builderOf(dialog)->GetFaces(), std::vector<tag_t>{face});
    EXPECT_TRUE(dialog->okay());
    EXPECT_TRUE(dialog->AnalyzeButton()->is_sensitive());
    EXPECT_TRUE(dialog->SaveFaceColorsToggle()->is_sensitive());
}

TEST_F(NCAssistantTest, InformationListsTheResultsOrSaysThereAreNone)
{
    body("B", 2);
    NCAssistant* dialog = open();
    // Pressed before any analysis (as a host may deliver it): the listing has nothing.
    m_session->deliver(dialog->InformationButton());
    EXPECT_EQ(standin::calls("UIFW::ShowError").size(), 1u);
    m_session->deliver(dialog->AnalyzeButton());
    ASSERT_TRUE(dialog->InformationButton()->is_sensitive());
    m_session->deliver(dialog->InformationButton());
    // Both presses reached the builder, the early one included; the error count below stays at one
    // because the second press had results to list.
    EXPECT_EQ(journal_log::journal_answers("CAM.NCAssistantBuilder", InformationOperation).size(), 2u);
    EXPECT_EQ(standin::calls("UIFW::ShowError").size(), 1u);
    EXPECT_NE(toolbelt::listing_text().find("B.2"), std::string::npos);
}

TEST_F(NCAssistantTest, ASetupThatRefusesTheBuilderLeavesTheDialogInert)
{
    body("B", 2);
    // Has to come before open(), since the dialog asks the setup for its builder while opening.
    scribe::refuse("CAM.CAMSetup", CreateBuilderOperation, 3775001);
    NCAssistant* dialog = open();
    EXPECT_EQ(dialog->GetBuilder(), nullptr);
    EXPECT_EQ(dialog->SaveFaceColorsToggle()->bound_builder(), nullptr);
    EXPECT_EQ(dialog->InformationButton()->ask_callback_object(), nullptr);
    EXPECT_FALSE(dialog->AnalyzeButton()->is_sensitive());
    EXPECT_FALSE(dialog->InformationButton()->is_sensitive());
    EXPECT_FALSE(dialog->SaveFaceColorsToggle()->is_sensitive());
    // Its faces wait for a dialog that can analyse them.
    EXPECT_TRUE(dialog->FaceSelection()->selected_tags().empty());
    // A single visible body would normally be preselected and clear the flag; without a builder
    // the chance is kept for the next dialog.
    EXPECT_TRUE(NCAssistant::PreselectsNextTime());
    EXPECT_FALSE(dialog->okay());
    dialog->AnalysisTypeField()->set_value(NCAssistant::Corners);
    m_session->deliver(dialog->AnalysisTypeField());
    EXPECT_FALSE(dialog->VectorGroup()->is_visible());
    m_session->cancel();
    // Checked after the cancel, so it covers the dialog's whole life: no journal entry for the
    // builder class, and no question about results.
    EXPECT_TRUE(journal_log::journal("CAM.NCAssistantBuilder").empty());
    EXPECT_TRUE(standin::calls("NCAssistantBuilder::HasAnalysisResults").empty());
}

TEST_F(NCAssistantTest, OkAndCancelClearTheReferencePlaneOnlyWhileItLives)
{
    struct Case {
        bool ok;
        bool planeAlive;
    };
    const Case cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ok ? "OK" : "Cancel") + (c.planeAlive ? ", plane alive" : ", plane gone"));
        m_session.reset();
        // The previous body must be gone too: a second visible one would prevent preselection, and
        // OK would be refused for lack of faces. The flag needs no reset here, because each case
        // ends in OK or Cancel, which sets it again.
        standin::reset();
        body("B", 1);
        const double up[3] = {0.0, 0.0, 1.0};
        const tag_t plane = vellum::make_datum_plane("P", 5.0, up);
        NCAssistant* dialog = open();
        // The builder keeps the plane as a plain tag number, so it still holds that number after
        // the entity is deleted below.
        builderOf(dialog)->SetProperty("reference_plane", static_cast<int>(plane));
        if (!c.planeAlive)
            vellum::delete_entity(plane);
        if (c.ok)
            EXPECT_TRUE(m_session->ok());
        else
            m_session->cancel();
        EXPECT_EQ(standin::calls("DSS_ATTN_clear_all").size(), 1u);
        // Attention is cleared once in each case, but the unhighlight call needs a live entity, so
        // none is expected for a plane that is gone.
        EXPECT_EQ(standin::calls("DSS_HILT_unhighlight_object").size(), c.planeAlive ? 1u : 0u);
    }
}

} // namespace

} // namespace Velkor::CamUI
