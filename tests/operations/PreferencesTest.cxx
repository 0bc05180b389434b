/*
 * Runs the manufacturing preferences dialog in a frameset session and checks three things against
 * each other: what the widgets show, what the builder behind the dialog holds, and which host
 * calls were recorded. The tests prepare host state through setters, open the dialog through the
 * fixture, change or press widgets and deliver them, then compare. Most are tables of cases looped
 * inside one test, with the session dropped at the end of a row. Order matters: host state is set
 * before the dialog opens, and dialog and builder pointers are used only while their session
 * lives.
 */
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "../HostFixture.hxx"
#include "../JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/PreferencesBuilder.hxx"
#include "blocks/ColorPicker.hxx"
#include "blocks/ScSelection.hxx"
#include "featscan/FileBrowsers.hxx"
#include "forma/MenuBar.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "kernos/Help.hxx"
#include "machina/Operation.hxx"
#include "machina/Setup.hxx"
#include "navis/SessionUi.hxx"
#include "operations/CamUI_Preferences.hxx"
#include "scribe/Journal.hxx"
#include "toolbelt/Runtime.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::call;
using journal_log::journal;

// The session looks the dialog up by this name, and the unchecked cast in open() relies on it
// naming the Preferences type.
constexpr const char* PreferencesClass = "Velkor::CamUI::Preferences";

// User actions that act() can replay, so that the test of successful writes and the test of
// refused writes exercise the same steps.
enum PreferencesTestAction {
    Filter,
    ResetFolder,
    ChooseFolder,
    ResetConfiguration,
    ChooseConfiguration,
    ResetTemplate,
    ChooseTemplate
};

// Holds one session at a time and reaches the dialog and its builder through it. The helpers other
// than open() dereference m_session, so open() has to come first.
class PreferencesTest : public HostTest {
protected:
    void TearDown() override
    {
        // Dropped before the base class tears down. Left to the member's destructor, the session
        // would outlive HostTest::TearDown, because members go only when the fixture object does.
        m_session.reset();
        HostTest::TearDown();
    }

    // Starts a new session and hands back its dialog, which may be null. The pointer is borrowed
    // from the session and must not be used after m_session.reset().
    Preferences* open()
    {
        // The new session is constructed before the assignment destroys an old one, so rows reset
        // m_session first to avoid two dialogs overlapping. If construction throws, the assignment
        // does not happen and m_session keeps what it had.
        m_session = std::make_unique<frameset::Session>(PreferencesClass, nullptr);
        return static_cast<Preferences*>(m_session->dialog());
    }

    // Asks the open dialog afresh on each call, so the result belongs to the current row. It can
    // be null when the dialog opened without a builder; the tests for that case ask the dialog
    // directly instead.
    CamBuilder::Preferences* builder() const
    {
        return static_cast<Preferences*>(m_session->dialog())->PreferencesBuilder();
    }

    void toggle(UICOMP_toggle* widget, bool on)
    {
        // The value goes in before the delivery, so that whatever the dialog does in response
        // already sees the new state.
        widget->set_value(on);
        m_session->deliver(widget);
    }

    // Finds a page by its label because the set of pages depends on the host switches. An unknown
    // label records a failure but does not stop the calling test, since ADD_FAILURE is not fatal.
    void turnPage(Preferences* dialog, const char* label)
    {
        const auto& pages = dialog->GetTabControl()->ask_pages();
        for (std::size_t page = 0; page < pages.size(); ++page)
            if (std::string(pages[page]->ask_label()) == label) {
                // The position in ask_pages() doubles as the page number: with the usual order,
                // "Selection" is found at 3.
                dialog->GetTabControl()->set_active_page(static_cast<int>(page));
                m_session->deliver(dialog->GetTabControl());
                return;
            }
        ADD_FAILURE() << "no page " << label;
    }

    // What the user does to one of the settings the dialog writes through the host.
    void act(Preferences* dialog, PreferencesTestAction action)
    {
        // Reset buttons carry no value, so delivering them is enough. The chooser actions go
        // through user_chooses_file instead, with no delivery from here.
        switch (action) {
        case Filter:
            // Kind 5 is "Walls" and filter 6 is "Sheet Bodies", one of the three it offers. It
            // differs from the 3 that kind 5 starts with, so a write that went through would be
            // noticed.
            dialog->GetSelectionChoice(5)->set_value(6);
            m_session->deliver(dialog->GetSelectionChoice(5));
            break;
        case ResetFolder:
            m_session->deliver(dialog->GetResetIpwFolder());
            break;
        case ResetConfiguration:
            m_session->deliver(dialog->GetResetConfiguration());
            break;
        case ResetTemplate:
            m_session->deliver(dialog->GetResetTemplate());
            break;
        case ChooseFolder:
            featscan::user_chooses_file(dialog->GetIpwPartsFolder(), "/home/me/ipw");
            break;
        case ChooseConfiguration:
            featscan::user_chooses_file(dialog->GetConfigurationFile(), "/home/me/mill.dat");
            break;
        case ChooseTemplate:
            featscan::user_chooses_file(dialog->GetTemplateFile(), "/home/me/mill.opt");
            break;
        }
    }

