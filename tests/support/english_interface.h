#pragma once
// Lets a test build its windows in English: the program's English translation
// is installed while the object lives and taken away when it goes, so that the
// tests after it see the Japanese source texts again (header-only: it needs the
// app layer).

#include "app/language.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace qzo::test {

class EnglishInterface {
public:
    EnglishInterface() : translator_(app::LoadProgramTranslation(QStringLiteral("en"))) {
        if (!translator_ || !QCoreApplication::installTranslator(translator_.get()))
            ADD_FAILURE() << "the English translation qzo_en.qm could not be installed from "
                          << app::TranslationsFolder().toStdString();
    }
    ~EnglishInterface() {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
    }
    EnglishInterface(const EnglishInterface&) = delete;
    EnglishInterface& operator=(const EnglishInterface&) = delete;

private:
    std::unique_ptr<QTranslator> translator_;
};

// True when `text` holds kana or kanji, i.e. a text left untranslated.
inline bool HoldsJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF) ||
            (u >= 0x3000 && u <= 0x303F))
            return true;
    }
    return false;
}

// The accelerator of a caption: the letter after its single '&', upper-cased
// ("&&" is a plain ampersand); none for a caption without one.
inline QChar AcceleratorOf(const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return QChar();
}

// The interface texts of `window` and its children that still hold Japanese:
// titles, labels, buttons, group boxes, tabs, actions and menus, tool tips,
// place-holders, the items of lists the user cannot type into and the headers
// of item views. What the user typed (an edit's or a memo's text) is data, not
// interface, and is left out. Each entry names the widget it came from.
inline QStringList JapaneseTextsIn(const QWidget* window) {
    QStringList found;
    const auto check = [&found](const QObject* where, const QString& what, const QString& text) {
        if (HoldsJapanese(text))
            found << QStringLiteral("%1 %2 (%3): %4")
                         .arg(QString::fromLatin1(where->metaObject()->className()), where->objectName(),
                              what, text);
    };
    QList<const QWidget*> widgets{window};
    for (QWidget* child : window->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* w : widgets) {
        if (w->isWindow())
            check(w, QStringLiteral("title"), w->windowTitle());
        check(w, QStringLiteral("tool tip"), w->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            check(w, QStringLiteral("text"), label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            check(w, QStringLiteral("text"), button->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(w))
            check(w, QStringLiteral("title"), box->title());
        if (const auto* tabs = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                check(w, QStringLiteral("tab"), tabs->tabText(i));
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            check(w, QStringLiteral("place-holder"), edit->placeholderText());
        if (const auto* combo = qobject_cast<const QComboBox*>(w); combo && !combo->isEditable())
            for (int i = 0; i < combo->count(); ++i)
                check(w, QStringLiteral("item"), combo->itemText(i));
        if (const auto* header = qobject_cast<const QHeaderView*>(w); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                check(w, QStringLiteral("header"),
                      header->model()->headerData(i, header->orientation(), Qt::DisplayRole).toString());
        for (const QAction* action : w->actions()) {
            check(action, QStringLiteral("action"), action->text());
            check(action, QStringLiteral("action tip"), action->toolTip());
        }
    }
    found.removeDuplicates();
    return found;
}

// JapaneseTextsIn one entry a line, as a test names what it found: empty when
// nothing is left.
inline std::string JapaneseLeftIn(const QWidget* window) {
    return JapaneseTextsIn(window).join(u'\n').toStdString();
}

// Every pair of entries that one Alt key would choose alike, as "where: letter
// in A / B": the entries of the window's menu bars and of each of its menus
// (the window itself when it is one; separators and hidden entries cannot be
// chosen), and the buttons and labels of the window as a whole (tool buttons
// repeat their actions' captions and are left out, as are rich-text labels,
// whose '&' starts an entity). `leftOut` names widgets whose whole subtree
// another test answers for. One clash a line; empty when every accelerator is
// unique.
inline std::string AcceleratorClashes(const QWidget* window,
                                      const std::function<bool(const QWidget*)>& leftOut = {}) {
    const auto outside = [&leftOut, window](const QWidget* w) {
        if (!leftOut)
            return false;
        for (; w; w = w == window ? nullptr : w->parentWidget())
            if (leftOut(w))
                return true;
        return false;
    };
    QStringList clashes;
    const auto check = [&clashes](const QString& where, const QStringList& captions) {
        QMap<QChar, QString> seen;
        for (const QString& caption : captions) {
            const QChar key = AcceleratorOf(caption);
            if (key.isNull())
                continue;
            if (seen.contains(key))
                clashes
                    << QStringLiteral("%1: %2 in %3 / %4").arg(where, QString(key), seen.value(key), caption);
            else
                seen.insert(key, caption);
        }
    };
    const auto captionsOf = [](const QList<QAction*>& actions) {
        QStringList captions;
        for (const QAction* a : actions)
            if (!a->isSeparator() && a->isVisible())
                captions << a->text();
        return captions;
    };
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (!outside(bar))
            check(QStringLiteral("menu bar ") + bar->objectName(), captionsOf(bar->actions()));
    QList<const QMenu*> menus;
    if (const auto* self = qobject_cast<const QMenu*>(window))
        menus << self;
    for (const QMenu* menu : window->findChildren<QMenu*>())
        if (!outside(menu))
            menus << menu;
    for (const QMenu* menu : menus)
        check(QStringLiteral("menu %1 (%2)").arg(menu->objectName(), menu->title()),
              captionsOf(menu->actions()));
    QStringList captions;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (outside(w) || qobject_cast<const QToolButton*>(w))
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            captions << button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(w);
                 label && label->textFormat() != Qt::RichText &&
                 !(label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            captions << label->text();
    }
    check(QStringLiteral("window %1").arg(window->objectName()), captions);
    return clashes.join(u'\n').toStdString();
}

// Passes when the window shows no interface text in Japanese and gives no
// accelerator twice; names each text and each clash.
inline ::testing::AssertionResult InEnglishOnly(const QWidget* window) {
    const std::string japanese = JapaneseLeftIn(window);
    const std::string clashes = AcceleratorClashes(window);
    if (japanese.empty() && clashes.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    if (!japanese.empty())
        failure << "still Japanese:\n" << japanese << '\n';
    if (!clashes.empty())
        failure << "accelerators given twice:\n" << clashes;
    return failure;
}

}  // namespace qzo::test
