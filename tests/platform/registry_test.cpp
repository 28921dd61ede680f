#include "platform/registry.h"

#include "platform/atomic_file.h"
#include "support/environment.h"
#include "support/settings_location.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace qzo::platform;

namespace {

const char* const kWriterJob = "QZO_REGISTRY_WRITER";
const QChar kSep(0x1F);

RegValue sz(const QString& text) {
    RegValue v;
    v.type = RegDataType::String;
    v.text = text;
    return v;
}

// A second writer: this test executable started again with a job in the
// environment ("write", "crash" or "exit", folder, key, value name, text). It does
// the job before main runs, so it makes no folders of its own, and exits: 0 when the
// value reached the file, 1 when not, 3 when it died before the rename ("crash").
// "exit" leaves the value unsaved in the shared store, writes another file after
// it, and ends through exit(): the store's destructor must still save the value.
const bool kWriterJobDone = [] {
    const QString job = qEnvironmentVariable(kWriterJob);
    if (job.isEmpty())
        return false;
    const QStringList f = job.split(kSep);
    if (f.size() != 5)
        std::_Exit(2);
    if (f[0] == QLatin1String("exit")) {
        RegistryStore& shared = RegistryStore::instance();
        shared.setLocation(f[1]);
        if (!shared.setValue(RegRoot::CurrentUser, f[2], f[3], sz(f[4])))
            std::_Exit(1);
        const QString other = f[1] + QStringLiteral("/other");
        if (!QDir().mkpath(other) || !writeFileAtomically(other + QStringLiteral("/x.txt"), "x").ok)
            std::_Exit(1);
        std::exit(0);
    }
    RegistryStore store(f[1]);
    if (f[0] == QLatin1String("crash"))
        store.setBeforeCommitHookForTest([] { std::_Exit(3); });
    const bool ok = store.setValue(RegRoot::CurrentUser, f[2], f[3], sz(f[4])) && store.flush();
    std::_Exit(ok ? 0 : 1);
}();

std::unique_ptr<QProcess> startWriter(const QString& mode, const QString& folder, const QString& key,
                                      const QString& name, const QString& text) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kWriterJob), QStringList{mode, folder, key, name, text}.join(kSep));
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {});
    return p;
}

int runWriter(const QString& mode, const QString& folder, const QString& key, const QString& name,
              const QString& text) {
    auto p = startWriter(mode, folder, key, name, text);
    if (!p->waitForFinished(30000))
        return -1;
    return p->exitCode();
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts `bytes` in a folder as its current user's settings file.
bool writeSettingsFile(const QString& folder, const QByteArray& bytes) {
    QFile f(folder + QStringLiteral("/current-user.json"));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

int modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { RegistryStore::instance().setLocation(dir.path()); }
    void TearDown() override {
        RegistryStore::instance().setBeforeCommitHookForTest({});
        RegistryStore::instance().setLocation(dir.path());
    }
    void reloadFromDisk() {
        RegistryStore::instance().flush();
        RegistryStore::instance().setLocation(dir.path() + QStringLiteral("/other"));
        RegistryStore::instance().setLocation(dir.path());
    }
    QStringList temporaries() const {
        return QDir(dir.path()).entryList({QStringLiteral("*qzo-tmp*")}, QDir::Files | QDir::Hidden);
    }
    QTemporaryDir dir;
    qzo::test::KeepSettingsLocation m_keepSettings;  // goes before the folder
};
}  // namespace

TEST_F(RegistryTest, EveryValueKindSurvivesARoundTripThroughTheFile) {
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Brakmoor\\QZO24"), true));
        reg.WriteBool(QStringLiteral("Flag"), true);
        reg.WriteInteger(QStringLiteral("Count"), -42);
        reg.WriteString(QStringLiteral("Name"), QStringLiteral("日本語 ｶﾀｶﾅ"));
        reg.WriteFloat(QStringLiteral("Ratio"), 0.1);
        reg.WriteDateTime(QStringLiteral("When"), 46000.75);
        reg.WriteCurrency(QStringLiteral("Money"), 12.3456);
        reg.WriteBinaryData(QStringLiteral("Raw"), QByteArray("\x00\x01\xff", 3));
        reg.CloseKey();
    }
    reloadFromDisk();
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\software\\BRAKMOOR\\qzo24"), false));
    EXPECT_TRUE(reg.ReadBool(QStringLiteral("flag")));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("COUNT")), -42);
    EXPECT_EQ(reg.ReadString(QStringLiteral("Name")), QStringLiteral("日本語 ｶﾀｶﾅ"));
    EXPECT_DOUBLE_EQ(reg.ReadFloat(QStringLiteral("Ratio")), 0.1);
    EXPECT_DOUBLE_EQ(reg.ReadDateTime(QStringLiteral("When")), 46000.75);
    EXPECT_DOUBLE_EQ(reg.ReadCurrency(QStringLiteral("Money")), 12.3456);
    EXPECT_EQ(reg.ReadBinaryData(QStringLiteral("Raw")), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(reg.GetDataType(QStringLiteral("Flag")), RegDataType::Integer);
    EXPECT_EQ(reg.GetDataType(QStringLiteral("When")), RegDataType::Binary);
    EXPECT_EQ(reg.GetDataSize(QStringLiteral("When")), 8);
}

TEST_F(RegistryTest, EveryTextNeedingEscapesOrSeveralBytesReadsBackByNameAndData) {
    // Texts that need escapes or several bytes a character, in names and in data.
    const QStringList texts = {QStringLiteral("plain"),
                               QStringLiteral("quote \" backslash \\ slash /"),
                               QStringLiteral("line\nreturn\rtab\t"),
                               QString(QChar(0x01)) + QChar(0x1F) + QChar(0x7F),
                               QStringLiteral("é ß 日本語 ｶﾀｶﾅ"),
                               QString::fromUtf8("\xF0\x9F\x98\x80 outside the basic plane"),
                               QString()};
    RegistryStore store(dir.path());
    ASSERT_TRUE(store.createKey(RegRoot::CurrentUser, QStringLiteral("Empty")));
    RegValue number;
    number.type = RegDataType::Integer;
    number.dword = 4294967295u;
    RegValue bytes;
    bytes.type = RegDataType::Binary;
    bytes.binary = QByteArray("\x00\x7f\x80\xff", 4);
    for (int i = 0; i < texts.size(); ++i) {
        const QString key = QStringLiteral("Keys\\K") + texts.at(i) + QString::number(i);
        ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, key, texts.at(i), sz(texts.at(i))));
        ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, key, QStringLiteral("n"), number));
        ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, key, QStringLiteral("b"), bytes));
    }
    ASSERT_TRUE(store.flush());
    QJsonParseError error;
    QJsonDocument::fromJson(fileBytes(store.filePath(RegRoot::CurrentUser)), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

    RegistryStore reader(dir.path());
    for (int i = 0; i < texts.size(); ++i) {
        const QString key = QStringLiteral("Keys\\K") + texts.at(i) + QString::number(i);
        RegValue v;
        ASSERT_TRUE(reader.value(RegRoot::CurrentUser, key, texts.at(i), &v)) << i;
        EXPECT_EQ(v.text, texts.at(i)) << i;
        EXPECT_EQ(reader.valueNames(RegRoot::CurrentUser, key).value(0), texts.at(i)) << i;
        EXPECT_EQ(reader.subKeyNames(RegRoot::CurrentUser, QStringLiteral("Keys"))
                      .count(QStringLiteral("K") + texts.at(i) + QString::number(i)),
                  texts.at(i).contains('\\') ? 0 : 1);
        ASSERT_TRUE(reader.value(RegRoot::CurrentUser, key, QStringLiteral("b"), &v));
        EXPECT_EQ(v.binary, bytes.binary);
    }
}

