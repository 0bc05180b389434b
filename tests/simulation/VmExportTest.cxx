// "Norvik Virtual Machine" opened on an export builder: what the widgets show
// and write, the program file list and the paths the host cannot split, the
// builder's refusals at OK, and the builder it is opened on or makes itself.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <memory>
#include <string>
#include <vector>

#include "artisan/VmExportBuilder.hxx"
#include "blocks/List.hxx"
#include "featscan/FileBrowsers.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "simulation/CamUI_VmExport.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

// The builder outlives the sessions opened on it, so a test can fill it, open the dialog, close it
// and look at what was written, or open it again with other values.
class VmExportTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_builder = host_create<Velkor::CamBuilder::VmExportBuilder>("Velkor::CamBuilder::VmExportBuilder");
    }

    void TearDown() override
    {
        // The session goes first because its dialog works on the builder and does not delete it.
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // A test fills the builder before calling this, since the widgets take their values when the
    // dialog opens. Any earlier session is replaced, and widgets fetched from it are no longer
    // valid.
    void open() { m_session = std::make_unique<frameset::Session>("Velkor::CamUI::VmExport", m_builder); }

    template <class T>
    T* widget(const char* attribute)
    {
        return attribute_member<T*>(m_session->dialog(), attribute);
    }

    Velkor::UICOMP_list* list() { return widget<Velkor::UICOMP_list>("m_ncProgramList"); }

    // Values go in as text for every kind of field: "1" for a toggle, "3" for an enum, "0.5" for a
    // number. Setting the field changes the widget, and delivering it lets the dialog write the
    // change to the builder. A refused value ends this helper but not the test that called it.
    void set(const char* attribute, const std::string& value)
    {
        Velkor::UICOMP* field = widget<Velkor::UICOMP>(attribute);
        std::string why;
        ASSERT_TRUE(frameset::user_sets(field, value, why)) << why;
        m_session->deliver(field);
    }

    void programs(const std::vector<std::string>& paths)
    {
        // The count is set first so that each index has its place before a path is stored there.
        m_builder->SetNumNcPrograms(static_cast<int>(paths.size()));
        for (std::size_t at = 0; at < paths.size(); ++at)
            m_builder->SetNcProgram(static_cast<int>(at), paths[at].c_str());
    }

    std::vector<std::string> stored()
    {
        // The paths are copied into strings, so the result does not change when the builder's list
        // is stored again.
        std::vector<std::string> found;
        for (int at = 0; at < m_builder->GetNumNcPrograms(); ++at)
            found.push_back(m_builder->GetNcProgram(at));
        return found;
    }

    // Every row's two texts, "name|folder".
    std::vector<std::string> rows()
    {
        // The path "/nc/first.ptp" shows as "first.ptp|/nc", and a row without a folder ends in
        // the bar, as in "New|".
        std::vector<std::string> found;
        for (int at = 0; at < list()->ask_row_count(); ++at)
            found.push_back(list()->row_texts(at).at(0) + "|" + list()->row_texts(at).at(1));
        return found;
    }

    Velkor::CamBuilder::VmExportBuilder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(VmExportTest, TheWidgetsShowTheBuilderAndWriteItBack)
{
    // The starting values differ from those written later, for instance tolerance 0.25 against 0.5
    // and tool naming 2 against 3, so a write that got lost would show.
    m_builder->SetExportBlank(true);
    m_builder->SetToolNaming(2);
    m_builder->SetZeroPointNaming(1);
    m_builder->SetTriangleTolerance(0.25);
    m_builder->SetDestination("/exports/old");
    open();
    EXPECT_STREQ(m_session->dialog()->ask_title(), "Norvik Virtual Machine");
    EXPECT_STREQ(m_session->dialog()->ask_cue(), "Specify the items to export");
    EXPECT_TRUE(widget<Velkor::UICOMP_toggle>("m_blank")->ask_value());
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_toolNaming")->ask_value(), 2);
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_zeroPointNaming")->ask_value(), 1);
    EXPECT_DOUBLE_EQ(widget<Velkor::UICOMP_double>("m_tolerance")->ask_value(), 0.25);
    EXPECT_STREQ(widget<Velkor::UI::Comp::NativeFolderBrowser>("m_destination")->GetValue(), "/exports/old");
    // The builder came from outside, so closing the dialog leaves it to the fixture. One the
    // dialog makes for itself is covered by the last test.
    EXPECT_FALSE(m_session->dialog()->deletes_builder());

    set("m_tools", "1");
    set("m_blank", "0");
    set("m_part", "1");
    set("m_fixture", "1");
    set("m_toolNaming", "3");
    set("m_zeroPointNaming", "0");
    set("m_tolerance", "0.5");
    auto* folder = widget<Velkor::UI::Comp::NativeFolderBrowser>("m_destination");
    ASSERT_TRUE(featscan::user_chooses_file(folder, "/exports/new"));
    // OK has not been pressed: each change reaches the builder as soon as it is delivered.
    EXPECT_TRUE(m_builder->GetExportTools());
    EXPECT_FALSE(m_builder->GetExportBlank());
    EXPECT_TRUE(m_builder->GetExportPart());
    EXPECT_TRUE(m_builder->GetExportFixture());
    EXPECT_EQ(m_builder->GetToolNaming(), 3);
    EXPECT_EQ(m_builder->GetZeroPointNaming(), 0);
    EXPECT_DOUBLE_EQ(m_builder->GetTriangleTolerance(), 0.5);
    EXPECT_STREQ(m_builder->GetDestination(), "/exports/new");
}

TEST_F(VmExportTest, WithoutProgramsOneNewRowWithProgramsOneRowEachAndUnsplittablePathsKept)
{
    open();
    EXPECT_EQ(rows(), std::vector<std::string>{"New|"});
    EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_ncProgramSubGroup")->is_visible());
    // Closed before the builder is filled anew, because the rows are built when the dialog opens.
    m_session.reset();

    // "bare.ptp" has no folder to split off. It stands in the middle so that losing it, or moving
    // it to the end, would show in the order.
    programs({"/nc/first.ptp", "bare.ptp", "/nc/second.ptp"});
    m_builder->SetExportNcPrograms(true);
    m_builder->SetExportTools(true);
    m_builder->SetDestination("/out");
    open();
    EXPECT_TRUE(widget<Velkor::UICOMP_group>("m_ncProgramSubGroup")->is_visible());
    EXPECT_EQ(rows(), (std::vector<std::string>{"first.ptp|/nc", "bare.ptp|", "second.ptp|/nc"}));
    // OK writes the list again from the rows, so this is where a path that could not be split
    // might be lost.
    ASSERT_TRUE(m_session->ok());
    // The path the host cannot split reaches the builder again.
    EXPECT_EQ(stored(), (std::vector<std::string>{"/nc/first.ptp", "bare.ptp", "/nc/second.ptp"}));
    EXPECT_EQ(m_builder->exports(), 1);
}

TEST_F(VmExportTest, AnAddedRowTakesItsFileAndOkStoresEveryRowInOrder)
{
    programs({"/nc/a.ptp"});
    m_builder->SetExportNcPrograms(true);
    m_builder->SetDestination("/out");
    open();
    ASSERT_TRUE(list()->user_add());
    ASSERT_EQ(list()->ask_row_count(), 2);
    EXPECT_EQ(rows().back(), "New|");
    // The list hands out its rows as general components, and the cast confirms that an added row
    // is a file browser before a file is chosen in it.
    auto* added = dynamic_cast<Velkor::UI::Comp::NativeFileBrowser*>(list()->ask_row(1));
    ASSERT_NE(added, nullptr);
    ASSERT_TRUE(featscan::user_chooses_file(added, "/nc/sub/b.ptp"));
    EXPECT_EQ(rows().back(), "b.ptp|/nc/sub");
    ASSERT_TRUE(m_session->ok());
    EXPECT_EQ(stored(), (std::vector<std::string>{"/nc/a.ptp", "/nc/sub/b.ptp"}));
}

TEST_F(VmExportTest, SwitchingProgramsOffHidesTheListButOkStillStoresItsRows)
{
    programs({"/nc/a.ptp"});
    m_builder->SetExportNcPrograms(true);
    // Keeps one item chosen after the programs are switched off. Without it OK would be refused,
    // as at least one item must be selected.
    m_builder->SetExportPart(true);
    m_builder->SetDestination("/out");
    open();
    set("m_ncProgram", "0");
    EXPECT_FALSE(m_builder->GetExportNcPrograms());
    EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_ncProgramSubGroup")->is_visible());
    set("m_ncProgram", "1");
    EXPECT_TRUE(widget<Velkor::UICOMP_group>("m_ncProgramSubGroup")->is_visible());
    set("m_ncProgram", "0");
    // The list is hidden at this point, and its row still has to be stored.
    ASSERT_TRUE(m_session->ok());
    EXPECT_EQ(stored(), std::vector<std::string>{"/nc/a.ptp"});
}

// Each row breaks one rule and satisfies the others, so the message shows which check refused. The
// case without a destination, for example, has an item chosen and a tolerance of 0.1.
TEST_F(VmExportTest, EachRefusalIsShownTheDialogStaysOpenAndNothingIsExported)
{
    struct Case {
        const char* why;
        std::vector<std::string> files;
        bool tools;
        bool ncPrograms;
        double tolerance;
        const char* destination;
        const char* message;
    };
    const Case cases[] = {
        {"nothing chosen", {}, false, false, 0.1, "/out", "At least one item must be selected for export."},
        {"no program file",
         {},
         false,
         true,
         0.1,
         "/out",
         "At least one Post Processor file must be specified,\nif Post Processor output files export is selected"},
        {"a file twice",
         {"/nc/a.ptp", "/nc/a.ptp"},
         false,
         true,
         0.1,
         "/out",
         "Each Post Processor file must be specified only once."},
        {"tolerance zero", {}, true, false, 0.0, "/out", "The Triangle Tolerance must be greater then zero."},
        {"no destination", {}, true, false, 0.1, "", "A Destination Directory must be specified."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The recorded calls are not reset between the rows, so each one must add exactly one
        // error to those before it.
        const std::size_t before = standin::count("UIFW::error");
        m_builder->SetNumNcPrograms(0);
        programs(c.files);
        m_builder->SetExportTools(c.tools);
        m_builder->SetExportNcPrograms(c.ncPrograms);
        m_builder->SetTriangleTolerance(c.tolerance);
        m_builder->SetDestination(c.destination);
        open();
        EXPECT_FALSE(m_session->ok());
        EXPECT_TRUE(m_session->is_open());
        ASSERT_EQ(standin::count("UIFW::error"), before + 1);
        EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), standin::args(-1, c.message, 0).text());
        // One builder serves all the rows, so this also shows that none of the earlier refusals
        // exported anything. The rows are stored even though OK is refused. With no program file
        // the builder then holds one empty path, which still counts as no file.
        EXPECT_EQ(m_builder->exports(), 0);
        // Without stored files the list's "New" row is stored, empty.
        EXPECT_EQ(stored(), c.files.empty() ? std::vector<std::string>{""} : c.files);
        m_session.reset();
    }
}

