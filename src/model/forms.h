// The GUI-free side of the secondary windows whose members the commands call
// (the grid window "Form3": its grid, its table, its header labels): one
// object per window, loaded by the first command that touches the window and
// unloaded when the window closes, so that the next command loads a new one.
// The windows on the screen (windows.h) show what these hold.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace model {

class Form {
public:
    virtual ~Form() = default;
};

class Forms {
public:
    // The loaded form of that name; nullptr when none is loaded.
    template <typename T> T* find(const std::string& name) const
    {
        const auto it = m_forms.find(name);
        return it == m_forms.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    // Keeps `form` as the loaded form of that name.
    template <typename T> T& load(const std::string& name, std::unique_ptr<T> form)
    {
        T& loaded = *form;
        m_forms[name] = std::move(form);
        return loaded;
    }
    // The form of that name taken out (its window closed); nullptr when none
    // was loaded.
    std::unique_ptr<Form> unload(const std::string& name)
    {
        const auto it = m_forms.find(name);
        if (it == m_forms.end())
            return nullptr;
        std::unique_ptr<Form> form = std::move(it->second);
        m_forms.erase(it);
        return form;
    }

private:
    std::map<std::string, std::unique_ptr<Form>> m_forms;
};

} // namespace model