// Texts are written eight plain characters at a time: a character that needs an
// escape or several bytes, at any place of a text of any length, must still come
// out as itself.
TEST_F(RegistryTest, ACharacterNeedingCareAtAnyPlaceOfATextReadsBack) {
    const QStringList specials = {QStringLiteral("\""),
                                  QStringLiteral("\\"),
                                  QStringLiteral("\n"),
                                  QString(QChar(0x01)),
                                  QString(QChar(0x1F)),
                                  QString(QChar(0x7F)),
                                  QString(QChar(0x80)),
                                  QString(QChar(0x7FF)),
                                  QString(QChar(0x800)),
                                  QString(QChar(0xFF76)),  // from 0x8000 up: negative as a signed lane
                                  QString::fromUtf8("\xF0\x9F\x98\x80")};
    RegistryStore store(dir.path());
    QStringList texts;
    for (int length = 1; length <= 19; ++length)
        for (int at = 0; at < length; ++at)
            for (const QString& special : specials)
                texts << QString(at, QLatin1Char('a')) + special + QString(length - at - 1, QLatin1Char('z'));
    for (int i = 0; i < texts.size(); ++i)
        ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, QStringLiteral("K"), texts[i] + QString::number(i),
                                   sz(texts[i])));
    ASSERT_TRUE(store.flush());
    QJsonParseError error;
    QJsonDocument::fromJson(fileBytes(store.filePath(RegRoot::CurrentUser)), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

    RegistryStore reader(dir.path());
    const QStringList names = reader.valueNames(RegRoot::CurrentUser, QStringLiteral("K"));
    ASSERT_EQ(names.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(names[i], texts[i] + QString::number(i));
        RegValue v;
        ASSERT_TRUE(reader.value(RegRoot::CurrentUser, QStringLiteral("K"), names[i], &v)) << i;
        EXPECT_EQ(v.text, texts[i]) << i;
    }
}

namespace {

// The file a store that formats every value afresh writes for the settings `from` holds.
QByteArray formattedAfresh(RegistryStore& from) {
    QTemporaryDir folder;
    RegistryStore fresh(folder.path());
    std::function<void(const QString&)> copy = [&](const QString& key) {
        EXPECT_TRUE(fresh.createKey(RegRoot::CurrentUser, key));
        for (const QString& name : from.valueNames(RegRoot::CurrentUser, key)) {
            RegValue v;
            EXPECT_TRUE(from.value(RegRoot::CurrentUser, key, name, &v));
            EXPECT_TRUE(fresh.setValue(RegRoot::CurrentUser, key, name, v));
        }
        for (const QString& sub : from.subKeyNames(RegRoot::CurrentUser, key))
            copy(key.isEmpty() ? sub : key + QLatin1Char('\\') + sub);
    };
    copy(QString());
    EXPECT_TRUE(fresh.flush());
    return fileBytes(fresh.filePath(RegRoot::CurrentUser));
}

// Values of every kind whose text needs care: escapes, several bytes a character,
// controls, an empty name, the largest DWORD, bytes of every sort.
void fillWithEveryKindOfValue(RegistryStore& store, const QString& key) {
    RegValue number;
    number.type = RegDataType::Integer;
    RegValue bytes;
    bytes.type = RegDataType::Binary;
    RegValue expand = sz(QStringLiteral("%ORACLE_HOME%\\bin"));
    expand.type = RegDataType::ExpandString;
    const QList<std::pair<QString, RegValue>> values = {
        {QStringLiteral("slash"),
         sz(QStringLiteral("A/B \" \\ \t\r\n") + QChar(0x01) + QChar(0x1F) + QChar(0x7F))},
        {QStringLiteral("日本語の名前"),
         sz(QStringLiteral("日本語 ｶﾀｶﾅ é ") + QString::fromUtf8("\xF0\x9F\x98\x80"))},
        {QString(), sz(QString())},
        {QStringLiteral("zero"), number},
        {QStringLiteral("max"),
         [&] {
             RegValue v = number;
             v.dword = 4294967295u;
             return v;
         }()},
        {QStringLiteral("noBytes"), bytes},
        {QStringLiteral("bytes"),
         [&] {
             RegValue v = bytes;
             v.binary = QByteArray("\x00\x7f\x80\xff", 4);
             return v;
         }()},
        {QStringLiteral("path"), expand},
    };
    for (const auto& [name, v] : values)
        ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, key, name, v));
}

}  // namespace

// A save copies the lines of the values that stood since the last one (or since
// the file was read, when it is laid out as this program writes it) and formats
// only the others: whatever was changed, removed or added in between, the file is
// byte for byte the one a store that formats every value writes.
TEST_F(RegistryTest, ASaveOfSomeChangesWritesTheFileAFullSaveWrites) {
    using Change = std::function<void(RegistryStore&)>;
    auto set = [](const char* key, const QString& name, const QString& text) {
        return [=](RegistryStore& s) {
            ASSERT_TRUE(s.setValue(RegRoot::CurrentUser, QLatin1String(key), name, sz(text)));
        };
    };
    auto remove = [](const char* key, const QString& name) {
        return [=](RegistryStore& s) {
            ASSERT_TRUE(s.deleteValue(RegRoot::CurrentUser, QLatin1String(key), name));
        };
    };
    const struct {
        const char* what;
        std::vector<Change> changes;  // each saved on its own
    } cases[] = {
        {"the first, a middle and the last value",
         {set("A", "v0", "x"), set("A", "v5", "y"), set("A", "path", "z")}},
        {"longer, then shorter texts",
         {set("A", "v3", QString(40, 'L')), set("A", "v3", QString()), set("A", "v4", "日本語\"\\")}},
        {"a value removed, then written again at the end",
         {remove("A", "v4"), set("A", "v4", "back"), remove("A", "v0")}},
        {"values added", {set("A", "new1", "n"), set("A", "new2", "m")}},
        {"a key at another depth", {set("A\\B\\C", "w2", "deep"), remove("A\\B\\C", "w0")}},
        {"a key removed and one made",
         {[](RegistryStore& s) { ASSERT_TRUE(s.deleteKey(RegRoot::CurrentUser, QStringLiteral("A\\B"))); },
          set("A\\AA", "first", "1")}},
    };
    for (const bool reread : {false, true})
        for (const auto& c : cases) {
            const std::string what = std::string(c.what) + (reread ? ", after a start" : "");
            QTemporaryDir folder;
            std::optional<RegistryStore> store(std::in_place, folder.path());
            for (int i = 0; i < 10; ++i) {
                ASSERT_TRUE(store->setValue(RegRoot::CurrentUser, QStringLiteral("A"),
                                            QStringLiteral("v%1").arg(i),
                                            sz(QStringLiteral("text %1").arg(i))));
                ASSERT_TRUE(store->setValue(RegRoot::CurrentUser, QStringLiteral("A\\B\\C"),
                                            QStringLiteral("w%1").arg(i), sz(QStringLiteral("t%1").arg(i))));
            }
            fillWithEveryKindOfValue(*store, QStringLiteral("A"));
            fillWithEveryKindOfValue(*store, QStringLiteral("A\\B\\C"));
            ASSERT_TRUE(store->flush());
            if (reread) {
                store.reset();
                store.emplace(folder.path());
            }
            for (const Change& change : c.changes) {
                change(*store);
                ASSERT_TRUE(store->flush()) << what;
                ASSERT_EQ(fileBytes(store->filePath(RegRoot::CurrentUser)).toStdString(),
                          formattedAfresh(*store).toStdString())
                    << what;
            }
        }
}

