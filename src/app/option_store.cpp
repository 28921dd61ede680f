#include "app/option_store.h"

#include "app/options.h"
#include "app/qz_registry.h"
#include "app/scramble.h"
#include "app/startup.h"
#include "sqltext/reserved_words.h"

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <exception>

using namespace qzo::sqltext;

namespace qzo::app {

using qzo::platform::ERegistryException;
using qzo::platform::Registry;
using qzo::platform::RegistryBatch;
using qzo::platform::RegistryStore;

namespace {

QString subKey(const char* name) {
    return kQzRegKey + QLatin1Char('\\') + QLatin1String(name);
}

// ---------------------------------------------------------------------------
// shortcuts

QList<TShortcutOption> designedShortcuts() {
    const int ctrl = Qt::CTRL, shift = Qt::SHIFT;
    const struct {
        const char* value;
        int key;
    } table[] = {
        {"DBCommit", 0},
        {"DBRollback", 0},
        {"DBLogon", 0},
        {"DBLogoff", 0},
        {"FileExit", 0},
        {"EditUndo", ctrl | Qt::Key_Z},
        {"EditRedo", ctrl | Qt::Key_Y},
        {"EditCut", ctrl | Qt::Key_X},
        {"EditCopy", ctrl | Qt::Key_C},
        {"EditPaste", ctrl | Qt::Key_V},
        {"EditDelete", 0},
        {"EditSelectAll", ctrl | Qt::Key_A},
        {"EditSelectMode", 0},
        {"EditFind", ctrl | Qt::Key_F},
        {"EditFindNext", Qt::Key_F3},
        {"EditFindPrev", shift | Qt::Key_F3},
        {"EditFindClear", 0},
        {"EditReplace", ctrl | Qt::Key_R},
        {"EditJump", ctrl | Qt::Key_G},
        {"EditFormat", 0},
        {"EditComment", ctrl | Qt::Key_Minus},
        {"EditUpperCase", 0},
        {"EditLowerCase", 0},
        {"EditHanToZen", 0},
        {"EditZenToHan", 0},
        {"EditIndentF", ctrl | shift | Qt::Key_I},
        {"EditIndentR", ctrl | shift | Qt::Key_U},
        {"EditMacroRec", ctrl | shift | Qt::Key_M},
        {"EditMacroExec", ctrl | shift | Qt::Key_L},
        {"EditMacroSave", 0},
        {"EditMacroLoad", 0},
        {"EditOpen", ctrl | Qt::Key_O},
        {"ObjectNew", 0},
        {"ObjectRename", 0},
        {"ObjectOpen", 0},
        {"ObjectOpenDefine", 0},
        {"ObjectOpenSource", 0},
        {"ObjectOpenData", 0},
        {"ObjectOpenDataTop", 0},
        {"ObjectExec", 0},
        {"ObjectCompile", 0},
        {"ObjectScript", 0},
        {"ObjectPrint", 0},
        {"ObjectSynonym", 0},
        {"ObjectCross", 0},
        {"ObjectMatrix", 0},
        {"ObjectGrant", 0},
        {"ObjectAnalyze", 0},
        {"ObjectComment", 0},
        {"ObjectDelete", Qt::Key_Delete},
        {"ObjectGrep", 0},
        {"ObjectExport", 0},
        {"ObjectExportdp", 0},
        {"ObjectLoad", 0},
        {"ViewSQL", ctrl | Qt::Key_S},
        {"ViewScript", 0},
        {"ViewField", ctrl | Qt::Key_T},
        {"ViewTemplate", ctrl | Qt::Key_J},
        {"ViewSQLCatch", 0},
        {"ViewSQLCRUD", 0},
        {"AdminUser", 0},
        {"AdminStorage", 0},
        {"AdminSession", 0},
        {"AdminLock", 0},
        {"AdminDatabase", 0},
        {"AdminContainer", 0},
        {"AdminInMemory", 0},
        {"AdminPerform", 0},
        {"AdminDustBox", 0},
        {"AdminExport", 0},
        {"AdminExportdp", 0},
        {"AdminImport", 0},
        {"AdminImportdp", 0},
        {"AdminLoad", 0},
        {"AdminStatsPack", 0},
        {"ToolCommandSetup", 0},
        {"ToolReportSetup", 0},
        {"ToolOption", 0},
        {"ViewComp", 0},
        {"ToolIndexAdviser", 0},
        {"ToolDBTest", 0},
        {"ToolEditorOption", 0},
        {"ToolScriptOption", 0},
    };
    QList<TShortcutOption> list;
    for (const auto& row : table) {
        TShortcutOption option;
        option.value = QLatin1String(row.value);
        // The value is the action's name without "act", except for three actions.
        QString action = option.value;
        if (action == QLatin1String("EditOpen"))
            action = QStringLiteral("EditJumpDefine");
        else if (action == QLatin1String("AdminContainer"))
            action = QStringLiteral("AdminCDB");
        else if (action.startsWith(QLatin1String("Object")))
            action = action.mid(6);
        option.action = QStringLiteral("act") + action;
        option.designed = row.key ? QKeySequence(row.key) : QKeySequence();
        option.shortcut = option.designed;
        list.append(option);
    }
    return list;
}

QPointer<QObject>& shortcutHost() {
    static QPointer<QObject> host;
    return host;
}

QHash<QString, QAction*> hostActions() {
    QObject* host = shortcutHost();
    return host ? NamedActions(host) : QHash<QString, QAction*>();
}

// findChild's order: a parent's own children before the trees below them. `T`
// is `type`'s class or a base of it, so that the actions need no second table.
template <typename T>
void collectNamed(const QObject* parent, const QMetaObject& type, QHash<QString, T*>& named) {
    const QObjectList& children = parent->children();
    for (QObject* child : children) {
        if (!type.cast(child))
            continue;
        QString name = child->objectName();
        if (!name.isEmpty() && !named.contains(name))
            named.insert(std::move(name), static_cast<T*>(child));
    }
    for (QObject* child : children)
        collectNamed(child, type, named);
}

// ---------------------------------------------------------------------------
// field tables

QString expandDefault(const QString& text) {
    QString result = text;
    result.replace(QLatin1String(kDocDirMark), G_sDocDir);
    result.replace(QLatin1String(kDataDirMark), G_sDataDir);
    result.replace(QLatin1String(kOracleHomeMark), G_sRegOracleHome);
    return result;
}

// Lines as a string list reads them from one text: CR LF, LF or CR ends a line, and
// a break at the end does not make an empty last line.
QStringList splitLines(const QString& text) {
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString readPassword(const TqzRegistry& reg, const QString& name, bool plainOK) {
    const QString stored = reg.GetString(name, QString());
    if (stored.isEmpty())
        return QString();
    // Older settings kept the load test's password in plain text.
    if (plainOK && !LooksScrambled(stored))
        return stored;
    return UnscramblePassword(stored);
}

template <class R>
void readFields(const TqzRegistry& reg, R& record, const std::vector<TOptionField<R>>& fields) {
    for (const TOptionField<R>& f : fields) {
        const bool useDefault = (f.flags & (ofNotStored | ofForced)) || f.name.isEmpty();
        QVariant value;
        switch (f.kind) {
        case TOptionKind::Bool:
            value = useDefault ? f.def.toBool() : reg.GetBool(f.name, f.def.toBool());
            break;
        case TOptionKind::Integer: {
            int number = f.def.toInt();
            if (!useDefault) {
                number = reg.GetInteger(f.name, number);
                if (number < f.min || number > f.max)
                    number = f.def.toInt();
            }
            value = number;
            break;
        }
        case TOptionKind::String:
            if (f.flags & ofPassword)
                value = useDefault ? QString() : readPassword(reg, f.name, f.flags & ofPlainOK);
            else
                value = useDefault ? expandDefault(f.def.toString())
                                   : reg.GetString(f.name, expandDefault(f.def.toString()));
            break;
        case TOptionKind::List:
            value = useDefault ? QStringList() : splitLines(reg.GetString(f.name, QString()));
            break;
        case TOptionKind::DateTime:
            value = useDefault ? f.def.toDouble() : reg.GetDateTime(f.name, f.def.toDouble());
            break;
        }
        f.set(record, value);
    }
}

template <class R>
void writeFields(TqzRegistry& reg, const R& record, const std::vector<TOptionField<R>>& fields) {
    for (const TOptionField<R>& f : fields) {
        if (f.name.isEmpty() || (f.flags & (ofReadOnly | ofNotStored)))
            continue;
        const QString name = f.writeName.isEmpty() ? f.name : f.writeName;
        const QVariant value = (f.flags & ofForced) ? f.def : f.get(record);
        switch (f.kind) {
        case TOptionKind::Bool: reg.WriteBool(name, value.toBool()); break;
        case TOptionKind::Integer: reg.WriteInteger(name, value.toInt()); break;
        case TOptionKind::String:
            reg.WriteString(name,
                            (f.flags & ofPassword) ? ScramblePassword(value.toString()) : value.toString());
            break;
        case TOptionKind::List:
            reg.WriteString(name, value.toStringList().join(QStringLiteral("\r\n")));
            break;
        case TOptionKind::DateTime: reg.WriteDateTime(name, value.toDouble()); break;
        }
    }
}

template <class R>
void loadKey(TqzRegistry& reg, const char* key, R& record, const std::vector<TOptionField<R>>& fields) {
    if (reg.OpenKey(subKey(key), true)) {
        readFields(reg, record, fields);
        reg.CloseKey();
    } else {
        // Without the key every value takes its default.
        TqzRegistry none;
        readFields(none, record, fields);
    }
}

template <class R>
void saveKey(TqzRegistry& reg, const char* key, const R& record, const std::vector<TOptionField<R>>& fields) {
    if (!reg.OpenKey(subKey(key), true))
        throw ERegistryException(QStringLiteral("Failed to open key %1").arg(subKey(key)));
    writeFields(reg, record, fields);
    reg.CloseKey();
}

// ---------------------------------------------------------------------------
// parts with rules of their own

void loadShortcuts(TqzRegistry& reg) {
    if (!reg.OpenKey(subKey("SHORTCUT"), true))
        return;
    const QHash<QString, QAction*> actions = hostActions();
    for (TShortcutOption& option : G_Shortcuts) {
        QAction* action = actions.value(option.action);
        // Nothing stored keeps the shortcut as it is: every shortcut the program
        // gives reads back unchanged from its text, so the text need not be made.
        // A stored empty text is a shortcut the user took away: it stays away.
        QString text;
        if (reg.TryReadString(option.value, &text))
            option.shortcut = TextToShortCut(text);
        else
            option.shortcut = action ? action->shortcut() : option.shortcut;
        if (action)
            action->setShortcut(option.shortcut);
    }
    reg.CloseKey();
}

void saveShortcuts(TqzRegistry& reg) {
    if (!reg.OpenKey(subKey("SHORTCUT"), true))
        throw ERegistryException(QStringLiteral("Failed to open key %1").arg(subKey("SHORTCUT")));
    const QHash<QString, QAction*> actions = hostActions();
    for (TShortcutOption& option : G_Shortcuts) {
        if (QAction* action = actions.value(option.action))
            option.shortcut = action->shortcut();
        reg.WriteString(option.value, ShortCutToText(option.shortcut));
    }
    reg.CloseKey();
}

// The reserved words as this process last read them from the settings or wrote
// them there. A save writes only what the program's list changed against it, so
// that the words another running instance added or removed meanwhile stay as
// it left them.
QStringList& storedReservedWords() {
    static QStringList words;
    return words;
}

void loadReservedWords(TqzRegistry& reg) {
    G_ReservedWords.clear();
    if (reg.OpenKey(subKey("RESERVE"), true)) {
        G_ReservedWords = reg.GetValueNames();
        reg.CloseKey();
    }
    storedReservedWords() = G_ReservedWords;
    if (G_ReservedWords.isEmpty())
        LoadReservedWords(G_ReservedWords);
    SortCaseInsensitive(G_ReservedWords);
}

void applyFixedEditorSettings(TEditorSettings& s) {
    s.FixedPitch = true;
    s.BothScrollBars = true;
    s.ImageBarVisible = false;
    s.ImageBarMargins = 0;
    s.LineNumberByLine = true;
    s.LBarLeftMargin = 2;
    s.LBarRightMargin = 2;
    s.LBarColumns = 4;
    s.AutoCursor = true;
    s.KeepCaret = true;
    s.LockScroll = false;
    s.CommentStart = QStringLiteral("--");
    s.Quotation = QStringLiteral("'");
    s.DoubleQuotation = QStringLiteral("'");
    s.BracketOpen = QStringLiteral("/*");
    s.BracketClose = QStringLiteral("*/");
}

void loadEditor(TqzRegistry& reg) {
    TEditorSettings& s = G_EditorSettings;
    bool open = reg.OpenKey(subKey("EDITOR"), true);
    if (open && !reg.ValueExists(QStringLiteral("CodeAssistCallOfDot"))) {
        // Settings of an editor older than code assist: start over from the defaults.
        reg.DeleteKey(subKey("EDITOR"));
        open = reg.OpenKey(subKey("EDITOR"), true);
    }
    TqzRegistry none;
    const TqzRegistry& src = open ? reg : none;

    s.ReservedWords = G_ReservedWords;
    readFields(src, s, EditorSettingFields());
    applyFixedEditorSettings(s);
    for (const TEditorColorItemDef& def : EditorColorItems()) {
        TEditorColorItem& item = s.*def.item;
        item.Visible = src.GetBool(def.prefix + QStringLiteral("Visible"), def.def.Visible);
        item.Color = src.GetInteger(def.prefix + QStringLiteral("Color"), def.def.Color);
        item.BkColor = src.GetInteger(def.prefix + QStringLiteral("BkColor"), def.def.BkColor);
        // Bold and underline follow the stored values both ways, so settings read a
        // second time (after an import) do not keep bits the import cleared.
        const bool bold = src.GetBool(def.prefix + QStringLiteral("Bold"), def.def.Style & fsBold);
        const bool uline = src.GetBool(def.prefix + QStringLiteral("ULine"), def.def.Style & fsUnderline);
        item.Style = (item.Style & ~(fsBold | fsUnderline)) | (bold ? fsBold : 0) | (uline ? fsUnderline : 0);
    }
    readFields(src, G_CodeAssistOption, CodeAssistOptionFields());
    if (open)
        reg.CloseKey();
}

void saveEditor(TqzRegistry& reg) {
    const TEditorSettings& s = G_EditorSettings;
    if (!reg.OpenKey(subKey("EDITOR"), true))
        throw ERegistryException(QStringLiteral("Failed to open key %1").arg(subKey("EDITOR")));
    writeFields(reg, s, EditorSettingFields());
    for (const TEditorColorItemDef& def : EditorColorItems()) {
        const TEditorColorItem& item = s.*def.item;
        reg.WriteBool(def.prefix + QStringLiteral("Visible"), item.Visible);
        reg.WriteInteger(def.prefix + QStringLiteral("Color"), item.Color);
        reg.WriteInteger(def.prefix + QStringLiteral("BkColor"), item.BkColor);
        reg.WriteBool(def.prefix + QStringLiteral("Bold"), item.Style & fsBold);
        reg.WriteBool(def.prefix + QStringLiteral("ULine"), item.Style & fsUnderline);
    }
    writeFields(reg, G_CodeAssistOption, CodeAssistOptionFields());
    reg.CloseKey();
}

}  // namespace

QList<TShortcutOption> G_Shortcuts = designedShortcuts();

QHash<QString, QObject*> NamedChildren(const QObject* root, const QMetaObject& type) {
    QHash<QString, QObject*> named;
    if (root)
        collectNamed(root, type, named);
    return named;
}

QHash<QString, QAction*> NamedActions(const QObject* root) {
    QHash<QString, QAction*> actions;
    if (root)
        collectNamed(root, QAction::staticMetaObject, actions);
    return actions;
}

void SetShortcutHost(QObject* host) {
    shortcutHost() = host;
}

QString ShortCutToText(const QKeySequence& shortcut) {
    if (shortcut.isEmpty())
        return QString();
    return shortcut.toString(QKeySequence::PortableText);
}

QKeySequence TextToShortCut(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return QKeySequence();
    // Key names of the older shortcut texts that Qt spells differently.
    static const struct {
        const char* from;
        const char* to;
    } aliases[] = {{"BkSp", "Backspace"}, {"PgDn", "PgDown"}, {"Enter", "Return"}};
    const int plus = t.lastIndexOf(QLatin1Char('+'), t.size() - 2);
    QString key = t.mid(plus + 1);
    for (const auto& alias : aliases)
        if (key.compare(QLatin1String(alias.from), Qt::CaseInsensitive) == 0)
            key = QLatin1String(alias.to);
    // Keypad keys of the older texts: "Num +", "Num 5", "Num Del" ("Ctrl+Num +")
    // are Qt's keypad modifier with the key ("Ctrl+Num++").
    QString prefix = t.left(plus + 1);
    if (key.size() > 4 && key.startsWith(QLatin1String("Num "), Qt::CaseInsensitive)) {
        key = key.mid(4).trimmed();
        if (key.compare(QLatin1String("Del"), Qt::CaseInsensitive) == 0)
            key = QStringLiteral(".");
        prefix += QStringLiteral("Num+");
    }
    t = prefix + key;
    const QKeySequence sequence = QKeySequence::fromString(t, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown || sequence[0].key() == 0)
        return QKeySequence();
    return sequence;
}

namespace {

// a.compare(b, Qt::CaseInsensitive) < 0. Qt folds each character and compares
// the folded ones, the shorter text first when one begins the other; an ASCII
// character folds to its lower case. Up to the first character outside ASCII
// that is done here; from there Qt's comparison decides, whose earlier
// characters are equal, so it gives the same result.
bool lessCaseInsensitive(const QString& a, const QString& b) {
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t ca = pa[i].unicode();
        char16_t cb = pb[i].unicode();
        if (ca >= 0x80 || cb >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) < 0;
        if (ca == cb)
            continue;
        if (ca >= u'A' && ca <= u'Z')
            ca += u'a' - u'A';
        if (cb >= u'A' && cb <= u'Z')
            cb += u'a' - u'A';
        if (ca != cb)
            return ca < cb;
    }
    return a.size() < b.size();
}

}  // namespace

void SortCaseInsensitive(QStringList& words) {
    // Without two equal words there is one order, which any sort finds. The
    // words come nearly in order (the built-in list, the value names of the
    // settings), which a sort by insertion passes in about one comparison a
    // word; a list far from its order, or one with equal words, is sorted with
    // std::sort, as QStringList::sort sorts, which also orders the equal ones alike.
    const auto fullSort = [&words] { std::sort(words.begin(), words.end(), lessCaseInsensitive); };
    QStringList sorted = words;
    QString* w = sorted.data();
    const qsizetype n = sorted.size();
    qsizetype moves = 0;
    for (qsizetype i = 1; i < n; ++i) {
        if (!lessCaseInsensitive(w[i], w[i - 1]))
            continue;
        QString word = std::move(w[i]);
        qsizetype j = i;
        do {
            w[j] = std::move(w[j - 1]);
            --j;
        } while (j > 0 && lessCaseInsensitive(word, w[j - 1]));
        w[j] = std::move(word);
        moves += i - j;
        if (moves > 4 * n) {
            fullSort();
            return;
        }
    }
    for (qsizetype i = 1; i < n; ++i)
        if (!lessCaseInsensitive(w[i - 1], w[i])) {
            fullSort();
            return;
        }
    words = std::move(sorted);
}

void LoadOptions() {
    TqzRegistry& reg = qzRegistry();
    reg.CloseKey();
    RegistryBatch batch;  // the keys and values made on the way: one write at the end

    // 1. A first start takes the internet check over from the earlier release.
    bool checkInternetSettled = false;
    const bool existingSettings = reg.KeyExists(kQzRegKey);
    if (!existingSettings) {
        try {
            if (reg.OpenKeyReadOnly(kQzPrevRegKey)) {
                G_Option.CheckInternet = !reg.GetBool(QStringLiteral("NotCheckInternet"), false);
                checkInternetSettled = true;
                reg.CloseKey();
            }
        } catch (const std::exception&) {
        }
        reg.CloseKey();
        reg.SetAccess(Registry::Access::All);
    }

    // 2. Settings of an older version lose their window layouts once.
    const bool mainOpen = reg.OpenKey(kQzRegKey, true);
    if (mainOpen && reg.GetInteger(QStringLiteral("Version"), 0) < kSettingsVersion) {
        reg.DeleteKey(QStringLiteral("GUI"));
        reg.WriteInteger(QStringLiteral("Version"), kSettingsVersion);
    }
    // "Version" cannot tell settings written before the open-transaction question
    // from a first start's own (both hold the same number, and a first start writes it
    // at once), so the options carry a revision of their own. Settings without one
    // come from before the question; a first start writes the current one straight
    // away, so a first run that is killed still leaves settings that ask.
    const QString revisionName = QStringLiteral("OptionsRevision");
    const int revision = existingSettings && mainOpen ? reg.GetInteger(revisionName, 0) : kOptionsRevision;
    if (mainOpen && (!existingSettings || revision < kOptionsRevision))
        reg.WriteInteger(revisionName, kOptionsRevision);

    // 3. The general options.
    {
        TqzRegistry none;
        const TqzRegistry& src = mainOpen ? reg : none;
        const bool checkInternet = G_Option.CheckInternet;
        readFields(src, G_Option, OptionFields());
        // Settings written before the open-transaction question became the
        // default, without a stored choice, go on committing as they did.
        if (revision < kOptionsRevisionAskingOnExit && mainOpen &&
            !reg.ValueExists(QStringLiteral("SessionKilledMode")))
            G_Option.SessionKilledMode = skmCommit;
        if (checkInternetSettled)
            G_Option.CheckInternet = checkInternet;
        G_Option.TimeOracle = MakeOracleTimeFormat(G_Option.TimeFormat);
        if (mainOpen)
            reg.CloseKey();
    }

    // 4. The subkeys, in their fixed order.
    loadKey(reg, "PRINTOPTION", G_PrintOption, PrintOptionFields());
    loadShortcuts(reg);
    loadKey(reg, "TEXTOUT", G_ScriptOption, ScriptOptionFields());
    loadKey(reg, "EXPORT", G_ExpOption, ExpOptionFields());
    loadKey(reg, "IMPORT", G_ImpOption, ImpOptionFields());
    loadKey(reg, "EXPORT_DP", G_ExpdpOption, ExpdpOptionFields());
    loadKey(reg, "IMPORT_DP", G_ImpdpOption, ImpdpOptionFields());
    loadKey(reg, "LOADER", G_LoadOption, LoadOptionFields());
    loadKey(reg, "STATSPACK", G_StatsOption, StatsOptionFields());
    loadKey(reg, "TRACE", G_TrcOption, TrcOptionFields());
    loadKey(reg, "COMP", G_CompOption, CompOptionFields());
    loadKey(reg, "PERFORM", G_PerformOption, PerformOptionFields());
    loadKey(reg, "FORMAT", G_FormatOption, FormatOptionFields());
    loadKey(reg, "DBTEST", G_DBTestOption, DBTestOptionFields());
    loadReservedWords(reg);
    loadEditor(reg);
    batch.commit();  // a failure here shows again, with its message, when the options are saved
}

void SaveOptions() {
    TqzRegistry& reg = qzRegistry();
    reg.CloseKey();
    // Every key below is closed as soon as it is written; the batch makes all of it
    // one write of the settings file at the end, so a kill at any moment leaves the
    // old options or the new ones, never a file with some keys already emptied.
    RegistryBatch batch;

    if (!reg.OpenKey(kQzRegKey, true))
        throw ERegistryException(QStringLiteral("Failed to open key %1").arg(kQzRegKey));
    writeFields(reg, G_Option, OptionFields());
    reg.CloseKey();

    saveKey(reg, "PRINTOPTION", G_PrintOption, PrintOptionFields());
    saveShortcuts(reg);
    saveKey(reg, "TEXTOUT", G_ScriptOption, ScriptOptionFields());
    saveKey(reg, "EXPORT", G_ExpOption, ExpOptionFields());
    saveKey(reg, "IMPORT", G_ImpOption, ImpOptionFields());
    saveKey(reg, "EXPORT_DP", G_ExpdpOption, ExpdpOptionFields());
    saveKey(reg, "IMPORT_DP", G_ImpdpOption, ImpdpOptionFields());
    saveKey(reg, "LOADER", G_LoadOption, LoadOptionFields());
    saveKey(reg, "STATSPACK", G_StatsOption, StatsOptionFields());
    saveKey(reg, "TRACE", G_TrcOption, TrcOptionFields());
    saveKey(reg, "COMP", G_CompOption, CompOptionFields());
    saveKey(reg, "PERFORM", G_PerformOption, PerformOptionFields());
    saveKey(reg, "FORMAT", G_FormatOption, FormatOptionFields());
    saveKey(reg, "DBTEST", G_DBTestOption, DBTestOptionFields());
    saveEditor(reg);
    StoreReservedWords();

    if (!batch.commit())
        throw ERegistryException(RegistryStore::instance().lastError());
}

void StoreReservedWords() {
    QStringList& stored = storedReservedWords();
    QStringList words;
    for (const QString& word : G_ReservedWords)
        if (!word.isEmpty())
            words << word;
    TqzRegistry& reg = qzRegistry();
    reg.CloseKey();
    RegistryBatch batch;
    if (!reg.OpenKey(subKey("RESERVE"), true))
        throw ERegistryException(QStringLiteral("Failed to open key %1").arg(subKey("RESERVE")));
    // Removed words first: a word whose case changed is removed and written anew.
    const QSet<QString> now(words.cbegin(), words.cend()), before(stored.cbegin(), stored.cend());
    for (const QString& word : stored)
        if (!now.contains(word))
            reg.DeleteValue(word);
    for (const QString& word : words)
        if (!before.contains(word))
            reg.WriteString(word, QString());
    reg.CloseKey();
    if (!batch.commit())
        throw ERegistryException(RegistryStore::instance().lastError());
    stored = words;
}

bool IsWindowsVistaOrLater(bool orLater) {
    return orLater ? G_OSVersion.Major > 5 : G_OSVersion.Major == 6;
}

QStringList RunCloseSteps(const std::vector<TCloseStep>& steps) {
    QStringList failures;
    for (const TCloseStep& step : steps) {
        try {
            if (step.run)
                step.run();
        } catch (const ERegistryException& e) {
            failures << step.name + QStringLiteral(": ") + e.message();
        } catch (const std::exception& e) {
            failures << step.name + QStringLiteral(": ") + QString::fromLocal8Bit(e.what());
        } catch (...) {
            failures << step.name;
        }
    }
    return failures;
}

}  // namespace qzo::app
