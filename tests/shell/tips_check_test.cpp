#include "shell/tips_check.h"

#include "app/catalog.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "platform/application.h"
#include "platform/module_loader.h"
#include "support/dialog_responder.h"
#include "support/restore_guard.h"
#include "support/settings_sandbox.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace qzo::app;
using namespace qzo::shell;

namespace {

// A small web server on loopback that answers every request with a fixed
// Last-Modified time, or holds the request unanswered.
class TipsServer : public QObject {
public:
    TipsServer() {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n") || hold)
                        return;
                    ++requests;
                    QByteArray answer =
                        "HTTP/1.1 " + status + "\r\nContent-Length: 120\r\nConnection: close\r\n";
                    if (lastModified.isValid())
                        answer +=
                            "Last-Modified: " +
                            QLocale::c()
                                .toString(lastModified.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"))
                                .toLatin1() +
                            " GMT\r\n";
                    socket->write(answer + "\r\n");
                    socket->disconnectFromHost();
                    m_request.clear();
                });
            }
        });
    }
    QString url() const {
        return QStringLiteral("http://127.0.0.1:%1/qzinfo.txt").arg(m_server.serverPort());
    }

    QDateTime lastModified;
    QByteArray status = "200 OK";
    bool hold = false;
    int requests = 0;

private:
    QTcpServer m_server;
    QByteArray m_request;
};

// An address where nothing listens.
QString deadUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/qzinfo.txt").arg(port);
}

class TipsCheckTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        G_Option.CheckInternet = true;
    }
    void setAddresses(const QString& check, const QString& page = QStringLiteral("https://tips.test/")) {
        TqzRegistry& reg = qzRegistry();
        ASSERT_TRUE(reg.OpenKey(kQzRegKey, true));
        reg.WriteString(QStringLiteral("QzInfoCheckURL"), check);
        reg.WriteString(QStringLiteral("QzInfoURL"), page);
        reg.CloseKey();
    }
    // Runs a check and waits for its end; the result of Finished.
    bool check(TQzInfoCheck& c) {
        QSignalSpy finished(&c, &TQzInfoCheck::Finished);
        c.Start();
        EXPECT_TRUE(c.Checking());
        EXPECT_TRUE(finished.wait(5000));
        EXPECT_FALSE(c.Checking());
        return !finished.isEmpty() && finished.first().first().toBool();
    }

    qzo::test::Restore<bool> m_keepCheck{G_Option.CheckInternet};
};

const QDateTime kFileTime(QDate(2024, 5, 1), QTime(10, 30, 0), Qt::UTC);

TEST_F(TipsCheckTest, NewerFileShowsTheMarkAndSameTimeDoesNot) {
    TipsServer server;
    server.lastModified = kFileTime;
    setAddresses(server.url());

    // Nothing stored yet: the page counts as new.
    TQzInfoCheck first;
    EXPECT_TRUE(check(first));
    EXPECT_TRUE(first.ExistUpFlg());
    EXPECT_TRUE(first.InternetConnected());

    TQzInfoCheck::SetStoredTime(kFileTime.addDays(-1));
    TQzInfoCheck newer;
    EXPECT_TRUE(check(newer));

    TQzInfoCheck::SetStoredTime(kFileTime);
    TQzInfoCheck same;
    EXPECT_FALSE(check(same));
    EXPECT_TRUE(same.ExistUpFlg());
    EXPECT_EQ(server.requests, 3);
}

TEST_F(TipsCheckTest, UnreachableWebWarnsOnceAndAMissingFileStaysQuiet) {
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(qzo::platform::mb::IDOK);
        setAddresses(deadUrl());
        TQzInfoCheck dead;
        EXPECT_FALSE(check(dead));
        EXPECT_FALSE(dead.InternetConnected());
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("インターネットに繋がりませんでした。\r\n"
                                 "現在、インターネットに接続できない環境でご利用の場合は\r\n"
                                 "オプション画面 - 詳細設定2 にて\r\n"
                                 "[Zentrove起動時にインターネットが利用可能かどうかをチェックする]の\r\n"
                                 "チェックをOFFにしてください。"));
        EXPECT_EQ(responder.messages()[0].icon(), qzo::platform::mb::ICONWARNING);
        // Once the web was unreachable, a later check of the run does not start.
        dead.Start();
        EXPECT_FALSE(dead.Checking());
    }

    qzo::test::ScriptedResponder responder;  // fails the test on any message
    TipsServer server;
    server.status = "404 Not Found";
    setAddresses(server.url());
    TQzInfoCheck missing;
    EXPECT_FALSE(check(missing));
    EXPECT_TRUE(missing.InternetConnected());
    EXPECT_FALSE(missing.ExistUpFlg());
}

