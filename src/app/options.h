#pragma once
// The user's settings: one record per subject, held in globals for the life of the
// program. The option store fills them from the registry at start and writes them
// back at exit; in between every part of the program reads them directly and the
// option dialogs change them in memory (copy a record to undo a cancelled dialog).
//
// Each record's fields, registry value names and defaults are declared once, in the
// field tables below (options.cpp), which the option store walks.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <climits>
#include <functional>
#include <type_traits>
#include <vector>

namespace qzo::app {

enum TOpenMode { omDefine, omSource, omData, omCross, omGrant };
enum TPerformMode { pmSave, pmNone };
enum TSessionKilledMode { skmCommit, skmRollBack, skmConfirm };

// A colour as the settings store it: $00BBGGRR; clNone means no colour.
using TColor = int;
constexpr TColor clNone = 0x1FFFFFFF;

// The general options (main key).
struct TqzOption {
    // object navigator
    int TreeSort = 0;
    bool ShowLevel0 = false;
    bool ShowLevel1 = false;
    bool ShowTable = false, ShowIndex = false, ShowView = false, ShowJavaS = false, ShowJavaC = false,
         ShowJavaR = false, ShowProc = false, ShowFunc = false, ShowPack = false, ShowPackB = false,
         ShowType = false, ShowTypeB = false, ShowTrigger = false, ShowSeq = false, ShowCluster = false,
         ShowSynonym = false, ShowMView = false, ShowMViewlog = false, ShowRefresh = false,
         ShowDBLink = false, ShowLibrary = false, ShowConst = false;
    TOpenMode OpenMode = omDefine;
    bool UserFirst = false;
    bool TreeData = false;
    bool Progress = false;
    bool RowSelect = false;
    bool DelErr = false;
    bool Find = false;
    bool FindAuto = false;
    // object editors and DDL
    bool DefaultAutoQuote = false;
    bool ShowDDL = false;
    bool CloseDDL = false;
    bool BackupData = false;
    bool PurgeTable = false;
    bool ShowStorageSource = false;
    bool ShowColumnSource = false;
    bool SaveBeforeSrc = false;
    bool SaveBeforeSrcDialog = false;
    bool SaveBeforeSrcRenum = false;
    bool SaveBeforeSrcHead = false;
    QString SaveBeforeSrcDir;
    int SaveBeforeSrcRenumMax = 0;
    bool SaveAfterSrc = false;
    bool SaveAfterSrcDialog = false;
    bool SaveAfterSrcRenum = false;
    bool SaveAfterSrcHead = false;
    QString SaveAfterSrcDir;
    int SaveAfterSrcRenumMax = 0;
    bool ShowFragment = false;
    // data grids, SQL window and dates
    int DataFontSize = 0;
    QString DataFontName;
    int DataShowMode = 0;
    int DataColWidthV = 0;
    int DataColWidthH = 0;
    bool Draw100ColOver = false;
    bool ShowWhereGrid = false;
    bool WhereAutoQuote = false;
    bool ShowNull = false;
    bool ExecSQLFormat = false;
    int DefTopRecord = 0;
    int TestRecord = 0;
    QString DateFormat;
    QString TimeFormat;
    QString TimeOracle;  // TimeFormat as an Oracle format ("HH:mm:ss" -> "hh24:mi:ss")
    int NLSDateFormat = 0;
    bool AddStripe = false;
    QString GridUpdateMode;
    bool InitShowDataGrid = false;
    int SQLBuf = 0;
    bool UsePartial = false;
    // Closing a SQL window whose text was neither saved nor loaded asks first.
    bool SQLCloseConfirm = true;
    int DiagramFontSize = 0;
    QString DiagramFontName;
    int GridFontSize = 0;
    QString GridFontName;
    // clipboard, files, Excel and CSV
    bool PasteHeader = false;
    int PasteColumn = 0;
    bool PasteDialog = false;
    bool PasteCompDialog = false;
    QString FileDir;
    QString ExcelDir;
    QString ScrExecDir;
    QString ExcelSheet;
    QString ExcelForm;
    int ExcelTop = 0;
    int ExcelLeft = 0;
    QString ExcelFormMatrix;
    int ExcelMatrixRow = 0;
    int ExcelMatrixCol = 0;
    bool ExcelHeader = false;
    int ExcelMode = 0;
    bool ExcelRefresh = false;
    bool ExcelDialog = false;
    bool ExcelExportAsString = false;
    int CSVLineBreak = 0;
    int CSVQuotation = 0;
    bool CSVRefresh = false;
    bool CSVHeader = false;
    QString CSVDir;
    // tools, paths, sessions and services
    int CrossLevel = 0;
    int DataGenCommit = 0;
    int OutputBuf = 0;
    QString PlanTable;
    QString PlanTableID;
    QString OracleHome;
    QString SQLPlus;
    QString SQLPlusOP;
    bool UpdateToCommit = false;
    bool UpdateMode = false;
    bool ScriptErrStop = false;
    bool ScriptCompDel = false;
    bool UseLowerLogin = false;
    bool UseLowerName = false;
    bool DebugDialog = false;
    bool DebugCompile = false;  // for the run only
    bool CodeAssist = false;
    QString TempDir;
    TPerformMode PerformMode = pmSave;
    int PerformDay = 0;
    bool PerformDialog = false;
    QString ExcelExt;
    bool CLOB_TO_CHAR = false;
    int Encoding = 0;
    QString NLS_LANG;
    QStringList AlertLogPas;
    int IdxRebuild = 0;
    int SleepTime = 0;
    // New settings ask; settings from before the question was the default keep
    // committing (see LoadOptions).
    TSessionKilledMode SessionKilledMode = skmConfirm;
    int ColorScheme = 0;  // 配色: 0 follows the desktop, 1 light, 2 dark
    int Language = 0;     // 言語: 0 follows the desktop, 1 Japanese, 2 English (at the next start)
    bool KeepAliveEnabled = false;
    int KeepAliveInterval = 0;
    bool KeepAliveInvalidStandby = false;
    bool CheckInternet = false;
    bool UseAI = false;
    bool JobHistorySchema = false;
    int JobHistoryDay = 0;
    int JobHistoryRecord = 0;
    int SQLMonitorExplainTimeout = 0;
    int SQLMonitorExcludeRECNO = 0;
    int QueryAnalysisAlertSizeKB = 0;
    int RetryCnt = 0;

