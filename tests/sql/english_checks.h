#pragma once
// Checks of a window built in English: no Japanese text of its own left, and
// no accelerator letter given twice within one menu or one dialog.

#include "support/english_interface.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QMap>
#include <QMenu>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace qzo::test {

// Passes when the window shows no Japanese text but those of `others` (texts
// made by other folders); names each one left.
inline ::testing::AssertionResult NoOwnJapanese(const QWidget* window, const QStringList& others) {
    QStringList left;
    for (const QString& found : JapaneseTextsIn(window)) {
        const QString text = found.section(QStringLiteral(": "), 1);
        if (!others.contains(text))
            left << found;
    }
    if (left.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "still Japanese:\n" << left.join(QLatin1Char('\n')).toStdString();
}

// Passes when no two entries of a menu of the window, nor two buttons of a
// dialog, share an accelerator letter; names each clash.
inline ::testing::AssertionResult UniqueAccelerators(const QWidget* window) {
    QStringList clashes;
    const auto check = [&clashes](const QString& where, const QStringList& captions) {
        QMap<QChar, QString> seen;
        for (const QString& caption : captions) {
            const QChar key = AcceleratorOf(caption);
            if (key.isNull())
                continue;
            if (seen.contains(key))
                clashes << QStringLiteral("%1: %2 / %3").arg(where, seen.value(key), caption);
            else
                seen.insert(key, caption);
        }
    };
    QList<const QMenu*> menus;
    if (const auto* self = qobject_cast<const QMenu*>(window))
        menus << self;
    for (const QMenu* menu : window->findChildren<QMenu*>())
        menus << menu;
    for (const QMenu* menu : menus) {
        QStringList captions;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                captions << a->text();
        check(QStringLiteral("menu ") + menu->objectName(), captions);
    }
    if (qobject_cast<const QDialog*>(window)) {
        QStringList captions;
        for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
            captions << b->text();
        check(QStringLiteral("dialog ") + window->objectName(), captions);
    }
    if (clashes.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "accelerators given twice:\n"
                                         << clashes.join(QLatin1Char('\n')).toStdString();
}

}  // namespace qzo::test
