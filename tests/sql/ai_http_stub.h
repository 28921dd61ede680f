#pragma once
// A small HTTP server on loopback that stands in for the AI web service: it
// records each request (path, headers, body) and answers from a queue; an entry
// marked "hang" never answers, for time-outs.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <deque>

namespace qzo::test {

class AIHttpStub : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray contentType = "application/json; charset=UTF-8";
        QByteArray body;
        bool hang = false;
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray headers;
        QByteArray body;
    };

    AIHttpStub() {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                m_buffers[s] = {};
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Read(s); });
            }
        });
    }
    QString BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1/api/").arg(m_server.serverPort()); }

    void Queue(Answer a) { m_answers.push_back(std::move(a)); }
    void QueueJson(const QByteArray& json, int status = 200) {
        Queue({status, "application/json; charset=UTF-8", json});
    }

    QList<Request> requests;

private:
    void Read(QTcpSocket* s) {
        QByteArray& buf = m_buffers[s];
        buf += s->readAll();
        const int end = buf.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buf.left(end);
        int length = 0;
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toInt();
        if (buf.size() < end + 4 + length)
            return;
        Request r;
        const QList<QByteArray> first = head.left(head.indexOf("\r\n")).split(' ');
        r.method = first.value(0);
        r.path = first.value(1);
        r.headers = head;
        r.body = buf.mid(end + 4, length);
        buf.clear();
        requests.append(r);
        Answer a = m_answers.empty() ? Answer{404, "text/plain", "none"} : m_answers.front();
        if (!m_answers.empty())
            m_answers.pop_front();
        if (a.hang)
            return;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Type: " + a.contentType +
                         "\r\nContent-Length: " + QByteArray::number(a.body.size()) +
                         "\r\nConnection: close\r\n\r\n" + a.body;
        s->write(out);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    std::deque<Answer> m_answers;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

}  // namespace qzo::test
