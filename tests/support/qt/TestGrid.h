#pragma once
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/ui/FlexGrid.h"

namespace testsupport {

// A grid filled from rows of texts, read through its GridView as printing and export read
// a window's grid. Needs the test program's QApplication.
class TestGrid {
public:
    TestGrid(std::initializer_list<QStringList> rows) : TestGrid(std::vector<QStringList>(rows)) {}
    explicit TestGrid(const std::vector<QStringList>& rows) {
        int cols = 0;
        for (const QStringList& row : rows)
            cols = std::max(cols, static_cast<int>(row.size()));
        grid_.setRows(static_cast<int>(rows.size()));
        grid_.setCols(cols);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                grid_.setTextMatrix(r, c, rows[r][c]);
    }

    void setRowData(int row, long value) { grid_.setRowData(row, value); }
    const platform::ui::GridView& view() const { return viewOf(grid_); }

private:
    // The grid control is its own GridView, or shows one through view().
    template <typename Grid>
    static const platform::ui::GridView& viewOf(const Grid& grid) {
        if constexpr (requires { grid.view(); })
            return grid.view();
        else
            return grid;
    }

    platform::ui::FlexGrid grid_;
};

}  // namespace testsupport
