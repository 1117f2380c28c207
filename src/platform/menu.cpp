#include "menu.h"
#include "control.h"
#include "form.h"
#include "services.h"
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace vt {

namespace {

// A menu shows its shortcuts as the designs write them ("Shift+Del",
// "Ctrl+Ins"), not with the key names of the Italian catalogue ("Canc"),
// which would mix two languages on one line.
class DesignKeyNames : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "QShortcut") == 0 ? QString::fromLatin1(source) : QString();
    }
};

void keepDesignKeyNames()
{
    // Installed after the catalogue, so it answers first; once for the run.
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = QCoreApplication::installTranslator(new DesignKeyNames(QCoreApplication::instance()));
}

} // namespace

QString toQtShortcut(const QString& s)
{
    if (s.isEmpty())
        return s;
    // Compiled once: compiling both for every menu item was most of what
    // building a window's menus cost.
    static const QRegularExpression del(QStringLiteral("\\bDel\\b")), ins(QStringLiteral("\\bIns\\b"));
    QString t = s;
    t.replace(del, QStringLiteral("Delete"));
    t.replace(ins, QStringLiteral("Insert"));
    return t;
}

MenuItem::MenuItem(Form* form, QObject* owner, const QString& name, const QString& caption, MenuItem* parent,
                   const QString& shortcut)
    : QObject(owner), form_(form), name_(name), caption_(caption), shortcut_(shortcut), parent_(parent)
{
    setObjectName(name);
    if (parent_)
        parent_->children_.push_back(this);
}

MenuItem::~MenuItem() = default;

void MenuItem::click()
{
    if (!onClick)
        return;
    const HandlerRun run(&onClick, [this] { return form_->name() + '.' + name_ + QLatin1String(" Click"); });
    const FormRun pick(form_);
    onClick();
}

bool MenuItem::pickable() const
{
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->enabled_ || !m->visible_)
            return false;
    return !isSeparator();
}

bool MenuItem::userPick()
{
    if (!pickable())
        return false;
    // A command leaves the cell being typed: it is taken first, and a value
    // its field refuses keeps the cell open instead of running the command.
    if (form_ && !settleTypingIn(*form_))
        return true;
    click();
    return true;
}

void MenuItem::setCaption(const QString& s)
{
    caption_ = s;
    refresh();
}
void MenuItem::setChecked(bool on)
{
    checked_ = on;
    refresh();
}
void MenuItem::setEnabled(bool on)
{
    enabled_ = on;
    refresh();
}
void MenuItem::setVisible(bool on)
{
    visible_ = on;
    refresh();
}

void MenuItem::attach(QMenuBar* bar)
{
    keepDesignKeyNames();
    // Top-level items become menus of the bar; items with children submenus.
    auto build = [](auto& self, MenuItem* item, QWidget* into) -> void {
        if (!item->children_.empty()) {
            item->menu_ = new QMenu(item->caption_, into);
            // Two separators in a row are two lines, as the designs draw them.
            item->menu_->setSeparatorsCollapsible(false);
            item->action_ = item->menu_->menuAction();
            for (MenuItem* c : item->children_)
                self(self, c, item->menu_);
        } else if (item->isSeparator()) {
            item->action_ = new QAction(into);
            item->action_->setSeparator(true);
        } else {
            item->action_ = new QAction(item->caption_, into);
            QObject::connect(item->action_, &QAction::triggered, item, [item] {
                QPointer<MenuItem> alive(item);
                dispatch([item] { item->userPick(); });
                if (alive)
                    alive->refresh(); // the tick is the handler's to set, not Qt's
            });
            const QString sc = toQtShortcut(item->shortcut_);
            if (!sc.isEmpty()) {
                item->action_->setShortcut(QKeySequence(sc));
                item->action_->setShortcutContext(Qt::WindowShortcut);
            }
        }
        into->addAction(item->action_);
        item->refresh();
    };
    build(build, this, bar);
}

void MenuItem::refresh()
{
    if (!action_)
        return;
    // A separator is a plain line: its "-" is no text to show.
    action_->setText(action_->isSeparator() ? QString() : caption_);
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
    action_->setEnabled(enabled_);
    action_->setVisible(visible_);
}

} // namespace vt
