#pragma once
// The settings store: a hierarchical, typed key/value store with the conventions
// of the Windows registry, kept in files below the user's configuration folder.
//
// Value kinds are those the registry class writes: Booleans and integers as
// DWORD, strings as SZ, floats, date-times and currency as 8-byte binary values.
// Key and value names are compared without regard to case; a name keeps the
// spelling it was first written with. Subkeys enumerate sorted by name
// (case-insensitively, character by character, so "10" comes before "2");
// values enumerate in the order they were first written.

#include "platform/error.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace qzo::platform {

enum class RegRoot { CurrentUser, LocalMachine };

enum class RegDataType { Unknown, String, ExpandString, Integer, Binary };

struct RegValue {
    RegDataType type = RegDataType::Unknown;
    quint32 dword = 0;  // Integer
    QString text;       // String, ExpandString
    QByteArray binary;  // Binary
};

// Raised by the typed reads of a value that is missing or of another kind, and by
// writes and key operations that cannot be carried out.
class ERegistryException : public qzo::Error {
public:
    explicit ERegistryException(const QString& message) : qzo::Error(message) {}
};

// The store behind every Registry object. All Registry objects see the data of the
// process-wide instance at once; changed roots are written to disk atomically when
// a key is closed and by flush(), or once at the end of a batch.
//
// Several processes (and several stores) may share one folder, as programs share
// the registry: a write takes the file as it is on disk at that moment, under a file
// lock, and replaces in it only the values and keys this store set or deleted since
// it last read or wrote the file, so values written elsewhere survive; for one value
// written in two places the last write wins. A value set to what it already held is
// no change. What another process wrote becomes visible here at this store's next
// write. The folder and its files are private to the user (0700 / 0600).
class RegistryStore {
public:
    static RegistryStore& instance();

    // A store of its own on a folder (tests, and tools that read another folder).
    explicit RegistryStore(const QString& folder);

    // Folder of the settings files: $QZO_CONFIG_DIR when set, else the user's
    // configuration location. Changing it drops what is in memory (tests use this
    // to start from an empty store).
    QString location() const;
    void setLocation(const QString& folder);
    QString filePath(RegRoot root) const;

    bool keyExists(RegRoot root, const QString& path) const;
    // Keys are at most 256 levels deep; a deeper one is refused.
    bool createKey(RegRoot root, const QString& path);
    bool deleteKey(RegRoot root, const QString& path);  // with every subkey
    QStringList subKeyNames(RegRoot root, const QString& path) const;
    QStringList valueNames(RegRoot root, const QString& path) const;
    bool value(RegRoot root, const QString& path, const QString& name, RegValue* out) const;
    bool setValue(RegRoot root, const QString& path, const QString& name, const RegValue& value);
    bool deleteValue(RegRoot root, const QString& path, const QString& name);

    // Writes every changed root. Returns false and sets lastError() (naming the file
    // and the reason) on failure. Inside a batch it writes nothing and returns true.
    // When the file is still the one this store last read or wrote, a write costs
    // one pass over the values, not a read and merge of the file.
    bool flush();

    // A change that depends on what is in the settings (the first free key name of
    // a list): runs `change` holding the current-user file's lock, after taking in
    // what other processes wrote since this store last read the file, and writes
    // the result before the lock goes, inside a batch too. So two processes never
    // choose the same name. A nested call runs inside the outer one. False (with
    // lastError()) when the lock could not be had or the write failed; the change
    // then stands in memory for the next write.
    bool update(const std::function<void()>& change);
    QString lastError() const;

    // A settings file that could not be read is moved aside and the store starts
    // empty; this returns (once) the message telling the user so, else "". One
    // that cannot be moved either stays as it is, the message says why, and the
    // store writes nothing over it (flush() fails naming it). A value
    // or key that is damaged on its own (a number no DWORD holds, a key deeper than
    // 256 levels) is left out and reads as missing; the rest of the file stands.
    QString takeRecoveryNotice();

    // Test seam: called after the new file's contents are written and before it
    // replaces the old one.
    void setBeforeCommitHookForTest(std::function<void()> hook);

    ~RegistryStore();

private:
    friend class RegistryBatch;
    RegistryStore();
    void beginBatch();
    bool endBatch(bool write);
    struct Impl;
    Impl* d;
};

