#include "admin/list_note.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qzo::admin {

TListNote::TListNote(QTreeWidget* list) : QObject(list), m_list(list) {
    QWidget* viewport = list->viewport();
    auto* layout = new QVBoxLayout(viewport);
    m_label = new QLabel(viewport);
    m_label->setObjectName(QStringLiteral("lblNote"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setEnabled(false);  // the disabled text colour of the scheme
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_label);
    m_label->hide();
    // The label is the connections' context: the list's model, which goes
    // after the viewport and its label, empties itself as it goes.
    QAbstractItemModel* model = list->model();
    const auto update = [this] { Update(); };
    connect(model, &QAbstractItemModel::rowsInserted, m_label, update);
    connect(model, &QAbstractItemModel::rowsRemoved, m_label, update);
    connect(model, &QAbstractItemModel::modelReset, m_label, update);
}

void TListNote::SetText(const QString& text) {
    m_text = text;
    if (m_label)
        m_label->setText(text);
    Update();
}

QString TListNote::NotRead() {
    return tr("読み込まれていません。");
}

void TListNote::Update() {
    if (m_list && m_label)
        m_label->setVisible(!m_text.isEmpty() && m_list->topLevelItemCount() == 0);
}

}  // namespace qzo::admin
