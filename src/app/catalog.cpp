#include "app/catalog.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <utility>

namespace qzo::app {

namespace {
// The user reads these messages: the kinds of entry in Japanese.
QString entryWord(const QString& what) {
    // clang-format off
    static const std::pair<const char*, const char*> kWords[] = {
        {"window kind", QT_TRANSLATE_NOOP("qzo::app::Catalog", "画面")},           {"editor for object type", QT_TRANSLATE_NOOP("qzo::app::Catalog", "オブジェクト種別の編集画面")},
        {"command", QT_TRANSLATE_NOOP("qzo::app::Catalog", "コマンド")},           {"service", QT_TRANSLATE_NOOP("qzo::app::Catalog", "サービス")},
        {"menu", QT_TRANSLATE_NOOP("qzo::app::Catalog", "メニュー")},              {"tool bar", QT_TRANSLATE_NOOP("qzo::app::Catalog", "ツールバー")},
    };
    // clang-format on
    for (const auto& [english, japanese] : kWords)
        if (what == QLatin1String(english))
            return QCoreApplication::translate("qzo::app::Catalog", japanese);
    return what;
}
}  // namespace

ENotRegistered::ENotRegistered(const QString& what, const QString& name)
    : qzo::Error(QCoreApplication::translate("qzo::app::Catalog", "%1「%2」は登録されていません。")
                     .arg(entryWord(what), name)),
      m_name(name) {}

namespace {
// What the user knows the window by: the caption of its kind or command, else its name.
QString shownName(const QString& name) {
    QString caption;
    if (const TWindowKind* kind = catalog().FindWindowKind(name))
        caption = kind->caption;
    else if (const TCommand* command = catalog().FindCommand(name))
        caption = command->caption;
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&|\\.\\.\\.$")));
    return caption.isEmpty() ? name : caption;
}

// The program's own name of it follows for a support question.
QString notBuiltText(const QString& name) {
    const QString shown = shownName(name);
    return shown == name
               ? QCoreApplication::translate("qzo::app::Catalog", "「%1」は、まだ作成されていません。")
                     .arg(name)
               : QCoreApplication::translate("qzo::app::Catalog", "「%1」は、まだ作成されていません。(%2)")
                     .arg(shown, name);
}
}  // namespace

ENotBuilt::ENotBuilt(const QString& name) : qzo::Error(notBuiltText(name)), m_name(name) {}

QString NotBuiltTip() {
    return QCoreApplication::translate("qzo::app::Catalog", "この機能は、まだ作成されていません。");
}

Catalog& Catalog::instance() {
    static Catalog catalog;
    return catalog;
}

namespace {
// Names match regardless of case. Folding keeps a text's length, so names of
// other lengths are passed over without the (far dearer) folded comparison: the
// registration at start compares every name with all those before it.
bool sameName(const QString& a, const QString& b) {
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

template <class T> T* findByName(const std::vector<std::unique_ptr<T>>& list, const QString& name) {
    for (const auto& item : list)
        if (sameName(item->name, name))
            return item.get();
    return nullptr;
}

template <class T> void addOrReplace(std::vector<std::unique_ptr<T>>& list, T item) {
    if (T* existing = findByName(list, item.name)) {
        *existing = std::move(item);
        return;
    }
    list.push_back(std::make_unique<T>(std::move(item)));
}
}  // namespace

void Catalog::AddWindowKind(TWindowKind kind) {
    // A code belongs to one kind: a later kind takes it over from an earlier one.
    for (auto& other : m_kinds)
        if (!sameName(other->name, kind.name))
            for (int code : kind.objectTypes)
                other->objectTypes.removeAll(code);
    addOrReplace(m_kinds, std::move(kind));
}

void Catalog::AddPlannedWindowKind(const QString& name, const QList<int>& objectTypes,
                                   const QString& caption) {
    if (const TWindowKind* existing = FindWindowKind(name); existing && existing->Built())
        return;  // never replace a built kind with its plan
    TWindowKind kind;
    kind.name = name;
    kind.objectTypes = objectTypes;
    kind.caption = caption;
    AddWindowKind(std::move(kind));
}

const TWindowKind* Catalog::FindWindowKind(const QString& name) const {
    return findByName(m_kinds, name);
}

const TWindowKind* Catalog::FindWindowKindFor(int objectType) const {
    for (const auto& kind : m_kinds)
        if (kind->objectTypes.contains(objectType))
            return kind.get();
    return nullptr;
}

const TWindowKind& Catalog::WindowKind(const QString& name) const {
    if (const TWindowKind* kind = FindWindowKind(name))
        return *kind;
    throw ENotRegistered(QStringLiteral("window kind"), name);
}

const TWindowKind& Catalog::WindowKindFor(int objectType) const {
    if (const TWindowKind* kind = FindWindowKindFor(objectType))
        return *kind;
    throw ENotRegistered(QStringLiteral("editor for object type"), QString::number(objectType));
}

QList<const TWindowKind*> Catalog::WindowKinds() const {
    QList<const TWindowKind*> out;
    for (const auto& kind : m_kinds)
        out.append(kind.get());
    return out;
}

QWidget* Catalog::OpenObject(TqzDBForm* connection, const TOpenRequest& request) const {
    const TWindowKind& kind = WindowKindFor(request.objectType);
    if (!kind.Built())
        throw ENotBuilt(kind.name);
    return kind.open(connection, request);
}

void Catalog::AddCommand(TCommand command) {
    addOrReplace(m_commands, std::move(command));
}

void Catalog::AddPlannedCommand(const QString& name, const QString& caption) {
    TCommand command;
    command.name = name;
    command.caption = caption;
    AddPlannedCommand(std::move(command));
}

void Catalog::AddPlannedCommand(TCommand command) {
    if (const TCommand* existing = FindCommand(command.name); existing && existing->Built())
        return;
    command.run = nullptr;
    AddCommand(std::move(command));
}

const TCommand* Catalog::FindCommand(const QString& name) const {
    return findByName(m_commands, name);
}

const TCommand& Catalog::Command(const QString& name) const {
    if (const TCommand* command = FindCommand(name))
        return *command;
    throw ENotRegistered(QStringLiteral("command"), name);
}

QList<const TCommand*> Catalog::Commands() const {
    QList<const TCommand*> out;
    for (const auto& command : m_commands)
        out.append(command.get());
    return out;
}

void Catalog::RunCommand(const QString& name, TqzDBForm* current) const {
    const TCommand& command = Command(name);
    if (!command.Built())
        throw ENotBuilt(command.name);
    command.run(current);
}

QStringList Catalog::ServiceNames() const {
    QStringList names;
    for (const auto& [type, service] : m_services)
        names.append(service.name);
    names.sort();
    return names;
}

void Catalog::Clear() {
    m_kinds.clear();
    m_commands.clear();
    m_services.clear();
}

struct CatalogSnapshot::Saved {
    std::vector<TWindowKind> kinds;
    std::vector<TCommand> commands;
    std::map<std::type_index, Catalog::Service> services;
};

CatalogSnapshot::CatalogSnapshot() : m_saved(std::make_unique<Saved>()) {
    const Catalog& c = Catalog::instance();
    for (const auto& kind : c.m_kinds)
        m_saved->kinds.push_back(*kind);
    for (const auto& command : c.m_commands)
        m_saved->commands.push_back(*command);
    m_saved->services = c.m_services;
}

CatalogSnapshot::~CatalogSnapshot() {
    Catalog& c = Catalog::instance();
    c.m_kinds.clear();
    for (auto& kind : m_saved->kinds)
        c.m_kinds.push_back(std::make_unique<TWindowKind>(std::move(kind)));
    c.m_commands.clear();
    for (auto& command : m_saved->commands)
        c.m_commands.push_back(std::make_unique<TCommand>(std::move(command)));
    c.m_services = std::move(m_saved->services);
}

}  // namespace qzo::app