    // Reads a property as a flag without risking the exception std::get throws on the wrong type:
    // a property holding something other than a bool comes back as false.
    bool builderFlag(const char* property) const
    {
        const auto held = builder()->GetProperty(property);
        return std::holds_alternative<bool>(held) && std::get<bool>(held);
    }

    // Owns the session and, through it, the dialog under test; null between rows and before the
    // first open().
    std::unique_ptr<frameset::Session> m_session;
};

std::vector<std::string> PreferencesTestOffered(const UICOMP_enum* choice)
{
    // Collects labels in option order and skips options the widget currently does not offer. The
    // index into ask_choices() is also the option's value, which is why it is passed to offers().
    std::vector<std::string> offered;
    for (std::size_t option = 0; option < choice->ask_choices().size(); ++option)
        if (choice->offers(static_cast<int>(option)))
            offered.push_back(choice->ask_choices()[option]);
    return offered;
}

// What a bound widget shows, in the type its builder property holds.
JAX_BASE_BUILDER::PropertyValue PreferencesTestShown(UICOMP* widget)
{
    // The first matching widget type decides which alternative the result holds. That matters to
    // callers, because comparing two variants compares the held type as well as the value.
    if (auto* toggle = dynamic_cast<UICOMP_toggle*>(widget))
        return toggle->ask_value();
    if (auto* integer = dynamic_cast<UICOMP_integer*>(widget))
        return integer->ask_value();
    if (auto* number = dynamic_cast<UICOMP_double*>(widget))
        return number->ask_value();
    if (auto* choice = dynamic_cast<UICOMP_enum*>(widget))
        return choice->ask_value();
    if (auto* picker = dynamic_cast<UI::Comp::ColorPicker*>(widget))
        return picker->ask_value();
    // An unlisted widget type, or a null pointer, for which every dynamic_cast yields null, ends
    // here with a default-constructed value.
    return {};
}

// Walks through all seven selection kinds in a single dialog, checking label, offered filters and
// the write of a new choice down to the recorded host call.
TEST_F(PreferencesTest, EachSelectionKindOffersItsFiltersAndWritesTheChosenOne)
{
    struct Case {
        int kind;
        const char* label;
        std::vector<std::string> offered;
    };
    // The position in this list is the filter's number: "Faces" is 3, "Solid Bodies" 5, "Sheet
    // Bodies" 6 and "Surface Region Features" 9. The rows below use subsets in the same order.
    const std::vector<std::string> all = {
        "No Selection Filter", "Curves",       "Edges",        "Faces",  "Feature",
        "Solid Bodies",        "Sheet Bodies", "Facet Bodies", "Groups", "Surface Region Features"};
    const Case cases[] = {
        {0, "Part", all},
        {1, "##15Blank", all},
        {2,
         "Check",
         {"No Selection Filter", "Curves", "Edges", "Faces", "Solid Bodies", "Sheet Bodies", "Facet Bodies", "Groups"}},
        {3, "Cut Area", {"No Selection Filter", "Faces", "Solid Bodies", "Sheet Bodies", "Surface Region Features"}},
        {4, "Auxiliary Floor", {"No Selection Filter", "Faces", "Sheet Bodies", "Surface Region Features"}},
        {5, "Walls", {"Faces", "Sheet Bodies", "Surface Region Features"}},
        {6, "Surface Area Drive Geometry", {"Faces"}},
    };
    // Stored before opening so that the dialog has to pick it up from the builder. Filter 5 is
    // "Solid Bodies", which kind 2 does offer.
    artisan::set_session_selection_filter(2, 5);
    Preferences* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetSelectionChoice(2)->ask_value(), 5) << "starts with the builder's filter";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UICOMP_enum* choice = dialog->GetSelectionChoice(c.kind);
        ASSERT_NE(choice, nullptr);
        EXPECT_STREQ(choice->ask_label(), c.label);
        EXPECT_EQ(PreferencesTestOffered(choice), c.offered);
        // The last offered filter, which no kind starts with.
        int last = 0;
        // Ten is the length of the full filter list. Kind 2 ends with last at 8 ("Groups"), kind 3
        // at 9, and kind 6, which offers only "Faces", at 3.
        for (int option = 0; option < 10; ++option)
            if (choice->offers(option))
                last = option;
        choice->set_value(last);
        m_session->deliver(choice);
        // The loop keeps one session and does not clear the journal, so only the newest entry
        // belongs to this row. For kind 2 its arguments read "2, 8".
        EXPECT_EQ(journal("CAM.Preferences 82").back(),
                  call("CAM.Preferences", 82, builder(), std::to_string(c.kind) + ", " + std::to_string(last)));
        EXPECT_EQ(builder()->GetSelectionFilter(c.kind), last);
    }
}

