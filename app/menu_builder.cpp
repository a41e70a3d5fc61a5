// BuildMenuBar: walks menu 128 recursively; every entry's trigger goes to DispatchCommand.
#include "menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "interaction/command_registry.h"
#include "interaction/command_table.h"

namespace orvane {
namespace {

// The command table's menu tree becomes Qt menus, with one QAction per command that dispatches its
// id when triggered. BuildMenuBar makes the top-level menus and AddItems fills each of them,
// calling itself for nested popups and passing the same action map and callback down. Labels keep
// the table's menu text, while status tips use the plain form.
QString Text(const MenuItem& item) {
    return QString::fromUtf8(MenuItemText(item, CurrentLanguage()));
}

QString PlainText(const MenuItem& item) {
    return QString::fromStdString(PlainMenuText(MenuItemText(item, CurrentLanguage())));
}

void AddItems(QMenu* menu, std::span<const MenuItem> items, const QString& submenuName,
              std::map<int, QAction*>& actions, const std::function<void()>& aboutToShow) {
    for (const MenuItem& item : items) {
        switch (item.kind) {
            case MenuItemKind::Separator:
                menu->addSeparator();
                break;
            case MenuItemKind::Popup: {
                QMenu* submenu = menu->addMenu(Text(item));
                // A QMenu emits aboutToShow only for itself, so submenus need their own connection
                // besides the one of the top-level menu.
                QObject::connect(submenu, &QMenu::aboutToShow, submenu, aboutToShow);
                // Only the nearest popup's name is passed on, so a tip carries one prefix however
                // deep the entry lies.
                AddItems(submenu, item.items, PlainText(item), actions, aboutToShow);
                break;
            }
            case MenuItemKind::Command: {
                QAction* action = menu->addAction(Text(item));
                // The lambda captures this copy of the id and so does not depend on the loop's
                // item.
                const int id = item.id;
                action->setData(id);
                // An icon given to the action can still show on a tool bar but stays out of the
                // menus.
                action->setIconVisibleInMenu(false);
                action->setStatusTip(submenuName.isEmpty()
                                         ? PlainText(item)
                                         : submenuName + QStringLiteral(": ") + PlainText(item));
                QObject::connect(action, &QAction::triggered, action,
                                 [id] { DispatchCommand(id); });
                // If an id occurs twice, both menu entries work but the map keeps the later
                // action.
                actions[id] = action;
                break;
            }
        }
    }
}

}  // namespace

void BuildMenuBar(QMenuBar* bar, std::map<int, QAction*>& actions,
                  const std::function<void()>& aboutToShow) {
    for (const MenuItem& popup : MainMenu()) {
        QMenu* menu = bar->addMenu(Text(popup));
        QObject::connect(menu, &QMenu::aboutToShow, menu, aboutToShow);
        // The empty name leaves the tips of entries directly in a top-level menu without a prefix.
        AddItems(menu, popup.items, QString(), actions, aboutToShow);
    }
}

}  // namespace orvane