// A file laid out otherwise than this program writes it (by hand, by an older
// version or another writer) is read for what it says, and its first save is the
// file a store formatting every value writes.
TEST_F(RegistryTest, AFileLaidOutOtherwiseLoadsAndSavesAsAFullSaveWrites) {
    QByteArray written;
    {
        QTemporaryDir folder;
        RegistryStore store(folder.path());
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, QStringLiteral("K"),
                                       QStringLiteral("v%1").arg(i), sz(QStringLiteral("text %1").arg(i))));
        fillWithEveryKindOfValue(store, QStringLiteral("K"));
        ASSERT_TRUE(
            store.setValue(RegRoot::CurrentUser, QStringLiteral("K\\Sub"), QStringLiteral("s"), sz("1")));
        ASSERT_TRUE(store.flush());
        written = fileBytes(store.filePath(RegRoot::CurrentUser));
    }
    auto replaced = [](QByteArray text, const QByteArray& from, const QByteArray& to) {
        return text.replace(from, to);
    };
    const QByteArray v1 = R"({"data": "text 1", "name": "v1", "type": "sz"})";
    const QByteArray nextLine = ",\n        ";  // the values of a key below the root
    const struct {
        const char* what;
        QByteArray text;
    } layouts[] = {
        {"compact", QJsonDocument::fromJson(written).toJson(QJsonDocument::Compact)},
        {"indented by another writer", QJsonDocument::fromJson(written).toJson(QJsonDocument::Indented)},
        {"lines ending in CR LF", replaced(written, "\n", "\r\n")},
        {"a byte order mark", "\xEF\xBB\xBF" + written},
        {"no line break at the end", written.chopped(1)},
        {"a space at the end of a line", replaced(written, "[\n", "[ \n")},
        {"a value's members in another order",
         replaced(written, v1, R"({"type": "sz", "name": "v1", "data": "text 1"})")},
        {"escapes written another way",
         replaced(replaced(replaced(written, R"("A/B )", R"("\u0041\/B )"), R"(\u001f)", R"(\u001F)"),
                  "日本語 ", R"(\u65e5\u672c\u8a9e )")},
        {"bytes in capitals", replaced(written, "007f80ff", "007F80FF")},
        {"a number with a fraction", replaced(written, "4294967295", "4294967295.0")},
        {"a value written twice",
         replaced(written, v1, v1 + nextLine + R"({"data": "text 1", "name": "V1", "type": "sz"})")},
        {"a value of another kind than it says",
         replaced(written, v1, v1 + nextLine + R"({"data": 5, "name": "odd", "type": "sz"})")},
    };
    for (const auto& layout : layouts) {
        ASSERT_NE(layout.text, written) << layout.what;
        QTemporaryDir folder;
        ASSERT_TRUE(writeSettingsFile(folder.path(), layout.text));
        RegistryStore store(folder.path());
        EXPECT_EQ(formattedAfresh(store).toStdString(), written.toStdString()) << layout.what;
        EXPECT_EQ(store.takeRecoveryNotice(), QString()) << layout.what;
        ASSERT_TRUE(
            store.setValue(RegRoot::CurrentUser, QStringLiteral("K"), QStringLiteral("v2"), sz("changed")));
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(fileBytes(store.filePath(RegRoot::CurrentUser)).toStdString(),
                  formattedAfresh(store).toStdString())
            << layout.what;
    }

    // Cut short or holding bytes that make no character, the file is no settings
    // at all: set aside, not read in part.
    const QByteArray unreadable[] = {
        written.left(written.size() / 2),
        written.chopped(2),
        replaced(written, "日本語 ", "\xED\xA0\x80"),      // half of a surrogate pair
        replaced(written, "日本語 ", "\xC0\xAF"),          // "/" in two bytes
        replaced(written, "日本語 ", "\xF4\x90\x80\x80"),  // past U+10FFFF
        replaced(written, "日本語 ", "\xE6\x97"),          // a character cut short
    };
    for (const QByteArray& cut : unreadable) {
        QTemporaryDir folder;
        ASSERT_TRUE(writeSettingsFile(folder.path(), cut));
        RegistryStore store(folder.path());
        EXPECT_FALSE(store.keyExists(RegRoot::CurrentUser, QStringLiteral("K"))) << cut.size();
        EXPECT_NE(store.takeRecoveryNotice(), QString()) << cut.size();
    }
}

namespace {

// The text this program writes for a chain of keys k1\k2\...\k<levels> below
// the root, the last holding the value v.
QByteArray chainText(int levels) {
    auto spaces = [](int depth) { return QByteArray(2 * depth, ' '); };
    QByteArray opening, closing;
    for (int level = levels; level >= 0; --level) {
        const int depth = 2 * level;
        const bool leaf = level == levels;
        const QByteArray name = level ? "k" + QByteArray::number(level) : QByteArray();
        opening.prepend("{\n" + spaces(depth + 1) + "\"keys\": [" + (leaf ? "" : "\n" + spaces(depth + 2)));
        closing += (leaf ? "" : "\n" + spaces(depth + 1)) + "],\n" + spaces(depth + 1) + "\"name\": \"" +
                   name + "\",\n" + spaces(depth + 1) + "\"values\": [" +
                   (leaf ? "\n" + spaces(depth + 2) + R"({"data": "x", "name": "v", "type": "sz"})" + "\n" +
                               spaces(depth + 1)
                         : QByteArray()) +
                   "]\n" + spaces(depth) + "}";
    }
    return opening + closing + "\n";
}

QString chainPath(int levels) {
    QString path;
    for (int level = 1; level <= levels; ++level)
        path += QStringLiteral("\\k%1").arg(level);
    return path;
}

}  // namespace

// A key deeper than a store makes is left out of a file however the file is laid out.
TEST_F(RegistryTest, AKeyTooDeepToMakeIsLeftOutOfAnyFile) {
    {
        RegistryStore store(dir.path());
        ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, chainPath(256), QStringLiteral("v"), sz("x")));
        ASSERT_TRUE(store.flush());
        ASSERT_EQ(fileBytes(store.filePath(RegRoot::CurrentUser)), chainText(256))
            << "the chain as it is written";
    }
    for (const int levels : {256, 257})
        for (const bool asWritten : {true, false}) {
            QByteArray text = chainText(levels);
            if (!asWritten)
                text.replace("\n", "\r\n");
            QTemporaryDir folder;
            ASSERT_TRUE(writeSettingsFile(folder.path(), text));
            RegistryStore store(folder.path());
            RegValue v;
            EXPECT_TRUE(store.keyExists(RegRoot::CurrentUser, chainPath(256))) << levels << asWritten;
            EXPECT_EQ(store.value(RegRoot::CurrentUser, chainPath(levels), QStringLiteral("v"), &v),
                      levels == 256)
                << levels << asWritten;
            EXPECT_EQ(store.takeRecoveryNotice(), QString());
        }
}

// The version of a large file that a save replaces is closed off the save, but
// closed all the same: no old file stays held after the store is done with it.
TEST_F(RegistryTest, TheVersionASaveReplacesIsLetGo) {
    auto heldReplaced = [] {
        int held = 0;
        for (const QFileInfo& fd :
             QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
            if (const QString target = fd.symLinkTarget();
                target.contains(QLatin1String("current-user.json")) &&
                target.endsWith(QLatin1String("(deleted)")))
                ++held;
        return held;
    };
    RegistryStore store(dir.path());
    const QString text(600, QLatin1Char('x'));
    for (int i = 0; i < 2000; ++i)  // more than a megabyte
        ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, QStringLiteral("K"), QStringLiteral("v%1").arg(i),
                                   sz(text)));
    for (const char* change : {"a", "b", "c"}) {
        ASSERT_TRUE(
            store.setValue(RegRoot::CurrentUser, QStringLiteral("K"), QStringLiteral("v1"), sz(change)));
        ASSERT_TRUE(store.flush());
    }
    QDeadlineTimer deadline(5000);
    while (heldReplaced() > 0 && !deadline.hasExpired())
        QThread::msleep(5);
    EXPECT_EQ(heldReplaced(), 0);
}

TEST_F(RegistryTest, ReadsOfTheWrongKindRaiseAndMissingStringsAreEmpty) {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), true));
    reg.WriteString(QStringLiteral("S"), QStringLiteral("1"));
    reg.WriteInteger(QStringLiteral("I"), 5);
    EXPECT_THROW(reg.ReadBool(QStringLiteral("S")), ERegistryException);
    EXPECT_THROW(reg.ReadInteger(QStringLiteral("Missing")), ERegistryException);
    EXPECT_THROW(reg.ReadDateTime(QStringLiteral("I")), ERegistryException);
    EXPECT_THROW(reg.ReadString(QStringLiteral("I")), ERegistryException);
    EXPECT_EQ(reg.ReadString(QStringLiteral("Missing")), QString());
}

