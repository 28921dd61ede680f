// The value files of the template rule are whatever stands in DATAGEN under a
// listed or stored name: only a regular file of a bounded size is read. A FIFO
// would hold the run (and the window) until some writer came, a link could lead
// out of the folder, and a huge file would be read whole into memory.

#include "tools/testdata/col_params.h"
#include "tools/testdata/value_gen.h"

#include "app/startup.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

using namespace qzo::app;
using namespace qzo::tools;

namespace {

class TestDataValueFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_saved = G_sDataDir;
        G_sDataDir = m_dir.path() + QLatin1Char('/');
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("DATAGEN")));
        write(QStringLiteral("DATAGEN/ok.txt"), "A\nB\n");
        write(QStringLiteral("secret.txt"), "password\n");
    }
    void TearDown() override { G_sDataDir = m_saved; }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(m_dir.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QString datagen(const QString& name) const { return m_dir.path() + QStringLiteral("/DATAGEN/") + name; }
    // A rule whose first file was read as ok.txt, now named name.
    static TColParams ruleAfterOk(const QString& name) {
        TColParams c;
        c.ColumnName = QStringLiteral("NAME");
        c.DataType = QStringLiteral("VARCHAR2");
        c.Length = 20;
        c.SetType = stTemplate;
        c.TemplateName1 = QStringLiteral("ok");
        EXPECT_TRUE(ReadTemplateFiles(c));
        c.TemplateName1 = name;
        return c;
    }

    QTemporaryDir m_dir;
    QString m_saved;
};

}  // namespace

TEST_F(TestDataValueFiles, OnlyARegularFileOfBoundedSizeIsRead) {
    // A link out of the folder, and a sparse file one byte over the bound.
    ASSERT_TRUE(
        QFile::link(m_dir.path() + QStringLiteral("/secret.txt"), datagen(QStringLiteral("link.txt"))));
    {
        QFile big(datagen(QStringLiteral("big.txt")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(qzo::platform::kMaxDocumentBytes + 1));
    }
    for (const char* name : {"link", "big"}) {
        SCOPED_TRACE(name);
        TColParams c = ruleAfterOk(QString::fromLatin1(name));
        EXPECT_FALSE(ReadTemplateFiles(c));
        EXPECT_EQ(c.Template1, (QStringList{"A", "B"})) << "the lines read before stay";
    }
}

TEST_F(TestDataValueFiles, AFifoIsRefusedWithoutWaitingForAWriter) {
    const QByteArray fifo = QFile::encodeName(datagen(QStringLiteral("pipe.txt")));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // A writer that comes only once somebody opens the FIFO to read: a reader
    // that opened it would get its line (and without the writer wait forever).
    std::thread writer([fifo] {
        // A reader that only looks (opens without waiting, sees a FIFO,
        // closes) may let the open through and be gone before the write: the
        // write then fails instead of raising SIGPIPE for the whole test run.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const int fd = ::open(fifo.constData(), O_WRONLY);
        if (fd >= 0) {
            const ssize_t n = ::write(fd, "W\n", 2);
            (void)n;
            ::close(fd);
        }
    });
    TColParams c = ruleAfterOk(QStringLiteral("pipe"));
    const bool read = ReadTemplateFiles(c);
    // Lets the writer's open return, whatever the reader did.
    const int unblock = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (unblock >= 0)
        ::close(unblock);
    EXPECT_FALSE(read);
    EXPECT_EQ(c.Template1, (QStringList{"A", "B"}));
}
