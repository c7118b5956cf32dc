#pragma once
#include <QHash>
#include <QTreeWidget>

namespace platform::ui {

// A tree whose nodes are found by a text key, each node also carrying a tag.
// Keys are unique: adding a key already present adds nothing.
class KeyedTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit KeyedTree(QWidget* parent = nullptr);

    // Under the node of `parentKey`, or at the top when it is empty. Null when
    // the key is taken or the parent is unknown.
    QTreeWidgetItem* addNode(const QString& parentKey, const QString& key, const QString& text,
                             const QString& tag = QString(), const QIcon& icon = QIcon());
    QTreeWidgetItem* node(const QString& key) const { return nodes_.value(key); }
    static QString key(const QTreeWidgetItem* item);
    static QString tag(const QTreeWidgetItem* item);

    // Drops every node and every key.
    void clearNodes();

private:
    QHash<QString, QTreeWidgetItem*> nodes_;
};

}  // namespace platform::ui
