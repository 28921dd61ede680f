#pragma once
// The tips check: whether the tips page on the web changed since the user last
// opened it. The check asks the web server for the last-modified time of a small
// check file; when it is later than the time kept in NewQzInfoTime (or nothing is
// kept), the tips menu item gets its mark. Opening the tips page keeps the file's
// time. Requests are asynchronous with a short timeout, so neither the start nor
// the menu ever waits for the network; a failed check only leaves the mark off.
// The requests go through the network module, loaded at the first request, not
// when the check is made.

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <list>
#include <memory>

namespace qzo::platform::net {
class Exchange;
class Session;
}  // namespace qzo::platform::net

namespace qzo::shell {

class TQzInfoCheck : public QObject {
    Q_OBJECT
public:
    explicit TQzInfoCheck(QObject* parent = nullptr);
    ~TQzInfoCheck() override;

    // The two addresses: registry values "QzInfoCheckURL" (the check file) and
    // "QzInfoURL" (the tips page) below the program's key, else the build's
    // defaults (QZO_QZINFO_CHECK_URL, QZO_QZINFO_URL); empty when neither is set.
    static QString CheckFileURL();
    static QString TipsPageURL();

    // The stored time when nothing was stored: 2000/01/01 00:00:00 (local time).
    static QDateTime DefaultStoredTime();
    // NewQzInfoTime (the default when missing).
    static QDateTime StoredTime();
    static void SetStoredTime(const QDateTime& time);

    // Starts the check (prcCheckQZInfoUpdated). Does nothing while one is running,
    // when CheckInternet is off or without a check address, and after a failed
    // check (only the first check of a run starts regardless). Without the
    // network module the check fails as one that reached nobody, and the box says
    // why.
    void Start();
    // The tips menu item: asks for the file's time, keeps it when newer, and opens
    // the tips page. Says so when the web cannot be reached; throws, in words for
    // the user, when the network module cannot be loaded.
    void OpenTips();

    bool Checking() const { return L_bCheckingQzInfo; }
    bool InternetConnected() const { return L_bInternetConnected; }
    bool ExistUpFlg() const { return L_bExistQzInfoUpFlg; }

    int TimeoutMs = 5000;

signals:
    // A check has ended; newer tells whether the mark is to be shown.
    void Finished(bool newer);

private:
    struct Answer {
        bool connected = false;  // a server answered at all
        bool readable = false;   // the check file's time and size were read
        QDateTime lastModified;
    };
    void Request(std::function<void(const Answer&)> done);

    std::unique_ptr<qzo::platform::net::Session> m_session;
    // The requests under way (the check and the menu's may overlap).
    std::list<std::unique_ptr<qzo::platform::net::Exchange>> m_exchanges;
    bool L_bQzInfoInitCheck = true;
    bool L_bCheckingQzInfo = false;
    bool L_bInternetConnected = false;
    bool L_bExistQzInfoUpFlg = false;
    bool L_bExistNewQzInfo = false;
};

}  // namespace qzo::shell