TEST_F(TipsCheckTest, SilentServerTimesOutWithoutBlocking) {
    TipsServer server;
    server.hold = true;
    setAddresses(server.url());
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);  // no answer in time: the web counts as unreachable
    TQzInfoCheck c;
    c.TimeoutMs = 300;
    QElapsedTimer clock;
    clock.start();
    QSignalSpy finished(&c, &TQzInfoCheck::Finished);
    c.Start();
    EXPECT_LT(clock.elapsed(), 200) << "the start does not wait for the answer";
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_FALSE(c.InternetConnected());
}

TEST_F(TipsCheckTest, NoCheckWhenSwitchedOffOrWithoutAddress) {
    TipsServer server;
    setAddresses(server.url());
    G_Option.CheckInternet = false;
    TQzInfoCheck off;
    off.Start();
    EXPECT_FALSE(off.Checking());
    G_Option.CheckInternet = true;
    setAddresses(QString());  // an empty value counts as missing: the build default (none)
    TQzInfoCheck none;
    none.Start();
    EXPECT_FALSE(none.Checking());
    EXPECT_EQ(server.requests, 0);
}

TEST_F(TipsCheckTest, OpeningTheTipsKeepsTheFileTimeAndOpensThePage) {
    TipsServer server;
    server.lastModified = kFileTime;
    setAddresses(server.url(), QStringLiteral("https://tips.test/page"));
    TQzInfoCheck c;
    QList<QUrl> opened;
    qzo::app::CatalogSnapshot keepCatalog;
    qzo::app::catalog().Provide<qzo::app::SvcOpenUrl>([&](const QUrl& url) {
        opened << url;
        return true;
    });
    c.OpenTips();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 5000));
    EXPECT_EQ(opened.first(), QUrl(QStringLiteral("https://tips.test/page")));
    EXPECT_EQ(TQzInfoCheck::StoredTime(), kFileTime);

    // Unreachable: a warning and no page.
    setAddresses(deadUrl());
    opened.clear();
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    c.OpenTips();
    ASSERT_TRUE(QTest::qWaitFor([&] { return responder.messages().size() == 1; }, 5000));
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("インターネットに接続できませんでした。"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(TipsCheckTest, WithoutTheNetworkModuleTheCheckFailsAfterTheStartAndTheMenuSaysWhy) {
    TipsServer server;
    server.lastModified = kFileTime;
    QTemporaryDir empty;
    const qzo::platform::ModuleFolderOverride missing(empty.path());
    const QString why =
        QStringLiteral("ネットワーク機能のモジュール（%1/libqzo_network.so）が見つかりません。\r\n"
                       "プログラムをインストールし直してください。")
            .arg(empty.path());
    QList<QUrl> opened;
    qzo::app::CatalogSnapshot keepCatalog;
    qzo::app::catalog().Provide<qzo::app::SvcOpenUrl>([&](const QUrl& url) {
        opened << url;
        return true;
    });

    // The main window makes its check at its start: that alone needs no module.
    setAddresses(QString(), QStringLiteral("https://tips.test/page"));
    {
        qzo::test::ScriptedResponder quiet;
        TQzInfoCheck c;
        c.Start();
        EXPECT_FALSE(c.Checking());
    }

    setAddresses(server.url());
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    TQzInfoCheck c;
    QSignalSpy finished(&c, &TQzInfoCheck::Finished);
    c.Start();
    EXPECT_FALSE(c.Checking());
    EXPECT_TRUE(responder.messages().isEmpty()) << "the box comes after the start, as an answer would";
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(finished.first().first().toBool());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, why);
    EXPECT_EQ(responder.messages()[0].icon(), qzo::platform::mb::ICONWARNING);
    EXPECT_FALSE(c.InternetConnected());
    // Like a web that was unreachable: no later check of the run.
    c.Start();
    EXPECT_FALSE(c.Checking());

    // The menu item: the reason goes to the user, the page stays closed and the
    // stored time as it was.
    const QDateTime stored = TQzInfoCheck::StoredTime();
    try {
        c.OpenTips();
        ADD_FAILURE() << "the tips were asked for without the network module";
    } catch (const qzo::platform::Exception& e) {
        EXPECT_EQ(e.message(), why);
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(TQzInfoCheck::StoredTime(), stored);
    EXPECT_EQ(server.requests, 0);
}

}  // namespace
