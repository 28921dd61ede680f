// The SQL history files shared by running instances, and what a killed
// instance leaves behind.
#include "sql/sql_history.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace qzo::sql;

namespace {

const char* const kHistoryJob = "QZO_SQL_HISTORY_JOB";

// A second running instance: this test executable started again with a job in
// the environment (folder, text prefix, count). It adds that many entries to a
// ring of 200, one by one, before main runs, and exits.
const bool kHistoryJobDone = [] {
    const QStringList job = qEnvironmentVariable(kHistoryJob).split(QLatin1Char('|'));
    if (job.size() != 3)
        return false;
    QStringList index;
    try {
        for (int i = 0; i < job[2].toInt(); ++i)
            AddHistoryEntry(index, job[0], 200, job[1] + QString::number(i));
    } catch (...) {
        std::_Exit(1);
    }
    std::_Exit(0);
}();

std::unique_ptr<QProcess> startInstance(const QString& folder, const QString& prefix, int count) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kHistoryJob),
               QStringList{folder, prefix, QString::number(count)}.join(u'|'));
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {});
    return p;
}

void writeAt(const QString& path, const QByteArray& bytes, const QDateTime& when) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    ASSERT_TRUE(f.flush());  // written before the time is set, not at the close
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

QByteArray index(const QStringList& names) {
    QByteArray text("\xEF\xBB\xBF");
    for (const QString& n : names)
        text += n.toUtf8() + "\r\n";
    return text;
}

}  // namespace

TEST(SqlHistoryStorage, TwoInstancesAddingAtOnceLoseNoEntry) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    const int each = 30;
    std::vector<std::unique_ptr<QProcess>> running;
    running.push_back(startInstance(folder, QStringLiteral("first "), each));
    running.push_back(startInstance(folder, QStringLiteral("second "), each));
    for (auto& p : running) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    QStringList lines;
    ASSERT_TRUE(ReadIndexFile(folder + QStringLiteral("SQLLOG.IDX"), &lines));
    QSet<QString> texts;
    for (const QString& name : lines)
        texts.insert(ReadEntryFile(folder + name));
    EXPECT_EQ(lines.size(), 2 * each);
    EXPECT_EQ(texts.size(), 2 * each) << "an instance overwrote the other's entry";
}

// What a kill between the entry file and the index leaves: the entry without an
// index line, newer than the index. The next write puts it first; an entry that
// left the ring earlier stays out.
TEST(SqlHistoryStorage, AnEntryWrittenWithoutItsIndexLineIsIndexedAtTheNextWrite) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    const QDateTime t = QDateTime::currentDateTime().addSecs(-60);
    writeAt(folder + "SQLLOG4.SQL", "left the ring", t);
    writeAt(folder + "SQLLOG1.SQL", "oldest", t.addSecs(1));
    writeAt(folder + "SQLLOG2.SQL", "older", t.addSecs(2));
    // The ring of three was full: the oldest line went first, then the kill came
    // after the new text replaced its file.
    writeAt(folder + "SQLLOG.IDX", index({"SQLLOG2.SQL", "SQLLOG1.SQL"}), t.addSecs(10));
    writeAt(folder + "SQLLOG3.SQL", "killed before its index line", t.addSecs(11));

    QStringList memory;
    EXPECT_EQ(AddHistoryEntry(memory, folder, 4, QStringLiteral("next")), QStringLiteral("SQLLOG4.SQL"));
    EXPECT_EQ(memory, (QStringList{"SQLLOG4.SQL", "SQLLOG3.SQL", "SQLLOG2.SQL", "SQLLOG1.SQL"}));
    EXPECT_EQ(ReadEntryFile(folder + "SQLLOG3.SQL"), QStringLiteral("killed before its index line"));
    EXPECT_EQ(ReadEntryFile(folder + "SQLLOG4.SQL"), QStringLiteral("next"));
}

// A full ring takes its oldest name again: the new text never shows as the
// oldest entry, because the oldest line leaves the index before its file changes.
TEST(SqlHistoryStorage, TheOldestLineLeavesTheIndexBeforeItsFileIsReused) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    QStringList memory;
    for (const char* text : {"a", "b", "c"})
        AddHistoryEntry(memory, folder, 3, QString::fromLatin1(text));
    // Make the entry's write fail: the index then no longer lists the reused name.
    QFile::remove(folder + "SQLLOG1.SQL");
    ASSERT_TRUE(QDir().mkpath(folder + "SQLLOG1.SQL"));
    EXPECT_ANY_THROW(AddHistoryEntry(memory, folder, 3, QStringLiteral("d")));
    QStringList lines;
    ASSERT_TRUE(ReadIndexFile(folder + QStringLiteral("SQLLOG.IDX"), &lines));
    EXPECT_EQ(lines, (QStringList{"SQLLOG3.SQL", "SQLLOG2.SQL"}));
}