// The reads that do not raise answer exactly where the raising ones give a value,
// give that same value, and leave the caller's default alone otherwise.
TEST_F(RegistryTest, ReadsThatDoNotRaiseAgreeWithTheOnesThatDo) {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), true));
    reg.WriteInteger(QStringLiteral("Int"), -7);
    reg.WriteInteger(QStringLiteral("Zero"), 0);
    reg.WriteString(QStringLiteral("Text"), QStringLiteral("x"));
    reg.WriteExpandString(QStringLiteral("Expand"), QStringLiteral("%HOME%"));
    reg.WriteString(QStringLiteral("Empty"), QString());
    reg.WriteFloat(QStringLiteral("Double"), 2.5);
    reg.WriteCurrency(QStringLiteral("Money"), 1.2345);
    reg.WriteBinaryData(QStringLiteral("Short"), QByteArray(4, '\1'));
    const QStringList names{"Int", "Zero", "Text", "Expand", "Empty", "Double", "Money", "Short", "Missing"};
    constexpr double kUntouched = -99.0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // Each kind of read as {did the raising one give a value, its value as a
        // double}, beside the same of the one that does not raise.
        auto raising = [&](auto read) -> std::pair<bool, double> {
            try {
                return {true, double(read())};
            } catch (const ERegistryException&) {
                return {false, kUntouched};
            }
        };
        auto trying = [&](auto tryRead, auto init) -> std::pair<bool, double> {
            auto out = init;
            const bool ok = tryRead(&out);
            EXPECT_TRUE(ok || out == init) << "a failed read changed the caller's value";
            return {ok, ok ? double(out) : kUntouched};
        };
        EXPECT_EQ(raising([&] { return reg.ReadInteger(name); }),
                  trying([&](int* o) { return reg.TryReadInteger(name, o); }, -99));
        EXPECT_EQ(raising([&] { return reg.ReadBool(name); }),
                  trying([&](bool* o) { return reg.TryReadBool(name, o); }, true));
        EXPECT_EQ(raising([&] { return reg.ReadFloat(name); }),
                  trying([&](double* o) { return reg.TryReadFloat(name, o); }, kUntouched));
        EXPECT_EQ(raising([&] { return reg.ReadDateTime(name); }),
                  trying([&](double* o) { return reg.TryReadDateTime(name, o); }, kUntouched));
        EXPECT_EQ(raising([&] { return reg.ReadCurrency(name); }),
                  trying([&](double* o) { return reg.TryReadCurrency(name, o); }, kUntouched));

        QString text = QStringLiteral("untouched");
        const bool textOk = reg.TryReadString(name, &text);
        if (name == QLatin1String("Missing")) {
            EXPECT_FALSE(textOk);
            EXPECT_EQ(reg.ReadString(name), QString());
        } else {
            bool raised = false;
            QString read;
            try {
                read = reg.ReadString(name);
            } catch (const ERegistryException&) {
                raised = true;
            }
            EXPECT_EQ(textOk, !raised);
            EXPECT_EQ(text, textOk ? read : QStringLiteral("untouched"));
        }
    }
    bool flag = false;
    ASSERT_TRUE(reg.TryReadBool(QStringLiteral("Int"), &flag));
    EXPECT_TRUE(flag) << "any number but 0 is true";
    ASSERT_TRUE(reg.TryReadBool(QStringLiteral("Zero"), &flag));
    EXPECT_FALSE(flag);
}

// A run of reads of one key resolves its path once; whatever makes, removes or
// replaces keys in between must not leave a later read on the key found before.
TEST_F(RegistryTest, AReadAfterKeysChangeFindsTheKeyAsItIsNow) {
    const QString key = QStringLiteral("Software\\A\\B");
    const QString missing = QStringLiteral("Software\\C\\D");
    const QString name = QStringLiteral("V");
    auto writeElsewhere = [&](const QString& folder, const QString& text) {
        RegistryStore other(folder);
        ASSERT_TRUE(other.setValue(RegRoot::CurrentUser, key, name, sz(text)));
        ASSERT_TRUE(other.flush());
    };
    struct Case {
        const char* what;
        QString readKey;  // read before and after the change
        std::function<void(RegistryStore&, const QString& folder)> change;
        std::optional<QString> expected;  // none: the key is gone
    };
    const std::vector<Case> cases{
        {"deleted", key, [&](RegistryStore& s, const QString&) { s.deleteKey(RegRoot::CurrentUser, key); },
         std::nullopt},
        {"its parent deleted", key,
         [&](RegistryStore& s, const QString&) {
             s.deleteKey(RegRoot::CurrentUser, QStringLiteral("software\\a"));
         },
         std::nullopt},
        {"deleted and made again", key,
         [&](RegistryStore& s, const QString&) {
             s.deleteKey(RegRoot::CurrentUser, key);
             s.setValue(RegRoot::CurrentUser, key, name, sz("again"));
         },
         QStringLiteral("again")},
        {"made after a read that missed it", missing,
         [&](RegistryStore& s, const QString&) {
             s.setValue(RegRoot::CurrentUser, missing, name, sz("new"));
         },
         QStringLiteral("new")},
        {"reloaded from disk", key,
         [&](RegistryStore& s, const QString& folder) {
             writeElsewhere(folder, QStringLiteral("disk"));
             s.setLocation(folder + QStringLiteral("/x"));
             s.setLocation(folder);
         },
         QStringLiteral("disk")},
        {"merged with another store's write", key,
         [&](RegistryStore& s, const QString& folder) {
             writeElsewhere(folder, QStringLiteral("merged"));
             ASSERT_TRUE(s.update([] {}));
         },
         QStringLiteral("merged")},
        {"merged at a batch's end", key,
         [&](RegistryStore& s, const QString& folder) {
             RegistryBatch batch(s);
             writeElsewhere(folder, QStringLiteral("batched"));
             s.setValue(RegRoot::CurrentUser, QStringLiteral("Software\\Z"), name, sz("z"));
             ASSERT_TRUE(batch.commit());
         },
         QStringLiteral("batched")},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dir.filePath(QStringLiteral("case%1").arg(++n));
        RegistryStore store(folder);
        ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, key, name, sz("old")));
        ASSERT_TRUE(store.flush());
        RegValue v;
        EXPECT_EQ(store.value(RegRoot::CurrentUser, c.readKey, name, &v), c.readKey == key);
        EXPECT_EQ(store.keyExists(RegRoot::CurrentUser, c.readKey), c.readKey == key);
        c.change(store, folder);
        v = RegValue{};
        EXPECT_EQ(store.keyExists(RegRoot::CurrentUser, c.readKey), c.expected.has_value());
        EXPECT_EQ(store.value(RegRoot::CurrentUser, c.readKey, name, &v), c.expected.has_value());
        EXPECT_EQ(v.text, c.expected.value_or(QString()));
    }
}

TEST_F(RegistryTest, NamesAreCaseInsensitiveAndKeepTheirFirstSpelling) {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), true));
    reg.WriteInteger(QStringLiteral("MaxRows"), 1);
    reg.WriteInteger(QStringLiteral("MAXROWS"), 2);
    EXPECT_EQ(reg.GetValueNames(), QStringList{QStringLiteral("MaxRows")});
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("maxrows")), 2);
    EXPECT_TRUE(reg.ValueExists(QStringLiteral("MAXrows")));
}

// Two spellings name one value or key exactly when their full case folds agree:
// ASCII letters only fold among themselves (not the characters 0x20 from them),
// and a name with any other character folds as a whole, long names too.
TEST_F(RegistryTest, TwoSpellingsNameOneValueOrKeyExactlyWhenTheirCaseFoldsAgree) {
    const QString longName = QStringLiteral("Column").repeated(15) + QStringLiteral("Width");
    const struct {
        QString written;
        QString read;
        bool same;
    } cases[] = {
        {QStringLiteral("MaxRows"), QStringLiteral("maxROWS"), true},
        {QStringLiteral("AZaz09_"), QStringLiteral("azAZ09_"), true},
        {longName, longName.toUpper(), true},
        {QStringLiteral("\u00C4rger"), QStringLiteral("\u00E4RGER"), true},
        {QStringLiteral("\u212Aey"), QStringLiteral("KEY"), true},  // the Kelvin sign folds to k
        {longName + QStringLiteral("\u00C4"), longName.toLower() + QStringLiteral("\u00E4"), true},
        {QStringLiteral("\uFF21"), QStringLiteral("A"), false},  // a full-width letter is another
        {QStringLiteral("@x"), QStringLiteral("`x"), false},
        {QStringLiteral("[k]"), QStringLiteral("{k}"), false},
        {QStringLiteral("a^"), QStringLiteral("A~"), false},
        {longName, longName + QStringLiteral("s"), false},
    };
    for (const bool fromFile : {false, true}) {
        const QString folder = dir.path() + (fromFile ? QStringLiteral("/file") : QStringLiteral("/memory"));
        RegistryStore::instance().setLocation(folder);
        int n = 0;
        for (const auto& c : cases) {
            const QString key = QStringLiteral("\\K%1\\").arg(++n);
            Registry reg;
            ASSERT_TRUE(reg.OpenKey(key + c.written, true));
            reg.WriteString(c.written, QStringLiteral("v"));
            reg.CloseKey();
        }
        if (fromFile) {
            ASSERT_TRUE(RegistryStore::instance().flush());
            RegistryStore::instance().setLocation(dir.path());
            RegistryStore::instance().setLocation(folder);
            ASSERT_TRUE(QFile::exists(RegistryStore::instance().filePath(RegRoot::CurrentUser)));
        }
        n = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 / %2%3")
                             .arg(c.written, c.read, fromFile ? " from the file" : "")
                             .toStdString());
            const QString key = QStringLiteral("\\K%1\\").arg(++n);
            Registry reg;
            EXPECT_EQ(reg.KeyExists(key + c.read), c.same);
            ASSERT_TRUE(reg.OpenKey(key + c.written, false));
            EXPECT_EQ(reg.ValueExists(c.read), c.same);
            EXPECT_EQ(reg.ReadString(c.read), c.same ? QStringLiteral("v") : QString());
            // A write in the other spelling replaces the value or adds another.
            reg.WriteString(c.read, QStringLiteral("w"));
            const QStringList names = c.same ? QStringList{c.written} : QStringList{c.written, c.read};
            EXPECT_EQ(reg.GetValueNames(), names);
            EXPECT_EQ(reg.ReadString(c.written), c.same ? QStringLiteral("w") : QStringLiteral("v"));
            reg.CloseKey();
            ASSERT_TRUE(reg.OpenKey(key, false));
            EXPECT_EQ(reg.GetKeyNames(), QStringList{c.written});
        }
    }
}

