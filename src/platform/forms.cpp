// The registry of the windows: the one instance of each window type, and its name for the test kit and the tour.
#include "form.h"

namespace vt {

// Built at the first call, as are the other tables here, so code that runs during static
// initialization can use them in any order.
LoadHooks& Forms::hooks()
{
    static LoadHooks h;
    return h;
}

std::map<std::type_index, std::unique_ptr<Form>>& Forms::instances()
{
    static std::map<std::type_index, std::unique_ptr<Form>> s;
    return s;
}
std::map<QString, Form*>& Forms::names()
{
    static std::map<QString, Form*> n;
    return n;
}
std::map<QString, std::function<Form*()>>& Forms::makers()
{
    static std::map<QString, std::function<Form*()>> m;
    return m;
}

// An entry in names() wins; only without one does the maker run, and its result is not stored
// here. An unknown name gives null.
Form* Forms::byName(const QString& name)
{
    auto it = names().find(name);
    if (it != names().end())
        return it->second;
    auto mk = makers().find(name);
    return mk == makers().end() ? nullptr : mk->second();
}

std::set<QString>& Forms::failingLoads()
{
    static std::set<QString> s;
    return s;
}

std::vector<QString> Forms::registeredNames()
{
    // The set lists a name found in both tables once, and sorts the result.
    std::set<QString> n;
    for (auto& [name, make] : makers())
        n.insert(name);
    for (auto& [name, f] : names())
        n.insert(name);
    return {n.begin(), n.end()};
}

void Forms::unregisterName(const QString& name)
{
    makers().erase(name);
    names().erase(name);
}

// The pointers stay owned by instances(); empty slots are left out.
std::vector<Form*> Forms::all()
{
    std::vector<Form*> out;
    for (auto& [t, f] : instances())
        if (f)
            out.push_back(f.get());
    return out;
}

} // namespace vt