// The table follows three rules. The level toggle shows when level-based IPW is on. The
// original-directory toggle shows when saveModel is set, or when levelBased and saveLevelBased
// both are. The folder and its reset button show when that toggle does and useOriginal is off. For
// instance, levelBased and saveLevelBased with useOriginal give visible, visible, hidden.
TEST_F(PreferencesTest, FolderSettingsFollowTheFourIpwFlags)
{
    struct Case {
        bool levelBased, saveModel, saveLevelBased, useOriginal;
        bool levelShown, originalShown, folderShown;
    };
    const Case cases[] = {
        {false, false, false, false, false, false, false}, {false, true, false, false, false, true, true},
        {false, true, false, true, false, true, false},    {false, false, true, false, false, false, false},
        {true, false, false, false, true, false, false},   {true, false, true, false, true, true, true},
        {true, false, true, true, true, true, false},      {true, true, true, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levelBased << c.saveModel << c.saveLevelBased << c.useOriginal);
        Preferences* dialog = open();
        // Each row expects a fresh dialog with the folder settings hidden. No row applies its
        // changes, so the flags written in one are not meant to show up in the next.
        EXPECT_FALSE(dialog->GetUseDirectoryOfOriginalPart()->is_visible());
        EXPECT_FALSE(dialog->GetIpwPartsFolder()->is_visible());
        // In the order a user reaches them: the level toggle shows only once enabled.
        toggle(dialog->GetEnableLevelBasedIpw(), c.levelBased);
        toggle(dialog->GetSaveIpwModel(), c.saveModel);
        toggle(dialog->GetSaveLevelBasedIpw(), c.saveLevelBased);
        toggle(dialog->GetUseDirectoryOfOriginalPart(), c.useOriginal);
        // Values are checked apart from visibility because a flag is kept even while it has no
        // effect: the row with only saveLevelBased set still expects the builder to hold true,
        // although the toggle is hidden.
        EXPECT_EQ(builderFlag("enable_level_based_ipw"), c.levelBased);
        EXPECT_EQ(builderFlag("save_ipw_model"), c.saveModel);
        EXPECT_EQ(builderFlag("save_level_based_ipw"), c.saveLevelBased);
        EXPECT_EQ(builderFlag("ipw_use_directory_of_original_part"), c.useOriginal);
        EXPECT_EQ(dialog->GetSaveLevelBasedIpw()->is_visible(), c.levelShown);
        EXPECT_EQ(dialog->GetUseDirectoryOfOriginalPart()->is_visible(), c.originalShown);
        EXPECT_EQ(dialog->GetIpwPartsFolder()->is_visible(), c.folderShown);
        EXPECT_EQ(dialog->GetResetIpwFolder()->is_visible(), c.folderShown);
        m_session.reset();
    }
}

// Three independent switches are checked: configurable adds a seventh page at the end, palettes
// shows the palette group, and shops hides the file and folder widgets.
TEST_F(PreferencesTest, PagesFollowTheHostSwitches)
{
    struct Case {
        bool configurable, palettes, shops;
        std::vector<std::string> pages;
    };
    const std::vector<std::string> six = {"User Interface", "Operation",     "Geometry",
                                          "Selection",      "Visualization", "Output"};
    std::vector<std::string> seven = six;
    seven.push_back("Configuration");
    const Case cases[] = {
        {true, false, false, seven},
        {false, true, false, six},
        {true, true, true, seven},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.configurable << c.palettes << c.shops);
        // Has to precede the setters below, which establish this row's state on top of a clean
        // slate.
        standin::reset();
        navis::set_machining_environment_configurable(c.configurable);
        navis::set_template_palette_allowed(c.palettes);
        machina::set_shops_active(c.shops);
        // The shops rule hides the folder whatever the IPW flags say.
        artisan::set_session_preference("save_ipw_model", true);
        Preferences* dialog = open();
        std::vector<std::string> pages;
        for (const UICOMP* page : dialog->GetTabControl()->ask_pages())
            pages.push_back(page->ask_label());
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(dialog->GetTabControl()->ask_tabs_per_row(), 3);
        EXPECT_EQ(dialog->GetConfigurationPage()->is_visible(), c.configurable);
        EXPECT_EQ(dialog->GetPaletteGroup()->is_visible(), c.palettes);
        // Visibility here is the widget's own, not that of its page: in the second row the
        // Configuration page is hidden, yet its file widgets are still expected to report visible
        // because shops are off.
        for (UICOMP* widget : std::initializer_list<UICOMP*>{
                 dialog->GetConfigurationFile(), dialog->GetResetConfiguration(), dialog->GetTemplateFile(),
                 dialog->GetResetTemplate(), dialog->GetIpwPartsFolder(), dialog->GetResetIpwFolder()})
            EXPECT_EQ(widget->is_visible(), !c.shops) << widget->ask_label();
        m_session.reset();
    }
}

