# Checks that the engine's folders keep the order of its layers: a file of an
# engine library includes only headers of its own folder and of the folders
# before it. Tests may reach higher (they set up tables, supervisors and
# charts), so *_test.cpp and the test-support headers are not checked.
#
#   cmake -DENGINE_DIR=<engine folder> -DENGINE_LAYERS=<layers> -P EngineLayers.cmake
#
# ENGINE_LAYERS lists the folders from the bottom up, separated by commas;
# folders joined by "+" form one layer and may include each other. A folder
# that is not in the list, or an include of one, fails the check too, so a new
# folder gets its place in the order.

if(NOT ENGINE_DIR OR NOT ENGINE_LAYERS)
  message(FATAL_ERROR "EngineLayers.cmake: ENGINE_DIR and ENGINE_LAYERS are needed")
endif()

string(REPLACE "," ";" layers "${ENGINE_LAYERS}")
set(rank 0)
foreach(layer IN LISTS layers)
  string(REPLACE "+" ";" dirs "${layer}")
  foreach(dir IN LISTS dirs)
    string(MAKE_C_IDENTIFIER "${dir}" key)
    set(rank_${key} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# The rank of a folder of the engine, or "" when the order does not place it.
function(engine_rank dir out)
  string(MAKE_C_IDENTIFIER "${dir}" key)
  if(DEFINED rank_${key})
    set(${out} ${rank_${key}} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE "${ENGINE_DIR}" "${ENGINE_DIR}/*.h" "${ENGINE_DIR}/*.cpp")
list(SORT files)
set(faults "")
set(checked 0)
foreach(file IN LISTS files)
  if(file MATCHES "(_test\\.cpp|_test_[a-z_]+\\.h|(^|/)test_support\\.h)$")
    continue()
  endif()
  get_filename_component(dir "${file}" DIRECTORY)
  engine_rank("${dir}" own)
  if(own STREQUAL "")
    list(APPEND faults "${file}: the folder ${dir}/ has no place in the engine's order")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${ENGINE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"engine/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"engine/([^\"]+)\".*$" "\\1" header "${line}")
    get_filename_component(target "${header}" DIRECTORY)
    engine_rank("${target}" other)
    if(other STREQUAL "")
      list(APPEND faults "${file} includes engine/${header}: the folder ${target}/ has no place in the engine's order")
    elseif(other GREATER own)
      list(APPEND faults "${file} includes engine/${header}: ${target}/ stands above ${dir}/")
    endif()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${count} include(s) against the engine's order:\n  ${text}")
endif()
message(STATUS "${checked} engine files checked: every include stays within the order of the layers")
