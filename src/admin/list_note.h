#pragma once
// A word in the middle of an empty list when its emptiness is no answer of the
// server: a page not read yet, or whose read did not finish, would otherwise
// look like one that found no rows. The note stands only while the list holds
// no row and goes by itself when rows come.

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QTreeWidget;

namespace qzo::admin {

class TListNote : public QObject {
    Q_OBJECT
public:
    explicit TListNote(QTreeWidget* list);

    // An empty text takes the note away.
    void SetText(const QString& text);
    QString Text() const { return m_text; }

    // The note as a window's own text: not read.
    static QString NotRead();

private:
    void Update();

    QPointer<QTreeWidget> m_list;
    QPointer<QLabel> m_label;
    QString m_text;
};

}  // namespace qzo::admin
