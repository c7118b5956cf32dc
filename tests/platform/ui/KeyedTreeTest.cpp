/*
 * Tests KeyedTree, a tree widget whose nodes are found by unique string keys. addNode takes a
 * parent key (empty for a top-level node), the node's key, its text and an optional tag, and
 * returns null when it refuses.
 */
#include "platform/ui/KeyedTree.h"

#include <gtest/gtest.h>

using platform::ui::KeyedTree;

TEST(KeyedTree, FindsNodesByKeyAndKeepsTheirTags) {
    KeyedTree tree;
    ASSERT_NE(tree.addNode("", "Liv0", "Area", "A1"), nullptr);
    ASSERT_NE(tree.addNode("Liv0", "Liv11", "Zona Z01", "Z01"), nullptr);
    QTreeWidgetItem* point = tree.addNode("Liv11", "Liv2_1_12", "P12", "P12");
    ASSERT_NE(point, nullptr);

    EXPECT_EQ(tree.node("Liv2_1_12"), point);
    EXPECT_EQ(KeyedTree::tag(point), "P12");
    EXPECT_EQ(KeyedTree::key(point), "Liv2_1_12");
    EXPECT_EQ(KeyedTree::tag(point->parent()), "Z01");
    EXPECT_EQ(tree.node("Liv99"), nullptr);
}

TEST(KeyedTree, RefusesATakenKeyOrAnUnknownParent) {
    KeyedTree tree;
    tree.addNode("", "Liv0", "Area");
    QTreeWidgetItem* first = tree.addNode("Liv0", "Liv11", "first");
    // The duplicate key is refused, and the first node keeps the key.
    EXPECT_EQ(tree.addNode("Liv0", "Liv11", "second"), nullptr);
    EXPECT_EQ(tree.node("Liv11"), first);
    // The unknown parent "Liv7" adds nothing anywhere, so the top node still has one child.
    EXPECT_EQ(tree.addNode("Liv7", "Liv2_7_1", "orphan"), nullptr);
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 1);
}

TEST(KeyedTree, ClearingFreesTheKeys) {
    KeyedTree tree;
    tree.addNode("", "Liv0", "Area");
    // clearNodes also forgets the keys, so "Liv0" can be added again.
    tree.clearNodes();
    EXPECT_EQ(tree.node("Liv0"), nullptr);
    EXPECT_NE(tree.addNode("", "Liv0", "Area"), nullptr);
}
