# Runs FolderLayers.cmake (CHECK) on small program trees built under SCRATCH
# and fails unless it refuses exactly the trees with a fault, naming the file.
#
#   cmake -DCHECK=<FolderLayers.cmake> -DSCRATCH=<scratch folder> -P FolderLayersTest.cmake

set(layers "low,mid_a+mid_b,high")
set(failures "")

# Builds a fresh tree from "path=line" pairs (an empty line leaves the file
# without includes), runs the check and compares its verdict.
function(expect name should_pass expected_text)
  set(root "${SCRATCH}/${name}")
  file(REMOVE_RECURSE "${root}")
  foreach(entry IN LISTS ARGN)
    string(FIND "${entry}" "=" at)
    string(SUBSTRING "${entry}" 0 ${at} path)
    math(EXPR from "${at} + 1")
    string(SUBSTRING "${entry}" ${from} -1 line)
    file(WRITE "${root}/${path}" "${line}\n")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DPREFIX=engine -DLAYERS=${layers} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(text "${out}${err}")
  if(should_pass AND NOT result EQUAL 0)
    set(failures "${failures}\n${name}: refused\n${text}" PARENT_SCOPE)
  elseif(NOT should_pass AND result EQUAL 0)
    set(failures "${failures}\n${name}: let through" PARENT_SCOPE)
  elseif(expected_text AND NOT text MATCHES "${expected_text}")
    set(failures "${failures}\n${name}: the answer does not say \"${expected_text}\"\n${text}" PARENT_SCOPE)
  endif()
endfunction()

set(inc "#include \"engine/")

expect(downward_and_within_a_layer TRUE ""
  "low/a.h="
  "mid_a/b.h=${inc}low/a.h\""
  "mid_a/b.cpp=${inc}mid_b/c.h\""
  "mid_b/c.h=${inc}mid_a/b.h\""
  "high/d.cpp=  #  include \"engine/mid_b/c.h\"")
expect(tests_may_reach_higher TRUE ""
  "low/a.h="
  "high/d.h="
  "low/a_test.cpp=${inc}high/d.h\""
  "low/a_test_table.h=${inc}high/d.h\""
  "low/test_support.h=${inc}high/d.h\"")
expect(the_main_beside_the_folders_stands_on_top TRUE ""
  "low/a.h="
  "high/d.h=${inc}low/a.h\""
  "main.cpp=${inc}high/d.h\"")
expect(other_programs_headers_are_not_held TRUE ""
  "low/a.h=#include \"kit/high/d.h\""
  "high/d.h=")
expect(an_include_that_runs_up FALSE "mid_b/c.cpp includes engine/high/d.h: high/ stands above mid_b/"
  "high/d.h="
  "mid_b/c.cpp=${inc}high/d.h\"")
expect(a_library_file_named_like_test_marks FALSE "low/test_marks.h includes engine/high/d.h"
  "high/d.h="
  "low/test_marks.h=${inc}high/d.h\"")
expect(a_folder_without_a_place FALSE "other/e.h: the folder other/ has no place"
  "low/a.h="
  "other/e.h=${inc}low/a.h\"")
expect(an_include_of_a_folder_without_a_place FALSE "engine/other/e.h: the folder other/ has no place"
  "low/a.h=${inc}other/e.h\"")

if(failures)
  message(FATAL_ERROR "the folder layer check answered wrongly:${failures}")
endif()
