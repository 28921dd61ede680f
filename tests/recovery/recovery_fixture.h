#pragma once
// The process's recovery store pointed at a folder of the test's own, and put
// back (every write done, no queued report left) when the test ends.

#include "recovery/recovery_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

// A process mark that is certainly gone: a child that has ended and been reaped.
inline qzo::platform::ProcessMark DeadProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return {child, 1, qzo::platform::currentMachine()};
}

class RecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        recovery().SetFolder(m_dir.filePath(QStringLiteral("recovery")));
        recovery().SetEnabled(true);
    }
    void TearDown() override {
        recovery().Flush();
        QCoreApplication::processEvents();
        recovery().SetFolder(qzo::recovery::TRecoveryStore::DefaultFolder());
        recovery().SetEnabled(true);
    }
    static qzo::recovery::TRecovery& recovery() { return qzo::recovery::TRecovery::instance(); }
    QString folder() const { return m_dir.filePath(QStringLiteral("recovery")); }
    // The entries in the store once every write asked for is done.
    QStringList entries() const {
        recovery().Flush();
        return QDir(folder()).entryList({QStringLiteral("*.qzr")}, QDir::Files, QDir::Name);
    }
    std::optional<qzo::recovery::TRecoveryEntry> entry(const QString& name) const {
        recovery().Flush();
        QFile f(folder() + QLatin1Char('/') + name);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return qzo::recovery::DecodeEntry(f.readAll());
    }

    QTemporaryDir m_dir;
};
