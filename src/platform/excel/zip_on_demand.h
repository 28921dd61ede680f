#pragma once
// The zip library is loaded when a spreadsheet file is first read or written,
// not when the program starts: loading it and the crypto library it brings
// along costs every start several milliseconds of symbol binding, and only the
// spreadsheet files need it. zip_on_demand.cpp defines the library's functions
// the program calls; each one forwards to the library, which the first call
// loads.

namespace qzo::platform::excel {

// Loads the zip library of that name; throws ExcelError, naming it and the
// loader's reason, when it cannot be loaded.
void* OpenZipLibrary(const char* soname);

}  // namespace qzo::platform::excel
