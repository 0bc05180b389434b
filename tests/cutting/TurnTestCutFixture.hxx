// The turning test cut, dwell, spring passes and stop position panels in the
// test dialog that places them at the items of the finish turning dialogs,
// on a rough turning builder with its turning cut parameters.
#pragma once

#include <initializer_list>
#include <string>

#include "artisan/TurnTestCutBuilders.hxx"
#include "testsupport/CamUI_TurnTestCutTestDialog.hxx"
#include "turning/TurningFixture.hxx"

class TurnTestCutTest : public TurningTest {
protected:
    // The panels at `codes`, beside the picture of a tab page.
    Velkor::CamUI::TurnTestCutTestDialog* openPanels(std::initializer_list<int> codes)
    {
        m_session.reset();
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : {1010, 1020})
            m_items->add(code);
        for (int code : codes)
            m_items->add(code);
        for (int code : {1015, 1011})
            m_items->add(code);
        DialogTest::open(*m_items, "Velkor::CamUI::TurnTestCutTestDialog");
        return panels();
    }

    Velkor::CamUI::TurnTestCutTestDialog* panels() const
    {
        return static_cast<Velkor::CamUI::TurnTestCutTestDialog*>(m_session->dialog());
    }

    // The user clicks into `widget`, as the host tells its owner.
    void user_focuses(Velkor::UICOMP* widget)
    {
        frameset::user_focuses(widget);
        m_session->idle();
    }
};
