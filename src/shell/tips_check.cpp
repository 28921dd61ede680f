#include "shell/tips_check.h"

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "platform/dialogs.h"
#include "platform/registry.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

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

TQzInfoCheck::TQzInfoCheck(QObject* parent) : QObject(parent), m_net(new QNetworkAccessManager(this)) {}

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
    QNetworkRequest request{QUrl(CheckFileURL())};
    // Always ask the server, never a cached answer.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(TimeoutMs);
    QNetworkReply* reply = m_net->head(request);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        Answer answer;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        answer.connected = status.isValid();
        const int code = status.toInt();
        answer.lastModified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
        const qint64 size = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        answer.readable = code >= 200 && code < 300 && (answer.lastModified.isValid() || size > 0);
        if (!answer.lastModified.isValid())
            answer.lastModified = qzo::platform::fromOleDateTime(0);
        try {
            done(answer);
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
    Request([this, stored](const Answer& answer) {
        L_bCheckingQzInfo = false;
        L_bInternetConnected = answer.connected;
        if (!answer.connected) {
            // Said once: a later check of this run does not start again.
            emit Finished(false);
            ShowMessageBox(
                QStringList{
                    QStringLiteral("インターネットに繋がりませんでした。"),
                    QStringLiteral("現在、インターネットに接続できない環境でご利用の場合は"),
                    QStringLiteral("オプション画面 - 詳細設定2 にて"),
                    QStringLiteral("[Zentrove起動時にインターネットが利用可能かどうかをチェックする]の"),
                    QStringLiteral("チェックをOFFにしてください。")}
                    .join(QStringLiteral("\r\n")),
                qzo::platform::mb::ICONWARNING | qzo::platform::mb::OK);
            return;
        }
        L_bExistQzInfoUpFlg = answer.readable;
        if (L_bExistQzInfoUpFlg)
            L_bExistNewQzInfo = stored == DefaultStoredTime() || answer.lastModified > stored;
        emit Finished(L_bExistNewQzInfo);
    });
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
            ShowMessageBox(QStringLiteral("インターネットに接続できませんでした。"),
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
