# Checks that a program's folders keep the order of its layers: a file of one
# of its libraries includes only headers of its own folder and of the folders
# before it. Tests may reach higher (they set up tables, supervisors, charts
# and windows), so *_test.cpp and the test-support headers are not checked.
#
#   cmake -DROOT=<program folder> -DPREFIX=<include prefix> -DLAYERS=<layers> -P FolderLayers.cmake
#
# PREFIX is the program folder's name as includes spell it ("engine" for
# #include "engine/..."). LAYERS lists the folders from the bottom up,
# separated by commas; folders joined by "+" form one layer and may include
# each other. The files directly in the program folder (its main) stand above
# every layer. A folder that is not in the list, or an include of one, fails
# the check too, so a new folder gets its place in the order.

if(NOT ROOT OR NOT PREFIX OR NOT LAYERS)
  message(FATAL_ERROR "FolderLayers.cmake: ROOT, PREFIX and LAYERS are needed")
endif()

string(REPLACE "," ";" layers "${LAYERS}")
set(rank 0)
foreach(layer IN LISTS layers)
  string(REPLACE "+" ";" dirs "${layer}")
  foreach(dir IN LISTS dirs)
    string(MAKE_C_IDENTIFIER "${dir}" key)
    set(rank_${key} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()
set(top_rank ${rank})

# The rank of a folder of the program, or "" when the order does not place it.
function(folder_rank dir out)
  string(MAKE_C_IDENTIFIER "${dir}" key)
  if(dir STREQUAL "")
    set(${out} ${top_rank} PARENT_SCOPE)
  elseif(DEFINED rank_${key})
    set(${out} ${rank_${key}} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/*.h" "${ROOT}/*.cpp")
list(SORT files)
set(faults "")
set(checked 0)
foreach(file IN LISTS files)
  if(file MATCHES "(_test\\.cpp|_test_[a-z_]+\\.h|(^|/)test_support\\.h)$")
    continue()
  endif()
  get_filename_component(dir "${file}" DIRECTORY)
  folder_rank("${dir}" own)
  if(own STREQUAL "")
    list(APPEND faults "${file}: the folder ${dir}/ has no place in the order of ${PREFIX}/")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"${PREFIX}/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"${PREFIX}/([^\"]+)\".*$" "\\1" header "${line}")
    get_filename_component(target "${header}" DIRECTORY)
    folder_rank("${target}" other)
    if(other STREQUAL "" OR target STREQUAL "")
      list(APPEND faults "${file} includes ${PREFIX}/${header}: the folder ${target}/ has no place in the order of ${PREFIX}/")
    elseif(other GREATER own)
      list(APPEND faults "${file} includes ${PREFIX}/${header}: ${target}/ stands above ${dir}/")
    endif()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${count} include(s) against the order of ${PREFIX}/:\n  ${text}")
endif()
message(STATUS "${checked} files of ${PREFIX}/ checked: every include stays within the order of the layers")