    bool operator==(const TqzOption&) const = default;
};

// Print settings (PRINTOPTION).
struct TqzPrintOption {
    int Orientation = 0;  // 0 portrait, 1 landscape
    int MMLeftMargin = 0;
    int MMTopMargin = 0;
    int MMRightMargin = 0;
    int MMBottomMargin = 0;
    QString FontName;
    int FontSize = 0;

    bool operator==(const TqzPrintOption&) const = default;
};

// DDL script output (TEXTOUT).
struct TScriptOption {
    bool OneScript = false;
    bool Dir = false;
    bool SameName = false;
    QString Path;
    QStringList NameTable;  // lines "database=schema.table"
    int Owner = 0;
    bool Index = false;
    bool Insert = false;
    int InsertMode = 0;
    bool Pct = false;
    bool Trn = false;
    bool TBS = false;
    bool Storage = false;
    bool CacheLog = false;
    bool ViewCol = false;
    bool ViewForce = false;
    bool Grant = false;
    int GrantMode = 0;
    bool NullLine = false;

    bool operator==(const TScriptOption&) const = default;
};

// Classic export (EXPORT).
struct TExpOption {
    QString ExpFile;
    QString UserID;
    QString Pass;
    int BufSize = 0;
    int RecSize = 0;
    bool Grants = false;
    bool Indexes = false;
    bool Rows = false;
    bool Constraints = false;
    bool Compress = false;
    int IncType = 0;
    bool Records = false;
    bool Consistent = false;
    int Statics = 0;
    QString ExpPgm;
    bool Background = false;
    QString LogFile;

    bool operator==(const TExpOption&) const = default;
};

// Classic import (IMPORT).
struct TImpOption {
    QString ImpFile;
    QString UserID;
    QString Pass;
    int BufSize = 0;
    int RecSize = 0;
    bool Grants = false;
    bool Indexes = false;
    bool Rows = false;
    bool Constraints = false;
    int IncType = 0;
    QString IndexFile;
    bool Ignore = false;
    bool Commit = false;
    bool Destroy = false;
    QString ImpPgm;
    bool Background = false;
    QString LogFile;
    QString UserList;
    QString TableList;