// Holds back the store's writes while it lives, so that a sequence of key closes
// (a whole options save) reaches the file in one write: a kill at any moment leaves
// either the old file or the new one. commit() ends the batch and writes; a batch
// that ends without commit() (an exception passed) leaves its changes for the next
// write. Batches nest; the outermost one writes.
class RegistryBatch {
public:
    explicit RegistryBatch(RegistryStore& store = RegistryStore::instance());
    ~RegistryBatch();
    RegistryBatch(const RegistryBatch&) = delete;
    RegistryBatch& operator=(const RegistryBatch&) = delete;

    // False (with the store's lastError()) when the write failed.
    bool commit();

private:
    RegistryStore& m_store;
    bool m_ended = false;
};

// A handle in the manner of the platform's registry class: one open key at a time,
// typed reads and writes on it. Paths beginning with a backslash are absolute;
// others are relative to the key that is open.
class Registry {
public:
    enum class Access { All, Read };

    explicit Registry(RegRoot root = RegRoot::CurrentUser);
    virtual ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    RegRoot RootKey() const { return m_root; }
    void SetRootKey(RegRoot root);
    Access GetAccess() const { return m_access; }
    void SetAccess(Access access) {
        m_access = access;
        m_readOnlyScope = false;
    }

    bool OpenKey(const QString& key, bool canCreate);
    // Opens the key for reading only. The read-only access lasts while that key
    // is open: closing it (or opening another) gives back the access held before,
    // so a shared object is not left read-only for the rest of the run.
    bool OpenKeyReadOnly(const QString& key);
    void CloseKey();
    bool HasOpenKey() const { return m_open; }
    QString CurrentPath() const { return m_path; }

    bool KeyExists(const QString& key) const;
    bool CreateKey(const QString& key);
    bool DeleteKey(const QString& key);
    bool ValueExists(const QString& name) const;
    bool DeleteValue(const QString& name);
    QStringList GetValueNames() const;
    QStringList GetKeyNames() const;
    bool HasSubKeys() const;
    RegDataType GetDataType(const QString& name) const;
    int GetDataSize(const QString& name) const;  // -1 when missing

    // Typed reads raise ERegistryException when the value is of another kind;
    // ReadString gives "" for a missing value, the others raise.
    bool ReadBool(const QString& name) const;
    int ReadInteger(const QString& name) const;
    QString ReadString(const QString& name) const;
    double ReadFloat(const QString& name) const;
    double ReadDateTime(const QString& name) const;  // days since 1899-12-30
    double ReadDate(const QString& name) const { return ReadDateTime(name); }
    double ReadTime(const QString& name) const { return ReadDateTime(name); }
    double ReadCurrency(const QString& name) const;
    QByteArray ReadBinaryData(const QString& name) const;

    // The typed reads without raising, for callers that fall back to a default:
    // false for a missing value or one of another kind (then *out is left alone).
    // TryReadString also gives false for a missing value.
    bool TryReadBool(const QString& name, bool* out) const;
    bool TryReadInteger(const QString& name, int* out) const;
    bool TryReadString(const QString& name, QString* out) const;
    bool TryReadFloat(const QString& name, double* out) const;
    bool TryReadDateTime(const QString& name, double* out) const;
    bool TryReadCurrency(const QString& name, double* out) const;

    void WriteBool(const QString& name, bool value);
    void WriteInteger(const QString& name, int value);
    void WriteString(const QString& name, const QString& value);
    void WriteExpandString(const QString& name, const QString& value);
    void WriteFloat(const QString& name, double value);
    void WriteDateTime(const QString& name, double value);
    void WriteDate(const QString& name, double value) { WriteDateTime(name, value); }
    void WriteTime(const QString& name, double value) { WriteDateTime(name, value); }
    void WriteCurrency(const QString& name, double value);
    void WriteBinaryData(const QString& name, const QByteArray& value);

private:
    QString resolve(const QString& key) const;
    RegValue readValue(const QString& name) const;
    void writeValue(const QString& name, const RegValue& value);

    void endReadOnlyScope();

    RegRoot m_root;
    Access m_access = Access::All;
    bool m_readOnlyScope = false;         // the open key came from OpenKeyReadOnly
    Access m_accessBefore = Access::All;  // given back when it closes
    bool m_open = false;
    QString m_path;  // without leading backslash
};

// Conversions between the registry's date-time doubles (days since 1899-12-30,
// time of day as the fraction) and Qt date-times.
double toOleDateTime(const QDateTime& value);
QDateTime fromOleDateTime(double value);
}  // namespace qzo::platform
