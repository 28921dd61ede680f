#pragma once
// What the user list and storage window tests share: answering the delete
// question's check boxes and selecting every row.

#include "controls/list_view.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <functional>

namespace qzo::admin::test {

// Answers a message dialog with check boxes: sets their states and records the
// message and the boxes' captions, and whether いいえ is the default button.
inline std::function<int(QDialog*)> checksAnswer(int result, QList<bool> states, QStringList* seen,
                                                 bool* noByDefault = nullptr) {
    return [=](QDialog* d) {
        if (noByDefault) {
            auto* no = d->findChild<QPushButton*>(QStringLiteral("No"));
            *noByDefault = no && no->isDefault();
        }
        if (seen)
            if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
                *seen << label->text().trimmed();
        for (int i = 0;; ++i) {
            auto* box = d->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i));
            if (!box)
                break;
            if (seen)
                *seen << box->text();
            if (i < states.size())
                box->setChecked(states[i]);
        }
        return result;
    };
}

inline void selectAll(qzo::controls::TqzListView* list) {
    for (int i = 0; i < list->ItemCount(); ++i)
        list->Items(i)->setSelected(true);
}

}  // namespace qzo::admin::test