    bool operator==(const TImpOption&) const = default;
};

// Data Pump export (EXPORT_DP).
struct TExpdpOption {
    QString ExpdpDirObj;
    QString ExpdpFile;
    bool ReuseDump = false;
    QString UserID;
    QString Pass;
    bool Grants = false;
    bool Indexes = false;
    bool Rows = false;
    bool Constraints = false;
    int CompTarget = 0;
    int CompLevel = 0;
    QString ProcessMax;
    QString Threshold;
    int ParaUnit = 0;
    QString ExpPgm;
    bool Background = false;
    QString ExpdpLogDirObj;
    QString LogFile;
    QString Parameter;

    bool operator==(const TExpdpOption&) const = default;
};

// Data Pump import (IMPORT_DP).
struct TImpdpOption {
    QString ImpdpDirObj;
    QString ImpFile;
    QString UserID;
    QString Pass;
    bool Grants = false;
    bool Indexes = false;
    bool Rows = false;
    bool Constraints = false;
    QString ImpdpInfoDirObj;
    QString IndexFile;
    bool Ignore = false;
    int IgnoreItem = 0;
    bool Destroy = false;
    QString ProcessMax;
    QString Threshold;
    int ParaUnit = 0;
    QString ImpPgm;
    bool Background = false;
    QString ImpdpLogDirObj;
    QString LogFile;
    QString UserList;
    QString TableList;
    bool SkipError = false;
    QString Parameter;

    bool operator==(const TImpdpOption&) const = default;
};

// SQL*Loader (LOADER).
struct TLoadOption {
    QString SaveDir;
    bool WriteCtlFile = false;
    bool WriteDataFile = false;
    QString ControlFile;
    QString DataFile;
    QString LogFile;
    QString BadFile;
    QString DiscardFile;
    QString UserID;
    QString Pass;
    int Discard = 0;
    int Skip = 0;
    int Load = 0;
    int Errors = 0;
    int Rows = 0;
    int BindSize = 0;
    bool Direct = false;
    bool Background = false;
    QString Loader;

    bool operator==(const TLoadOption&) const = default;
};

// STATSPACK scripts and report (STATSPACK).
struct TStatsOption {
    QString StatsPack;
    QString Report;
    QString Purge;
    QString Truncate;

    bool operator==(const TStatsOption&) const = default;
};

// Trace files and TKPROF (TRACE).
struct TTrcOption {
    QStringList Path;  // trace folders per database
    bool TKProf = false;
    bool ExplainPlan = false;
    QString PlanUserID;
    QString PlanPass;
    QString PlanTable;
    bool Aggregate = false;
    bool Sys = false;
    QString Sort;
    QString Print;
    QString TrcPgm;

    bool operator==(const TTrcOption&) const = default;
};

// The load test (DBTEST).
struct TDBTestOption {
    int Session = 0;
    int SpanTime = 0;
    QString UserId;
    QString Password;
    bool Error = false;

    bool operator==(const TDBTestOption&) const = default;
};

// Result filter of the object comparison (COMP).
struct TCompOption {
    bool Equrl = false;
    bool NotEqurl = false;
    bool Only1 = false;
    bool Only2 = false;

    bool operator==(const TCompOption&) const = default;
};

// Automatic performance snapshots (PERFORM).
struct TPerformOption {
    double LastAutoSave = 0;  // days since 1899-12-30

    bool operator==(const TPerformOption&) const = default;
};

// The SQL formatter's settings (FORMAT).
struct TFormatOption {
    int Indent = 0;
    int ItemReturn = 0;
    int ReservePos = 0;
    int CommaPos = 0;
    int AndPos = 0;
    int ReserveTrans = 0;
    int ItemTrans = 0;

    bool operator==(const TFormatOption&) const = default;
};

// Code assist and the editor frame's palette (EDITOR).
struct TCodeAssistOption {
    bool CodeAssistCallOfDot = false;
    bool CodeAssistDelayShow = false;
    int CodeAssistDelayTime = 0;
    bool ShowToolPalette = false;

