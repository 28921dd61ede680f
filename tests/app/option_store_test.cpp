/*
 * Exercises loading and saving the program's options through a registry-like settings store, along
 * with the helpers for shortcuts, reserved words, close-down, sorting and time formats. The usual
 * path is to seed values with Writer, let LoadOptions fill the global records, change those, call
 * SaveOptions and look at the result with Reader. The records are globals shared by the tests, so
 * the fixture resets them before and after each of its tests. A test that reloads also resets them
 * in between where it must prove that a value came from the store and not from memory.
 */
#include "app/option_store.h"
#include "app/options.h"
#include "app/scramble.h"
#include "sqltext/reserved_words.h"
#include "support/settings_location.h"
#include "support/settings_sandbox.h"

#include <QAction>
#include <QFile>
#include <QObject>

#include <algorithm>
#include <random>
#include <stdexcept>

using namespace qzo::sqltext;

using namespace qzo::app;

using qzo::platform::ERegistryException;
using qzo::platform::RegDataType;
using qzo::platform::Registry;
using qzo::platform::RegistryStore;

namespace {

// Without an argument this is the program key itself, otherwise a key below it; deeper keys are
// passed with their backslash, as in GUI\MAIN. Calls that go straight to a RegistryStore cut off
// the first character with mid(1) and name the root as a separate argument.
QString key(const char* sub = nullptr) {
    return sub ? kQzRegKey + QLatin1Char('\\') + QLatin1String(sub) : kQzRegKey;
}

// Leaves nothing in memory that an earlier load could have put there. The shortcut rows stay in
// place and just get their designed keys back, while the reserved words are emptied, so a later
// LoadOptions has to fill them again.
void resetRecords() {
    ResetOptionRecords();
    G_ReservedWords.clear();
    for (TShortcutOption& s : G_Shortcuts)
        s.shortcut = s.designed;
}

// Writes values straight into the store, as an earlier run or another program would.
class Writer {
public:
    // The second argument lets the open create a key that does not exist yet. One test relies on
    // this by constructing a Writer and writing nothing, which leaves an empty key behind.
    explicit Writer(const QString& path) { m_reg.OpenKey(path, true); }
    // The key is closed when the Writer goes out of scope. Tests therefore put a Writer in its own
    // block, so that it is closed before LoadOptions or SaveOptions runs.
    ~Writer() { m_reg.CloseKey(); }
    TqzRegistry* operator->() { return &m_reg; }

private:
    TqzRegistry m_reg;
};

class Reader {
public:
    // A key that cannot be opened is remembered and not reported. A test that depends on the key
    // has to ask ok() first, since reads with a default value could otherwise hide that it is
    // absent.
    explicit Reader(const QString& path) { m_ok = m_reg.OpenKeyReadOnly(path); }
    ~Reader() { m_reg.CloseKey(); }
    bool ok() const { return m_ok; }
    // The registry is handed out as const, so a call through a Reader that would change the store
    // does not compile.
    const TqzRegistry* operator->() const { return &m_reg; }

private:
    TqzRegistry m_reg;
    bool m_ok = false;
};

// Fixture for the tests that touch the store. The base class is set up first and taken down last,
// so both resets of the records run while its settings sandbox is in place.
class OptionStoreTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        resetRecords();
    }
    void TearDown() override {
        // A test's shortcut host is a local object and already destroyed by the time TearDown
        // runs. Dropping the pointer keeps later loads and saves from reaching into it.
        SetShortcutHost(nullptr);
        resetRecords();
        SettingsTest::TearDown();
    }
};

// Finds a row of G_Shortcuts by the name its value has in the store. An unknown name throws, so a
// misspelt one fails the test instead of comparing some other row. The reference points into the
// global table and shows later changes to that row.
const TShortcutOption& shortcut(const char* value) {
    for (const TShortcutOption& s : G_Shortcuts)
        if (s.value == QLatin1String(value))
            return s;
    throw std::logic_error(value);
}

// ---------------------------------------------------------------------------

