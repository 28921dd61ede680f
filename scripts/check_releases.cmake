# Fails when a source file compares a server version with a bare number instead of
# a name of app/server_release.h.
#
#   cmake -DTOP=<source dir> -P check_releases.cmake
#
# Flagged, outside // comments, in src/**/*.h and src/**/*.cpp:
#   <version> <op> <5 to 8 digits>   and   <5 to 8 digits> <op> <version>
#     where <version> is an identifier ending in ver, Ver, VER, VerEx or Version,
#     optionally called with no arguments (dbVer, in.dbVer, DBVerEx(), Version()),
#     and <op> is one of < <= > >= == !=;
#   Ver(...), VerStr(...), VerPiece(...) given such a number as first or second
#     argument (the gate helpers that pick a text by release).
cmake_minimum_required(VERSION 3.25)
if(NOT TOP)
  message(FATAL_ERROR "usage: cmake -DTOP=<dir> -P check_releases.cmake")
endif()

# Files whose comparisons are still written with numbers, relative to TOP. Each
# must still hold one (so the list cannot outlive its use); empty it once they
# are converted.
set(allowed)

set(num "[0-9][0-9][0-9][0-9][0-9][0-9]?[0-9]?[0-9]?")
set(ver "[A-Za-z0-9_]*([vV]er|VER|[vV]erEx|VerEX|Version)(\\(\\))?")
set(op "(<=|>=|==|!=|<|>)")
set(after "([^0-9A-Za-z_.]|$)")
set(before "(^|[^0-9A-Za-z_.])")
set(patterns
  "(^|[^0-9A-Za-z_])${ver}[ \t]*${op}[ \t]*${num}${after}"
  "${before}${num}[ \t]*${op}[ \t]*([A-Za-z0-9_]+(\\(\\))?(\\.|->))*${ver}([^A-Za-z0-9_]|$)"
  "(^|[^0-9A-Za-z_])(Ver|VerStr|VerPiece)\\(([^,()]*,[ \t]*)?${num}[ \t]*,"
)

# The offending lines of one file as "line: text" entries (semicolons escaped).
function(scan_file file out)
  file(READ "${file}" text)
  # A quick look at the whole file first: most files have no number to look at.
  set(any FALSE)
  foreach(p IN LISTS patterns)
    if(text MATCHES "${p}")
      set(any TRUE)
    endif()
  endforeach()
  set(found "")
  if(any)
    # One list entry per line: protect the characters CMake lists treat specially.
    string(REPLACE "\\" "<bs>" text "${text}")
    string(REPLACE ";" "<sc>" text "${text}")
    string(REPLACE "[" "<lb>" text "${text}")
    string(REPLACE "]" "<rb>" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(n 0)
    foreach(line IN LISTS lines)
      math(EXPR n "${n} + 1")
      string(REGEX REPLACE "//.*$" "" code "${line}")
      foreach(p IN LISTS patterns)
        if(code MATCHES "${p}")
          string(STRIP "${line}" shown)
          list(APPEND found "${n}: ${shown}")
          break()
        endif()
      endforeach()
    endforeach()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(faults "")
file(GLOB_RECURSE files RELATIVE "${TOP}" "${TOP}/src/*.h" "${TOP}/src/*.cpp")
list(SORT files)
foreach(rel IN LISTS files)
  scan_file("${TOP}/${rel}" hits)
  list(FIND allowed "${rel}" allowed_at)
  if(allowed_at GREATER -1)
    if(NOT hits)
      string(APPEND faults "\n  ${rel}: allowed to compare versions with numbers but no longer does; take it off the list")
    endif()
    continue()
  endif()
  foreach(hit IN LISTS hits)
    string(REGEX REPLACE "^([0-9]+): (.*)$" "\\1" line "${hit}")
    string(REGEX REPLACE "^([0-9]+): (.*)$" "\\2" shown "${hit}")
    # Back to the text as written (faults is a plain string, not a list).
    string(REPLACE "<sc>" ";" shown "${shown}")
    string(REPLACE "<lb>" "[" shown "${shown}")
    string(REPLACE "<rb>" "]" shown "${shown}")
    string(REPLACE "<bs>" "\\" shown "${shown}")
    string(APPEND faults "\n  ${rel}:${line}: a version compared with a number (${shown}); use a name of app/server_release.h")
  endforeach()
endforeach()
foreach(rel IN LISTS allowed)
  if(NOT EXISTS "${TOP}/${rel}")
    string(APPEND faults "\n  ${rel}: on the allow list but not there; take it off the list")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "release check failed:${faults}")
endif()
message(STATUS "release check: no server version compared with a bare number")