// Resets and choices differ in their side effects. Resetting either file requests its load, even
// when the host has no default and the file becomes empty. Choosing a template set requests a
// load, but choosing a configuration does not. A folder reset without a default keeps the old
// folder instead of clearing it.
TEST_F(PreferencesTest, ResetsAndChoosersSetTheFilesAndTheirLoadFlags)
{
    struct Case {
        const char* what;
        PreferencesTestAction action;
        // The same default is given to the configuration, the template set and the folder. Only
        // the setting acted on may take it, so a reset that touched a neighbour would fail the
        // other columns.
        std::optional<std::string> hostDefault;
        const char* configuration;
        const char* templateSet;
        const char* folder;
        bool loadConfiguration, loadTemplate;
    };
    // These are the values the dialog starts with, and they fill the columns a row's action must
    // leave alone.
    const char* config = "/cam/config/cam_general.dat";
    const char* templates = "/cam/templates/cam_general.opt";
    const char* folder = "/parts/ipw";
    const Case cases[] = {
        {"configuration reset", ResetConfiguration, "/cam/config/cam_lathe.dat", "/cam/config/cam_lathe.dat", templates,
         folder, true, false},
        {"configuration reset without default", ResetConfiguration, std::nullopt, "", templates, folder, true, false},
        {"template reset", ResetTemplate, "/cam/templates/lathe.opt", config, "/cam/templates/lathe.opt", folder, false,
         true},
        {"template reset without default", ResetTemplate, std::nullopt, config, "", folder, false, true},
        {"folder reset", ResetFolder, "/parts/default_ipw", config, templates, "/parts/default_ipw", false, false},
        {"folder reset without default", ResetFolder, std::nullopt, config, templates, folder, false, false},
        {"configuration chosen", ChooseConfiguration, std::nullopt, "/home/me/mill.dat", templates, folder, false,
         false},
        {"template set chosen", ChooseTemplate, std::nullopt, config, "/home/me/mill.opt", folder, false, true},
        {"folder chosen", ChooseFolder, std::nullopt, config, templates, "/home/me/ipw", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standin::reset();
        navis::set_machining_environment_configurable(true);
        // Saving the IPW model is what makes the folder and its reset button visible, so the
        // folder rows act on widgets a user could reach.
        artisan::set_session_preference("save_ipw_model", true);
        artisan::set_default_configuration_file(c.hostDefault);
        artisan::set_default_template_file(c.hostDefault);
        artisan::set_default_ipw_parts_folder(c.hostDefault);
        Preferences* dialog = open();
        act(dialog, c.action);
        EXPECT_STREQ(builder()->GetConfigurationFile(), c.configuration);
        EXPECT_STREQ(builder()->GetTemplateFile(), c.templateSet);
        EXPECT_STREQ(builder()->GetIpwPartsFolder(), c.folder);
        // The widgets are compared with the same expectations as the builder, so a change that
        // reaches just one of the two is caught.
        EXPECT_STREQ(dialog->GetConfigurationFile()->GetValue(), c.configuration);
        EXPECT_STREQ(dialog->GetTemplateFile()->GetValue(), c.templateSet);
        EXPECT_STREQ(dialog->GetIpwPartsFolder()->GetValue(), c.folder);
        EXPECT_EQ(builder()->DoCamConfigurationLoad(), c.loadConfiguration);
        EXPECT_EQ(builder()->DoTemplateLoad(), c.loadTemplate);
        m_session.reset();
    }
}

// The setup database path appears only when both switches are on; either one alone leaves the
// builder's own file on show.
TEST_F(PreferencesTest, TemplateChooserShowsTheSetupDatabaseSetUnderDataManagement)
{
    struct Case {
        bool setupDatabase, dataManagement;
        const char* shown;
    };
    const Case cases[] = {
        {false, false, "/cam/templates/cam_general.opt"},
        {true, false, "/cam/templates/cam_general.opt"},
        {false, true, "/cam/templates/cam_general.opt"},
        {true, true, "${VQII_CAM_TEMPLATE_SET_DIR}cam_kestrum_general.opt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setupDatabase << c.dataManagement);
        standin::reset();
        navis::set_machining_environment_configurable(true);
        navis::set_setup_database(c.setupDatabase);
        toolbelt::set_vqmanager_active(c.dataManagement);
        Preferences* dialog = open();
        EXPECT_STREQ(dialog->GetTemplateFile()->GetValue(), c.shown);
        // The shown path is not the user's choice: applying leaves the builder's file.
        EXPECT_EQ(m_session->apply(), 0);
        EXPECT_STREQ(builder()->GetTemplateFile(), "/cam/templates/cam_general.opt");
        // Operation 148 is the one that writes the template file, so an empty journal shows that
        // applying did not send the displayed path to the builder.
        EXPECT_TRUE(journal("CAM.Preferences 148").empty());
        m_session.reset();
    }
}

// A valid file leads to one wizard load. A setup database then makes the menu buttons available,
// and data management on top of it adds one export, one interpreter extension and a second
// refresh. An invalid file skips all of these but still commits and refreshes once.
TEST_F(PreferencesTest, ApplyLoadsAndExportsByFileSetupDatabaseAndDataManagement)
{
    struct Case {
        const char* what;
        bool validFile, setupDatabase, dataManagement, exported;
        // The exports number is checked against two host calls, the resource export and the
        // interpreter extension, which are expected to go together.
        int wizardLoads, exports, refreshes;
        const char* newTemplatesButton;
        const char* templatesButton;
    };
    const Case cases[] = {
        {"invalid file", false, true, true, false, 0, 0, 1, "unset", "unset"},
        {"valid file, no setup database", true, false, true, false, 1, 0, 1, "unset", "unset"},
        {"setup database", true, true, false, false, 1, 0, 1, "available sensitive", "available sensitive"},
        {"new templates exported", true, true, false, true, 1, 0, 1, "unavailable insensitive", "available sensitive"},
        {"data management", true, true, true, false, 1, 1, 2, "available sensitive", "available sensitive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standin::reset();
        navis::set_setup_database(c.setupDatabase);
        navis::set_new_templates_exported(c.exported);
        toolbelt::set_vqmanager_active(c.dataManagement);
        Preferences* dialog = open();
        // Gives the apply a real change to carry, so that reading the session preference
        // afterwards proves the commit wrote it.
        toggle(dialog->GetSaveIpwModel(), true);
        // Scripted after opening, so it governs the validation made while applying. An answer of 0
        // is what the dialog takes as an invalid file.
        if (!c.validFile)
            standin::script_answer("CAM_validate_file_spec", 0);
        EXPECT_EQ(m_session->apply(), 0);
        EXPECT_EQ(standin::count("Preferences::Commit"), 1u);
        EXPECT_EQ(std::get<bool>(artisan::session_preference("save_ipw_model")), true) << "the builder is committed";
        EXPECT_EQ(standin::calls("CAM_validate_file_spec").front().args,
                  "\"/cam/config/cam_general.dat\", 87, 0, false");
        EXPECT_EQ(standin::count("UI_CAM_session_load_wizard"), static_cast<std::size_t>(c.wizardLoads));
        EXPECT_EQ(standin::count("VQMGR_cam_export_resources"), static_cast<std::size_t>(c.exports));
        EXPECT_EQ(standin::count("UI_CAMM_extendTCLInterpreter"), static_cast<std::size_t>(c.exports));
        EXPECT_EQ(standin::count("UI_CAM_session_refresh_all_ont"), static_cast<std::size_t>(c.refreshes));
        // "unset" means the apply did not touch the button. Templates that were already exported
        // turn off only the new-templates button; the other one stays available.
        EXPECT_EQ(forma::menu_button_state(19556), c.newTemplatesButton);
        EXPECT_EQ(forma::menu_button_state(19560), c.templatesButton);
        m_session.reset();
    }
}

// Turning pages must replace the dialog's help context and not pile up new ones: after "Geometry"
// and "Selection" the stack is still OUTER plus a single entry.
TEST_F(PreferencesTest, HelpContextFollowsThePagesAndIsPoppedWhenTheDialogCloses)
{
    struct Case {
        std::vector<const char*> pages;
        const char* shown;
    };
    const Case cases[] = {
        {{}, "UI_CAM_PREFERENCE_USER_INTERFACE"},
        {{"Operation"}, "UI_CAM_PREFERENCE_OPERATION"},
        {{"Geometry", "Selection"}, "UI_CAM_PREFERENCE_SELECTION"},
        {{"Visualization", "Output", "Configuration"}, "UI_CAM_PREFERENCE_CONFIGURATION"},
        {{"Output", "User Interface"}, "UI_CAM_PREFERENCE_USER_INTERFACE"},
    };
    for (const Case& c : cases) {
        standin::reset();
        // Without this the "Configuration" page used by the fourth row would not be there to turn
        // to.
        navis::set_machining_environment_configurable(true);
        // A context from outside the dialog, pushed so that popping one entry too many on closing
        // would be visible.
        HELP_push_context("OUTER");
        // Both ways of closing run against the same host state, without a reset between them. The
        // second opening therefore also depends on the first having left only OUTER behind.
        for (bool ok : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.shown << (ok ? " OK" : " Cancel"));
            Preferences* dialog = open();
            for (const char* page : c.pages)
                turnPage(dialog, page);
            EXPECT_EQ(kernos::help_context_stack(), (std::vector<std::string>{"OUTER", c.shown}));
            if (ok)
                EXPECT_TRUE(m_session->ok());
            else
                m_session->cancel();
            // Checked before the session is dropped, so the context must be popped by OK or Cancel
            // and not by destroying the dialog.
            EXPECT_EQ(kernos::help_context_stack(), std::vector<std::string>{"OUTER"});
            m_session.reset();
        }
    }
}

// Covers three answers to the class question: a name, which sets up one palette; an empty name,
// which sets up none; and a name whose palette setup fails.
TEST_F(PreferencesTest, AddSetupPaletteSetsUpThePaletteOfTheChosenClass)
{
    navis::set_template_palette_allowed(true);
    Preferences* dialog = open();
    navis::set_lib_template_class("TURNING");
    m_session->deliver(dialog->GetAddPalette());
    // After this second press the call count must still be 1, which shows that an empty class name
    // does not reach the palette setup.
    navis::set_lib_template_class("");
    m_session->deliver(dialog->GetAddPalette());
    const auto palettes = standin::calls("UI_CAM_pal_setup_palette");
    ASSERT_EQ(palettes.size(), 1u);
    EXPECT_EQ(palettes.front().args, "\"TURNING\"");
    // The class name the host handed over is freed even when the palette raises.
    const std::size_t allocated = kernos::live_allocations();
    navis::set_lib_template_class("MILL_CONTOUR");
    standin::script_answer("UI_CAM_pal_setup_palette", 4712);
    EXPECT_THROW(m_session->deliver(dialog->GetAddPalette()), Error::Exception);
    EXPECT_EQ(kernos::live_allocations(), allocated);
}

// A refusal raises; an object that is no preferences builder raises the
// host's object error only with run-time checking on, else the dialog opens
// without a builder.
TEST_F(PreferencesTest, SessionAnswersThatOpenNoBuilderRaise)
{
    // The code is what the exception must carry, and thrown, when set, names the host routine that
    // must have been called exactly once to raise it.
    struct Case {
        const char* what;
        artisan::PreferencesAnswer answer;
        int refusal;
        int checkingLevel;
        int code; // 0: the dialog opens without a builder
        const char* thrown;
    };
    const Case cases[] = {
        {"refused", artisan::PreferencesAnswer::Builder, 4711, 0, 4711, nullptr},
        {"wrong class, checked", artisan::PreferencesAnswer::WrongClass, 0, 1, OM_err_bad_object,
         "OM::ThrowBadObjectError"},
        {"deleted tag, checked", artisan::PreferencesAnswer::DeletedTag, 0, 1, OM_err_deleted_tag,
         "OM::ThrowDeletedTagError"},
        {"wrong class", artisan::PreferencesAnswer::WrongClass, 0, 0, 0, nullptr},
        {"deleted tag", artisan::PreferencesAnswer::DeletedTag, 0, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standin::reset();
        // A global, so it is written on every row, including those that want 0; otherwise the
        // level from a checked row would carry over into the unchecked ones.
        MACH__checking_level = c.checkingLevel;
        artisan::set_preferences_answer(c.answer);
        // Registered before open(), because the refused call is the one that creates the builder
        // while the dialog is opening.
        if (c.refusal)
            scribe::refuse("CAM.CAMSession", 4, c.refusal);
        try {
            Preferences* dialog = open();
            // Reached only if nothing was thrown, so a row that expects an error fails here. The
            // reverse case, a row expecting 0 that raises a nonzero code, fails in the handler.
            EXPECT_EQ(c.code, 0) << "the dialog opened";
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->PreferencesBuilder(), nullptr);
        } catch (const Error::Exception& error) {
            EXPECT_EQ(error.askCode(), c.code);
            if (c.refusal) {
                EXPECT_EQ(error.askSyslogMessage(), "Create Preferences failed");
            }
        }
        if (c.thrown) {
            EXPECT_EQ(standin::count(c.thrown), 1u);
        }
        // If open() threw while constructing the session, m_session is still null from the row
        // before and this does nothing.
        m_session.reset();
    }
}

// With no builder the dialog still opens and notes the problem, but apply returns nonzero, OK is
// turned down and nothing is loaded.
TEST_F(PreferencesTest, ApplyWithoutBuilderFailsAndKeepsTheDialogOpen)
{
    artisan::set_preferences_answer(artisan::PreferencesAnswer::NoObject);
    Preferences* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->PreferencesBuilder(), nullptr);
    // Read before any apply, so the note stems from opening the dialog. The text is in the
    // recorded result and not in the arguments.
    EXPECT_EQ(standin::calls("ERROR_note").back().result,
              "SetItemSensitivity: Cam Preferences builder does not exist!");
    EXPECT_NE(m_session->apply(), 0);
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(m_session->is_open());
    EXPECT_EQ(standin::calls("UIFW::ShowError").back().args, "\"The dialog is missing a BUILDER object.\"");
    EXPECT_EQ(standin::count("UI_CAM_session_load_wizard"), 0u);
}

// A write the host refuses or raises on leaves the widget showing what the
// builder kept and loads nothing; a refusal is reported once, a raise is the
// host's to report.
TEST_F(PreferencesTest, RefusedOrRaisedWritesShowWhatTheBuilderKept)
{
    struct Case {
        const char* what;
        PreferencesTestAction write;
        // The host operation through which the action writes. Resetting and choosing the same
        // setting share a number, so both paths are held to the same outcome.
        int operation;
    };
    const Case cases[] = {
        {"filter", Filter, 82},
        {"folder reset", ResetFolder, 92},
        {"folder chosen", ChooseFolder, 92},
        {"configuration reset", ResetConfiguration, 145},
        {"configuration chosen", ChooseConfiguration, 145},
        {"template reset", ResetTemplate, 148},
        {"template chosen", ChooseTemplate, 148},
    };
    // Raised first: a refusal holds for every later call.
    for (const scribe::Refusal how : {scribe::Refusal::Raise, scribe::Refusal::Answer}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (how == scribe::Refusal::Raise ? " raised" : " refused"));
            standin::reset();
            navis::set_machining_environment_configurable(true);
            artisan::set_session_preference("save_ipw_model", true);
            // These defaults differ from the starting values, for example "/parts/default_ipw"
            // against "/parts/ipw", so a reset that slipped through would change what the checks
            // below read.
            artisan::set_default_ipw_parts_folder("/parts/default_ipw");
            artisan::set_default_configuration_file("/cam/config/cam_lathe.dat");
            artisan::set_default_template_file("/cam/templates/lathe.opt");
            Preferences* dialog = open();
            // Set after opening, so that only the action's own write is hit. The limit is 1 for a
            // raise and -1 for a refusal, which stays in force.
            scribe::refuse("CAM.Preferences", c.operation, 9001, how == scribe::Refusal::Raise ? 1 : -1, how);
            if (how == scribe::Refusal::Raise) {
                // The exception has to pass through the dialog to the caller, and the dialog must
                // not report it as well.
                EXPECT_ANY_THROW(act(dialog, c.write));
                EXPECT_EQ(standin::count("UIFW::error"), 0u);
            } else {
                act(dialog, c.write);
                const auto reports = standin::calls("UIFW::error");
                ASSERT_EQ(reports.size(), 1u);
                // rfind with position 0 can match only at the start, so this asks that the message
                // begin with the refusal's code.
                EXPECT_EQ(shown_error(reports.front()).rfind("9001", 0), 0u);
            }
            // All settings are checked whichever one was written, so a failed write must also
            // leave its neighbours alone. Here 3 is the starting filter; the attempted one was 6.
            EXPECT_EQ(dialog->GetSelectionChoice(5)->ask_value(), 3);
            EXPECT_EQ(builder()->GetSelectionFilter(5), 3);
            EXPECT_STREQ(dialog->GetIpwPartsFolder()->GetValue(), "/parts/ipw");
            EXPECT_STREQ(dialog->GetConfigurationFile()->GetValue(), "/cam/config/cam_general.dat");
            EXPECT_STREQ(dialog->GetTemplateFile()->GetValue(), "/cam/templates/cam_general.opt");
            EXPECT_STREQ(builder()->GetConfigurationFile(), "/cam/config/cam_general.dat");
            EXPECT_STREQ(builder()->GetTemplateFile(), "/cam/templates/cam_general.opt");
            // A file the builder did not take is not loaded either way.
            EXPECT_FALSE(builder()->DoCamConfigurationLoad());
            EXPECT_FALSE(builder()->DoTemplateLoad());
            m_session.reset();
        }
    }
}