TEST_F(RegistryTest, SubkeysSortByNameAndValuesKeepWriteOrder) {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\List"), true));
    for (const char* k : {"2", "10", "b", "A", "1"})
        ASSERT_TRUE(reg.CreateKey(QString::fromLatin1(k)));
    reg.WriteString(QStringLiteral("z"), QStringLiteral("1"));
    reg.WriteString(QStringLiteral("a"), QStringLiteral("2"));
    reg.WriteString(QStringLiteral("m"), QStringLiteral("3"));
    EXPECT_EQ(reg.GetKeyNames(), (QStringList{"1", "10", "2", "A", "b"}));
    EXPECT_EQ(reg.GetValueNames(), (QStringList{"z", "a", "m"}));
}

TEST_F(RegistryTest, RelativeAndAbsoluteOpensAndRecursiveDelete) {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Q"), true));
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("GUI\\MAIN"), true));
    EXPECT_EQ(reg.CurrentPath(), QStringLiteral("Software\\Q\\GUI\\MAIN"));
    reg.WriteInteger(QStringLiteral("Left"), 3);
    EXPECT_FALSE(reg.OpenKey(QStringLiteral("\\Software\\Nope"), false));
    EXPECT_EQ(reg.CurrentPath(), QStringLiteral("Software\\Q\\GUI\\MAIN"));  // a failed open keeps the key
    reg.CloseKey();
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("\\Software\\Q\\GUI\\MAIN")));
    EXPECT_TRUE(reg.DeleteKey(QStringLiteral("\\Software\\Q\\GUI")));
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("\\Software\\Q\\GUI\\MAIN")));
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("\\Software\\Q")));
}

// However a path is spelt (doubled, leading or trailing backslashes, blanks around
// a part, a part of blanks only), it opens the key of its parts; blanks inside a
// part belong to its name.
TEST_F(RegistryTest, EverySpellingOfAPathOpensTheKeyOfItsParts) {
    const struct {
        const char16_t* open;      // from no open key
        const char16_t* relative;  // then opened from that key
        const char16_t* first;     // the key the first names
        const char16_t* path;      // and the one the second names
    } cases[] = {
        {u"\\Software\\Q", u"GUI", u"Software\\Q", u"Software\\Q\\GUI"},
        {u"Software\\Q", u"\\GUI", u"Software\\Q", u"GUI"},
        {u"\\\\Software\\\\Q\\", u"GUI\\\\", u"Software\\Q", u"Software\\Q\\GUI"},
        {u" \\ Software \\Q\t", u"\u00A0GUI ", u"Software\\Q", u"Software\\Q\\GUI"},
        {u"\\Software\\  \\Q", u" \\GUI", u"Software\\Q", u"Software\\Q\\GUI"},
        {u"\\My Keys\\A  B", u"C D", u"My Keys\\A  B", u"My Keys\\A  B\\C D"},
        {u"\\Q", u"\\", u"Q", u""},
    };
    // Every key of the store, by path.
    const std::function<void(Registry&, const QString&, QStringList&)> keysBelow =
        [&](Registry& reg, const QString& at, QStringList& out) {
            ASSERT_TRUE(reg.OpenKey(QLatin1Char('\\') + at, false));
            const QStringList names = reg.GetKeyNames();
            for (const QString& name : names) {
                out << (at.isEmpty() ? name : at + QLatin1Char('\\') + name);
                keysBelow(reg, out.last(), out);
            }
        };
    int n = 0;
    for (const auto& c : cases) {
        const QString open = QString::fromUtf16(c.open);
        const QString relative = QString::fromUtf16(c.relative);
        SCOPED_TRACE(QStringLiteral("[%1] then [%2]").arg(open, relative).toStdString());
        RegistryStore::instance().setLocation(dir.filePath(QString::number(++n)));
        RegistryBatch inMemory;  // never committed: the file plays no part
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(open, true));
        EXPECT_EQ(reg.CurrentPath(), QString::fromUtf16(c.first));
        ASSERT_TRUE(reg.OpenKey(relative, true));
        const QString path = QString::fromUtf16(c.path);
        EXPECT_EQ(reg.CurrentPath(), path);
        reg.WriteInteger(QStringLiteral("V"), 1);
        reg.CloseKey();

        QStringList expected;
        for (const QString& key : {QString::fromUtf16(c.first), path}) {
            const QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
            for (qsizetype i = 1; i <= parts.size(); ++i)
                expected << parts.first(i).join(QLatin1Char('\\'));
        }
        expected.removeDuplicates();
        expected.sort(Qt::CaseInsensitive);
        QStringList keys;
        keysBelow(reg, QString(), keys);
        keys.sort(Qt::CaseInsensitive);
        EXPECT_EQ(keys, expected);
        ASSERT_TRUE(reg.OpenKey(QLatin1Char('\\') + path, false));
        EXPECT_EQ(reg.ReadInteger(QStringLiteral("V")), 1);
        reg.CloseKey();
    }
}

TEST_F(RegistryTest, ReadOnlyAccessRefusesWritesWhileThatKeyIsOpenAndThenGivesTheAccessBack) {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\R"), true));
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\R")));
    EXPECT_EQ(reg.GetAccess(), Registry::Access::Read);
    EXPECT_THROW(reg.WriteInteger(QStringLiteral("x"), 1), ERegistryException);
    EXPECT_THROW(reg.CreateKey(QStringLiteral("Sub")), ERegistryException);

    // Opening another key ends the read-only scope: that key can be made and written.
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\R\\New"), true));
    EXPECT_EQ(reg.GetAccess(), Registry::Access::All);
    reg.WriteInteger(QStringLiteral("x"), 1);

    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\R")));
    reg.CloseKey();
    EXPECT_EQ(reg.GetAccess(), Registry::Access::All);
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\R"), false));
    reg.WriteInteger(QStringLiteral("y"), 2);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("y")), 2);

    // An object read-only by choice stays so after a read-only open closes.
    reg.SetAccess(Registry::Access::Read);
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\R")));
    reg.CloseKey();
    EXPECT_EQ(reg.GetAccess(), Registry::Access::Read);
}

TEST_F(RegistryTest, OracleHomeOfTheMachineFallsBackToTheEnvironment) {
    qzo::test::EnvironmentVariable home("ORACLE_HOME", "/opt/oracle/client");
    Registry reg(RegRoot::LocalMachine);
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\ORACLE")));
    EXPECT_EQ(reg.ReadString(QStringLiteral("ORACLE_HOME")), QStringLiteral("/opt/oracle/client"));
}

TEST_F(RegistryTest, ACrashBetweenWriteAndRenameLeavesTheOldFileAndTheNextStartRemovesTheTemporary) {
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), true));
        reg.WriteString(QStringLiteral("v"), QStringLiteral("old"));
    }
    const QString file = RegistryStore::instance().filePath(RegRoot::CurrentUser);
    const QByteArray before = fileBytes(file);

    // Another process that dies after writing its temporary and before the rename.
    EXPECT_EQ(runWriter(QStringLiteral("crash"), dir.path(), QStringLiteral("K"), QStringLiteral("v"),
                        QStringLiteral("new")),
              3);
    EXPECT_EQ(fileBytes(file), before);
    const QStringList left = temporaries();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(modeOf(dir.filePath(left[0])), 0600) << "a temporary holds the settings too";

    RegistryStore::instance().setLocation(dir.path());  // the next start
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), false));
    EXPECT_EQ(reg.ReadString(QStringLiteral("v")), QStringLiteral("old"));
    EXPECT_EQ(temporaries(), QStringList());
}