    bool operator==(const TCodeAssistOption&) const = default;
};

// Font style bits of a colour item.
enum TFontStyleBit { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// One colour item of the editor view (comments, strings, ...).
struct TEditorColorItem {
    bool Visible = false;
    TColor Color = 0;
    TColor BkColor = 0;
    int Style = 0;  // TFontStyleBit bits

    bool operator==(const TEditorColorItem&) const = default;
};

// The program-wide editor settings (EDITOR) that every editor control copies. Plain
// data: the editor control applies it.
struct TEditorSettings {
    // font and layout
    QString FontName;
    int FontSize = 0;
    TColor FontColor = 0;
    TColor Color = 0;  // background
    int MarginTop = 0;
    int MarginLeft = 0;
    int MarginChar = 0;
    int MarginLine = 0;
    bool WordWrap = false;
    int WrapByte = 0;
    // line-number bar
    bool LBarVisible = false;
    bool LBarZeroBase = false;
    bool LBarZeroLead = false;
    TColor LBarColor = 0;
    TColor LBarBkColor = 0;
    // ruler
    bool RulerVisible = false;
    TColor RulerColor = 0;
    TColor RulerBkColor = 0;
    TColor RulerMarkColor = 0;
    int RulerSize = 0;
    // caret
    bool AutoIndent = false;
    bool BackSpaceUnIndent = false;
    bool FreeCaret = false;
    bool InTab = false;
    bool NextLine = false;
    bool TabIndent = false;
    bool SoftTab = false;
    int TabSize = 0;
    bool SelMove = false;
    // marks
    TColor EOFColor = 0;
    bool EOFVisible = false;
    TColor CRColor = 0;
    bool CRVisible = false;
    TColor ULColor = 0;
    bool ULVisible = false;
    TColor TABColor = 0;
    bool TABVisible = false;
    TColor SemiSpaceColor = 0;
    bool SemiSpaceVisible = false;
    TColor SpaceColor = 0;
    bool SpaceVisible = false;
    // colour items
    TEditorColorItem Comment, Str, Symbol, Int, Reserve, Hit, Select;

    // Fixed settings, applied by every load and never stored.
    bool FixedPitch = false;
    bool BothScrollBars = false;
    bool ImageBarVisible = false;
    int ImageBarMargins = 0;  // left margin, digit width, mark width and right margin
    bool LineNumberByLine = false;
    int LBarLeftMargin = 0;
    int LBarRightMargin = 0;
    int LBarColumns = 0;
    bool AutoCursor = false;
    bool KeepCaret = false;
    bool LockScroll = false;
    QString CommentStart;
    QString Quotation;
    QString DoubleQuotation;
    QString BracketOpen;
    QString BracketClose;

    QStringList ReservedWords;  // the program-wide list, sorted

