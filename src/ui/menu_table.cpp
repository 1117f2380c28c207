#include "menu_table.h"
#include "platform/services.h"

namespace vt::ui {

MenuRow rule(const char* name) { return {QString::fromUtf8(name), QStringLiteral("-")}; }

MenuRow mainPoint(const char* caption, const char* name)
{
    MenuRow r{QString::fromUtf8(name), QString::fromUtf8(caption), QStringLiteral("Ctrl+B")};
    r.role = QStringLiteral("mnuTabella");
    return r;
}

MenuRow speedUp()
{
    MenuRow r{QStringLiteral("mnuVelo"), QStringLiteral("&Velocizza")};
    r.role = r.name;
    return r;
}

MenuRow ticked(MenuRow row)
{
    row.checked = true;
    return row;
}

MenuTable MenuTable::sections()
{
    struct Shared {
        int depth;
        const char *name, *caption, *key;
        bool checked;
    };
    static const Shared shared[] = {
        {0, "mnuFile", "&File", "", false},
        {1, "mnuNew", "&Nuovo", "Ctrl+N", false},
        {1, "mnuTf1", "-", "", false},
        {1, "mnuApri", "&Apri", "", false},
        {1, "mnuSalva", "&Salva", "", false},
        {1, "mnuTf2", "-", "", false},
        {1, "MnuPrint", "Sta&mpa", "Ctrl+P", false},
        {1, "mnuTf3", "-", "", false},
        {1, "mnuChiudi", "C&hiudi", "Shift+Del", false},
        {1, "mnuTf4", "-", "", false},
        {1, "mnuExit", "&Esci", "Ctrl+Q", false},

        {0, "mnuVai", "&Vai a..", "", false},
        {1, "mnuIni", "&Inizio", "Ctrl+I", false},
        {1, "mnuIntro", "Intro&duzione", "Ctrl+U", false},
        {1, "mnuTv1", "-", "", false},
        {1, "mnuCorpo", "&Corpo", "Ctrl+R", false},
        {1, "mnuFit", "&Fitness", "Ctrl+J", false},
        {1, "mnuTv2", "-", "", false},
        {1, "mnuMente", "&Mente", "Ctrl+M", false},
        {1, "mnuEse", "E&sercizio", "Ctrl+E", false},
        {1, "mnuTv3", "-", "", false},
        {1, "mnuAnima", "&Anima", "Ctrl+A", false},
        {1, "mnuPot", "Poten&ziamento", "Ctrl+O", false},

        {0, "mnuOpz", "&Opzioni", "", false},
        {1, "mnuPlay", "M&usica", "", false},
        {2, "mnuRelax", "Rela&x", "Ctrl+H", false},
        {2, "mnuOrient", "Or&ient", "Ctrl+K", false},
        {2, "mnuVita", "&Tranquillità", "Ctrl+W", false},
        {1, "mnuStop", "Sto&p", "Ctrl+S", false},
        {1, "mnuTo1", "-", "", false},
        {1, "mnuMax", "Mass&ime", "", true},
        {1, "mnuTo2", "-", "", false},
        {1, "mnuAnimazioni", "&Animazioni", "", true},
        {1, "mnuTo3", "-", "", false},
        {1, "mnuSfondo", "S&fondo", "", true},

        {0, "mnuArchivio", "&Archivio", "", false},
        {1, "mnuAgenda", "&Agenda", "Ctrl+G", false},
        {1, "mnuTa1", "-", "", false},
        {1, "mnuLibri", "&Libri", "Ctrl+L", false},
        {1, "mnuTa2", "-", "", false},
        {1, "mnuDischi", "&Dischi", "Ctrl+D", false},
        {1, "mnuTa3", "-", "", false},
        {1, "mnuVideo", "&Video", "Ctrl+Y", false},

        {0, "mnuDisco", "&Disco", "", false},
        {1, "mnuCopertina", "&Rodado d ezadidada", "Ctrl+F", false},
        {1, "mnuTd1", "-", "", false},
        {1, "mnuTesti", "&Testi", "Ctrl+T", false},

        // "F1" belongs to the guide's caption: the item has no key of its own.
        {0, "mnuHelp", "&Help", "", false},
        {1, "MnuF1", "? - &Guida      F1", "", false},
        {1, "mnuTh1", "-", "", false},
        {1, "mnuContenuti", "C&ontenuti", "F2", false},
        {1, "mnuTh2", "-", "", false},
    };
    MenuTable t;
    for (const Shared& s : shared) {
        MenuRow r{QString::fromLatin1(s.name), QString::fromUtf8(s.caption), QString::fromLatin1(s.key)};
        r.depth = s.depth;
        r.checked = s.checked;
        r.role = r.name;
        t.rows_.push_back(r);
    }
    return t;
}

std::size_t MenuTable::at(const char* role) const
{
    const QString wanted = QString::fromUtf8(role);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].role == wanted)
            return i;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].role.isEmpty() && rows_[i].name == wanted)
            return i;
    throw Failure(("the menu table has no row " + wanted).toStdString());
}

std::size_t MenuTable::end(std::size_t at) const
{
    std::size_t e = at + 1;
    while (e < rows_.size() && rows_[e].depth > rows_[at].depth)
        ++e;
    return e;
}

void MenuTable::insert(std::size_t where, int depth, std::vector<MenuRow> rows)
{
    for (MenuRow& r : rows)
        r.depth = depth + r.sub;
    rows_.insert(rows_.begin() + std::ptrdiff_t(where), rows.begin(), rows.end());
}

MenuTable& MenuTable::rename(const char* role, const char* name)
{
    rows_[at(role)].name = QString::fromUtf8(name);
    return *this;
}

MenuTable& MenuTable::rename(std::initializer_list<std::pair<const char*, const char*>> roleAndName)
{
    for (const auto& [role, name] : roleAndName)
        rename(role, name);
    return *this;
}

MenuTable& MenuTable::caption(const char* role, const char* caption)
{
    rows_[at(role)].caption = QString::fromUtf8(caption);
    return *this;
}

MenuTable& MenuTable::key(const char* role, const char* key)
{
    rows_[at(role)].key = QString::fromLatin1(key);
    return *this;
}

MenuTable& MenuTable::drop(std::initializer_list<const char*> roles)
{
    for (const char* role : roles) {
        const std::size_t a = at(role);
        rows_.erase(rows_.begin() + std::ptrdiff_t(a), rows_.begin() + std::ptrdiff_t(end(a)));
    }
    return *this;
}

MenuTable& MenuTable::replace(const char* role, std::vector<MenuRow> rows)
{
    const std::size_t a = at(role);
    const int depth = rows_[a].depth;
    rows_.erase(rows_.begin() + std::ptrdiff_t(a), rows_.begin() + std::ptrdiff_t(end(a)));
    insert(a, depth, std::move(rows));
    return *this;
}

MenuTable& MenuTable::after(const char* role, std::vector<MenuRow> rows)
{
    const std::size_t a = at(role);
    insert(end(a), rows_[a].depth, std::move(rows));
    return *this;
}

MenuTable& MenuTable::before(const char* role, std::vector<MenuRow> rows)
{
    const std::size_t a = at(role);
    insert(a, rows_[a].depth, std::move(rows));
    return *this;
}

MenuTable& MenuTable::pages(std::vector<MenuRow> rows)
{
    for (MenuRow& r : rows)
        r.page = r.caption != QLatin1String("-");
    const std::size_t help = at("mnuHelp");
    insert(end(help), 1, std::move(rows));
    return *this;
}

} // namespace vt::ui