// Starts from known builder values, checks that the widgets show them, then changes each one as a
// user would and reads the builder again.
TEST_F(PreferencesTest, WidgetsShowAndWriteTheBuilderProperties)
{
    artisan::set_session_preference("scroll_area_size", 25);
    artisan::set_session_preference("visualize_chordal_tolerance", 0.5);
    artisan::set_session_preference("csys_information_listing", 1);
    artisan::set_session_preference("part_color", 77);
    Preferences* dialog = open();
    EXPECT_STREQ(dialog->ask_title(), "Manufacturing Preferences");
    EXPECT_STREQ(dialog->ask_cue(), "Set manufacturing preferences");
    // Every bound widget shows what the builder holds and hands a change back.
    std::size_t bound = 0;
    // Each recorded binding that mentions this builder's tag adds 1, since the comparison converts
    // to 0 or 1. The total must equal the number of builder properties, so adding a property
    // without binding a widget fails here.
    for (const auto& entry : standin::calls("UICOMP::set_parent_builder"))
        bound += entry.args.find(journal_log::tag(builder())) != std::string::npos;
    EXPECT_EQ(bound, artisan::preferences_defaults().size());
    struct Case {
        const char* property;
        JAX_BASE_BUILDER::PropertyValue shown;
        JAX_BASE_BUILDER::PropertyValue written;
    };
    // The first four rows match the preferences set above; the turret flag was not set and is
    // expected to start as false. Each written value differs from the shown one, so a lost write
    // cannot pass.
    const Case cases[] = {
        {"scroll_area_size", 25, 40}, {"visualize_chordal_tolerance", 0.5, 0.25}, {"csys_information_listing", 1, 0},
        {"part_color", 77, 12},       {"clsf_force_load_turret", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        UICOMP* widget = nullptr;
        // Searches by bound property, so no getter is needed for the widget. The loop does not
        // stop at a match, and a later match would win.
        for (OM::Object* child : OM::registry::owned_children(dialog))
            if (auto* component = dynamic_cast<UICOMP*>(child); component && component->bound_property() == c.property)
                widget = component;
        ASSERT_NE(widget, nullptr);
        std::string problem;
        // Turns the value to be written into the text a user would type: true becomes "1", 40
        // becomes "40" and 0.25 becomes "0.250000". Other alternatives give an empty string.
        const std::string shownText = std::visit(
            [](const auto& value) -> std::string {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>)
                    return value ? "1" : "0";
                else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>)
                    return std::to_string(value);
                else
                    return "";
            },
            c.written);
        EXPECT_EQ(PreferencesTestShown(widget), c.shown);
        // The colour picker takes its number directly, while the other widgets go through
        // user_sets, which accepts text and can reject it with a reason.
        if (auto* picker = dynamic_cast<UI::Comp::ColorPicker*>(widget)) {
            picker->set_value(std::get<int>(c.written));
        } else {
            ASSERT_TRUE(frameset::user_sets(widget, shownText, problem)) << problem;
        }
        m_session->deliver(widget);
        EXPECT_EQ(builder()->GetProperty(c.property), c.written);
    }
    // The cast only gives auto its pointer type; the value stays null until the search finds the
    // field, which the assertion below depends on.
    auto* scroll = static_cast<UICOMP_integer*>(nullptr);
    for (OM::Object* child : OM::registry::owned_children(dialog))
        if (auto* field = dynamic_cast<UICOMP_integer*>(child); field && field->bound_property() == "scroll_area_size")
            scroll = field;
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->IsTranslated());
    EXPECT_EQ(scroll->ask_field_option(), 0);
    EXPECT_EQ(scroll->ask_presentation_style(), 2);
    // The limits leave room for both values used above, 25 as shown and 40 as written.
    EXPECT_EQ(scroll->ask_minimum(), 2);
    EXPECT_EQ(scroll->ask_maximum(), 60);
}

} // namespace

} // namespace Velkor::CamUI
