/*
 * Keeps a hash from each key to its item beside the tree widget. Each item also holds its key and
 * tag under two custom data roles, so key() and tag() can read them back from any item, such as
 * one a selection signal hands over.
 */
#include "platform/ui/KeyedTree.h"

namespace platform::ui {

namespace {
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kTagRole = Qt::UserRole + 2;
}  // namespace

KeyedTree::KeyedTree(QWidget* parent) : QTreeWidget(parent) { setHeaderHidden(true); }

QTreeWidgetItem* KeyedTree::addNode(const QString& parentKey, const QString& key, const QString& text,
                                    const QString& tag, const QIcon& icon) {
    // An empty key is refused as well as a duplicate one.
    if (key.isEmpty() || nodes_.contains(key))
        return nullptr;
    QTreeWidgetItem* parent = nullptr;
    if (!parentKey.isEmpty()) {
        parent = nodes_.value(parentKey);
        // An unknown parent key finds no item, and nothing is added.
        if (!parent)
            return nullptr;
    }
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setIcon(0, icon);
    item->setData(0, kKeyRole, key);
    item->setData(0, kTagRole, tag);
    nodes_.insert(key, item);
    return item;
}

QString KeyedTree::key(const QTreeWidgetItem* item) { return item ? item->data(0, kKeyRole).toString() : QString(); }

QString KeyedTree::tag(const QTreeWidgetItem* item) { return item ? item->data(0, kTagRole).toString() : QString(); }

void KeyedTree::clearNodes() {
    // The hash is emptied together with the items that clear() deletes, so it never keeps pointers
    // to deleted items.
    nodes_.clear();
    clear();
}

}  // namespace platform::ui