// The refused OK has already stored the two equal paths. Once the second row is corrected, the
// next OK must write the list again, or the builder would keep the duplicate and refuse once more.
TEST_F(VmExportTest, ARefusedFileListIsStoredAgainAtTheNextOk)
{
    programs({"/nc/a.ptp", "/nc/a.ptp"});
    m_builder->SetExportNcPrograms(true);
    m_builder->SetDestination("/out");
    open();
    EXPECT_FALSE(m_session->ok());
    auto* second = dynamic_cast<Velkor::UI::Comp::NativeFileBrowser*>(list()->ask_row(1));
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(featscan::user_chooses_file(second, "/nc/b.ptp"));
    ASSERT_TRUE(m_session->ok());
    EXPECT_EQ(stored(), (std::vector<std::string>{"/nc/a.ptp", "/nc/b.ptp"}));
    // Counts the second OK alone, since the refused one exported nothing.
    EXPECT_EQ(m_builder->exports(), 1);
}

TEST_F(VmExportTest, ABuilderOfAnotherKindIsRefusedByName)
{
    auto* other = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    try {
        // The refusal comes while the session is being constructed, so the line after it is
        // reached only if the wrong builder was accepted.
        frameset::Session session("Velkor::CamUI::VmExport", other);
        ADD_FAILURE() << "the dialog took another builder";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3775002);
        EXPECT_STREQ(error.what(),
                     "Velkor::CamUI::VmExport class received no builder object (Velkor::CamBuilder::CamBuilder).");
    }
    // The refused builder still belongs to this test and has to be deleted here.
    OM_delete_object(other);
}

TEST_F(VmExportTest, ABuilderItMakesItselfGoesWithTheDialog)
{
    // Given no builder, the dialog makes one and so has to delete it as well. The fixture's own
    // builder stays out of it and must still be live at the end.
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::VmExport", nullptr);
    auto* made = dynamic_cast<VmExport*>(m_session->dialog())->ExportBuilder();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, m_builder);
    EXPECT_EQ(standin::count("VmExportBuilderFactory::Create"), 1U);
    m_session->cancel();
    m_session.reset();
    // The pointer is looked up in the registry and not followed, because the object is gone by
    // now.
    EXPECT_FALSE(Velkor::OM::registry::is_live(made));
    EXPECT_TRUE(Velkor::OM::registry::is_live(m_builder));
}

} // namespace Velkor::CamUI
