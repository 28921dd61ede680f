#include "shell/tips_check.h"

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/network.h"
#include "platform/registry.h"

#include <QDesktopServices>

using namespace qzo::app;

namespace qzo::shell {

namespace {

#ifdef QZO_QZINFO_CHECK_URL
const char* const kDefaultCheckURL = QZO_QZINFO_CHECK_URL;
#else
const char* const kDefaultCheckURL = "";
#endif
#ifdef QZO_QZINFO_URL
const char* const kDefaultTipsURL = QZO_QZINFO_URL;
#else
const char* const kDefaultTipsURL = "";
#endif

QString readAddress(const QString& name, const char* fallback) {
    TqzRegistry reg;
    reg.SetAccess(qzo::platform::Registry::Access::Read);
    QString value;
    try {
        if (reg.OpenKeyReadOnly(kQzRegKey)) {
            value = reg.GetString(name, QString());
            reg.CloseKey();
        }
    } catch (...) {
        value.clear();
    }
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

}  // namespace

TQzInfoCheck::TQzInfoCheck(QObject* parent) : QObject(parent) {}

// The requests go first (dropped without their callbacks), then their session.
TQzInfoCheck::~TQzInfoCheck() {
    m_exchanges.clear();
}

QString TQzInfoCheck::CheckFileURL() {
    return readAddress(QStringLiteral("QzInfoCheckURL"), kDefaultCheckURL);
}

QString TQzInfoCheck::TipsPageURL() {
    return readAddress(QStringLiteral("QzInfoURL"), kDefaultTipsURL);
}

QDateTime TQzInfoCheck::DefaultStoredTime() {
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0));
}

QDateTime TQzInfoCheck::StoredTime() {
    TqzRegistry reg;
    const double def = qzo::platform::toOleDateTime(DefaultStoredTime());
    double stored = 0;
    try {
        if (!reg.OpenKey(kQzRegKey, true))
            return qzo::platform::fromOleDateTime(0);
        stored = reg.GetDateTime(QStringLiteral("NewQzInfoTime"), def);
        reg.CloseKey();
    } catch (...) {
        return qzo::platform::fromOleDateTime(0);
    }
    // The stored double carries rounding below a second; the web's times are whole seconds.
    const QDateTime time = qzo::platform::fromOleDateTime(stored);
    return QDateTime::fromSecsSinceEpoch((time.toMSecsSinceEpoch() + 500) / 1000);
}

void TQzInfoCheck::SetStoredTime(const QDateTime& time) {
    TqzRegistry reg;
    if (!reg.OpenKey(kQzRegKey, true))
        return;
    reg.WriteDateTime(QStringLiteral("NewQzInfoTime"), qzo::platform::toOleDateTime(time.toLocalTime()));
    reg.CloseKey();
}

void TQzInfoCheck::Request(std::function<void(const Answer&)> done) {
    namespace net = qzo::platform::net;
    if (!m_session)
        m_session = net::network().NewSession(net::Proxy::Application);
    net::Request request;
    request.url = QUrl(CheckFileURL());
    request.alwaysNetwork = true;  // always ask the server, never a cached answer
    request.transferTimeoutMs = TimeoutMs;
    const auto at = m_exchanges.insert(m_exchanges.end(), nullptr);
    *at = m_session->Send(request, {}, [this, at, done = std::move(done)](const net::Answer& reply) {
        Answer answer;
        answer.connected = reply.status.has_value();
        const int code = reply.status.value_or(0);
        answer.lastModified = reply.lastModified;
        const qint64 size = reply.contentLength.value_or(0);
        answer.readable = code >= 200 && code < 300 && (answer.lastModified.isValid() || size > 0);
        if (!answer.lastModified.isValid())
            answer.lastModified = qzo::platform::fromOleDateTime(0);
        const auto callback = done;  // outlives the exchange, which goes now
        m_exchanges.erase(at);
        try {
            callback(answer);
        } catch (...) {
            // a failed check only leaves the mark as it is
        }
    });
}

void TQzInfoCheck::Start() {
    if (L_bCheckingQzInfo || !G_Option.CheckInternet)
        return;
    if (!((L_bQzInfoInitCheck || L_bInternetConnected) && (L_bQzInfoInitCheck || L_bExistQzInfoUpFlg)))
        return;
    if (CheckFileURL().isEmpty())
        return;
    L_bCheckingQzInfo = true;
    L_bQzInfoInitCheck = false;
    L_bExistNewQzInfo = false;
    const QDateTime stored = StoredTime();
    try {
        Request([this, stored](const Answer& answer) {
            L_bCheckingQzInfo = false;
            L_bInternetConnected = answer.connected;
            if (!answer.connected) {
                // Said once: a later check of this run does not start again.
                emit Finished(false);
                ShowMessageBox(
                    QStringList{tr("インターネットに繋がりませんでした。"),
                                tr("現在、インターネットに接続できない環境でご利用の場合は"),
                                tr("オプション画面 - 詳細設定2 にて"),
                                tr("[Zentrove起動時にインターネットが利用可能かどうかをチェックする]の"),
                                tr("チェックをOFFにしてください。")}
                        .join(QStringLiteral("\r\n")),
                    qzo::platform::mb::ICONWARNING | qzo::platform::mb::OK);
                return;
            }
            L_bExistQzInfoUpFlg = answer.readable;
            if (L_bExistQzInfoUpFlg)
                L_bExistNewQzInfo = stored == DefaultStoredTime() || answer.lastModified > stored;
            emit Finished(L_bExistNewQzInfo);
        });
    } catch (const qzo::Error& e) {
        // Without the network module nothing can be asked: the check ends as one
        // that reached nobody, after the start, as an answer would.
        L_bCheckingQzInfo = false;
        L_bInternetConnected = false;
        QMetaObject::invokeMethod(
            this,
            [this, message = e.message()] {
                emit Finished(false);
                ShowMessageBox(message, qzo::platform::mb::ICONWARNING | qzo::platform::mb::OK);
            },
            Qt::QueuedConnection);
    }
}

void TQzInfoCheck::OpenTips() {
    if (CheckFileURL().isEmpty()) {
        const QString page = TipsPageURL();
        if (!page.isEmpty())
            qzo::app::catalog().Get<qzo::app::SvcOpenUrl>()(QUrl(page));
        return;
    }
    const QDateTime stored = StoredTime();
    Request([this, stored](const Answer& answer) {
        L_bInternetConnected = answer.connected;
        if (!answer.connected) {
            ShowMessageBox(tr("インターネットに接続できませんでした。"),
                           qzo::platform::mb::ICONWARNING | qzo::platform::mb::OK);
            return;
        }
        L_bExistQzInfoUpFlg = answer.readable;
        if (L_bExistQzInfoUpFlg && (stored == DefaultStoredTime() || stored < answer.lastModified)) {
            SetStoredTime(answer.lastModified);
            L_bExistNewQzInfo = false;
        }
        const QString page = TipsPageURL();
        if (!page.isEmpty())
            qzo::app::catalog().Get<qzo::app::SvcOpenUrl>()(QUrl(page));
    });
}

}  // namespace qzo::shell