TEST_F(OptionStoreTest, FirstStartCreatesTheKeyAndGivesTheDefaults) {
    // The store is empty here, so each value checked below is a default. The load alone must also
    // leave the program key and its version number behind, without any SaveOptions.
    LoadOptions();

    Reader main(key());
    ASSERT_TRUE(main.ok());
    // The settings version that a load writes. Tests that seed the program key mostly write this
    // same number, because a lower one makes the load drop the saved window layouts.
    EXPECT_EQ(main->GetInteger(QStringLiteral("Version"), 0), 80004);

    const TqzOption& o = G_Option;
    EXPECT_EQ(o.TreeSort, 0);
    EXPECT_TRUE(o.ShowLevel0 && o.ShowTable && o.ShowConst && o.ShowMViewlog);
    EXPECT_FALSE(o.ShowJavaS || o.ShowJavaC || o.ShowJavaR);
    EXPECT_EQ(o.OpenMode, omDefine);
    EXPECT_EQ(o.SaveBeforeSrcDir, QStringLiteral("/srv/QZO24/"));
    EXPECT_EQ(o.SaveAfterSrcRenumMax, 100);
    EXPECT_EQ(o.DataFontName, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(o.DateFormat, QStringLiteral("yyyy/MM/dd"));
    EXPECT_EQ(o.TimeFormat, QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(o.TimeOracle, QStringLiteral("hh24:mi:ss"));
    EXPECT_EQ(o.GridUpdateMode, QStringLiteral("KeyOnly"));
    EXPECT_EQ(o.FileDir, QStringLiteral("/home/u/Documents/"));
    EXPECT_EQ(o.ExcelFormMatrix, QStringLiteral("/srv/QZO24/xlsdef/qzmatrix.xlsx"));
    EXPECT_EQ(o.TempDir, QStringLiteral("/srv/QZO24/temp/"));
    EXPECT_EQ(o.PlanTable, QStringLiteral("PLAN_TABLE"));
    EXPECT_EQ(o.PlanTableID, QStringLiteral("Quillmere"));
    EXPECT_EQ(o.OutputBuf, 65535);
    EXPECT_TRUE(o.CodeAssist);
    EXPECT_FALSE(o.DebugCompile);
    EXPECT_EQ(o.PerformMode, pmNone);
    EXPECT_EQ(o.Encoding, 2);
    EXPECT_EQ(o.SessionKilledMode, skmConfirm);  // new settings ask before the exit ends a transaction
    EXPECT_TRUE(o.SQLCloseConfirm);
    EXPECT_TRUE(o.CheckInternet);
    EXPECT_EQ(o.SQLMonitorExplainTimeout, 60000);
    EXPECT_EQ(o.QueryAnalysisAlertSizeKB, 400);
    EXPECT_EQ(o.RetryCnt, 100);
    EXPECT_TRUE(o.AlertLogPas.isEmpty());

    EXPECT_EQ(G_PrintOption.MMBottomMargin, 20);
    EXPECT_EQ(G_ScriptOption.Owner, 2);
    EXPECT_EQ(G_ScriptOption.Path, QStringLiteral("/home/u/Documents/"));
    EXPECT_EQ(G_ExpOption.ExpFile, QStringLiteral("/home/u/Documents/EXPDAT.DMP"));
    EXPECT_EQ(G_ImpOption.LogFile, QStringLiteral("/home/u/Documents/IMP.LOG"));
    EXPECT_EQ(G_ExpdpOption.ProcessMax, QStringLiteral("1"));
    EXPECT_EQ(G_ImpdpOption.ImpFile, QStringLiteral("EXPDPDAT.DMP"));
    EXPECT_EQ(G_LoadOption.BindSize, 65536);
    EXPECT_EQ(G_StatsOption.Report, QStringLiteral("/home/u/Documents/REPORT.LST"));
    EXPECT_EQ(G_TrcOption.PlanTable, QString());
    EXPECT_EQ(G_TrcOption.TrcPgm, QStringLiteral("/opt/oracle/bin/tkprof"));
    EXPECT_EQ(G_DBTestOption.Session, 10);
    EXPECT_TRUE(G_CompOption.Only2);
    EXPECT_EQ(G_PerformOption.LastAutoSave, 0.0);
    EXPECT_EQ(G_FormatOption.Indent, 4);
    EXPECT_EQ(G_CodeAssistOption.CodeAssistDelayTime, 800);

    const TEditorSettings& e = G_EditorSettings;
    EXPECT_EQ(e.FontSize, 10);
    EXPECT_EQ(e.Color, 0x00FFFFFF);
    EXPECT_EQ(e.SemiSpaceColor, clNone);
    // A style is a set of bits held in an int, so the enum value is converted before the
    // comparison.
    EXPECT_EQ(e.Reserve.Style, int(fsBold));
    EXPECT_EQ(e.Comment.Style, 0);
    EXPECT_EQ(e.Hit.BkColor, 0x0000FFFF);
    EXPECT_TRUE(e.FixedPitch);
    EXPECT_EQ(e.CommentStart, QStringLiteral("--"));

    // With no stored words the built-in ones are used. The load returns them in case-insensitive
    // order, which the built-in list need not have, so the sizes are compared here and not the
    // lists. The editor record must carry the same list as the global.
    EXPECT_EQ(G_ReservedWords.size(), BuiltInReservedWords().size());
    EXPECT_EQ(e.ReservedWords, G_ReservedWords);
    EXPECT_EQ(shortcut("EditUndo").shortcut, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(shortcut("DBCommit").shortcut.isEmpty());
}

TEST_F(OptionStoreTest, FirstStartTakesTheInternetCheckFromTheEarlierRelease) {
    const struct {
        bool mainKey;
        bool prevKey;
        // An invalid QVariant means that the earlier key exists without this value. The stored
        // flag has the opposite sense of the option: a stored 1 gives CheckInternet false.
        QVariant notCheck;
        bool expected;
    } cases[] = {
        {false, false, {}, true},                         // nothing anywhere: the default
        {false, true, {}, true},                          // earlier key without the value
        {false, true, 1, false},                          // the user had switched it off
        {false, true, 0, true},   {true, true, 1, true},  // not a first start: the earlier key is not read
    };
    for (const auto& c : cases) {
        // Each case gets a folder of its own. In a shared one, the program key created by the
        // first load would turn the following cases into later starts.
        QTemporaryDir dir;
        qzo::test::KeepSettingsLocation keep;  // back before the folder goes
        RegistryStore::instance().setLocation(dir.path());
        resetRecords();
        if (c.prevKey) {
            Writer prev(kQzPrevRegKey);
            if (c.notCheck.isValid())
                prev->WriteBool(QStringLiteral("NotCheckInternet"), c.notCheck.toBool());
        }
        // Constructing the Writer is enough to create the key, even with no values in it. In the
        // last case this makes the stored 1 of the earlier release irrelevant, and the option
        // stays true.
        if (c.mainKey)
            Writer main(key());
        LoadOptions();
        EXPECT_EQ(G_Option.CheckInternet, c.expected) << c.mainKey << c.prevKey << c.notCheck.toInt();
        // The shared registry object must come out of the load with full access, whether or not
        // the earlier release's key was there to be read.
        EXPECT_EQ(qzRegistry().GetAccess(), Registry::Access::All);
        qzRegistry().CloseKey();
    }
}

TEST_F(OptionStoreTest, OlderSettingsVersionLosesWindowLayoutsOnce) {
    {
        Writer main(key());
        // One below the current 80004, so the first load removes everything under GUI and raises
        // the number. The second load then finds 80004 and has to leave the new layout with its
        // width of 640 alone.
        main->WriteInteger(QStringLiteral("Version"), 80003);
        main->WriteInteger(QStringLiteral("TreeSort"), 1);
    }
    {
        Writer gui(key("GUI\\MAIN"));
        gui->WriteInteger(QStringLiteral("Width"), 800);
    }

    LoadOptions();
    EXPECT_FALSE(qzRegistry().KeyExists(key("GUI")));
    EXPECT_EQ(G_Option.TreeSort, 1);  // nothing else is lost
    EXPECT_EQ(Reader(key())->GetInteger(QStringLiteral("Version"), 0), 80004);

    {
        Writer gui(key("GUI\\MAIN"));
        gui->WriteInteger(QStringLiteral("Width"), 640);
    }
    restart();
    LoadOptions();
    Reader gui(key("GUI\\MAIN"));
    ASSERT_TRUE(gui.ok());
    EXPECT_EQ(gui->GetInteger(QStringLiteral("Width"), 0), 640);
}

// Gives every stored field of a record a value other than its default.
template <class R> void changeEveryField(R& record, const std::vector<TOptionField<R>>& fields) {
    // The counter goes into text and list values, so the values of two fields differ and a mix-up
    // between them shows after the reload.
    int n = 0;
    for (const TOptionField<R>& f : fields) {
        ++n;
        QVariant v;
        switch (f.kind) {
        case TOptionKind::Bool: v = !f.def.toBool(); break;
        // One above the default, or the minimum where that would pass the maximum: with a default
        // and maximum of 2, the value becomes the minimum. It has to stay in range because a load
        // replaces an out-of-range number with the default, and the later comparison would fail.
        case TOptionKind::Integer: v = f.def.toInt() + 1 > f.max ? f.min : f.def.toInt() + 1; break;
        // The leading blank checks that ordinary text is kept untrimmed, and the Japanese
        // character that text outside ASCII survives the trip.
        case TOptionKind::String:
            // blanks around a password are not kept
            v = (f.flags & ofPassword) ? QStringLiteral("%1 値 %2").arg(f.name).arg(n)
                                       : QStringLiteral(" %1 値 %2").arg(f.name).arg(n);
            break;
        case TOptionKind::List:
            // Two entries, so that the value passes through both the joining at the save and the
            // splitting at the load.
            v = QStringList{QStringLiteral("ORCL=/u01/%1").arg(n), QStringLiteral("TEST=/u02")};
            break;
        // A day count whose fraction is the time of day, here 18:00. The fraction .75 has an exact
        // binary form, so the reloaded value can be compared for equality.
        case TOptionKind::DateTime: v = 45292.75; break;
        }
        f.set(record, v);
    }
}

// What a reload gives for fields the store does not write: their defaults again.
template <class R>
void expectUnwrittenFieldsAtDefault(R& expected, const R& defaults,
                                    const std::vector<TOptionField<R>>& fields) {
    // A changed field with one of these flags lives in memory but does not reach the store. The
    // expected copy therefore takes the default back for it, while the other fields keep their
    // changed values and must come back as such.
    for (const TOptionField<R>& f : fields)
        if (f.flags & (ofReadOnly | ofNotStored | ofForced))
            f.set(expected, f.get(defaults));
}

TEST_F(OptionStoreTest, EveryRecordSurvivesSaveAndLoadInAFreshStore) {
    LoadOptions();
    // These copies have to be taken after the load and before the first change. They supply the
    // defaults for the five records that contain fields a save leaves out.
    const TqzOption defOption = G_Option;
    const TExpOption defExp = G_ExpOption;
    const TImpOption defImp = G_ImpOption;
    const TExpdpOption defExpdp = G_ExpdpOption;
    const TImpdpOption defImpdp = G_ImpdpOption;

    changeEveryField(G_Option, OptionFields());
    // The made-up text from the loop is no time format. TimeOracle is not stored but worked out
    // from TimeFormat by the load, so both are set to a matching pair: hh:mm gives hh24:mi.
    G_Option.TimeFormat = QStringLiteral("hh:mm");
    G_Option.TimeOracle = QStringLiteral("hh24:mi");
    changeEveryField(G_PrintOption, PrintOptionFields());
    changeEveryField(G_ScriptOption, ScriptOptionFields());
    changeEveryField(G_ExpOption, ExpOptionFields());
    changeEveryField(G_ImpOption, ImpOptionFields());
    changeEveryField(G_ExpdpOption, ExpdpOptionFields());
    changeEveryField(G_ImpdpOption, ImpdpOptionFields());
    changeEveryField(G_LoadOption, LoadOptionFields());
    changeEveryField(G_StatsOption, StatsOptionFields());
    changeEveryField(G_TrcOption, TrcOptionFields());
    changeEveryField(G_DBTestOption, DBTestOptionFields());
    changeEveryField(G_CompOption, CompOptionFields());
    changeEveryField(G_PerformOption, PerformOptionFields());
    changeEveryField(G_FormatOption, FormatOptionFields());
    changeEveryField(G_CodeAssistOption, CodeAssistOptionFields());
    changeEveryField(G_EditorSettings, EditorSettingFields());
    // The colour items are listed apart from the plain editor fields. Each entry holds a pointer
    // to a member, through which the matching item inside G_EditorSettings is reached.
    for (const TEditorColorItemDef& item : EditorColorItems()) {
        TEditorColorItem& c = G_EditorSettings.*item.item;
        c.Visible = !c.Visible;
        c.Color ^= 0x00123456;
        c.BkColor = 0x00ABCDEF;
        // Flipping bits gives a new value whatever was there before: a bold item becomes
        // underlined, and a plain one becomes bold and underlined.
        c.Style ^= fsBold | fsUnderline;
    }
    // Already in the case-insensitive order in which a load returns the words, so the lists can be
    // compared directly afterwards. The editor record gets the same list because a load fills
    // both.
    G_ReservedWords = QStringList{QStringLiteral("ALPHA"), QStringLiteral("my_word"), QStringLiteral("ZETA")};
    G_EditorSettings.ReservedWords = G_ReservedWords;
    for (TShortcutOption& s : G_Shortcuts)
        if (s.value == QLatin1String("EditFind"))
            s.shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
        else if (s.value == QLatin1String("EditUndo"))
            s.shortcut = QKeySequence();
        else if (s.value == QLatin1String("ToolOption"))
            s.shortcut = QKeySequence(Qt::ALT | Qt::Key_F12);

    // The expected values must be copied before resetRecords wipes the globals. Records that do
    // not pass through expectUnwrittenFieldsAtDefault have to come back from the store whole.
    TqzOption option = G_Option;
    expectUnwrittenFieldsAtDefault(option, defOption, OptionFields());
    TExpOption exp = G_ExpOption;
    expectUnwrittenFieldsAtDefault(exp, defExp, ExpOptionFields());
    TImpOption imp = G_ImpOption;
    expectUnwrittenFieldsAtDefault(imp, defImp, ImpOptionFields());
    TExpdpOption expdp = G_ExpdpOption;
    expectUnwrittenFieldsAtDefault(expdp, defExpdp, ExpdpOptionFields());
    TImpdpOption impdp = G_ImpdpOption;
    expectUnwrittenFieldsAtDefault(impdp, defImpdp, ImpdpOptionFields());
    const TqzPrintOption print = G_PrintOption;
    const TScriptOption script = G_ScriptOption;
    const TLoadOption load = G_LoadOption;
    const TStatsOption stats = G_StatsOption;
    const TTrcOption trc = G_TrcOption;
    const TDBTestOption dbtest = G_DBTestOption;
    const TCompOption comp = G_CompOption;
    const TPerformOption perform = G_PerformOption;
    const TFormatOption format = G_FormatOption;
    const TCodeAssistOption codeAssist = G_CodeAssistOption;
    TEditorSettings editor = G_EditorSettings;

    SaveOptions();
    // The reset stands between save and load so that a field the load fails to read shows its
    // default instead of the value still in memory.
    resetRecords();
    restart();
    LoadOptions();

    EXPECT_EQ(G_Option, option);
    EXPECT_EQ(G_Option.TimeOracle, QStringLiteral("hh24:mi"));
    EXPECT_EQ(G_PrintOption, print);
    EXPECT_EQ(G_ScriptOption, script);
    EXPECT_EQ(G_ExpOption, exp);
    EXPECT_EQ(G_ImpOption, imp);
    EXPECT_EQ(G_ExpdpOption, expdp);
    EXPECT_EQ(G_ImpdpOption, impdp);
    EXPECT_EQ(G_LoadOption, load);
    EXPECT_EQ(G_StatsOption, stats);
    EXPECT_EQ(G_TrcOption, trc);
    EXPECT_EQ(G_DBTestOption, dbtest);
    EXPECT_EQ(G_CompOption, comp);
    EXPECT_EQ(G_PerformOption, perform);
    EXPECT_EQ(G_FormatOption, format);
    EXPECT_EQ(G_CodeAssistOption, codeAssist);
    EXPECT_EQ(G_EditorSettings, editor);
    EXPECT_EQ(G_ReservedWords, editor.ReservedWords);

    EXPECT_EQ(shortcut("EditFind").shortcut, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    EXPECT_EQ(shortcut("ToolOption").shortcut, QKeySequence(Qt::ALT | Qt::Key_F12));
    // A cleared shortcut is written empty and comes back cleared, not as the designed one.
    EXPECT_TRUE(shortcut("EditUndo").shortcut.isEmpty());
}

TEST_F(OptionStoreTest, ValuesAreStoredWithTheirKindsAndNames) {
    LoadOptions();
    // Several fields are stored under names of their own: UseLowerName as UserLowerName, Records
    // as Record, ExplainPlan as Explan and TBS as Tablespace. Existing settings are found by these
    // spellings, so changing one would make the program lose what users have stored under it.
    G_Option.UseLowerName = true;
    G_Option.SaveBeforeSrc = true;
    G_Option.AlertLogPas = QStringList{QStringLiteral("ORCL=/a/"), QStringLiteral("TEST=/b/")};
    G_Option.PerformMode = pmSave;
    G_ExpOption.Pass = QStringLiteral("tiger");
    G_ExpOption.Records = false;
    G_TrcOption.ExplainPlan = false;
    G_ScriptOption.TBS = false;
    G_PerformOption.LastAutoSave = 45000.5;
    SaveOptions();

    Reader main(key());
    // The store has no kind for booleans; they are kept as integers and read back through GetBool.
    EXPECT_EQ(main->GetDataType(QStringLiteral("UserLowerName")), RegDataType::Integer);
    EXPECT_TRUE(main->GetBool(QStringLiteral("UserLowerName"), false));
    EXPECT_TRUE(main->GetBool(QStringLiteral("SaveBeforeSource"), false));
    // The entries of a list are joined with a carriage return and a line feed between them, and
    // none after the last.
    EXPECT_EQ(main->ReadString(QStringLiteral("AlertLogPas")), QStringLiteral("ORCL=/a/\r\nTEST=/b/"));
    // The fallback of -1 cannot be taken for a stored 0, so this also proves that the value is
    // there. The same trick serves the date format on the next line.
    EXPECT_EQ(main->GetInteger(QStringLiteral("PerformMode"), -1), 0);
    EXPECT_EQ(main->GetInteger(QStringLiteral("DefaultDateFormat"), -1), 0);
    // The record holds these three, but a save leaves them out. TimeOracle follows from TimeFormat
    // at each load, and ExcelExt is read from the store without being written back.
    EXPECT_FALSE(main->ValueExists(QStringLiteral("DebugCompile")));
    EXPECT_FALSE(main->ValueExists(QStringLiteral("TimeOracle")));
    EXPECT_FALSE(main->ValueExists(QStringLiteral("ExcelExt")));

    const QString pass = Reader(key("EXPORT"))->ReadString(QStringLiteral("Pass"));
    // The stored text is far longer than the five letters of the password. The fixed figure guards
    // the stored form, and the next line checks that it can be turned back.
    EXPECT_EQ(pass.size(), 132);
    EXPECT_EQ(UnscramblePassword(pass), QStringLiteral("tiger"));
    EXPECT_FALSE(Reader(key("EXPORT"))->GetBool(QStringLiteral("Record"), true));
    EXPECT_FALSE(Reader(key("EXPORT"))->ValueExists(QStringLiteral("FileName")));
    EXPECT_FALSE(Reader(key("TRACE"))->GetBool(QStringLiteral("Explan"), true));
    EXPECT_FALSE(Reader(key("TEXTOUT"))->GetBool(QStringLiteral("Tablespace"), true));
    // A date is stored as the eight raw bytes of a double, not as text, so 45000.5 comes back
    // without rounding.
    EXPECT_EQ(Reader(key("PERFORM"))->GetDataSize(QStringLiteral("LastAutoSave")), 8);
    EXPECT_EQ(Reader(key("PERFORM"))->GetDateTime(QStringLiteral("LastAutoSave"), 0), 45000.5);
    // Shortcuts are stored as readable key texts. An action without a key has an empty text, which
    // a load reads as no shortcut and not as a request for the designed one.
    EXPECT_EQ(Reader(key("SHORTCUT"))->ReadString(QStringLiteral("EditUndo")), QStringLiteral("Ctrl+Z"));
    EXPECT_EQ(Reader(key("SHORTCUT"))->ReadString(QStringLiteral("ObjectDelete")), QStringLiteral("Del"));
    EXPECT_EQ(Reader(key("SHORTCUT"))->ReadString(QStringLiteral("DBCommit")), QString());
    EXPECT_TRUE(Reader(key("EDITOR"))->GetBool(QStringLiteral("ReserveBold"), false));
    EXPECT_EQ(Reader(key("EDITOR"))->GetInteger(QStringLiteral("SemiSpaceColor"), 0), clNone);
}

TEST_F(OptionStoreTest, ValueNamesAreSpelledAsEarlierSettingsHoldThem) {
    // Names that differ from their field, or are easily misspelt, with their kinds.
    using K = RegDataType;
    const struct {
        // A null pointer stands for the program key itself, which key() accepts.
        const char* key;
        const char* value;
        K kind;
    } cases[] = {
        {nullptr, "SaveBeforeSource", K::Integer},
        {nullptr, "SaveAfterSource", K::Integer},
        {nullptr, "SaveAfterSrcRenumMax", K::Integer},
        {nullptr, "DefaultDateFormat", K::Integer},
        {nullptr, "UserLowerName", K::Integer},
        {nullptr, "TypeJavaS", K::Integer},
        {nullptr, "TypeMViewLog", K::Integer},
        {nullptr, "CodeAssist", K::Integer},
        {nullptr, "AlertLogPas", K::String},
        {nullptr, "KeepAliveInvalidStandby", K::Integer},
        {nullptr, "SQLMonitorExcludeRECNO", K::Integer},
        {nullptr, "NLS_LANG", K::String},
        {"PRINTOPTION", "LeftMargin", K::Integer},
        {"PRINTOPTION", "BottomMargin", K::Integer},
        {"TEXTOUT", "SubDir", K::Integer},
        {"TEXTOUT", "Schema", K::Integer},
        {"TEXTOUT", "Tablespace", K::Integer},
        {"TEXTOUT", "NameTable", K::String},
        {"EXPORT", "Record", K::Integer},
        {"EXPORT", "Pass", K::String},
        {"IMPORT", "TableList", K::String},
        {"EXPORT_DP", "ExpdpLogDirObj", K::String},
        {"EXPORT_DP", "ProcessMax", K::String},
        {"EXPORT_DP", "CompTarget", K::Integer},
        {"IMPORT_DP", "ImpdpInfoDirObj", K::String},
        {"IMPORT_DP", "IgnoreItem", K::Integer},
        {"IMPORT_DP", "SkipError", K::Integer},
        {"LOADER", "WriteCtlFile", K::Integer},
        {"LOADER", "DiscardFile", K::String},
        {"LOADER", "Loader", K::String},
        {"STATSPACK", "STATSPACK", K::String},
        {"STATSPACK", "REPORT", K::String},
        {"STATSPACK", "PURGE", K::String},
        {"STATSPACK", "TRUNCATE", K::String},
        {"TRACE", "TKPROF", K::Integer},
        {"TRACE", "Explan", K::Integer},
        {"TRACE", "PlanUser", K::String},
        {"TRACE", "PlanPass", K::String},
        {"TRACE", "TrcPgm", K::String},
        {"COMP", "Equrl", K::Integer},
        {"COMP", "NotEqurl", K::Integer},
        {"PERFORM", "LastAutoSave", K::Binary},
        {"FORMAT", "ItemReturn", K::Integer},
        {"FORMAT", "ReserveTrans", K::Integer},
        {"DBTEST", "UserId", K::String},
        {"DBTEST", "Password", K::String},
        {"EDITOR", "CodeAssistCallOfDot", K::Integer},
        {"EDITOR", "ShowToolPalette", K::Integer},
        {"EDITOR", "BackSpaceUnIndent", K::Integer},
        {"EDITOR", "SemiSpaceVisible", K::Integer},
        {"EDITOR", "RulerMarkColor", K::Integer},
        {"EDITOR", "SelectBkColor", K::Integer},
        {"EDITOR", "StrULine", K::Integer},
        {"EDITOR", "LBarZeroLead", K::Integer},
    };
    LoadOptions();
    // Nothing is changed between load and save: on an empty store the save writes the defaults
    // too, so each name in the table must turn up. The search for the name respects letter case,
    // which pins the exact spelling.
    SaveOptions();
    for (const auto& c : cases) {
        Reader reader(key(c.key));
        ASSERT_TRUE(reader.ok()) << c.key;
        EXPECT_TRUE(reader->GetValueNames().contains(QLatin1String(c.value))) << c.value;
        EXPECT_EQ(reader->GetDataType(QLatin1String(c.value)), c.kind) << c.value;
    }
}

TEST_F(OptionStoreTest, ValueNamesIgnoreCase) {
    {
        Writer main(key());
        main->WriteInteger(QStringLiteral("Version"), 80004);
        main->WriteBool(QStringLiteral("typetable"), false);
        // A fresh save spells this name TypeMViewLog, with a capital L. Saving over the older
        // spelling must replace this value and not put a second one beside it, which the count
        // further down checks.
        main->WriteBool(QStringLiteral("TypeMViewlog"), true);
    }
    LoadOptions();
    EXPECT_FALSE(G_Option.ShowTable);

    G_Option.ShowMViewlog = false;
    SaveOptions();
    Reader main(key());
    int spellings = 0;
    for (const QString& name : main->GetValueNames())
        spellings += name.compare(QLatin1String("TYPEMVIEWLOG"), Qt::CaseInsensitive) == 0;
    EXPECT_EQ(spellings, 1);
    EXPECT_FALSE(main->GetBool(QStringLiteral("TypeMViewlog"), true));
}

TEST_F(OptionStoreTest, BadStoredValuesReadAsDefaults) {
    {
        Writer main(key());
        main->WriteInteger(QStringLiteral("Version"), 80004);
        // The text 1 is not converted to a number: a value of the wrong kind counts as absent, and
        // TreeSort stays at 0.
        main->WriteString(QStringLiteral("TreeSort"), QStringLiteral("1"));  // wrong kind
        main->WriteInteger(QStringLiteral("Encoding"), 9);                   // out of range
        main->WriteInteger(QStringLiteral("OpenMode"), -1);
        main->WriteInteger(QStringLiteral("SessionKilledMode"), 3);
        // Empty text counts as no value here, so the default format applies. The valid TimeFormat
        // on the next line is kept and turns TimeOracle into hh24:mi.
        main->WriteString(QStringLiteral("DateFormat"), QString());  // empty text
        main->WriteString(QStringLiteral("TimeFormat"), QStringLiteral("hh:mm"));
        main->WriteInteger(QStringLiteral("PlanTable"), 5);
        // A flag is true for this number although it is not 1; comparing with 1 would switch the
        // option off.
        main->WriteInteger(QStringLiteral("CLOB_TO_CHAR"), -1);  // all bits set
    }
    {
        Writer perform(key("PERFORM"));
        // The date is expected as eight binary bytes. An integer in its place is not converted to
        // a day count, and the result is 0.
        perform->WriteInteger(QStringLiteral("LastAutoSave"), 45000);
    }
    {
        Writer exp(key("EXPORT"));
        exp->WriteString(QStringLiteral("Pass"), QStringLiteral("not scrambled"));
    }

    LoadOptions();
    EXPECT_EQ(G_Option.TreeSort, 0);
    EXPECT_EQ(G_Option.Encoding, 2);
    EXPECT_EQ(G_Option.OpenMode, omDefine);
    EXPECT_EQ(G_Option.SessionKilledMode, skmConfirm);
    EXPECT_EQ(G_Option.DateFormat, QStringLiteral("yyyy/MM/dd"));
    EXPECT_EQ(G_Option.TimeOracle, QStringLiteral("hh24:mi"));
    EXPECT_EQ(G_Option.PlanTable, QStringLiteral("PLAN_TABLE"));
    EXPECT_TRUE(G_Option.CLOB_TO_CHAR);
    EXPECT_EQ(G_PerformOption.LastAutoSave, 0.0);
    // The check just demands that the stored text is not taken over as the password, and leaves
    // open what the field holds instead. The load test's password behaves differently: there,
    // plain text is accepted.
    EXPECT_NE(G_ExpOption.Pass, QStringLiteral("not scrambled"));
}

TEST_F(OptionStoreTest, ReadOnlyValuesAreNeverRewritten) {
    {
        Writer main(key());
        main->WriteInteger(QStringLiteral("Version"), 80004);
        main->WriteString(QStringLiteral("ExcelExt"), QStringLiteral(".xls"));
        main->WriteInteger(QStringLiteral("QueryAnalysisAlertSizeKB"), 10);
    }
    {
        Writer exp(key("EXPORT"));
        exp->WriteString(QStringLiteral("FileName"), QStringLiteral("/d/old.dmp"));
    }
    {
        Writer imp(key("IMPORT"));
        imp->WriteBool(QStringLiteral("Constraints"), false);
    }

    LoadOptions();
    EXPECT_EQ(G_Option.ExcelExt, QStringLiteral(".xls"));
    EXPECT_EQ(G_Option.QueryAnalysisAlertSizeKB, 10);
    EXPECT_EQ(G_ExpOption.ExpFile, QStringLiteral("/d/old.dmp"));
    EXPECT_FALSE(G_ImpOption.Constraints);

    // The records now differ from the store, so a save that wrote these fields would be seen.
    // Values that were present must keep their old contents, and CLOB_TO_CHAR, which was absent,
    // must stay absent.
    G_Option.ExcelExt = QStringLiteral(".xlsx");
    G_Option.QueryAnalysisAlertSizeKB = 99;
    G_Option.CLOB_TO_CHAR = true;
    G_ExpOption.ExpFile = QStringLiteral("/d/new.dmp");
    G_ImpOption.Constraints = true;
    SaveOptions();

    EXPECT_EQ(Reader(key())->ReadString(QStringLiteral("ExcelExt")), QStringLiteral(".xls"));
    EXPECT_EQ(Reader(key())->GetInteger(QStringLiteral("QueryAnalysisAlertSizeKB"), 0), 10);
    EXPECT_FALSE(Reader(key())->ValueExists(QStringLiteral("CLOB_TO_CHAR")));
    EXPECT_EQ(Reader(key("EXPORT"))->ReadString(QStringLiteral("FileName")), QStringLiteral("/d/old.dmp"));
    EXPECT_FALSE(Reader(key("IMPORT"))->GetBool(QStringLiteral("Constraints"), true));
}

TEST_F(OptionStoreTest, ListsSplitAtAnyLineBreak) {
    {
        Writer main(key());
        main->WriteInteger(QStringLiteral("Version"), 80004);
        // The break at the end closes the second entry and does not start an empty third one.
        main->WriteString(QStringLiteral("AlertLogPas"), QStringLiteral("ORCL=/a/\r\nTEST=/b/\r\n"));
    }
    {
        Writer textout(key("TEXTOUT"));
        textout->WriteString(QStringLiteral("NameTable"), QStringLiteral("A=S.T\nB=S.U"));
    }
    {
        Writer trace(key("TRACE"));
        // Each lone carriage return ends an entry, so two in a row leave an empty entry between
        // the others, and the list has three.
        trace->WriteString(QStringLiteral("Path"), QStringLiteral("ORCL=/t/\r\rX=/y/"));
    }

    LoadOptions();
    EXPECT_EQ(G_Option.AlertLogPas, (QStringList{QStringLiteral("ORCL=/a/"), QStringLiteral("TEST=/b/")}));
    EXPECT_EQ(G_ScriptOption.NameTable, (QStringList{QStringLiteral("A=S.T"), QStringLiteral("B=S.U")}));
    EXPECT_EQ(G_TrcOption.Path,
              (QStringList{QStringLiteral("ORCL=/t/"), QString(), QStringLiteral("X=/y/")}));

    // Whatever break was read, a save writes the pair of carriage return and line feed: the single
    // line feed in NameTable becomes both.
    SaveOptions();
    EXPECT_EQ(Reader(key("TEXTOUT"))->ReadString(QStringLiteral("NameTable")),
              QStringLiteral("A=S.T\r\nB=S.U"));
}

TEST_F(OptionStoreTest, EditorSettingsOlderThanCodeAssistStartOver) {
    {
        Writer editor(key("EDITOR"));
        // The key has editor values but no CodeAssistCallOfDot, and that absence marks it as old.
        // The load then drops the key with its subkeys, so the size is the default 10 and not the
        // stored 20.
        editor->WriteInteger(QStringLiteral("FontSize"), 20);
        editor->WriteBool(QStringLiteral("ReserveBold"), false);
    }
    {
        Writer search(key("EDITOR\\SEARCH"));
        search->WriteString(QStringLiteral("0"), QStringLiteral("x"));
    }

    LoadOptions();
    EXPECT_EQ(G_EditorSettings.FontSize, 10);
    EXPECT_EQ(G_EditorSettings.Reserve.Style, int(fsBold));
    // The old values are already gone after the load, before any save has run.
    EXPECT_FALSE(Reader(key("EDITOR"))->ValueExists(QStringLiteral("FontSize")));
    EXPECT_FALSE(qzRegistry().KeyExists(key("EDITOR\\SEARCH")));

    SaveOptions();  // the defaults are written at exit
    EXPECT_EQ(Reader(key("EDITOR"))->GetInteger(QStringLiteral("FontSize"), 0), 10);
    // With this value written, the next load takes the editor key as current and keeps its
    // contents.
    EXPECT_TRUE(Reader(key("EDITOR"))->GetBool(QStringLiteral("CodeAssistCallOfDot"), false));
}

TEST_F(OptionStoreTest, EditorSettingsWithCodeAssistAreKeptAndStylesFollowTheStore) {
    {
        Writer editor(key("EDITOR"));
        // The presence of this value decides that the key is current, not its contents: even a
        // stored false keeps the font size of 20.
        editor->WriteBool(QStringLiteral("CodeAssistCallOfDot"), false);
        editor->WriteInteger(QStringLiteral("FontSize"), 20);
        editor->WriteBool(QStringLiteral("CommentULine"), true);
    }
    LoadOptions();
    EXPECT_EQ(G_EditorSettings.FontSize, 20);
    EXPECT_FALSE(G_CodeAssistOption.CodeAssistCallOfDot);
    EXPECT_EQ(G_EditorSettings.Comment.Style, int(fsUnderline));
    // No style value is stored for the reserved words, so their default bold stays, whereas the
    // stored underline is added to the comments' empty style.
    EXPECT_EQ(G_EditorSettings.Reserve.Style, int(fsBold));

    // A settings import that clears the bits, then a second load.
    {
        Writer editor(key("EDITOR"));
        editor->WriteBool(QStringLiteral("CommentULine"), false);
        editor->WriteBool(QStringLiteral("ReserveBold"), false);
    }
    G_EditorSettings.Reserve.Style |= fsItalic;  // a bit the store does not keep survives
    // Each stored style value sets or clears its own bit. Bold and italic together, with
    // ReserveBold stored as false, leave italic; building the style from the stored values alone
    // would lose it.
    LoadOptions();
    EXPECT_EQ(G_EditorSettings.Comment.Style, 0);
    EXPECT_EQ(G_EditorSettings.Reserve.Style, int(fsItalic));
}

TEST_F(OptionStoreTest, ReservedWordsComeFromTheValueNames) {
    {
        Writer reserve(key("RESERVE"));
        // A reserved word is the name of a value whose text is empty. The load collects the names,
        // sorts them without regard to case and keeps each word's spelling, so zeta stays in lower
        // case.
        reserve->WriteString(QStringLiteral("zeta"), QString());
        reserve->WriteString(QStringLiteral("ALPHA"), QString());
        reserve->WriteString(QStringLiteral("MY_WORD"), QString());
    }
    LoadOptions();
    EXPECT_EQ(G_ReservedWords,
              (QStringList{QStringLiteral("ALPHA"), QStringLiteral("MY_WORD"), QStringLiteral("zeta")}));

    // A save also has to delete the values of words that have left the list. Adding the new word
    // alone would bring the other three back at the next start.
    G_ReservedWords = QStringList{QStringLiteral("ONLY")};
    SaveOptions();
    EXPECT_EQ(Reader(key("RESERVE"))->GetValueNames(), QStringList{QStringLiteral("ONLY")});
    EXPECT_EQ(Reader(key("RESERVE"))->GetDataType(QStringLiteral("ONLY")), RegDataType::String);
}

TEST_F(OptionStoreTest, EmptyReserveKeyGivesTheBuiltInWordsWhichTheNextExitWrites) {
    LoadOptions();
    QStringList builtIn = BuiltInReservedWords();
    // The load returns the words sorted, so the built-in list is put into the same order before
    // comparing.
    builtIn.sort(Qt::CaseInsensitive);
    EXPECT_EQ(G_ReservedWords, builtIn);
    SaveOptions();
    EXPECT_EQ(Reader(key("RESERVE"))->GetValueNames().size(), builtIn.size());
}

TEST_F(OptionStoreTest, ShortcutTextsAndActions) {
    {
        Writer sc(key("SHORTCUT"));
        sc->WriteString(QStringLiteral("EditFind"), QStringLiteral("Shift+Ctrl+K"));  // older modifier order
        // No key can be made of this text, so the action ends up without a shortcut, and the save
        // later writes an empty text in its place.
        sc->WriteString(QStringLiteral("EditReplace"), QStringLiteral("NotAKey"));
        sc->WriteString(QStringLiteral("EditJump"), QString());
        sc->WriteString(QStringLiteral("ObjectNew"), QStringLiteral("Ctrl+N"));
        // BkSp and the PgDn below are short key names that differ from Qt's own Backspace and
        // PgDown, so the reader of shortcut texts has to know them as well.
        sc->WriteString(QStringLiteral("EditOpen"), QStringLiteral("Ctrl+BkSp"));
        sc->WriteString(QStringLiteral("AdminContainer"), QStringLiteral("Alt+PgDn"));
    }
    QObject host;
    // Stored names and action names are linked by the shortcut table and need not resemble each
    // other: ObjectNew belongs to actNew, EditOpen to actEditJumpDefine and AdminContainer to
    // actAdminCDB.
    const char* names[] = {"actEditFind",       "actEditReplace", "actEditJump",    "actNew",
                           "actEditJumpDefine", "actAdminCDB",    "actEditComment", "actEditFindNext"};
    for (const char* name : names) {
        // The host owns the actions and deletes them with itself; the load finds them by their
        // object names.
        auto* action = new QAction(&host);
        action->setObjectName(QLatin1String(name));
    }
    // Both actions start with a key, to tell two cases apart: EditJump is stored with an empty
    // text and loses F5, while EditFindNext is not stored at all and keeps F3.
    host.findChild<QAction*>(QStringLiteral("actEditJump"))->setShortcut(QKeySequence(Qt::Key_F5));
    host.findChild<QAction*>(QStringLiteral("actEditFindNext"))->setShortcut(QKeySequence(Qt::Key_F3));
    // The host must be known before the load, which sets the shortcuts on its actions.
    SetShortcutHost(&host);

    LoadOptions();
    auto action = [&](const char* name) { return host.findChild<QAction*>(QLatin1String(name))->shortcut(); };
    EXPECT_EQ(action("actEditFind"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    EXPECT_TRUE(action("actEditReplace").isEmpty());
    EXPECT_TRUE(action("actEditJump").isEmpty());                    // an empty text: taken away
    EXPECT_EQ(action("actEditFindNext"), QKeySequence(Qt::Key_F3));  // nothing stored: the current one
    EXPECT_EQ(action("actNew"), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(action("actEditJumpDefine"), QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    EXPECT_EQ(action("actAdminCDB"), QKeySequence(Qt::ALT | Qt::Key_PageDown));

    // The key is changed on the action and not in G_Shortcuts. That it reaches the store shows
    // that a save takes the current keys from the host's actions.
    host.findChild<QAction*>(QStringLiteral("actEditComment"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    SaveOptions();
    EXPECT_EQ(Reader(key("SHORTCUT"))->ReadString(QStringLiteral("EditComment")), QStringLiteral("Ctrl+-"));
    EXPECT_EQ(Reader(key("SHORTCUT"))->ReadString(QStringLiteral("EditReplace")), QString());
    EXPECT_EQ(TextToShortCut(QStringLiteral("Ctrl+-")), QKeySequence(Qt::CTRL | Qt::Key_Minus));
}

TEST_F(OptionStoreTest, ShortcutTableHasTheEightyThreeActions) {
    EXPECT_EQ(G_Shortcuts.size(), 83);
    // The first and last rows pin the two ends of the table along with its length, so a row added,
    // dropped or moved at either end is noticed.
    EXPECT_EQ(G_Shortcuts.first().value, QStringLiteral("DBCommit"));
    EXPECT_EQ(G_Shortcuts.last().value, QStringLiteral("ToolScriptOption"));
    EXPECT_EQ(shortcut("ObjectOpenDataTop").action, QStringLiteral("actOpenDataTop"));
    EXPECT_EQ(shortcut("EditFindPrev").designed, QKeySequence(Qt::SHIFT | Qt::Key_F3));
    EXPECT_EQ(shortcut("ViewTemplate").designed, QKeySequence(Qt::CTRL | Qt::Key_J));
    EXPECT_EQ(shortcut("EditMacroExec").designed, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
}

TEST_F(OptionStoreTest, PasswordsAreScrambledAndOldPlainLoadTestPasswordsStillRead) {
    LoadOptions();
    // The blanks around the word are lost on the way through the store, so the reload gives the
    // bare word. The Japanese text checks that scrambling handles characters outside ASCII.
    G_LoadOption.Pass = QStringLiteral("  ローダー  ");
    G_TrcOption.PlanPass = QStringLiteral("plan");
    SaveOptions();
    {
        Writer dbtest(key("DBTEST"));
        // Written after the save, so it replaces the scrambled value. A text that does not look
        // scrambled is taken as the password itself, which keeps older settings readable.
        dbtest->WriteString(QStringLiteral("Password"), QStringLiteral("plain"));
    }

    resetRecords();
    restart();
    LoadOptions();
    EXPECT_EQ(G_LoadOption.Pass, QStringLiteral("ローダー"));
    EXPECT_EQ(G_TrcOption.PlanPass, QStringLiteral("plan"));
    EXPECT_EQ(G_DBTestOption.Password, QStringLiteral("plain"));

    // The field already holds this text after the load. The save must still replace the plain text
    // in the store with its scrambled form.
    G_DBTestOption.Password = QStringLiteral("plain");
    SaveOptions();
    EXPECT_TRUE(LooksScrambled(Reader(key("DBTEST"))->ReadString(QStringLiteral("Password"))));
}

TEST_F(OptionStoreTest, FailedWriteOfTheSettingsFileIsReported) {
    LoadOptions();
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The location lies below an ordinary file, so no folder can be created there. This makes the
    // write fail whatever rights the user running the test has, which a write-protected folder
    // would not.
    RegistryStore::instance().setLocation(blocker.fileName() + QStringLiteral("/settings"));
    EXPECT_THROW(SaveOptions(), ERegistryException);
    // Points the shared store back at the test's folder before the teardown runs.
    RegistryStore::instance().setLocation(m_dir.path());
}

TEST_F(OptionStoreTest, CloseDownSavesOptionsWhenEarlierStepsFail) {
    LoadOptions();
    G_Option.TreeSort = 1;
    // The steps run in the given order, and an exception ends just the step that threw it. Each
    // failure is returned as the step's name, a colon and the message, for both exception types
    // used here; the successful third step adds nothing to the list.
    const QStringList failures = RunCloseSteps({
        {QStringLiteral("connections"), [] { throw std::runtime_error("busy"); }},
        {QStringLiteral("layout"), [] { throw ERegistryException(QStringLiteral("disk full")); }},
        {QStringLiteral("options"), [] { SaveOptions(); }},
    });
    EXPECT_EQ(failures,
              (QStringList{QStringLiteral("connections: busy"), QStringLiteral("layout: disk full")}));
    EXPECT_EQ(Reader(key())->GetInteger(QStringLiteral("TreeSort"), 0), 1);
}

TEST_F(OptionStoreTest, AnotherInstancesChangesSurviveThisOnesSave) {
    LoadOptions();
    SaveOptions();  // an earlier run left every value in the settings
    restart();
    resetRecords();
    LoadOptions();  // this instance starts
    G_Option.TreeSort = 1;

    // A second instance on the same settings adds a reserved word, changes an option
    // and quits, all while this one runs.
    {
        // A second store object on the same folder plays the other process: it shares the files
        // with this instance but not its memory, and flush brings its changes to the files.
        RegistryStore second(m_dir.path());
        qzo::platform::RegValue empty;
        empty.type = RegDataType::String;
        qzo::platform::RegValue rows;
        rows.type = RegDataType::Integer;
        rows.dword = 77;
        ASSERT_TRUE(second.setValue(qzo::platform::RegRoot::CurrentUser, key("RESERVE").mid(1),
                                    QStringLiteral("MYWORD"), empty));
        ASSERT_TRUE(second.setValue(qzo::platform::RegRoot::CurrentUser, key().mid(1),
                                    QStringLiteral("TreeSort"), rows));
        // This instance does not touch DataColWidthV, so 77 has to stay. TreeSort was changed by
        // both, and there the later save decides.
        ASSERT_TRUE(second.setValue(qzo::platform::RegRoot::CurrentUser, key().mid(1),
                                    QStringLiteral("DataColWidthV"), rows));
        ASSERT_TRUE(second.flush());
    }

    // The save may write only what has changed since this instance's load. Its record still holds
    // the old DataColWidthV, and writing the whole record would put that over the 77.
    SaveOptions();  // this instance quits, having changed only TreeSort
    restart();
    resetRecords();
    LoadOptions();
    EXPECT_TRUE(G_ReservedWords.contains(QStringLiteral("MYWORD"))) << "the other instance's word was lost";
    EXPECT_EQ(G_Option.DataColWidthV, 77);
    EXPECT_EQ(Reader(key())->GetInteger(QStringLiteral("TreeSort"), 0), 1)
        << "the last writer of a value wins";
}

// The same, when this instance wrote something of its own (a window's layout)
// after the other one's change and before it quits: its save must still carry
// only its own reserved-word changes, not put its start's list back.
TEST_F(OptionStoreTest, AnotherInstancesReservedWordsSurviveAWriteOfThisOneInBetween) {
    // These three words are the list this instance will start from, and its own changes are later
    // measured against it.
    G_ReservedWords = QStringList{QStringLiteral("ALPHA"), QStringLiteral("BETA"), QStringLiteral("GAMMA")};
    SaveOptions();  // an earlier run
    restart();
    resetRecords();
    LoadOptions();  // this instance starts

    {
        RegistryStore second(m_dir.path());
        const QString reserve = key("RESERVE").mid(1);
        qzo::platform::RegValue empty;
        empty.type = RegDataType::String;
        ASSERT_TRUE(
            second.setValue(qzo::platform::RegRoot::CurrentUser, reserve, QStringLiteral("MYWORD"), empty));
        ASSERT_TRUE(second.deleteValue(qzo::platform::RegRoot::CurrentUser, reserve, QStringLiteral("BETA")));
        ASSERT_TRUE(second.flush());
    }
    // This instance closes a window, whose layout goes to the file.
    Writer(key("GUI\\SQL"))->WriteInteger(QStringLiteral("Width"), 640);
    // and the user adds a word of their own in this instance.
    G_ReservedWords << QStringLiteral("OURWORD");

    // Measured against the list at the start, this instance's one change is the added OURWORD.
    // Applied to the store, which by now has MYWORD and no BETA, it gives the four words below;
    // writing the whole list would bring BETA back and drop MYWORD.
    SaveOptions();  // this instance quits
    restart();
    resetRecords();
    LoadOptions();
    EXPECT_EQ(G_ReservedWords, (QStringList{QStringLiteral("ALPHA"), QStringLiteral("GAMMA"),
                                            QStringLiteral("MYWORD"), QStringLiteral("OURWORD")}))
        << "another instance's added and removed words are kept, and this one's own word is added";

    // A list this instance leaves as it is writes no reserved word at all.
    {
        // OURWORD is still in this instance's list when the other one removes it. As the list has
        // not changed since the load, the save must not write the word again.
        RegistryStore second(m_dir.path());
        ASSERT_TRUE(second.deleteValue(qzo::platform::RegRoot::CurrentUser, key("RESERVE").mid(1),
                                       QStringLiteral("OURWORD")));
        ASSERT_TRUE(second.flush());
    }
    Writer(key("GUI\\SQL"))->WriteInteger(QStringLiteral("Width"), 800);
    SaveOptions();
    restart();
    resetRecords();
    LoadOptions();
    EXPECT_FALSE(G_ReservedWords.contains(QStringLiteral("OURWORD")))
        << "the other instance's removal stands";
}

TEST_F(OptionStoreTest, SaveOptionsWritesTheFileOnce) {
    LoadOptions();
    int writes = 0;
    RegistryStore::instance().setBeforeCommitHookForTest([&] { ++writes; });
    // The new word gives the save work in the RESERVE key as well as in the options, and both must
    // go out in one commit.
    G_ReservedWords << QStringLiteral("ZZWORD");
    SaveOptions();
    // The hook refers to the local counter, while the store is shared and outlives the test, so it
    // has to be removed before the test returns.
    RegistryStore::instance().setBeforeCommitHookForTest({});
    EXPECT_EQ(writes, 1);
    restart();
    EXPECT_TRUE(Reader(key("RESERVE"))->ValueExists(QStringLiteral("ZZWORD")));
}

TEST(OSVersion, VistaOrLaterFollowsTheMajorVersion) {
    // The version is a global that other code reads, so it is kept here and put back at the end.
    const TOSVersionInfo saved = G_OSVersion;
    const struct {
        int major;
        bool orLater, exactlySix;
    } cases[] = {{5, false, false}, {6, true, true}, {10, true, false}};
    for (const auto& c : cases) {
        G_OSVersion.Major = c.major;
        // With true the question is whether the major version is 6 or higher, with false whether
        // it is exactly 6. Version 10 therefore gives true and then false.
        EXPECT_EQ(IsWindowsVistaOrLater(true), c.orLater) << c.major;
        EXPECT_EQ(IsWindowsVistaOrLater(false), c.exactlySix) << c.major;
    }
    G_OSVersion = saved;
}

}  // namespace

// Settings from before the open-transaction question became the default keep
// their behaviour: a stored choice is read as it is, no choice goes on committing.
TEST_F(OptionStoreTest, ExistingSettingsKeepTheirOpenTransactionChoice) {
    // The case without a stored choice has to come first. A load leaves OptionsRevision in the
    // key, and from then on an absent choice means skmConfirm, as the next test shows.
    const struct {
        const char* name;
        int stored;  // -1: not stored
        TSessionKilledMode expected;
    } cases[] = {{"no choice stored", -1, skmCommit},
                 {"rollback stored", int(skmRollBack), skmRollBack},
                 {"confirm stored", int(skmConfirm), skmConfirm}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Writer main(key());
            main->WriteInteger(QStringLiteral("Version"), 80004);
            // The cases share one store, so the one without a choice deletes the value instead of
            // counting on its absence.
            if (c.stored >= 0)
                main->WriteInteger(QStringLiteral("SessionKilledMode"), c.stored);
            else
                main->DeleteValue(QStringLiteral("SessionKilledMode"));
        }
        // The record starts from a value other than the skmCommit expected in the first case, so
        // that result must come from the load.
        G_Option.SessionKilledMode = skmConfirm;
        LoadOptions();
        EXPECT_EQ(G_Option.SessionKilledMode, c.expected);
    }
}

// A first run that ends without saving its options (killed, crashed, or beside a
// second copy) leaves the program key behind without a stored choice; the next
// start must not take that for settings from before the question and commit.
TEST_F(OptionStoreTest, AFirstRunThatEndedAbnormallyStillAsksAboutAnOpenTransaction) {
    ASSERT_FALSE(qzRegistry().KeyExists(kQzRegKey));
    LoadOptions();  // the first start writes its key at once...
    ASSERT_TRUE(qzRegistry().KeyExists(kQzRegKey));
    EXPECT_EQ(G_Option.SessionKilledMode, skmConfirm);
    // ...and is killed before SaveOptions: the next start reads what it left.
    resetRecords();
    // Set to the opposite of what is expected, so that a load which leaves the field alone fails
    // the check below.
    G_Option.SessionKilledMode = skmCommit;
    LoadOptions();
    EXPECT_EQ(G_Option.SessionKilledMode, skmConfirm);
    {
        Reader main(key());
        ASSERT_TRUE(main.ok());
        // The first start does not store the choice itself. The second start's question therefore
        // has to rest on another trace in the key, which is OptionsRevision.
        EXPECT_FALSE(main->ValueExists(QStringLiteral("SessionKilledMode")));
    }
    // Settings from before the question, upgraded by a run that is then killed,
    // ask from then on: the safe side once the program has said nothing.
    {
        Writer main(key());
        // Without this value the key looks like settings from before the question. The next load
        // commits once more but writes the value back, so the load after it gives skmConfirm.
        main->DeleteValue(QStringLiteral("OptionsRevision"));
    }
    LoadOptions();
    EXPECT_EQ(G_Option.SessionKilledMode, skmCommit);
    resetRecords();
    LoadOptions();
    EXPECT_EQ(G_Option.SessionKilledMode, skmConfirm);
}

// The shortcut host's commands (and the main window's) are found in one walk;
// each name must give the object findChild gives, whatever the depth and order
// of same-named objects, and only objects of the asked type.
TEST(NamedChildren, GiveForEveryNameWhatFindChildGives) {
    QObject root;
    // The flag chooses between an action and a plain object. Each object belongs to its parent, so
    // the whole tree goes when root leaves the scope.
    auto make = [](QObject* parent, const char* name, bool action) -> QObject* {
        QObject* o = action ? new QAction(parent) : new QObject(parent);
        o->setObjectName(QString::fromLatin1(name));
        return o;
    };
    // findChild looks at all direct children before it enters any of them, and then takes their
    // subtrees in order. So the x under root wins over the one under a, while the z at a/e wins
    // over d/z although it lies deeper.
    QObject* a = make(&root, "a", false);
    make(a, "x", true);      // deeper than the x below, but met first walking down
    make(&root, "x", true);  // a direct child: findChild's answer
    QObject* e = make(a, "e", false);
    make(e, "z", true);  // in the first subtree: found before the shallower z
    QObject* d = make(&root, "d", false);
    make(d, "z", true);
    make(d, "y", false);  // not an action
    make(e, "y", true);
    make(&root, "", true);  // no name: not listed

    const QHash<QString, QAction*> actions = NamedActions(&root);
    // Names and not objects are counted: the two actions called x share one entry, as do the two
    // called z, and the nameless one is left out.
    EXPECT_EQ(actions.size(), 3);
    for (const char* name : {"x", "y", "z"}) {
        const QString n = QString::fromLatin1(name);
        EXPECT_EQ(actions.value(n), root.findChild<QAction*>(n)) << name;
    }
    // Asked for QObject, the walk lists plain objects and actions alike. For y, the action at a/e
    // now competes with the plain object under d and wins, as a's subtree comes first.
    const QHash<QString, QObject*> all = NamedChildren(&root, QObject::staticMetaObject);
    for (const char* name : {"a", "d", "e", "x", "y", "z"}) {
        const QString n = QString::fromLatin1(name);
        EXPECT_EQ(all.value(n), root.findChild<QObject*>(n)) << name;
    }
    // A null root gives an empty result instead of a crash, which covers the time when no host is
    // set.
    EXPECT_TRUE(NamedActions(nullptr).isEmpty());
}

// The start-up's sort of the reserved words must give exactly what Qt's
// case-insensitive sort gives: the characters between Z and a, prefixes, case
// alone, texts outside ASCII (whose folding only Qt knows), and, in a long
// list, equal words in Qt's order.
TEST(SortCaseInsensitive, OrdersAsQtsCaseInsensitiveSort) {
    // Both helpers take the list by value, so sorting leaves the caller's list as it was and the
    // same input can go through each of them.
    const auto qtSorted = [](QStringList words) {
        words.sort(Qt::CaseInsensitive);
        return words;
    };
    const auto sorted = [](QStringList words) {
        SortCaseInsensitive(words);
        return words;
    };
    // The pairs with characters between Z and a show which way case is folded. In A[ and Ab, the
    // bracket is 0x5B and lies before b at 0x62 but after B at 0x42, so folding to upper case
    // would turn the order round.
    const struct {
        const char16_t* a;
        const char16_t* b;
    } pairs[] = {
        {u"ALL_ROWS", u"ALLOCATE"},
        {u"A[", u"Ab"},
        {u"A`", u"AB"},
        {u"A^", u"a"},
        {u"AB", u"ABC"},
        {u"abc", u"ABD"},
        {u"ABC", u"abc"},
        {u"", u"A"},
        {u"A1", u"A_"},
        {u"$A", u"#A"},
        {u"\u00C9T\u00C9", u"\u00E9ta"},
        {u"\u00C9", u"F"},
        {u"E", u"\u00E9"},
        {u"\uFF21", u"b"},
        {u"\u00DF", u"SS"},
        {u"X\u0130", u"Xi"},
        {u"\u0391\u0392", u"\u03B1\u03B3"},
        {u"\U0001D400", u"A"},
    };
    for (const auto& p : pairs) {
        const QString a = QString::fromUtf16(p.a);
        const QString b = QString::fromUtf16(p.b);
        EXPECT_EQ(sorted({a, b}), qtSorted({a, b})) << a.toStdString() << " " << b.toStdString();
        // Both orders are tried, since a pair that is already sorted would also pass if the sort
        // did nothing.
        EXPECT_EQ(sorted({b, a}), qtSorted({b, a})) << b.toStdString() << " " << a.toStdString();
    }

    // Long lists, each as the start might meet it: the built-in words in their
    // order, nearly sorted; with a few equal words in other cases at the end;
    // in reverse; and, each word also in lower and mixed case and some outside
    // ASCII, in an order of no pattern, with many ties across the sort's partitions.
    const QStringList builtIn = BuiltInReservedWords();
    // The added words equal built-in ones but for their case, so they tie with words far from the
    // end of the list.
    QStringList withTies = builtIn;
    withTies << QStringLiteral("select") << QStringLiteral("From") << QStringLiteral("abs");
    QStringList reversed = qtSorted(builtIn);
    std::reverse(reversed.begin(), reversed.end());
    QStringList mixed = builtIn;
    for (const QString& w : builtIn) {
        mixed << w.toLower();
        // A one-letter word has no mixed form of its own. For a longer one, such as SELECT, the
        // list gains select and Select.
        if (w.size() > 1)
            mixed << w.left(1) + w.mid(1).toLower();
    }
    mixed << QStringLiteral("\u00E9T\u00C9") << QStringLiteral("\u00C9t\u00E9") << QStringLiteral("ÉTÉ")
          << QStringLiteral("\uFF21BS");
    // The fixed seed gives the same order on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 random(112);
    std::shuffle(mixed.begin(), mixed.end(), random);
    // The lists are compared with regard to case. Words that tie, such as select and SELECT, must
    // therefore also stand in the same order as after Qt's sort, which a correct but different
    // algorithm need not achieve.
    for (const QStringList& words : {builtIn, withTies, reversed, mixed})
        EXPECT_EQ(sorted(words), qtSorted(words)) << words.first().toStdString();
}

// The time format of the options as Oracle's format model: every "hh" in any
// case is "hh24", then every "mm" "mi", left to right, nothing else changed.
TEST(OracleTimeFormat, HoursAndMinutesBecomeOraclesModel) {
    // Matches do not overlap, and replaced text is not looked at again. In hhh the first two
    // letters become hh24 and the third stays, giving hh24h. HH24:MI becomes hh2424:MI, because
    // the HH is replaced whatever follows it and MI is no mm. Full-width letters are not taken for
    // h.
    const struct {
        const char16_t* format;
        const char16_t* expected;
    } cases[] = {
        {u"HH:mm:ss", u"hh24:mi:ss"}, {u"hh:MM:SS", u"hh24:mi:SS"},
        {u"Hh:mM", u"hh24:mi"},       {u"hhh", u"hh24h"},
        {u"hhhh", u"hh24hh24"},       {u"mmm", u"mim"},
        {u"H:m:s", u"H:m:s"},         {u"", u""},
        {u"HH24:MI", u"hh2424:MI"},   {u"\uFF28\uFF28:mm", u"\uFF28\uFF28:mi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeOracleTimeFormat(QString::fromUtf16(c.format)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.format).toStdString();
}
