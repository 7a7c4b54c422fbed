#pragma once

#include <QPlainTextEdit>

namespace pelmora::mainwindow {

// The lines of a memo: none when it is empty.
inline int MemoLineCount(const QPlainTextEdit& memo) {
    return memo.document()->isEmpty() ? 0 : memo.document()->blockCount();
}

// Filling a list scrolls it when its lines do not all fit into its view.
inline bool ScrollsAfterFill(int lineCount, int viewHeight, int lineHeight) {
    return lineCount * lineHeight > viewHeight;
}

// After a resize a list shows a scroll bar when its height is less than
// (lines + 1) font heights.
inline bool NeedsScrollBarOnResize(int memoHeight, int lineCount, int fontHeight) {
    return memoHeight < (lineCount + 1) * fontHeight;
}

} // namespace pelmora::mainwindow
