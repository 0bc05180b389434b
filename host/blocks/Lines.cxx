/*
 * Holds the lines, the line dialog and the display state of the host in one shared object.
 * Applying the dialog takes the next scripted line, or a default one, stores it under a new tag
 * and hands that tag to the line data the dialog was initialised with. The dialog and its data are
 * registered as host classes at program start, which has to precede their creation by name.
 * Blanking, highlighting, the view matrix and the associativity option are plain state that the
 * query functions in blocks read back. A reset restores the defaults for everything.
 */
#include "blocks/Lines.hxx"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <set>

#include "frameset/UICOMP.hxx"
#include "kernos/Registry.hxx"
#include "register/Undo.hxx"
#include "standin/Standin.hxx"

namespace {

struct LineState {
    std::map<Velkor::OM::tag_t, std::array<double, 6>> lines;
    // Tags count up from here, and a reset starts the count again, so a tag kept across a reset
    // may come to name another line.
    Velkor::OM::tag_t nextTag = 0x7E400001u;
    std::deque<std::array<double, 6>> dialogLines;
    std::set<Velkor::OM::tag_t> blanked;
    std::set<Velkor::OM::tag_t> highlighted;
    std::array<double, 9> view{1, 0, 0, 0, 1, 0, 0, 0, 1};
    int associative = 1;
};

LineState& lineState()
{
    static LineState state;
    return state;
}

// Runs at program start to register the reset, which replaces the state in one assignment,
// including lines scripted but not yet used.
const int lineResetHook = [] {
    standin::on_reset([] { lineState() = LineState{}; });
    return 0;
}();

// The host's line dialog: OK makes the line the user drew (the next scripted
// one, else ten along X from the origin) and leaves it in the line data.
class AssociativeLineDialog : public Velkor::UICOMP {
public:
    void init(Velkor::OM::MethodicObject* data) override
    {
        UICOMP::init(data);
        // Data of another type leaves this null. Applying then still makes a line, but its tag
        // reaches nobody through the data.
        m_data = dynamic_cast<Velkor::ModlCurve::LineData*>(data);
        standin::record("AssociativeLine::init", standin::args(this, data));
    }
    int on_apply() override
    {
        std::array<double, 6> drawn{0, 0, 0, 10, 0, 0};
        // Scripted lines are used up in the order they were queued. With two queued, the third
        // apply falls back to the line from (0,0,0) to (10,0,0).
        if (!lineState().dialogLines.empty()) {
            drawn = lineState().dialogLines.front();
            lineState().dialogLines.pop_front();
        }
        // The six numbers are start then end, so the end point begins at offset 3.
        const Velkor::OM::tag_t line = blocks::make_line(drawn.data(), drawn.data() + 3);
        standin::record("AssociativeLine::on_apply", standin::args(this), std::to_string(line));
        if (m_data)
            m_data->SetLine(line);
        return 0;
    }

protected:
    using Velkor::UICOMP::UICOMP;
    friend struct Velkor::OM::detail::RegistryAccess;

private:
    Velkor::ModlCurve::LineData* m_data = nullptr;
};

// Links each name to its C++ class and its parent's name; LineDataFactory::Create below asks for
// the data by that same name, so the two strings must agree.
const int lineClasses = [] {
    Velkor::OM::registry::add_host_class_of<Velkor::ModlCurve::LineData>("Velkor::ModlCurve::LineData",
                                                                         "Velkor::OM::MethodicObject");
    Velkor::OM::registry::add_host_class_of<AssociativeLineDialog>("Velkor::ModlCurveUI::AssociativeLine",
                                                                   "Velkor::UICOMP");
    return 0;
}();

} // namespace

namespace Velkor::ModlCurve {

LineData* LineDataFactory::Create()
{
    auto* data = host_create<LineData>("Velkor::ModlCurve::LineData");
    standin::record("LineDataFactory::Create", "", standin::describe(data));
    return data;
}

} // namespace Velkor::ModlCurve

// The arrays are written only when the tag is a known line, so a caller must check the result
// before using them.
bool LINE_ask_ends(Velkor::OM::tag_t line, double start[3], double end[3])
{
    auto found = lineState().lines.find(line);
    if (found == lineState().lines.end())
        return false;
    std::copy(found->second.begin(), found->second.begin() + 3, start);
    std::copy(found->second.begin() + 3, found->second.end(), end);
    return true;
}

void DISP_blank_object(Velkor::OM::tag_t object)
{
    standin::record("DISP_blank_object", standin::args(object));
    // The tag is not checked against the known lines, so other objects can be blanked too.
    // Blanking twice counts once, and one unblank undoes it.
    lineState().blanked.insert(object);
}

void DISP_unblank_object(Velkor::OM::tag_t object)
{
    standin::record("DISP_unblank_object", standin::args(object));
    lineState().blanked.erase(object);
}

void DISP_highlight_object(Velkor::OM::tag_t object, bool on)
{
    standin::record("DISP_highlight_object", standin::args(object, on));
    if (on)
        lineState().highlighted.insert(object);
    else
        lineState().highlighted.erase(object);
}

void VIEW_ask_matrix(Velkor::OM::tag_t view, double matrix[9])
{
    standin::record("VIEW_ask_matrix", standin::args(view));
    // One matrix serves whatever view is asked for: the identity until set_view_matrix replaces
    // it.
    std::copy(lineState().view.begin(), lineState().view.end(), matrix);
}

int UI_ABC_set_associative_option(int option)
{
    standin::record("UI_ABC_set_associative_option", standin::args(option), std::to_string(lineState().associative));
    // The previous value is saved before the new one is stored, so a caller can switch the option
    // for one operation and pass the answer back to restore it.
    const int previous = lineState().associative;
    lineState().associative = option;
    return previous;
}

namespace blocks {

Velkor::OM::tag_t make_line(const double start[3], const double end[3])
{
    const Velkor::OM::tag_t tag = lineState().nextTag++;
    lineState().lines[tag] = {start[0], start[1], start[2], end[0], end[1], end[2]};
    return tag;
}

void script_line_dialog(const double start[3], const double end[3])
{
    lineState().dialogLines.push_back({start[0], start[1], start[2], end[0], end[1], end[2]});
}

bool is_blanked(Velkor::OM::tag_t object) { return lineState().blanked.count(object) != 0; }

bool is_highlighted_object(Velkor::OM::tag_t object) { return lineState().highlighted.count(object) != 0; }

void set_view_matrix(const double matrix[9]) { std::copy(matrix, matrix + 9, lineState().view.begin()); }

int associative_option() { return lineState().associative; }

} // namespace blocks
