#pragma once
// An editor's compile-error jump below a line that word wrap shows in several
// rows: the editor is narrowed until its first line wraps, the error entry is
// double-clicked, and the caret's line and index are given back.

#include "controls/memo.h"

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace qzo::test {

inline std::pair<int, int> CaretAfterWrappedErrorJump(qzo::controls::TqzMemo* memo, QListWidget* errors,
                                                      const std::function<void()>& jump) {
    memo->setWrapMode(QsciScintilla::WrapCharacter);
    memo->resize(300, 300);
    QApplication::processEvents();
    EXPECT_GT(memo->RowCount(), memo->lines() + 1) << "the first line does not wrap";
    errors->setCurrentRow(0);
    jump();
    int line = -1, index = -1;
    memo->getCursorPosition(&line, &index);
    return {line, index};
}

}  // namespace qzo::test
