// The planar milling family's dialogs opened by the host on an operation of
// their kind and a builder of their class.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "Reach.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "kernos/Memory.hxx"
#include "machina/Param.hxx"
#include "navis/DataObject.hxx"
#include "navis/ItemList.hxx"

// What the host saw of a sub-dialog the dialog ran.
struct SubDialogSeen {
    bool opened = false;
    std::string title;
    std::string helpContext;
    std::vector<int> codes;
    std::vector<std::string> titles;
    std::string tree;

    int count(int code) const
    {
        int found = 0;
        for (int each : codes)
            found += each == code ? 1 : 0;
        return found;
    }
    // The title of the first item of `code`, or "(none)".
    std::string titleOf(int code) const
    {
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == code)
                return titles[i];
        return "(none)";
    }
};

class PlanarFamilyTest : public DialogTest {
protected:
    void TearDown() override
    {
        m_session.reset();
        DialogTest::TearDown();
    }

    // Later dialogs open on an operation of `paramClass` and a builder of `builderClass` for it.
    template <class B = Velkor::CamBuilder::ParamBuilder>
    B* useOperation(const char* paramClass, const char* builderClass, const char* title = "Planar Mill")
    {
        return useParameterObject<B>(builderClass, "OPERATION_1", "PLANAR_MILL", title, paramClass);
    }

    template <class D>
    D* openAs(ItemList& list, const char* className)
    {
        DialogTest::open(list, className);
        return static_cast<D*>(m_session->dialog());
    }

    // Runs `press` and records the sub-dialog it opens, which the user leaves with `answer`.
    template <class Press>
    SubDialogSeen seeSubDialog(Press press, int answer = -2)
    {
        // Shared with the host's runner, which keeps it when no dialog opens.
        auto seen = std::make_shared<SubDialogSeen>();
        frameset::drive_next_dialog([seen](frameset::Session& session) {
            auto* dialog = static_cast<Velkor::CamUI::Cstd*>(session.dialog());
            seen->opened = true;
            seen->title = dialog->GetDataObject()->GetTitle();
            seen->helpContext = dialog->GetDataObject()->GetHelpContext();
            CAM_items_list_s* list = dialog->GetItemList();
            for (int i = 0; list && i < list->count; ++i) {
                seen->codes.push_back(list->items[i].code);
                seen->titles.push_back(list->items[i].title);
            }
            seen->tree = session.tree().text();
        });
        standin::script_answer("component dialog", answer);
        press();
        return *seen;
    }

    // What the open dialog answers for item `code` at `index` of its item list.
    std::vector<Velkor::UICOMP*> placed(int code, int index = 0)
    {
        Velkor::UICOMP** components = nullptr;
        int count = 0;
        static_cast<Velkor::CamUI::Cstd*>(m_session->dialog())->GetComponents(code, index, &components, &count);
        std::vector<Velkor::UICOMP*> result(components, components + count);
        SM_free(components);
        return result;
    }

    // What the open dialog does with item `code`: -1 places nothing for it,
    // 0 places it where a user cannot get at its value (hidden, insensitive;
    // for a group or panel, its first value widget), 1 shows it.
    int itemState(int code) const
    {
        const std::vector<frameset::Node>& tree = m_session->tree().tree();
        std::string why;
        const std::vector<Velkor::UICOMP*> shown = hostprogram::shown_for_item(m_session->dialog(), tree, code, why);
        if (shown.empty())
            return -1;
        const hostprogram::Path path = hostprogram::path_to(tree, hostprogram::value_widget(tree, shown.front()));
        return !path.empty() && hostprogram::unreachable(path).empty() ? 1 : 0;
    }

    // The shown component labelled `label`, or null.
    static const frameset::Node* shownLabelled(const std::vector<frameset::Node>& nodes, const std::string& label)
    {
        for (const frameset::Node& node : nodes) {
            if (label == node.component->ask_label())
                return &node;
            if (const frameset::Node* found = shownLabelled(node.children, label))
                return found;
        }
        return nullptr;
    }
};