TEST_F(RegistryTest, ChangesLeftUnsavedAtProcessExitReachTheFile) {
    ASSERT_EQ(runWriter(QStringLiteral("exit"), dir.path(), QStringLiteral("K"), QStringLiteral("v"),
                        QStringLiteral("at exit")),
              0);
    RegistryStore::instance().setLocation(dir.path());
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), false));
    EXPECT_EQ(reg.ReadString(QStringLiteral("v")), QStringLiteral("at exit"));
}

TEST_F(RegistryTest, TheSettingsFolderAndFilesAreTheOwnersAlone) {
    const QString folder = dir.filePath(QStringLiteral("cfg"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);  // as earlier versions left it
    RegistryStore::instance().setLocation(folder);
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), true));
    reg.WriteString(QStringLiteral("Pass"), QStringLiteral("scrambled"));
    reg.CloseKey();
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(RegistryStore::instance().filePath(RegRoot::CurrentUser)), 0600);
}

TEST_F(RegistryTest, TwoStoresOnOneFolderKeepEachOthersValues) {
    RegistryStore first(dir.path());
    RegistryStore second(dir.path());
    const QString key = QStringLiteral("Software\\Q\\RESERVE");
    // Both have read the file before either writes.
    EXPECT_FALSE(first.keyExists(RegRoot::CurrentUser, key));
    EXPECT_FALSE(second.keyExists(RegRoot::CurrentUser, key));

    ASSERT_TRUE(second.setValue(RegRoot::CurrentUser, key, QStringLiteral("MYWORD"), sz(QString())));
    ASSERT_TRUE(second.setValue(RegRoot::CurrentUser, QStringLiteral("Software\\Q"), QStringLiteral("Same"),
                                sz("2nd")));
    ASSERT_TRUE(second.flush());
    ASSERT_TRUE(first.setValue(RegRoot::CurrentUser, QStringLiteral("Software\\Q"), QStringLiteral("Mine"),
                               sz("1st")));
    ASSERT_TRUE(first.setValue(RegRoot::CurrentUser, QStringLiteral("Software\\Q"), QStringLiteral("Same"),
                               sz("1st")));
    ASSERT_TRUE(first.flush());

    RegistryStore fresh(dir.path());
    RegValue v;
    EXPECT_TRUE(fresh.value(RegRoot::CurrentUser, key, QStringLiteral("myword"), &v))
        << "the other store's key was lost";
    ASSERT_TRUE(fresh.value(RegRoot::CurrentUser, QStringLiteral("Software\\Q"), QStringLiteral("Mine"), &v));
    EXPECT_EQ(v.text, QStringLiteral("1st"));
    ASSERT_TRUE(fresh.value(RegRoot::CurrentUser, QStringLiteral("Software\\Q"), QStringLiteral("Same"), &v));
    EXPECT_EQ(v.text, QStringLiteral("1st")) << "the last writer of one value wins";
    // The first store now sees what the second wrote.
    EXPECT_TRUE(first.value(RegRoot::CurrentUser, key, QStringLiteral("MYWORD"), &v));

    // Rewriting a key with what it held, as a whole-options save does, is no change;
    // deleting is one.
    ASSERT_TRUE(second.setValue(RegRoot::CurrentUser, QStringLiteral("Software\\Q"), QStringLiteral("Other"),
                                sz("x")));
    ASSERT_TRUE(second.flush());
    ASSERT_TRUE(first.deleteKey(RegRoot::CurrentUser, key));
    ASSERT_TRUE(first.createKey(RegRoot::CurrentUser, key));
    ASSERT_TRUE(first.setValue(RegRoot::CurrentUser, key, QStringLiteral("MYWORD"), sz(QString())));
    ASSERT_TRUE(first.setValue(RegRoot::CurrentUser, QStringLiteral("Software\\Q"), QStringLiteral("Same"),
                               sz("1st")));
    ASSERT_TRUE(
        first.deleteValue(RegRoot::CurrentUser, QStringLiteral("Software\\Q"), QStringLiteral("Mine")));
    ASSERT_TRUE(first.flush());
    RegistryStore after(dir.path());
    EXPECT_TRUE(
        after.value(RegRoot::CurrentUser, QStringLiteral("Software\\Q"), QStringLiteral("Other"), &v));
    EXPECT_TRUE(after.value(RegRoot::CurrentUser, key, QStringLiteral("MYWORD"), &v));
    EXPECT_FALSE(
        after.value(RegRoot::CurrentUser, QStringLiteral("Software\\Q"), QStringLiteral("Mine"), &v));

    // A key deleted in one store is gone, whatever the other added to it meanwhile.
    ASSERT_TRUE(second.setValue(RegRoot::CurrentUser, key, QStringLiteral("LATE"), sz(QString())));
    ASSERT_TRUE(second.flush());
    ASSERT_TRUE(first.deleteKey(RegRoot::CurrentUser, key));
    ASSERT_TRUE(first.flush());
    EXPECT_FALSE(RegistryStore(dir.path()).keyExists(RegRoot::CurrentUser, key));
}

TEST_F(RegistryTest, WritingBackAValueAsLastSeenKeepsAnotherStoresNewerValue) {
    const QString key = QStringLiteral("Software\\Q");
    const auto read = [&](RegistryStore& store, const char* name) {
        RegValue v;
        return store.value(RegRoot::CurrentUser, key, QLatin1String(name), &v) ? v.text : QStringLiteral("-");
    };
    {
        RegistryStore seed(dir.path());
        ASSERT_TRUE(seed.setValue(RegRoot::CurrentUser, key, QStringLiteral("Rows"), sz("60")));
        ASSERT_TRUE(seed.setValue(RegRoot::CurrentUser, key, QStringLiteral("Form"), sz("a")));
        ASSERT_TRUE(seed.flush());
    }
    RegistryStore first(dir.path());
    RegistryStore second(dir.path());
    ASSERT_EQ(read(first, "Rows"), QStringLiteral("60"));  // what the first program loaded
    ASSERT_EQ(read(first, "Form"), QStringLiteral("a"));

    ASSERT_TRUE(second.setValue(RegRoot::CurrentUser, key, QStringLiteral("Rows"), sz("77")));
    ASSERT_TRUE(second.flush());
    // Another save of the first takes the second's value in...
    ASSERT_TRUE(first.setValue(RegRoot::CurrentUser, QStringLiteral("Software\\Q\\GUI"), QStringLiteral("W"),
                               sz("1")));
    ASSERT_TRUE(first.flush());
    // ...and a later save of all its options writes back what it loaded, plus one change.
    ASSERT_TRUE(first.setValue(RegRoot::CurrentUser, QStringLiteral("software\\q"), QStringLiteral("ROWS"),
                               sz("60")));
    ASSERT_TRUE(first.setValue(RegRoot::CurrentUser, key, QStringLiteral("Form"), sz("b")));
    ASSERT_TRUE(first.flush());
    RegistryStore after(dir.path());
    EXPECT_EQ(read(after, "Rows"), QStringLiteral("77")) << "a stale write-back undid the other's change";
    EXPECT_EQ(read(after, "Form"), QStringLiteral("b"));

    // Once the first has read the newer value, writing the old one again is a change of its own.
    ASSERT_EQ(read(first, "Rows"), QStringLiteral("77"));
    ASSERT_TRUE(first.setValue(RegRoot::CurrentUser, key, QStringLiteral("Rows"), sz("60")));
    ASSERT_TRUE(first.flush());
    RegistryStore last(dir.path());
    EXPECT_EQ(read(last, "Rows"), QStringLiteral("60"));
}

