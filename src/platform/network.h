#pragma once
// HTTP requests and the network's state, for the AI service client, the tips
// check and the system facts. They come from the network module
// (libqzo_network.so, src/modules/network), which alone links Qt Network and is
// loaded when network() is first called: the program starts without Qt Network
// and the nine Kerberos, GSSAPI and proxy libraries it brings along.
//
// Everything here runs on the calling thread's event loop; the module's objects
// are made and used on one thread.

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace qzo::platform::net {

enum class Method { Head, Post };

struct Request {
    Method method = Method::Head;
    QUrl url;
    QByteArray contentType;  // the body's Content-Type (POST)
    QByteArray body;
    // The time-out of the transfer (nothing received for that long ends it as
    // Failure::Canceled); 0 for none.
    int transferTimeoutMs = 0;
    // Ask the server, never a cached answer.
    bool alwaysNetwork = false;
};

// How an exchange ended short of an HTTP answer. The network's own errors
// that mean no route out (host not found, no network, a network failure) are
// NoRoute; an abort and the transfer time-out are Canceled.
enum class Failure { None, NoRoute, Timeout, Canceled, Other };

struct Answer {
    Failure failure = Failure::None;
    std::optional<int> status;  // the HTTP status; none when no server answered
    QByteArray body;
    QString contentType;                  // the Content-Type header, as sent
    QDateTime lastModified;               // the Last-Modified header; invalid when missing or unreadable
    std::optional<qint64> contentLength;  // the Content-Length header
};

// One request under way. Abort() ends it (its finished callback follows, with
// Failure::Canceled); destroying it drops the request without any callback.
class Exchange {
public:
    virtual ~Exchange() = default;
    virtual void Abort() = 0;
};

// Which proxy a session's requests go through.
enum class Proxy {
    Application,  // the application's proxy (none unless the program sets one)
    System,       // the system's proxy settings, for this session alone
};

// A group of requests sharing their connections (one network access manager).
// It is not destroyed from inside one of its own callbacks.
class Session {
public:
    virtual ~Session() = default;
    // Sends the request: sent() when it has gone out whole, finished() once with
    // the answer. Neither is called after the exchange or the session is gone.
    virtual std::unique_ptr<Exchange> Send(const Request& request, std::function<void()> sent,
                                           std::function<void(const Answer&)> finished) = 0;
};

// What the network module gives.
class NetworkModule {
public:
    virtual ~NetworkModule() = default;
    virtual std::unique_ptr<Session> NewSession(Proxy proxy) = 0;
    // Whether the system reports a connection to the internet (or, without that
    // information, whether a network interface other than loopback is up).
    virtual bool IsInternetConnected() = 0;
};

// The loaded network module; throws platform::Exception, in words for the user,
// when it cannot be loaded.
NetworkModule& network();

}  // namespace qzo::platform::net

// The IID names the interface's version: a change of the interface takes the next
// number, here and in the module's metadata.
Q_DECLARE_INTERFACE(qzo::platform::net::NetworkModule, "io.github.qzo.NetworkModule/1")
