# Fails when a source or test file includes a header from a layer above its own.
#
#   cmake -DTOP=<source dir> -DLAYERS=platform:src/platform,db:src/db,... -P check_layers.cmake
#
# LAYERS lists name:folder pairs from the bottom layer up (the build's QZO_LAYERS).
# Rules:
#   src/<layer>/...        may include "<layer>/..." of its own layer or below;
#   src/main.cpp           may include anything;
#   tests/<layer>/...      the same as its layer, plus "support/...";
#   tests/support/*.cpp    only what the support library links (platform, db);
#                          its header-only fixtures may include any layer.
cmake_minimum_required(VERSION 3.25)
if(NOT TOP OR NOT LAYERS)
  message(FATAL_ERROR "usage: cmake -DTOP=<dir> -DLAYERS=<name:dir,...> -P check_layers.cmake")
endif()

string(REPLACE "," ";" layer_list "${LAYERS}")
set(index 0)
set(folders "")
foreach(entry IN LISTS layer_list)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 dir)
  string(REGEX REPLACE "^src/" "" folder "${dir}")
  set(rank_${folder} ${index})
  set(layer_of_${name} ${folder})
  list(APPEND folders ${folder})
  math(EXPR index "${index} + 1")
endforeach()

set(faults "")

# Checks the includes of one file against the highest rank it may reach.
function(check_file file max_rank allow_support)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" path "${line}")
    string(REGEX REPLACE "/.*$" "" top "${path}")
    if(top STREQUAL "support")
      if(NOT allow_support)
        set(faults "${faults}\n  ${file}: includes \"${path}\" (test support is for tests only)")
      endif()
      continue()
    endif()
    # The header's layer: the longest folder that prefixes the path.
    set(best "")
    foreach(folder IN LISTS folders)
      string(LENGTH "${folder}" flen)
      string(SUBSTRING "${path}" 0 ${flen} head)
      string(LENGTH "${best}" blen)
      if(head STREQUAL folder AND flen GREATER blen)
        string(SUBSTRING "${path}" ${flen} 1 next)
        if(next STREQUAL "/")
          set(best "${folder}")
        endif()
      endif()
    endforeach()
    if(best STREQUAL "")
      continue() # not one of ours (a third-party header with a folder)
    endif()
    if(rank_${best} GREATER max_rank)
      set(faults "${faults}\n  ${file}: includes \"${path}\" from the higher layer ${best}")
    endif()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

# Sources.
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files "${TOP}/src/${folder}/*.h" "${TOP}/src/${folder}/*.cpp")
  foreach(f IN LISTS files)
    check_file("${f}" ${rank_${folder}} FALSE)
  endforeach()
endforeach()

# Tests, one folder per layer.
file(GLOB test_dirs LIST_DIRECTORIES true "${TOP}/tests/*")
foreach(dir IN LISTS test_dirs)
  if(NOT IS_DIRECTORY "${dir}")
    continue()
  endif()
  get_filename_component(name "${dir}" NAME)
  if(name STREQUAL "support")
    file(GLOB files "${dir}/*.cpp")
    foreach(f IN LISTS files)
      check_file("${f}" ${rank_db} TRUE)
    endforeach()
    continue()
  endif()
  if(NOT DEFINED layer_of_${name})
    set(faults "${faults}\n  ${dir}: a test folder with no layer of that name")
    continue()
  endif()
  set(folder ${layer_of_${name}})
  file(GLOB_RECURSE files "${dir}/*.h" "${dir}/*.cpp")
  foreach(f IN LISTS files)
    check_file("${f}" ${rank_${folder}} TRUE)
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that reach above their layer:${faults}")
endif()
message(STATUS "layer check: every include stays within its layer or below")
