// The network module (libqzo_network.so): the program's HTTP requests and the
// network's state over Qt Network. It links Qt only; the program loads it when
// it first needs the network (platform/network.h).

#include "platform/network.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QtPlugin>

namespace {

using namespace qzo::platform::net;

Failure FailureOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::NoError: return Failure::None;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: return Failure::NoRoute;
    case QNetworkReply::TimeoutError: return Failure::Timeout;
    case QNetworkReply::OperationCanceledError: return Failure::Canceled;
    default: return Failure::Other;
    }
}

Answer AnswerOf(QNetworkReply* reply) {
    Answer answer;
    answer.failure = FailureOf(reply->error());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        answer.status = status.toInt();
    answer.body = reply->readAll();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    const QVariant modified = reply->header(QNetworkRequest::LastModifiedHeader);
    if (modified.isValid())
        answer.lastModified = modified.toDateTime();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid())
        answer.contentLength = length.toLongLong();
    return answer;
}

class ReplyExchange final : public Exchange {
public:
    ReplyExchange(QNetworkReply* reply, std::function<void()> sent,
                  std::function<void(const Answer&)> finished)
        : m_reply(reply) {
        m_sent = QObject::connect(reply, &QNetworkReply::requestSent, reply, [sent = std::move(sent)] {
            if (sent)
                sent();
        });
        m_finished = QObject::connect(reply, &QNetworkReply::finished, reply,
                                      [this, reply, finished = std::move(finished)] {
                                          // The callback may destroy this exchange: from here on it has no
                                          // reply.
                                          m_reply = nullptr;
                                          reply->deleteLater();
                                          const Answer answer = AnswerOf(reply);
                                          if (finished)
                                              finished(answer);
                                      });
    }
    ~ReplyExchange() override {
        if (m_reply) {
            // Only our own connections: the manager keeps its own to the reply.
            QObject::disconnect(m_sent);
            QObject::disconnect(m_finished);
            m_reply->abort();
            m_reply->deleteLater();
        }
    }
    void Abort() override {
        if (m_reply)
            m_reply->abort();  // its finished signal follows
    }

private:
    QPointer<QNetworkReply> m_reply;
    QMetaObject::Connection m_sent;
    QMetaObject::Connection m_finished;
};

// The system's proxy settings for one session's requests, without changing the
// application-wide proxy.
class SystemProxyFactory : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return systemProxyForQuery(query);
    }
};

class ManagerSession final : public Session {
public:
    explicit ManagerSession(Proxy proxy) {
        if (proxy == Proxy::System)
            m_manager.setProxyFactory(new SystemProxyFactory);  // the manager owns it
    }
    std::unique_ptr<Exchange> Send(const Request& request, std::function<void()> sent,
                                   std::function<void(const Answer&)> finished) override {
        QNetworkRequest r(request.url);
        if (!request.contentType.isEmpty())
            r.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromLatin1(request.contentType));
        if (request.alwaysNetwork)
            r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        r.setTransferTimeout(request.transferTimeoutMs);
        QNetworkReply* reply =
            request.method == Method::Post ? m_manager.post(r, request.body) : m_manager.head(r);
        return std::make_unique<ReplyExchange>(reply, std::move(sent), std::move(finished));
    }

private:
    QNetworkAccessManager m_manager;
};

}  // namespace

class NetworkPlugin : public QObject, public NetworkModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "io.github.qzo.NetworkModule/1")
    Q_INTERFACES(qzo::platform::net::NetworkModule)
public:
    std::unique_ptr<Session> NewSession(Proxy proxy) override {
        return std::make_unique<ManagerSession>(proxy);
    }

    bool IsInternetConnected() override {
        if (QNetworkInformation::instance() || QNetworkInformation::loadDefaultBackend()) {
            if (QNetworkInformation* info = QNetworkInformation::instance();
                info && info->supports(QNetworkInformation::Feature::Reachability) &&
                info->reachability() != QNetworkInformation::Reachability::Unknown)
                return info->reachability() == QNetworkInformation::Reachability::Online;
        }
        for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
            const auto flags = nic.flags();
            if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::IsRunning) &&
                !(flags & QNetworkInterface::IsLoopBack) && !nic.addressEntries().isEmpty())
                return true;
        }
        return false;
    }
};

#include "network_module.moc"
