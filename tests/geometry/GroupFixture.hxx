// A geometry-group or MCS-group dialog opened by the host on a group's
// builder, or without one (the dialog then asks the group collection).
#pragma once

#include <string>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"

class GroupDialogTest : public DialogTest {
protected:
    // Later dialogs open on a group of class `paramClass` and a builder of `builderClass` for it.
    template <class B>
    B* useGroup(const char* builderClass, const char* paramClass = "Velkor::PARAM", const char* name = "WORKPIECE")
    {
        B* builder = useParameterObject<B>(builderClass, name, name, "Group");
        OM_delete_object(m_param);
        m_param = host_create<Velkor::PARAM>(paramClass);
        m_param->SetName(name);
        builder->SetParamObject(m_param);
        m_data->SetParamObject(m_param);
        return builder;
    }

    // The group dialog opens without a builder: the dialog makes its own.
    void withoutBuilder() { m_data->SetBuilder(nullptr); }

    template <class D>
    D* openGroup(ItemList& items, const char* className)
    {
        open(items, className);
        return static_cast<D*>(m_session->dialog());
    }

    // The error the dialog raised while opening (0: it opened).
    int openingError(ItemList& items, const char* className, std::string* message = nullptr)
    {
        try {
            open(items, className);
        } catch (const Velkor::Error::Exception& error) {
            if (message)
                *message = error.what();
            return error.askCode();
        }
        return 0;
    }

    bool shows(const std::string& text) const { return tree().find(text) != std::string::npos; }
};
