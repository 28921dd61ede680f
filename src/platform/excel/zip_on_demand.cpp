// The zip library's functions the program calls, each forwarding to the library,
// which the first call loads (see zip_on_demand.h). The program links these
// instead of the library, so starting it loads neither the zip library nor the
// crypto library it depends on. A zip function the program comes to call that
// is not defined here links the library again as before; nothing breaks, only
// the start pays for it again.

#include "platform/excel/zip_on_demand.h"

#include "platform/excel/excel.h"

#include <QCoreApplication>
#include <QString>

#include <dlfcn.h>
#include <zip.h>

#ifndef QZO_LIBZIP_SONAME
#error "the build names the zip library to load (QZO_LIBZIP_SONAME)"
#endif

namespace qzo::platform::excel {

void* OpenZipLibrary(const char* soname) {
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "zip ライブラリ（%1）を読み込めません。%2")
                .arg(QString::fromLocal8Bit(soname), QString::fromLocal8Bit(why ? why : "")));
    }
    return handle;
}

}  // namespace qzo::platform::excel

namespace {

void* Library() {
    // A failed load throws before the handle is set, so the next call tries again.
    static void* const handle = qzo::platform::excel::OpenZipLibrary(QZO_LIBZIP_SONAME);
    return handle;
}

// Calls the library's function of that name, found once.
template <auto F, class... Args> auto Forward(const char* name, Args... args) {
    static const auto real = [name] {
        void* symbol = dlsym(Library(), name);
        if (!symbol)
            throw qzo::platform::excel::ExcelError(
                QCoreApplication::translate("qzo::platform::excel",
                                            "zip ライブラリ（%1）に %2 がありません。")
                    .arg(QStringLiteral(QZO_LIBZIP_SONAME), QString::fromLatin1(name)));
        return reinterpret_cast<decltype(F)>(symbol);
    }();
    return real(args...);
}

}  // namespace

extern "C" {

int zip_close(zip_t* za) {
    return Forward<&zip_close>("zip_close", za);
}
void zip_discard(zip_t* za) {
    Forward<&zip_discard>("zip_discard", za);
}
void zip_error_fini(zip_error_t* ze) {
    Forward<&zip_error_fini>("zip_error_fini", ze);
}
void zip_error_init(zip_error_t* ze) {
    Forward<&zip_error_init>("zip_error_init", ze);
}
void zip_error_init_with_code(zip_error_t* ze, int code) {
    Forward<&zip_error_init_with_code>("zip_error_init_with_code", ze, code);
}
const char* zip_error_strerror(zip_error_t* ze) {
    return Forward<&zip_error_strerror>("zip_error_strerror", ze);
}
int zip_fclose(zip_file_t* f) {
    return Forward<&zip_fclose>("zip_fclose", f);
}
zip_int64_t zip_file_add(zip_t* za, const char* name, zip_source_t* s, zip_flags_t flags) {
    return Forward<&zip_file_add>("zip_file_add", za, name, s, flags);
}
zip_file_t* zip_fopen(zip_t* za, const char* name, zip_flags_t flags) {
    return Forward<&zip_fopen>("zip_fopen", za, name, flags);
}
zip_file_t* zip_fopen_index(zip_t* za, zip_uint64_t index, zip_flags_t flags) {
    return Forward<&zip_fopen_index>("zip_fopen_index", za, index, flags);
}
zip_int64_t zip_fread(zip_file_t* f, void* buf, zip_uint64_t n) {
    return Forward<&zip_fread>("zip_fread", f, buf, n);
}
const char* zip_get_name(zip_t* za, zip_uint64_t index, zip_flags_t flags) {
    return Forward<&zip_get_name>("zip_get_name", za, index, flags);
}
zip_int64_t zip_get_num_entries(zip_t* za, zip_flags_t flags) {
    return Forward<&zip_get_num_entries>("zip_get_num_entries", za, flags);
}
zip_t* zip_open(const char* path, int flags, int* error) {
    return Forward<&zip_open>("zip_open", path, flags, error);
}
zip_t* zip_open_from_source(zip_source_t* s, int flags, zip_error_t* ze) {
    return Forward<&zip_open_from_source>("zip_open_from_source", s, flags, ze);
}
int zip_set_file_compression(zip_t* za, zip_uint64_t index, zip_int32_t method, zip_uint32_t level) {
    return Forward<&zip_set_file_compression>("zip_set_file_compression", za, index, method, level);
}
zip_source_t* zip_source_buffer(zip_t* za, const void* data, zip_uint64_t n, int freeIt) {
    return Forward<&zip_source_buffer>("zip_source_buffer", za, data, n, freeIt);
}
zip_source_t* zip_source_buffer_create(const void* data, zip_uint64_t n, int freeIt, zip_error_t* ze) {
    return Forward<&zip_source_buffer_create>("zip_source_buffer_create", data, n, freeIt, ze);
}
int zip_source_close(zip_source_t* s) {
    return Forward<&zip_source_close>("zip_source_close", s);
}
void zip_source_free(zip_source_t* s) {
    Forward<&zip_source_free>("zip_source_free", s);
}
void zip_source_keep(zip_source_t* s) {
    Forward<&zip_source_keep>("zip_source_keep", s);
}
int zip_source_open(zip_source_t* s) {
    return Forward<&zip_source_open>("zip_source_open", s);
}
zip_int64_t zip_source_read(zip_source_t* s, void* buf, zip_uint64_t n) {
    return Forward<&zip_source_read>("zip_source_read", s, buf, n);
}
int zip_stat(zip_t* za, const char* name, zip_flags_t flags, zip_stat_t* st) {
    return Forward<&zip_stat>("zip_stat", za, name, flags, st);
}
int zip_stat_index(zip_t* za, zip_uint64_t index, zip_flags_t flags, zip_stat_t* st) {
    return Forward<&zip_stat_index>("zip_stat_index", za, index, flags, st);
}
void zip_stat_init(zip_stat_t* st) {
    Forward<&zip_stat_init>("zip_stat_init", st);
}
const char* zip_strerror(zip_t* za) {
    return Forward<&zip_strerror>("zip_strerror", za);
}

}  // extern "C"
