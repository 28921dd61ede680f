#include "controls/console_memo.h"

#include "controls/memo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::controls;

namespace {

// A tool that prints CP932 text (as its NLS_LANG JA16SJIS says), a line in two
// pieces and a last line without a break, then fails.
const char* kTool = R"(#!/bin/sh
printf '\203\145\203\130\203\147\r\n'
printf 'split '; sleep 0.1; printf 'line\n'
printf 'last'
exit 2
)";

QString installTool(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("fake tool"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(kTool);
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

}  // namespace

TEST(ConsoleMemo, RunConsoleTool_AppendsEachLineAndKeepsTheCaretOnTheLastLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tool = installTool(dir);
    ASSERT_FALSE(tool.isEmpty());

    TqzMemo memo;
    memo.setText(QStringLiteral("before"));
    EXPECT_TRUE(RunConsoleTool(QLatin1Char('"') + tool + QLatin1Char('"'), &memo,
                               QStringLiteral("JAPANESE_JAPAN.JA16SJIS")));
    EXPECT_EQ(memo.lines(), 4);
    EXPECT_EQ(memo.text(0).trimmed(), QStringLiteral("before"));
    EXPECT_EQ(memo.text(1).trimmed(), QStringLiteral("テスト"));
    EXPECT_EQ(memo.text(2).trimmed(), QStringLiteral("split line"));
    EXPECT_EQ(memo.text(3), QStringLiteral("last"));
    int line = -1, index = -1;
    memo.getCursorPosition(&line, &index);
    EXPECT_EQ(line, 3);
    EXPECT_EQ(index, 0);

    EXPECT_FALSE(RunConsoleTool(dir.filePath(QStringLiteral("missing")), &memo, QString()));
    EXPECT_EQ(memo.lines(), 4);  // nothing shown for a tool that did not start
}

TEST(ConsoleMemo, MemoConsoleSink_OutlivesItsMemo) {
    auto* memo = new TqzMemo;
    const ConsoleLineSink sink = MemoConsoleSink(memo);
    sink(QStringLiteral("one"));
    EXPECT_EQ(memo->text(), QStringLiteral("one"));
    delete memo;
    sink(QStringLiteral("two"));  // the window closed during the run: ignored
}
