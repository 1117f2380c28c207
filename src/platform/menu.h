#pragma once
// Menu items: captions with "&" access keys, separators ("-"), ticks,
// shortcut keys given apart from the caption (a caption that merely contains
// "F1" is no shortcut), submenus. A menu item's command is callable from code.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace vt {

class Form;

class MenuItem : public QObject {
public:
    MenuItem(Form* form, QObject* owner, const QString& name, const QString& caption, MenuItem* parent,
             const QString& shortcut);
    ~MenuItem() override;

    const QString& name() const { return name_; }
    QString caption() const { return caption_; }
    void setCaption(const QString& s);
    bool checked() const { return checked_; }
    void setChecked(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    // "F1".."F12", "Ctrl+G", "Ctrl+F5", "Shift+Del", "Ctrl+Ins", "Shift+Ins"; empty = none.
    const QString& shortcut() const { return shortcut_; }
    bool isSeparator() const { return caption_ == QLatin1String("-"); }
    MenuItem* parentItem() const { return parent_; }
    const std::vector<MenuItem*>& items() const { return children_; }

    std::function<void()> onClick;
    // The item's command, as a click on it runs it.
    void click();
    // As the user picks it: only when it and its menus are enabled and visible.
    bool userPick();
    // Whether userPick would run it: it and its menus enabled and visible.
    bool pickable() const;

    void attach(QMenuBar* bar);

private:
    void refresh();
    Form* form_;
    QString name_, caption_, shortcut_;
    MenuItem* parent_;
    std::vector<MenuItem*> children_;
    bool checked_ = false, enabled_ = true, visible_ = true;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
};

// "Shift+Del" -> a key sequence text Qt understands; empty when unknown.
QString toQtShortcut(const QString& designShortcut);

} // namespace vt