    bool operator==(const TEditorSettings&) const = default;
};

extern TqzOption G_Option;
extern TqzPrintOption G_PrintOption;
extern TScriptOption G_ScriptOption;
extern TExpOption G_ExpOption;
extern TImpOption G_ImpOption;
extern TExpdpOption G_ExpdpOption;
extern TImpdpOption G_ImpdpOption;
extern TLoadOption G_LoadOption;
extern TStatsOption G_StatsOption;
extern TTrcOption G_TrcOption;
extern TDBTestOption G_DBTestOption;
extern TCompOption G_CompOption;
extern TPerformOption G_PerformOption;
extern TFormatOption G_FormatOption;
extern TCodeAssistOption G_CodeAssistOption;
extern TEditorSettings G_EditorSettings;
extern QStringList G_ReservedWords;  // the program-wide reserved-word list, sorted

// Puts every option record back to its empty state (before loading, and at shut-down).
void ResetOptionRecords();

// "HH:mm:ss" -> "hh24:mi:ss": every "hh" (any case) becomes "hh24", then every "mm" "mi".
QString MakeOracleTimeFormat(const QString& timeFormat);

// ---------------------------------------------------------------------------
// Field tables: one line per stored option.

enum TOptionFlag : unsigned {
    ofReadOnly = 1,   // read, never written
    ofNotStored = 2,  // set to its default by every load, never written
    ofForced = 4,     // set to its default by every load, always written as the default
    ofPassword = 8,   // scrambled in the registry, plain in memory
    ofPlainOK = 16,   // a password that older settings may hold in plain text
};

// Placeholders in string defaults, replaced by the store with the folders of the
// utility start-up (each ending in a separator) and the registry Oracle home.
inline constexpr const char* kDocDirMark = "%DOC%";
inline constexpr const char* kDataDirMark = "%DATA%";
inline constexpr const char* kOracleHomeMark = "%ORAHOME%";

enum class TOptionKind { Bool, Integer, String, List, DateTime };

// One stored field of record R. The field is reached through get and set with a
// QVariant (an enumeration as its ordinal), so walkers need no knowledge of R.
template <class R> struct TOptionField {
    template <class M>
    TOptionField(const char* valueName, M R::*member, const QVariant& defaultValue, int minValue = INT_MIN,
                 int maxValue = INT_MAX, unsigned optionFlags = 0, const char* writtenAs = nullptr)
        : name(QString::fromUtf8(valueName)), kind(kindOf<M>()), def(defaultValue), min(minValue),
          max(maxValue), flags(optionFlags), writeName(writtenAs ? QString::fromUtf8(writtenAs) : QString()),
          get([member](const R& record) {
              if constexpr (std::is_enum_v<M>)
                  return QVariant(int(record.*member));
              else
                  return QVariant::fromValue(record.*member);
          }),
          set([member](R& record, const QVariant& value) {
              if constexpr (std::is_enum_v<M>)
                  record.*member = static_cast<M>(value.toInt());
              else
                  record.*member = value.value<M>();
          }) {}

    QString name;  // registry value name ("" for fields that are not stored)
    TOptionKind kind;
    QVariant def;
    int min;  // integers and enumerations outside min..max read as the default
    int max;
    unsigned flags;
    QString writeName;  // when set, the spelling the value is written under
    std::function<QVariant(const R&)> get;
    std::function<void(R&, const QVariant&)> set;

private:
    template <class M> static constexpr TOptionKind kindOf() {
        if constexpr (std::is_same_v<M, bool>)
            return TOptionKind::Bool;
        else if constexpr (std::is_same_v<M, int> || std::is_enum_v<M>)
            return TOptionKind::Integer;
        else if constexpr (std::is_same_v<M, QString>)
            return TOptionKind::String;
        else if constexpr (std::is_same_v<M, QStringList>)
            return TOptionKind::List;
        else {
            static_assert(std::is_same_v<M, double>, "unsupported option field type");
            return TOptionKind::DateTime;
        }
    }
};

const std::vector<TOptionField<TqzOption>>& OptionFields();
const std::vector<TOptionField<TqzPrintOption>>& PrintOptionFields();
const std::vector<TOptionField<TScriptOption>>& ScriptOptionFields();
const std::vector<TOptionField<TExpOption>>& ExpOptionFields();
const std::vector<TOptionField<TImpOption>>& ImpOptionFields();
const std::vector<TOptionField<TExpdpOption>>& ExpdpOptionFields();
const std::vector<TOptionField<TImpdpOption>>& ImpdpOptionFields();
const std::vector<TOptionField<TLoadOption>>& LoadOptionFields();
const std::vector<TOptionField<TStatsOption>>& StatsOptionFields();
const std::vector<TOptionField<TTrcOption>>& TrcOptionFields();
const std::vector<TOptionField<TDBTestOption>>& DBTestOptionFields();
const std::vector<TOptionField<TCompOption>>& CompOptionFields();
const std::vector<TOptionField<TPerformOption>>& PerformOptionFields();
const std::vector<TOptionField<TFormatOption>>& FormatOptionFields();
const std::vector<TOptionField<TCodeAssistOption>>& CodeAssistOptionFields();
// The stored editor values except the colour items.
const std::vector<TOptionField<TEditorSettings>>& EditorSettingFields();

// A record holding the default of every field of the table (folder marks left as
// they stand), for code that works on a record before the options are loaded.
template <class R> R OptionDefaults(const std::vector<TOptionField<R>>& fields) {
    R record;
    for (const TOptionField<R>& field : fields)
        field.set(record, field.def);
    return record;
}

// The colour items of the editor view with their defaults.
struct TEditorColorItemDef {
    QString prefix;
    TEditorColorItem TEditorSettings::*item;
    TEditorColorItem def;  // Style holds the default bold/underline bits
};
const std::vector<TEditorColorItemDef>& EditorColorItems();

}  // namespace qzo::app