// The same through one open key, as an options load and save go: the reads and
// the writes of the key find what was seen in it without spelling its path again.
TEST_F(RegistryTest, AnOptionsSaveThroughAnOpenKeyKeepsAnotherStoresNewerValue) {
    const QString key = QStringLiteral("\\Software\\Q");
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(key, true));
    reg.WriteString(QStringLiteral("Rows"), QStringLiteral("60"));
    reg.WriteString(QStringLiteral("Form"), QStringLiteral("a"));
    reg.CloseKey();
    reloadFromDisk();
    ASSERT_TRUE(reg.OpenKey(key, false));
    ASSERT_EQ(reg.ReadString(QStringLiteral("Rows")), QStringLiteral("60"));
    ASSERT_EQ(reg.ReadString(QStringLiteral("Form")), QStringLiteral("a"));
    {
        RegistryStore other(dir.path());
        ASSERT_TRUE(other.setValue(RegRoot::CurrentUser, QStringLiteral("Software\\Q"),
                                   QStringLiteral("ROWS"), sz("77")));
        ASSERT_TRUE(other.flush());
    }
    // A save elsewhere takes the other's value in; the key stays open throughout.
    ASSERT_TRUE(RegistryStore::instance().setValue(RegRoot::CurrentUser, QStringLiteral("Software\\R"),
                                                   QStringLiteral("X"), sz("1")));
    ASSERT_TRUE(RegistryStore::instance().flush());
    reg.WriteString(QStringLiteral("Rows"), QStringLiteral("60"));  // as loaded
    reg.WriteString(QStringLiteral("Form"), QStringLiteral("b"));
    ASSERT_TRUE(RegistryStore::instance().flush());
    const auto onDisk = [&](const char* name) {
        RegistryStore fresh(dir.path());
        RegValue v;
        return fresh.value(RegRoot::CurrentUser, QStringLiteral("Software\\Q"), QLatin1String(name), &v)
                   ? v.text
                   : QStringLiteral("-");
    };
    EXPECT_EQ(onDisk("Rows"), QStringLiteral("77")) << "a stale write-back undid the other's change";
    EXPECT_EQ(onDisk("Form"), QStringLiteral("b"));
    // Read again, the newer value is what was seen: writing the old one is a change.
    ASSERT_EQ(reg.ReadString(QStringLiteral("rows")), QStringLiteral("77"));
    reg.WriteString(QStringLiteral("Rows"), QStringLiteral("60"));
    reg.CloseKey();
    EXPECT_EQ(onDisk("Rows"), QStringLiteral("60"));
}

TEST_F(RegistryTest, ProcessesWritingAtOnceAllKeepTheirValues) {
    const int writers = 8;
    std::vector<std::unique_ptr<QProcess>> running;
    for (int i = 0; i < writers; ++i)
        running.push_back(startWriter(QStringLiteral("write"), dir.path(),
                                      i % 2 ? QStringLiteral("Odd") : QStringLiteral("Even\\Deeper"),
                                      QStringLiteral("n%1").arg(i), QStringLiteral("v%1").arg(i)));
    for (auto& p : running) {
        ASSERT_TRUE(p->waitForFinished(30000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    RegistryStore fresh(dir.path());
    for (int i = 0; i < writers; ++i) {
        RegValue v;
        EXPECT_TRUE(fresh.value(RegRoot::CurrentUser,
                                i % 2 ? QStringLiteral("Odd") : QStringLiteral("Even\\Deeper"),
                                QStringLiteral("n%1").arg(i), &v))
            << i;
        EXPECT_EQ(v.text, QStringLiteral("v%1").arg(i));
    }
    // One value written by two processes in turn: the later one stands.
    EXPECT_EQ(
        runWriter(QStringLiteral("write"), dir.path(), QStringLiteral("Odd"), QStringLiteral("n1"), "A"), 0);
    EXPECT_EQ(
        runWriter(QStringLiteral("write"), dir.path(), QStringLiteral("Odd"), QStringLiteral("n1"), "B"), 0);
    RegValue v;
    ASSERT_TRUE(RegistryStore(dir.path())
                    .value(RegRoot::CurrentUser, QStringLiteral("Odd"), QStringLiteral("N1"), &v));
    EXPECT_EQ(v.text, QStringLiteral("B"));
}

TEST_F(RegistryTest, ABatchOfKeyClosesIsOneWrite) {
    int writes = 0;
    RegistryStore::instance().setBeforeCommitHookForTest([&] { ++writes; });
    RegistryBatch batch;
    for (const char* key : {"\\A", "\\B", "\\C"}) {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(QString::fromLatin1(key), true));
        reg.WriteInteger(QStringLiteral("x"), 1);
        reg.CloseKey();
    }
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(QFile::exists(RegistryStore::instance().filePath(RegRoot::CurrentUser)));
    EXPECT_TRUE(batch.commit());
    EXPECT_EQ(writes, 1);
    reloadFromDisk();
    EXPECT_TRUE(Registry().KeyExists(QStringLiteral("\\C")));
}

TEST_F(RegistryTest, DamagedValuesAndTooDeepKeysAreLeftOutAndTheRestStands) {
    QString deep;
    for (int i = 0; i < 300; ++i)
        deep += QStringLiteral(R"({"name":"k%1","values":[],"keys":[)").arg(i);
    deep += QStringLiteral(R"({"name":"leaf","values":[{"name":"v","type":"sz","data":"x"}],"keys":[]})");
    for (int i = 0; i < 300; ++i)
        deep += QStringLiteral("]}");
    const QString json = QStringLiteral(R"({"name":"","values":[],"keys":[
        {"name":"K","values":[
            {"name":"Huge","type":"dword","data":1e300},
            {"name":"Negative","type":"dword","data":-5e12},
            {"name":"Half","type":"dword","data":1.5},
            {"name":"Max","type":"dword","data":4294967295},
            {"name":"Minus","type":"dword","data":-1},
            {"name":"Hex","type":"binary","data":"zz"},
            {"name":"Good","type":"sz","data":"kept"}],
         "keys":[%1]}]})")
                             .arg(deep);
    QFile f(dir.filePath(QStringLiteral("current-user.json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(json.toUtf8());
    f.close();
    RegistryStore::instance().setLocation(dir.path());

    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), false));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Good")), QStringLiteral("kept"));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Max")), -1);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Minus")), -1);
    for (const char* damaged : {"Huge", "Negative", "Half", "Hex"})
        EXPECT_FALSE(reg.ValueExists(QString::fromLatin1(damaged))) << damaged;
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("\\K\\k0\\k1")));
    EXPECT_TRUE(RegistryStore::instance().takeRecoveryNotice().isEmpty()) << "the whole file was set aside";

    // Keys that deep are not made either.
    QString tooDeep;
    for (int i = 0; i < 257; ++i)
        tooDeep += QStringLiteral("\\d");
    EXPECT_FALSE(reg.OpenKey(tooDeep, true));
    EXPECT_FALSE(reg.CreateKey(tooDeep));
    EXPECT_FALSE(
        RegistryStore::instance().setValue(RegRoot::CurrentUser, tooDeep, QStringLiteral("x"), sz("1")));
}

