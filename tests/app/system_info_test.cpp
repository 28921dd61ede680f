#include "app/system_info.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace qzo::app;

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

QByteArray elfHeader(char elfClass) {
    QByteArray b("\x7F"
                 "ELF",
                 4);
    b.append(elfClass);
    b.append(QByteArray(59, '\0'));
    return b;
}

QByteArray peImage(const QByteArray& machine) {
    QByteArray b(128, '\0');
    b[0] = 'M';
    b[1] = 'Z';
    b.replace(100, 6, QByteArray("PE\0\0", 4) + machine);  // preceded by a zero byte
    return b;
}

}  // namespace

TEST(SystemInfo, BitnessComesFromTheElfClassOrThePeMachine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bits32 = QStringLiteral("32ビット"), bits64 = QStringLiteral("64ビット");
    EXPECT_EQ(GetFileBitness(writeFile(dir, "libclntsh32.so", elfHeader(1))), bits32);
    EXPECT_EQ(GetFileBitness(writeFile(dir, "libclntsh.so", elfHeader(2))), bits64);
    EXPECT_EQ(GetModuleBitness(writeFile(dir, "odd.so", elfHeader(3))), QStringLiteral("Unknown"));
    EXPECT_EQ(GetFileBitness(writeFile(dir, "oci32.dll", peImage(QByteArray("\x4C\x01", 2)))), bits32);
    EXPECT_EQ(GetFileBitness(writeFile(dir, "oci64.dll", peImage(QByteArray("\x64\x86", 2)))), bits64);
    EXPECT_EQ(GetFileBitness(writeFile(dir, "text.txt", "hello")), QStringLiteral("Unknown"));
    EXPECT_EQ(GetFileBitness(dir.filePath("missing.so")), QStringLiteral("Unknown"));
    // the test program itself
    EXPECT_EQ(GetFileBitness(QCoreApplication::applicationFilePath()), sizeof(void*) == 8 ? bits64 : bits32);
}

TEST(SystemInfo, KnownFileExtensions) {
    EXPECT_EQ(KnownFileExtensions().size(), 53);
    struct Case {
        const char* name;
        bool known;
    } cases[] = {
        {"report.XLSX", true}, {"/tmp/a.b/script.sql", true}, {"macro.qzmcr", true},     {"data.dmp", true},
        {"noext", false},      {"/tmp/a.sql/noext", false},   {"archive.tar.gz", false}, {"a.", false},
        {"a.sq", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasKnownFileExt(QString::fromLatin1(c.name)), c.known) << c.name;
}

TEST(SystemInfo, SystemFactsHaveTheirLinuxCounterparts) {
    EXPECT_EQ(GetOSText(5, QString()), QStringLiteral("Linux"));
    const QString arch = GetOSText(0, QString());
    EXPECT_TRUE(arch == QStringLiteral("64ビット") || arch == QStringLiteral("32ビット"));
    EXPECT_EQ(GetOSText(9, QString()),
              GetOSText(2, QString()) + u'.' + GetOSText(3, QString()) + u'.' + GetOSText(1, QString()));
    EXPECT_FALSE(GetOSText(2, QString()).isEmpty());
    EXPECT_EQ(GetOSText(6, QString()), QStringLiteral("0.0"));
    EXPECT_EQ(GetOSText(10, QStringLiteral("x")), QString());
    EXPECT_EQ(GetOSText(4, QString()), GetWindowsVersionText(QStringLiteral("Unknown")));

    EXPECT_EQ(GetUACState(), 0);
    EXPECT_EQ(IsUACEnabled(), QStringLiteral("未実装"));
    EXPECT_EQ(UACStateText(3), QStringLiteral("有効 かつ 管理者実行"));
    EXPECT_EQ(IsProcessElevated(QCoreApplication::applicationPid()), geteuid() == 0);
    EXPECT_FALSE(IsProcessElevated(-1));
    EXPECT_EQ(IsUserInLocalGroup(544),
              geteuid() == 0 || GetUserGroupText({}) == QStringLiteral("Administrator"));
    EXPECT_FALSE(IsUserInLocalGroup(552));
    EXPECT_FALSE(GetUserGroupText(QStringLiteral("none")).isEmpty());

    EXPECT_GT(GetMemoryStatus(), 16.0);
    QWidget w;
    EXPECT_EQ(GetWindowProcessId(&w), QCoreApplication::applicationPid());
    EXPECT_EQ(GetWindowProcessId(nullptr), 0);
    EXPECT_EQ(GetFileVersionValue(QCoreApplication::applicationFilePath(), 3, QStringLiteral("def")),
              QStringLiteral("def"));
    EXPECT_EQ(FileVersionKeyName(10), QStringLiteral("ProductVersion"));
}

namespace {
// A one-shot HTTP server that answers every request with the given head.
class HeadServer : public QTcpServer {
public:
    explicit HeadServer(QByteArray head) : m_head(std::move(head)) {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n\r\n"))
                        return;
                    s->write(m_head);
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/check.txt").arg(serverPort()); }

private:
    QByteArray m_head;
};
}  // namespace

TEST(SystemInfo, UrlLastModifiedReadsBothHeadersOrNothing) {
    HeadServer full("HTTP/1.1 200 OK\r\nLast-Modified: Wed, 21 Oct 2015 07:28:00 GMT\r\n"
                    "Content-Length: 1234\r\nConnection: close\r\n\r\n");
    ASSERT_TRUE(full.listen(QHostAddress::LocalHost));
    const TUrlInfo info = GetURLLastModified(full.url());
    EXPECT_EQ(info.LastModified, QDateTime(QDate(2015, 10, 21), QTime(7, 28), Qt::UTC).toLocalTime());
    EXPECT_EQ(info.LastModified.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(info.ContentLength, 1234);

    HeadServer noDate("HTTP/1.1 200 OK\r\nContent-Length: 10\r\nConnection: close\r\n\r\n");
    ASSERT_TRUE(noDate.listen(QHostAddress::LocalHost));
    const TUrlInfo none = GetURLLastModified(noDate.url());
    EXPECT_FALSE(none.LastModified.isValid());
    EXPECT_EQ(none.ContentLength, 0);

    HeadServer closed("");
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString gone = closed.url();
    closed.close();
    EXPECT_EQ(GetURLLastModified(gone, 3000).ContentLength, 0);
    EXPECT_EQ(GetURLLastModified(QStringLiteral("not a url"), 3000).ContentLength, 0);
}

TEST(SystemInfo, RecordCopiesAreDeep) {
    GTEXPTObjInf rec;
    rec.bCreate = true;
    rec.tEXPTInf.sDefDir = QStringLiteral("DATA_DIR");
    rec.tEXPTInf.wLocationInf << GTEXPTLocationInf{QStringLiteral("D1"), QStringLiteral("a.csv")};
    auto copy = NewExpObjInf(rec);
    rec.tEXPTInf.wLocationInf[0].sLocation = QStringLiteral("changed");
    EXPECT_TRUE(copy->bCreate);
    EXPECT_EQ(copy->tEXPTInf.sDefDir, QStringLiteral("DATA_DIR"));
    EXPECT_EQ(copy->tEXPTInf.wLocationInf.value(0).sLocation, QStringLiteral("a.csv"));

    GTIMPTObjInf imp;
    imp.tIMPTInf.sPri = QStringLiteral("HIGH");
    EXPECT_EQ(NewImpObjInf(imp)->tIMPTInf.sPri, QStringLiteral("HIGH"));
}