TEST_F(RegistryTest, ManyValuesInOneKeyLoadInLinearTime) {
    QByteArray json = R"({"name":"","values":[],"keys":[{"name":"Big","keys":[],"values":[)";
    const int count = 40000;
    for (int i = 0; i < count; ++i)
        json +=
            (i ? "," : "") + QStringLiteral(R"({"name":"Value%1","type":"sz","data":"x"})").arg(i).toUtf8();
    json += "]}]}";
    QFile f(dir.filePath(QStringLiteral("current-user.json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(json);
    f.close();
    RegistryStore::instance().setLocation(dir.path());
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(RegistryStore::instance().valueNames(RegRoot::CurrentUser, QStringLiteral("Big")).size(),
              count);
    // Looked up by a name list, this took about twenty seconds.
    EXPECT_LT(timer.elapsed(), 5000);
}

// A key of thousands of values, read from the file, written to and thinned out:
// every value stays found under every spelling of its name, in its place, and
// no other name finds one.
TEST_F(RegistryTest, EveryValueOfALargeKeyIsFoundByAnySpellingAfterLoadsWritesAndDeletions) {
    constexpr int kCount = 5000;
    const QString key = QStringLiteral("Big");
    auto name = [](int i) { return QStringLiteral("Value%1").arg(i); };
    {
        RegistryStore store(dir.path());
        for (int i = 0; i < kCount; ++i)
            ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, key, name(i), sz(QString::number(i))));
        ASSERT_TRUE(store.flush());
    }
    auto textOf = [&](RegistryStore& store, const QString& valueName) {
        RegValue v;
        return store.value(RegRoot::CurrentUser, key, valueName, &v) ? v.text : QStringLiteral("<missing>");
    };
    RegistryStore store(dir.path());
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(textOf(store, name(i).toUpper()), QString::number(i)) << i;
        ASSERT_EQ(textOf(store, name(i) + QStringLiteral("x")), QStringLiteral("<missing>")) << i;
    }
    // Another spelling writes the same value; a new name is added at the end.
    ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, key, QStringLiteral("VALUE7"), sz("seven")));
    ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, key, QStringLiteral("Extra"), sz("extra")));
    for (int i = 0; i < kCount; i += 3)
        ASSERT_TRUE(store.deleteValue(RegRoot::CurrentUser, key, name(i).toLower())) << i;
    ASSERT_FALSE(store.deleteValue(RegRoot::CurrentUser, key, name(0)));
    QStringList expected;
    for (int i = 0; i < kCount; ++i)
        if (i % 3 != 0)
            expected << name(i);
    expected << QStringLiteral("Extra");
    EXPECT_EQ(store.valueNames(RegRoot::CurrentUser, key), expected);
    ASSERT_TRUE(store.flush());
    RegistryStore reread(dir.path());
    EXPECT_EQ(reread.valueNames(RegRoot::CurrentUser, key), expected);
    for (int i = 0; i < kCount; ++i) {
        const QString want = i % 3 == 0 ? QStringLiteral("<missing>")
                             : i == 7   ? QStringLiteral("seven")
                                        : QString::number(i);
        ASSERT_EQ(textOf(reread, name(i)), want) << i;
        ASSERT_EQ(textOf(store, name(i)), want) << i;
    }
    EXPECT_EQ(textOf(reread, QStringLiteral("EXTRA")), QStringLiteral("extra"));
}

// A name given twice far into a large key, in another spelling: the file still
// reads, with the value once, where it was first given.
TEST_F(RegistryTest, ANameGivenTwiceFarIntoALargeKeyReadsAsOneValue) {
    constexpr int kCount = 3000;
    {
        RegistryStore store(dir.path());
        for (int i = 0; i < kCount; ++i)
            ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, QStringLiteral("Big"),
                                       QStringLiteral("Value%1").arg(i), sz(QStringLiteral("text"))));
        ASSERT_TRUE(store.flush());
    }
    const QString path = dir.filePath(QStringLiteral("current-user.json"));
    QByteArray text = fileBytes(path);
    const QByteArray last = QByteArray(R"({"data": "text", "name": "Value2999", "type": "sz"})");
    ASSERT_TRUE(text.contains(last));
    text.replace(last, last + ",\n        " + R"({"data": "again", "name": "VALUE12", "type": "sz"})");
    ASSERT_TRUE(writeSettingsFile(dir.path(), text));
    RegistryStore store(dir.path());
    EXPECT_EQ(store.takeRecoveryNotice(), QString());
    const QStringList names = store.valueNames(RegRoot::CurrentUser, QStringLiteral("Big"));
    EXPECT_EQ(names.size(), kCount);
    EXPECT_EQ(names.value(12), QStringLiteral("Value12"));
}

TEST_F(RegistryTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    const QString file = dir.path() + QStringLiteral("/current-user.json");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{ not json");
    f.close();
    RegistryStore::instance().setLocation(dir.path());
    Registry reg;
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("\\Software")));
    const QString notice = RegistryStore::instance().takeRecoveryNotice();
    EXPECT_TRUE(notice.contains(QStringLiteral(".corrupt-"))) << notice.toStdString();
    EXPECT_TRUE(RegistryStore::instance().takeRecoveryNotice().isEmpty());  // said once
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), true));
    reg.WriteInteger(QStringLiteral("x"), 1);
    reg.CloseKey();
    EXPECT_TRUE(QFile::exists(file));
}

// A settings file that cannot be read nor moved aside (here: its set-aside name
// would be longer than a path may be) is told as such, not as kept elsewhere;
// it stays as it was, and no write of the run goes over it.
TEST_F(RegistryTest, AnUnreadableFileThatCannotBeMovedAsideIsToldAndKept) {
    // The file's own path fits, its set-aside name (24 characters longer) not.
    QString folder = dir.path();
    const int length = 4060;
    while (folder.size() + 201 < length)
        folder += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    folder += QLatin1Char('/') + QString(length - folder.size() - 1, QLatin1Char('e'));
    ASSERT_EQ(folder.size(), length);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray damaged("{ \"the user's settings\": ");
    ASSERT_TRUE(writeSettingsFile(folder, damaged));
    const QString file = folder + QStringLiteral("/current-user.json");
    {
        RegistryStore store(folder);
        EXPECT_FALSE(store.keyExists(RegRoot::CurrentUser, QStringLiteral("Software")));
        const QString notice = store.takeRecoveryNotice();
        EXPECT_FALSE(notice.contains(QStringLiteral(".corrupt-"))) << "claims a copy that is not there";
        EXPECT_TRUE(notice.contains(file)) << "names the file that stayed";
        EXPECT_TRUE(notice.contains(systemErrorText(ENAMETOOLONG))) << notice.toStdString();
        ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, QStringLiteral("K"), QStringLiteral("x"), sz("1")));
        EXPECT_FALSE(store.flush()) << "wrote over the settings it could not read";
        EXPECT_TRUE(store.lastError().contains(file)) << store.lastError().toStdString();
        EXPECT_EQ(fileBytes(file), damaged);
    }
    EXPECT_EQ(fileBytes(file), damaged) << "the store's end wrote over it";
}

// Each file set aside keeps a name of its own: one set aside before in the
// same second (by another start, or a damaged file another process wrote) is
// never removed for the next.
TEST_F(RegistryTest, ASetAsideFileNeverReplacesAnEarlierOne) {
    const QString file = dir.filePath(QStringLiteral("current-user.json"));
    QStringList earlier;
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = 0; second < 3; ++second) {
        const QString aside = file + QStringLiteral(".corrupt-") +
                              now.addSecs(second).toString(QStringLiteral("yyyyMMdd-hhmmss"));
        QFile f(aside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("set aside before");
        earlier << aside;
    }
    ASSERT_TRUE(writeSettingsFile(dir.path(), "{ damaged"));
    RegistryStore store(dir.path());
    EXPECT_FALSE(store.keyExists(RegRoot::CurrentUser, QStringLiteral("Software")));
    const QString notice = store.takeRecoveryNotice();
    for (const QString& aside : earlier)
        EXPECT_EQ(fileBytes(aside), QByteArray("set aside before")) << aside.toStdString();
    const QStringList asides = QDir(dir.path()).entryList({QStringLiteral("current-user.json.corrupt-*")});
    ASSERT_EQ(asides.size(), 4) << asides.join(u' ').toStdString();
    int found = 0;
    for (const QString& name : asides)
        if (fileBytes(dir.filePath(name)) == "{ damaged") {
            ++found;
            EXPECT_TRUE(notice.contains(dir.filePath(name))) << notice.toStdString();
        }
    EXPECT_EQ(found, 1);
}

// A settings folder that cannot exist (a file stands where one of its folders
// would be) holds no file: the start goes on with defaults without saying it
// set a file aside, and the first write names the folder it cannot make.
TEST_F(RegistryTest, ASettingsFolderBehindAFileIsNoUnreadableFile) {
    const QString blocker = dir.filePath(QStringLiteral("config"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a file, not a folder");
    f.close();
    const QString folder = blocker + QStringLiteral("/qzo");
    RegistryStore store(folder);
    EXPECT_FALSE(store.keyExists(RegRoot::CurrentUser, QStringLiteral("Software")));
    EXPECT_EQ(store.takeRecoveryNotice(), QString());
    ASSERT_TRUE(store.setValue(RegRoot::CurrentUser, QStringLiteral("K"), QStringLiteral("x"), sz("1")));
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.lastError().contains(folder)) << store.lastError().toStdString();
    EXPECT_EQ(fileBytes(blocker), QByteArray("a file, not a folder"));
}

TEST(OleDateTime, ConvertsBothWays) {
    const QDateTime t(QDate(2026, 12, 17), QTime(18, 0));
    const double ole = toOleDateTime(t);
    EXPECT_DOUBLE_EQ(ole, 46373.75);
    EXPECT_EQ(fromOleDateTime(ole), t);
    EXPECT_EQ(fromOleDateTime(0.0), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}
